/*
 * Tests reading version information from ELF files. The UiVersionFiles fixture writes ELF images,
 * built by MakeElf around a block from BuildVersionBlock, into a temporary directory.
 * TFileVersion, made with a preferred language id, loads such a file and answers version numbers
 * and strings by index, choosing one string table by language. Files without a usable block still
 * load with 0 and answer empty texts and version zero. QueryVersionValue looks up a value in a raw
 * block by path, and the WindowsLanguage helpers map a QLocale to a numeric id and a three-letter
 * abbreviation.
 */
#include "elf_fixture.h"

#include "zx/ui/fileversion.h"
#include "zx/ui/versionblock.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

// Reads string index 0, the company name. s starts as "<unset>", so an empty result shows the call
// cleared it; the call itself must answer 0.
QString Company(TFileVersion& v)
{
    QString s = QStringLiteral("<unset>");
    EXPECT_EQ(v.GetString(0, s), 0);
    return s;
}

TVersionStringTable Table(std::uint16_t lang, const char* company)
{
    // A Unicode string table for one language, holding a company and a product string.
    return {{lang, CodePageUnicode}, {{"CompanyName", company}, {"ProductName", "Zentorix"}}};
}

class UiVersionFiles : public ::testing::Test {
protected:
    QString Write(const QString& name, const std::vector<std::uint8_t>& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(zx::test::WriteBytes(path.toStdString(), bytes));
        return path;
    }
    QString WriteBlock(const QString& name, const TVersionInfo& info, bool is64 = true)
    {
        return Write(name, zx::test::MakeElf(is64, BuildVersionBlock(info)));
    }
    QTemporaryDir dir;
};

TEST(UiFileVersion, TheBuildEmbedsCompanyAndProjectVersion)
{
    // The canonical path of the running test executable, resolved through /proc/self/exe.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // 1033 is the id WindowsLanguageId gives for US English.
    TFileVersion v(1033);
    ASSERT_EQ(v.Load(self), 0);
    ASSERT_TRUE(v.HasBlock());
    EXPECT_EQ(Company(v), QStringLiteral(ZX_EXPECT_COMPANY));
    int major = -1, minor = -1, release = -1, build = -1;
    v.GetVersion(major, minor, release, build);
    EXPECT_EQ(major, ZX_EXPECT_MAJOR);
    EXPECT_EQ(minor, ZX_EXPECT_MINOR);
    QString product;
    // Index 7 is the product name.
    v.GetString(7, product);
    EXPECT_EQ(product, QStringLiteral("Zentorix"));
}

struct TranslationCase {
    const char* Name;
    std::vector<std::pair<std::uint16_t, const char*>> Tables;
    std::uint16_t Preferred;
    const char* Expected;
};

TEST_F(UiVersionFiles, TranslationChoice)
{
    // Lookup order: the preferred language's table, then 1033, then the first table. For example,
    // preferred 1041 with tables 1036, 1031 and 1033 picks 1033.
    const TranslationCase cases[] = {
        {"only German, user English: first entry", {{1031, "QK GmbH"}}, 1033, "QK GmbH"},
        {"user language wins", {{1031, "QK GmbH"}, {1033, "QK Inc"}}, 1031, "QK GmbH"},
        {"else U.S. English", {{1036, "QK SA"}, {1031, "QK GmbH"}, {1033, "QK Inc"}}, 1041, "QK Inc"},
        {"else the first", {{1036, "QK SA"}, {1031, "QK GmbH"}}, 1041, "QK SA"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TVersionInfo info;
        info.Major = 2;
        info.Minor = 7;
        for (const auto& [lang, company] : c.Tables) info.Tables.push_back(Table(lang, company));
        // Each case runs on a 64-bit and a 32-bit ELF; n keeps every file name distinct.
        for (bool is64 : {true, false}) {
            TFileVersion v(c.Preferred);
            ASSERT_EQ(v.Load(WriteBlock(QStringLiteral("t%1").arg(n++), info, is64)), 0);
            EXPECT_EQ(Company(v), QString::fromUtf8(c.Expected));
            int major, minor, release, build;
            v.GetVersion(major, minor, release, build);
            // 2 * 100 + 7 = 207 checks major and minor together.
            EXPECT_EQ(major * 100 + minor, 207);
        }
    }
}

TEST_F(UiVersionFiles, FilesWithoutAUsableBlockGiveEmptyTextsAndZeroVersion)
{
    TVersionInfo good;
    good.Major = 1;
    good.Tables.push_back(Table(1033, "QK"));
    const auto block = BuildVersionBlock(good);
    auto badSignature = block;
    // Flips one byte inside the fixed information's signature.
    badSignature[40] ^= 0xFF; // inside the fixed information's signature
    auto truncated = block;
    truncated.resize(block.size() / 2);
    auto elfCut = zx::test::MakeElf(true, block);
    elfCut.resize(elfCut.size() - 20); // section table runs past the end
    TVersionInfo noTranslation = good;
    noTranslation.Translations = std::vector<TTranslation> {};

    const std::pair<const char*, QString> files[] = {
        {"ELF without the section", Write(QStringLiteral("plain"), zx::test::MakeElf(true, std::nullopt))},
        {"text file", Write(QStringLiteral("text"), {'h', 'e', 'l', 'l', 'o'})},
        {"empty file", Write(QStringLiteral("empty"), {})},
        {"missing file", dir.filePath(QStringLiteral("nosuch"))},
        {"bad fixed-info signature", Write(QStringLiteral("sig"), zx::test::MakeElf(true, badSignature))},
        {"truncated block", Write(QStringLiteral("trunc"), zx::test::MakeElf(true, truncated))},
        {"truncated ELF", Write(QStringLiteral("cut"), elfCut)},
        {"block in another section", Write(QStringLiteral("other"), zx::test::MakeElf(true, block, ".data"))},
    };
    for (const auto& [what, path] : files) {
        SCOPED_TRACE(what);
        TFileVersion v(1033);
        EXPECT_EQ(v.Load(path), 0);
        EXPECT_TRUE(Company(v).isEmpty());
        // The parts start at -1, so the OR below is zero only if every part was set to 0.
        int major = -1, minor = -1, release = -1, build = -1;
        v.GetVersion(major, minor, release, build);
        EXPECT_EQ(major | minor | release | build, 0);
    }
    // A block with an empty translation list still has its version, but no
    // string table can be chosen.
    TFileVersion v(1033);
    ASSERT_EQ(v.Load(WriteBlock(QStringLiteral("notr"), noTranslation)), 0);
    EXPECT_TRUE(Company(v).isEmpty());
    int major = 0, minor, release, build;
    v.GetVersion(major, minor, release, build);
    EXPECT_EQ(major, 1);
}

TEST_F(UiVersionFiles, SameNameIsNotReadAgainButAnotherIs)
{
    TVersionInfo a;
    a.Tables.push_back(Table(1033, "First"));
    TVersionInfo b;
    b.Tables.push_back(Table(1033, "Second"));
    const QString path = WriteBlock(QStringLiteral("prog"), a);
    TFileVersion v(1033);
    ASSERT_EQ(v.Load(path), 0);
    // The same path is rewritten with another block. Load still answers the first company because
    // a name already loaded is not read again.
    WriteBlock(QStringLiteral("prog"), b);
    ASSERT_EQ(v.Load(path), 0);
    EXPECT_EQ(Company(v), QStringLiteral("First"));
    // Names differing only in case are different files here.
    const QString upper = WriteBlock(QStringLiteral("PROG"), b);
    ASSERT_EQ(v.Load(upper), 0);
    EXPECT_EQ(Company(v), QStringLiteral("Second"));
}

TEST_F(UiVersionFiles, BadIndexAnswersAnErrorCode)
{
    TVersionInfo info;
    info.Tables.push_back(Table(1033, "QK"));
    TFileVersion v(1033);
    ASSERT_EQ(v.Load(WriteBlock(QStringLiteral("p"), info)), 0);
    QString s;
    // -1 and 10 are out of range and answer non-zero; 9 is accepted.
    EXPECT_NE(v.GetString(-1, s), 0);
    EXPECT_NE(v.GetString(10, s), 0);
    EXPECT_EQ(v.GetString(9, s), 0);
    EXPECT_TRUE(s.isEmpty()) << "a key the block lacks reads empty";
}

TEST(UiVersionBlock, QueryFindsKeysWithoutRegardToCase)
{
    TVersionInfo info;
    info.Tables.push_back({{0x0409, 1200}, {{"CompanyName", "QK \xC2\xA9"}}});
    const auto block = BuildVersionBlock(info);
    // Every path part matches regardless of case. "040904B0" is 0x0409 and 1200 written as four
    // hex digits each.
    const auto value = QueryVersionValue(block, u"\\stringfileinfo\\040904B0\\companyname");
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->size(), 8u); // four UTF-16 units, no NUL
    // Units are stored low byte first, so bytes 6 and 7 form the fourth unit.
    EXPECT_EQ((*value)[6] | (*value)[7] << 8, 0xA9);
    // There is no table for 0407, so the lookup fails even though the rest of the path matches.
    EXPECT_FALSE(QueryVersionValue(block, u"\\StringFileInfo\\040704b0\\CompanyName").has_value());
}

TEST(UiWindowsLanguage, IdsAndAbbreviationsOfLocales)
{
    EXPECT_EQ(WindowsLanguageId(QLocale(QLocale::English, QLocale::UnitedStates)), 1033);
    EXPECT_EQ(WindowsLanguageId(QLocale(QLocale::German, QLocale::Germany)), 1031);
    EXPECT_EQ(WindowsLanguageAbbrev(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("DEU"));
    EXPECT_EQ(WindowsLanguageAbbrev(QLocale(QLocale::German, QLocale::Austria)), QStringLiteral("DEA"));
    EXPECT_EQ(WindowsLanguageAbbrev(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("ENU"));
    // A locale with no id answers 0.
    EXPECT_EQ(WindowsLanguageId(QLocale(QLocale::Esperanto)), 0);
}

} // namespace

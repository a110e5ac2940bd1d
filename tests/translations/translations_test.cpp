// The shipped translations: complete, every format argument kept, and
// keyboard mnemonics unique within each dialog page (the menus are walked
// on the real window, menu_mnemonics_test.cpp).
#include "ts_check.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace zx::test;

namespace {

// Checks the shipped .ts translation files by reading each with ReadTs and passing the parsed
// messages to CheckComplete, CheckArguments and CheckMnemonics, each of which must return no
// findings. A parameterized suite runs every check once per shipped language, reading the file
// when the fixture is constructed. The mnemonic groups list, for each preferences page, the texts
// that share one keyboard; the English sources in those groups are also checked against each other
// directly. A faulty fixture file proves that each check reports the faults it is meant to find.
constexpr const char* Main = "zx::table::TFormMain";
constexpr const char* Pages = "zx::ui::TFormOptions";
constexpr const char* Options = "zx::ui::TFormOptions";
constexpr const char* Strings = "StringTable";

// What shares one keyboard: each page of the preferences with the dialog's
// own buttons.
const std::vector<TMnemonicGroup>& Groups()
{
    // One item shared by every page's group, because the dialog's Apply button shares the keyboard
    // with whichever page is open.
    static const TMnemonicItem Apply {Strings, "&Apply", "65194"};
    // Built once on the first call and returned by reference, so every test sees the same groups.
    static const std::vector<TMnemonicGroup> groups = {
        {"Preferences, General",
            {{Pages, "&Show Hint on Toolbar"}, {Pages, "&Flat Button"}, {Pages, "&Decks:"},
                {Pages, "Deal &Cards automatically"}, {Pages, "Display &Expression"}, {Pages, "F&ont"},
                {Pages, "Co&lour"}, {Pages, "S&how Splash Screen on Startup"},
                {Pages, "Deal only sol&vable hands (practice, no hi-scores)"},
                {Pages, "Deal only hands of &grades from"}, Apply}},
        {"Preferences, Backgrounds",
            {{Options, "&Fade background"}, {Options, "&Random backgrounds"}, Apply}},
        {"Preferences, Cards", {{Options, "&Random cards"}, Apply}},
        {"Preferences, Decks", {{Options, "&Random decks"}, Apply}},
        {"Preferences, Sounds",
            {{Pages, "&Disable this sound"}, {Pages, "Disable a&ll sounds"}, {Pages, "&Play"}, Apply}},
    };
    return groups;
}

// A failed read adds a nonfatal failure with the parser's error and returns an empty TTsFile, so
// the calling test keeps running and its later checks see no messages.
TTsFile Read(const QString& path)
{
    QString error;
    const std::optional<TTsFile> file = ReadTs(path, &error);
    if (!file) ADD_FAILURE() << error.toStdString();
    return file.value_or(TTsFile {});
}

// Findings are joined one per line, so an EXPECT_EQ against "" prints every finding when it fails.
std::string Lines(const QStringList& findings)
{
    return findings.join(QLatin1Char('\n')).toStdString();
}

struct TShipped {
    const char* Code;
    const char* Language;
    const char* Name; // string 65065, shown in the Languages menu
};

// gtest uses this to print the parameter in failure messages, showing only the code.
void PrintTo(const TShipped& shipped, std::ostream* out)
{
    *out << shipped.Code;
}

class ShippedTranslation : public ::testing::TestWithParam<TShipped> {
protected:
    // Read in the member initializer of each test instance; for example, Code "DEU" gives
    // zentorix_DEU.ts.
    TTsFile File
        = Read(QStringLiteral(ZX_TRANSLATIONS_DIR "/zentorix_%1.ts").arg(QLatin1String(GetParam().Code)));
};

TEST_P(ShippedTranslation, NamesItsLanguage)
{
    EXPECT_EQ(File.Language, QLatin1String(GetParam().Language));
    // The language name is found by its comment 65065 in the string table context, not by its
    // source text.
    const auto name = std::find_if(File.Messages.begin(), File.Messages.end(), [](const TTsMessage& m) {
        return m.Context == QLatin1String(Strings) && m.Comment == QLatin1String("65065");
    });
    ASSERT_NE(name, File.Messages.end());
    EXPECT_EQ(name->Translation, QString::fromUtf8(GetParam().Name));
}

TEST_P(ShippedTranslation, EveryTextTranslatedNoneObsolete)
{
    // The lower bound catches a file that parsed but holds almost nothing, since checks that
    // report per message would pass on it.
    EXPECT_GT(File.Messages.size(), 200u);
    EXPECT_EQ(Lines(CheckComplete(File)), "");
}

TEST_P(ShippedTranslation, KeepsEveryFormatArgument)
{
    EXPECT_EQ(Lines(CheckArguments(File)), "");
}

TEST_P(ShippedTranslation, MnemonicsUniqueInEveryPage)
{
    EXPECT_EQ(Lines(CheckMnemonics(File, Groups())), "");
}

// The program's own English texts share the same keyboards.
TEST(ProgramTexts, MnemonicsUniqueInEveryPage)
{
    QStringList clashes;
    for (const TMnemonicGroup& group : Groups()) {
        QHash<QChar, QString> taken;
        for (const TMnemonicItem& item : group.Items) {
            const QString& text = item.Source;
            for (const QChar key : Mnemonics(text)) {
                // The first text to take a key keeps it and each later one is reported; for
                // example, "&Random backgrounds" and "&Fade background" take 'r' and 'f' with no
                // clash.
                if (taken.contains(key))
                    clashes << QStringLiteral("%1: '%2' of \"%3\" and \"%4\"")
                                   .arg(group.Name, key, text, taken.value(key));
                else
                    taken.insert(key, text);
            }
        }
    }
    EXPECT_EQ(Lines(clashes), "");
}

// The name generator gives test names ending in the code, such as
// ShippedTranslation.KeepsEveryFormatArgument/DEU.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation,
    ::testing::Values(TShipped {"DEU", "de_DE", "Deutsch"}, TShipped {"FRA", "fr_FR", "Français"},
        TShipped {"CHS", "zh_CN", "简体中文"}),
    [](const auto& info) { return std::string(info.param.Code); });

// A faulty translation: each fault is reported, the sound entries are not.
TEST(TranslationChecks, ReportEachFaultOfAFaultyFile)
{
    const TTsFile file = Read(QStringLiteral(ZX_TS_FIXTURE_DIR "/faulty.ts"));
    const QStringList args = CheckArguments(file);
    const std::pair<const char*, const char*> expected[] = {
        {"[%d] became []", "dropped printf argument"},
        {"[%s %d] became [%d %s]", "printf arguments swapped (the program fills them in order)"},
        {"[%.2d %.2d %.2d] became [%2d %.2d %.2d]", "precision lost"},
        {"[%1] became [%2]", "QString::arg number changed"},
        {"[%1 %2] became [%1]", "QString::arg dropped"},
        {"separator \"|\" count changed", "hint separator lost"},
        {"mnemonic count 1 became 0", "mnemonic lost"},
    };
    for (const auto& [text, why] : expected)
        EXPECT_TRUE(args.join(QLatin1Char('\n')).contains(QLatin1String(text))) << why << "\n" << Lines(args);
    // Matching the count ensures that no finding beyond the expected faults is reported.
    EXPECT_EQ(args.size(), qsizetype(std::size(expected))) << Lines(args);

    const QStringList keys = CheckMnemonics(file,
        {{"File menu", {{Main, "&Open..."}, {Main, "&Save"}, {Main, "E&xit"}}},
            {"Game menu", {{Main, "&Start"}, {Main, "&Pause"}}}});
    // Only the File menu group clashes in the faulty file, so exactly one finding is expected.
    ASSERT_EQ(keys.size(), 1) << Lines(keys);
    EXPECT_TRUE(keys[0].startsWith(QLatin1String("File menu: mnemonic 's'"))) << Lines(keys);

    EXPECT_EQ(CheckComplete(file).size(), 2) << Lines(CheckComplete(file)); // one unfinished, one vanished
}

TEST(TranslationChecks, MissingGroupTextIsReported)
{
    const TTsFile file = Read(QStringLiteral(ZX_TS_FIXTURE_DIR "/faulty.ts"));
    // A group text absent from the file is itself reported as a finding.
    const QStringList keys = CheckMnemonics(file, {{"Game menu", {{Main, "&Resume"}}}});
    ASSERT_EQ(keys.size(), 1);
    EXPECT_TRUE(keys[0].contains(QLatin1String("no text \"&Resume\""))) << Lines(keys);
}

TEST(TranslationChecks, ArgumentGrammar)
{
    EXPECT_EQ(FormatArguments(QLatin1String(Strings), QStringLiteral("Rate: %5.2f%% of %-3s")),
        (QStringList {QStringLiteral("%5.2f"), QStringLiteral("%-3s")}));
    EXPECT_EQ(FormatArguments(QLatin1String(Main), QStringLiteral("%2 of %1, %n left")),
        (QStringList {QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%n")}));
    // "&&" stands for a literal ampersand, so only Q counts, and it comes back lower-cased.
    EXPECT_EQ(Mnemonics(QStringLiteral("Save && &Quit")), QStringLiteral("q"));
    EXPECT_EQ(Mnemonics(QStringLiteral("文件(&F)")), QStringLiteral("f"));
    QString error;
    // A path with no file yields nullopt and fills in the error text.
    EXPECT_FALSE(ReadTs(QStringLiteral(ZX_TS_FIXTURE_DIR "/missing.ts"), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace

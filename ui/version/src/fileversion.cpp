/*
 * Loads a program file's embedded version block and answers its version strings and numbers. Load
 * opens the file with QFile, gets the version section through ReadElfSection, and keeps the block
 * only when it has a translation list and a fixed-info value that starts with the signature. It
 * then caches the block, the decoded translation list and the two 32-bit file-version words.
 * GetString picks a translation through ChosenTranslation, builds a StringFileInfo path and
 * decodes the UTF-16LE value. GetVersion splits the cached words. Until Load succeeds, or after a
 * failed read, GetString gives empty text and GetVersion gives zeros.
 */
#include "zx/ui/fileversion.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstdio>
#include <exception>

Q_LOGGING_CATEGORY(lcVersion, "zx.ui.version")

namespace zx::ui {

namespace {

// No bounds check of its own: callers must guarantee at + 3 is inside b. Load does this by first
// requiring the fixed info to be at least FixedInfoSize (52) bytes before reading offsets 0, 8 and
// 12.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16
        | std::uint32_t(b[at + 3]) << 24;
}

std::optional<std::vector<std::uint8_t>> ReadVersionSection(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Seeks and then reads exactly count bytes. A failed seek or a short read returns false, and
    // ReadElfSection then answers nothing for the file.
    const TReadAt read = [&file](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        if (!file.seek(static_cast<qint64>(offset))) return false;
        return file.read(reinterpret_cast<char*>(out), static_cast<qint64>(count))
            == static_cast<qint64>(count);
    };
    return ReadElfSection(read, static_cast<std::uint64_t>(file.size()), VersionSectionName);
}

} // namespace

TFileVersion::TFileVersion()
    : FPreferredLanguage(WindowsLanguageId(QLocale::system()))
{
}

TFileVersion::TFileVersion(std::uint16_t preferredLanguage)
    : FPreferredLanguage(preferredLanguage)
{
}

TFileVersion::~TFileVersion() = default;

void TFileVersion::FreeBlock()
{
    FBlock.clear();
    FTranslations.clear();
    FFileVersionMS = FFileVersionLS = 0;
}

int TFileVersion::Load(const QString& fileName)
{
    try {
        // File names are case-sensitive here, so only the very same name is
        // the same file.
        if (FLoadedOnce && fileName == FFileName) return 0;
        FLoadedOnce = true;
        FFileName = fileName;
        // Clears the previous file's data before reading, so a new file without a usable block is
        // never answered from stale data.
        FreeBlock();
        auto block = ReadVersionSection(fileName);
        if (!block || block->empty()) return 0;
        const auto translation = QueryVersionValue(*block, u"\\VarFileInfo\\Translation");
        const auto fixed = QueryVersionValue(*block, u"\\");
        if (!translation || !fixed || fixed->size() < FixedInfoSize
            || Le32(*fixed, 0) != FixedInfoSignature) {
            qCInfo(lcVersion) << "damaged version block in" << fileName;
            return 0;
        }
        // Each translation takes 4 bytes: the language, then the code page, both little-endian. A
        // trailing 1 to 3 bytes are ignored. Bytes 09 04 b0 04 give Language 0x0409 (1033) and
        // CodePage 0x04b0 (1200).
        for (std::size_t i = 0; i + 4 <= translation->size(); i += 4)
            FTranslations.push_back(
                {static_cast<std::uint16_t>((*translation)[i] | (*translation)[i + 1] << 8),
                    static_cast<std::uint16_t>((*translation)[i + 2] | (*translation)[i + 3] << 8)});
        // Offsets 8 and 12 hold the file version's high and low words, which BuildVersionBlock
        // writes after the signature and the structure version.
        FFileVersionMS = Le32(*fixed, 8);
        FFileVersionLS = Le32(*fixed, 12);
        FBlock = std::move(*block);
        return 0;
    } catch (const std::exception& e) {
        qCWarning(lcVersion) << "reading the version of" << fileName << "failed:" << e.what();
        FreeBlock();
        return 1;
    }
}

std::optional<TTranslation> TFileVersion::ChosenTranslation() const
{
    if (FBlock.empty() || FTranslations.empty()) return std::nullopt;
    for (const auto& t : FTranslations)
        if (t.Language == FPreferredLanguage) return t;
    for (const auto& t : FTranslations)
        if (t.Language == 1033) return t;
    return FTranslations.front();
}

int TFileVersion::GetString(int index, QString& value) const
{
    try {
        if (index < 0 || index > 9) return 1;
        value.clear();
        const auto translation = ChosenTranslation();
        if (!translation) return 0;
        char name[64];
        // Both ids are written as four lowercase hex digits, matching the table names
        // BuildVersionBlock writes. Language 1033 with code page 1200 gives
        // \StringFileInfo\040904b0\CompanyName for index 0.
        std::snprintf(name, sizeof name, "\\StringFileInfo\\%.4x%.4x\\%s", translation->Language,
            translation->CodePage, KeyNames[index]);
        std::u16string path;
        for (const char* p = name; *p; ++p) path += char16_t(static_cast<unsigned char>(*p));
        const auto text = QueryVersionValue(FBlock, path);
        if (!text) return 0;
        QString s;
        // Pairs bytes into UTF-16LE units; an odd trailing byte is dropped.
        for (std::size_t i = 0; i + 1 < text->size(); i += 2)
            s += QChar(char16_t((*text)[i] | (*text)[i + 1] << 8));
        value = s;
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

void TFileVersion::GetVersion(int& major, int& minor, int& release, int& build) const
{
    // Each 32-bit word holds two 16-bit parts. MS 0x00020005 with LS 0x00000011 gives 2, 5, 0, 17.
    major = static_cast<int>(FFileVersionMS >> 16);
    minor = static_cast<int>(FFileVersionMS & 0xFFFF);
    release = static_cast<int>(FFileVersionLS >> 16);
    build = static_cast<int>(FFileVersionLS & 0xFFFF);
}

} // namespace zx::ui

// Reads the version block of a program file: company name and the other
// version strings in the best-fitting translation, and the file version.
#pragma once

#include "zx/ui/versionblock.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zx::ui {

class TFileVersion {
public:
    // The standard keys, by index.
    static constexpr const char* KeyNames[10]
        = {"CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
            "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};

    // Prefers the user's language (Windows language id of the system locale).
    TFileVersion();
    explicit TFileVersion(std::uint16_t preferredLanguage);
    virtual ~TFileVersion();

    // Reads FileName's version block; a file without one (or with a damaged
    // one, or no file at all) leaves the object without a block. Loading the
    // name loaded last does nothing. Answers 0, or non-zero when an error was
    // raised on the way.
    int Load(const QString& fileName);
    // Value = string Index (0..9) in the chosen translation; empty without a
    // block or when the key is absent. Answers 0, non-zero for a bad index.
    int GetString(int index, QString& value) const;
    // The file version's four parts; all 0 without a block.
    void GetVersion(int& major, int& minor, int& release, int& build) const;

    bool HasBlock() const { return !FBlock.empty(); }
    const QString& FileName() const { return FFileName; }
    const std::vector<TTranslation>& Translations() const { return FTranslations; }
    std::uint16_t PreferredLanguage() const { return FPreferredLanguage; }
    // The translation GetString uses: the preferred language, else U.S.
    // English (1033), else the first entry.
    std::optional<TTranslation> ChosenTranslation() const;

private:
    void FreeBlock();

    QString FFileName;
    bool FLoadedOnce = false;
    std::vector<std::uint8_t> FBlock;
    std::vector<TTranslation> FTranslations;
    std::uint32_t FFileVersionMS = 0, FFileVersionLS = 0;
    std::uint16_t FPreferredLanguage;
};

// The Windows language id of a locale's language and territory
// (1033 for en_US, 1031 for de_DE); 0 for languages not in the table.
std::uint16_t WindowsLanguageId(const QLocale& locale);
// Its three-letter Windows abbreviation ("ENU", "DEU"); empty when unknown.
QString WindowsLanguageAbbrev(const QLocale& locale);

} // namespace zx::ui

// Windows language ids and abbreviations of the common locales: the version
// block's translations and the language modules are named by them.
#include "zx/ui/fileversion.h"

#include <QLocale>

namespace zx::ui {

namespace {

// One row pairs a Qt language and territory with a Windows language id and a three-letter
// abbreviation; Abbrev points at a string literal, so pointers to rows stay valid for the whole
// run.
struct TLangRow {
    QLocale::Language Language;
    QLocale::Territory Territory; // AnyTerritory: the language's default row
    std::uint16_t Id;
    const char* Abbrev;
};

// Specific territories first; the AnyTerritory row of a language is its fallback.
constexpr TLangRow Rows[] = {
    {QLocale::English, QLocale::UnitedStates, 0x0409, "ENU"},
    {QLocale::English, QLocale::UnitedKingdom, 0x0809, "ENG"},
    {QLocale::English, QLocale::Australia, 0x0C09, "ENA"},
    {QLocale::English, QLocale::Canada, 0x1009, "ENC"},
    {QLocale::English, QLocale::NewZealand, 0x1409, "ENZ"},
    {QLocale::English, QLocale::Ireland, 0x1809, "ENI"},
    {QLocale::English, QLocale::AnyTerritory, 0x0409, "ENU"},
    {QLocale::German, QLocale::Switzerland, 0x0807, "DES"},
    {QLocale::German, QLocale::Austria, 0x0C07, "DEA"},
    {QLocale::German, QLocale::AnyTerritory, 0x0407, "DEU"},
    {QLocale::French, QLocale::Belgium, 0x080C, "FRB"},
    {QLocale::French, QLocale::Canada, 0x0C0C, "FRC"},
    {QLocale::French, QLocale::Switzerland, 0x100C, "FRS"},
    {QLocale::French, QLocale::AnyTerritory, 0x040C, "FRA"},
    {QLocale::Spanish, QLocale::Mexico, 0x080A, "ESM"},
    {QLocale::Spanish, QLocale::AnyTerritory, 0x0C0A, "ESN"},
    {QLocale::Italian, QLocale::Switzerland, 0x0810, "ITS"},
    {QLocale::Italian, QLocale::AnyTerritory, 0x0410, "ITA"},
    {QLocale::Dutch, QLocale::Belgium, 0x0813, "NLB"},
    {QLocale::Dutch, QLocale::AnyTerritory, 0x0413, "NLD"},
    {QLocale::Portuguese, QLocale::Portugal, 0x0816, "PTG"},
    {QLocale::Portuguese, QLocale::AnyTerritory, 0x0416, "PTB"},
    {QLocale::Chinese, QLocale::Taiwan, 0x0404, "CHT"},
    {QLocale::Chinese, QLocale::HongKong, 0x0C04, "ZHH"},
    {QLocale::Chinese, QLocale::Singapore, 0x1004, "ZHI"},
    {QLocale::Chinese, QLocale::AnyTerritory, 0x0804, "CHS"},
    {QLocale::Swedish, QLocale::AnyTerritory, 0x041D, "SVE"},
    {QLocale::Danish, QLocale::AnyTerritory, 0x0406, "DAN"},
    {QLocale::NorwegianBokmal, QLocale::AnyTerritory, 0x0414, "NOR"},
    {QLocale::Finnish, QLocale::AnyTerritory, 0x040B, "FIN"},
    {QLocale::Polish, QLocale::AnyTerritory, 0x0415, "PLK"},
    {QLocale::Czech, QLocale::AnyTerritory, 0x0405, "CSY"},
    {QLocale::Hungarian, QLocale::AnyTerritory, 0x040E, "HUN"},
    {QLocale::Russian, QLocale::AnyTerritory, 0x0419, "RUS"},
    {QLocale::Turkish, QLocale::AnyTerritory, 0x041F, "TRK"},
    {QLocale::Greek, QLocale::AnyTerritory, 0x0408, "ELL"},
    {QLocale::Japanese, QLocale::AnyTerritory, 0x0411, "JPN"},
    {QLocale::Korean, QLocale::AnyTerritory, 0x0412, "KOR"},
};

// Scans every row of the locale's language and returns the row whose territory matches exactly,
// else that language's AnyTerritory row, else nullptr when the language has no rows at all. For
// example, French in Canada yields 0x0C0C "FRC", while French in France has no exact row and falls
// back to 0x040C "FRA".
const TLangRow* FindRow(const QLocale& locale)
{
    const TLangRow* fallback = nullptr;
    for (const auto& row : Rows) {
        if (row.Language != locale.language()) continue;
        if (row.Territory == locale.territory()) return &row;
        // The fallback is only remembered and the scan goes on, so an exact territory match wins
        // wherever it sits in the table.
        if (row.Territory == QLocale::AnyTerritory) fallback = &row;
    }
    return fallback;
}

} // namespace

// Yields 0 for a language the table lacks. A listed language in an unlisted territory gets its
// default id, so English in India gives 0x0409.
std::uint16_t WindowsLanguageId(const QLocale& locale)
{
    const TLangRow* row = FindRow(locale);
    return row ? row->Id : 0;
}

// Yields an empty string when no row matches; the abbreviations are plain ASCII, so a Latin-1
// conversion reproduces them exactly.
QString WindowsLanguageAbbrev(const QLocale& locale)
{
    const TLangRow* row = FindRow(locale);
    return row ? QString::fromLatin1(row->Abbrev) : QString();
}

} // namespace zx::ui

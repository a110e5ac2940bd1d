// The settings' table: every stored setting once, with its value's name in
// the registry, its member of TSettings, its registry type, the value a
// missing or damaged entry takes and the rule a stored value passes. Loading,
// saving, the "changed since the last load" comparison and the tests'
// printing all walk this one table.
#pragma once

#include <zx/settings/settings.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zx::settings_table {

// A REG_DWORD of member type T. Rule: what a stored DWORD becomes, nullopt
// for the default; without a rule the DWORD is taken as it is.
template <class T> struct TDword {
    std::string_view Name;
    T Default;
    std::optional<T> (*Rule)(std::uint32_t stored) = nullptr;
};

// A REG_DWORD read as a flag (any non-zero value is true). Saved: the value
// every save writes whatever the member holds; none: the member's.
struct TFlag {
    std::string_view Name;
    bool Default;
    std::optional<bool> Saved = std::nullopt;
};

// A REG_BINARY of an 8-byte IEEE double, little-endian, that counts up: a
// save adds this run's increment to the file's value, so that several
// instances add up.
struct TTotal {
    std::string_view Name;
};

// A REG_SZ in UTF-8.
struct TText {
    std::string_view Name;
    std::string_view Default;
};

template <std::int32_t Low, std::int32_t High> std::optional<std::int32_t> Within(std::uint32_t stored)
{
    const auto value = static_cast<std::int32_t>(stored);
    if (value < Low || value > High) return std::nullopt;
    return value;
}

inline std::optional<std::int32_t> CardsId(std::uint32_t stored)
{
    const auto id = static_cast<std::int32_t>(stored);
    if (id != 101 && id != 105 && id != 109) return std::nullopt;
    return id;
}

// Not a size at all: the default; a size the font dialog does not offer:
// the nearest it does.
inline std::optional<std::int32_t> FontSize(std::uint32_t stored)
{
    const auto size = static_cast<std::int32_t>(stored);
    if (size <= 0) return std::nullopt;
    return std::clamp(size, MinExpressionFontSize, MaxExpressionFontSize);
}

inline std::optional<std::uint8_t> FontCharset(std::uint32_t stored)
{
    if (stored > 0xFF) return std::nullopt;
    return static_cast<std::uint8_t>(stored);
}

inline std::optional<std::uint32_t> FontStyle(std::uint32_t stored)
{
    return stored & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
}

// Calls Visit(row, member...) for every stored setting, with the member of
// each of Settings (of one TSettings to read or print it, of two to compare
// them). The rules here judge one value alone; what depends on several
// (the background's picture and colour, the practice's grades) is settled
// after loading by SettleLoadedSettings.
template <class Visit, class... S> void ForEachSetting(Visit&& visit, S&... settings)
{
    const TExpressionFont font;
    visit(TDword<std::int32_t> {"Backgrounds ID", 0}, settings.gBackgroundId...);
    // 0 here, not the fresh installation's blue: a stored picture without a
    // colour keeps its picture.
    visit(TDword<TColorRef> {"Backgrounds Color", 0}, settings.gBackgroundColor...);
    visit(TDword<std::int32_t> {"Cards ID", DefaultCardsId, CardsId}, settings.gCardsId...);
    visit(TDword<std::int32_t> {"Decks ID", DefaultDecksId, Within<101, 135>}, settings.gDecksId...);
    visit(TFlag {"Fade Desktop", true}, settings.gFadeBackground...);
    visit(TFlag {"Random Backgrounds", false}, settings.gRandomBackgrounds...);
    visit(TFlag {"Random Decks", false}, settings.gRandomDecks...);
    visit(TFlag {"Random Cards", false}, settings.gRandomCards...);
    visit(TFlag {"Auto Deal", false}, settings.gAutoDeal...);
    visit(TFlag {"Expression Hint", true}, settings.gExpressionHint...);
    visit(TFlag {"Toolbar Hints", true}, settings.gToolbarHints...);
    visit(TFlag {"Flat Buttons", true}, settings.gFlatButtons...);
    visit(TTotal {"Total puzzles"}, settings.gTotalPuzzles...);
    visit(TTotal {"Total wins"}, settings.gTotalWins...);
    visit(TFlag {"Show Splash", true}, settings.gShowSplash...);
    visit(TText {"Font Name", font.Name}, settings.gExpressionFont.Name...);
    visit(TDword<std::int32_t> {"Font Size", font.Size, FontSize}, settings.gExpressionFont.Size...);
    visit(TDword<std::uint8_t> {"Font Charset", font.Charset, FontCharset},
        settings.gExpressionFont.Charset...);
    visit(TDword<std::uint32_t> {"Font Style", font.Style, FontStyle}, settings.gExpressionFont.Style...);
    visit(TDword<TColorRef> {"Font Color", font.Color}, settings.gExpressionFont.Color...);
    visit(TDword<std::int32_t> {"Decks", DefaultDeckCount, Within<1, 5>}, settings.gDeckCount...);
    visit(TText {"Language", ""}, settings.gLanguage...);
    // The tutorial is offered on the first run only: every save writes 0.
    visit(TFlag {"Tutorial", true, false}, settings.gTutorialOffer...);
    visit(TFlag {"Deal Only Solvable", false}, settings.gSolvableOnly...);
    visit(TDword<std::int32_t> {"Deal Grade First", 0, Within<0, 5>}, settings.gDealGradeFirst...);
    visit(TDword<std::int32_t> {"Deal Grade Last", 5, Within<0, 5>}, settings.gDealGradeLast...);
    visit(TText {"Player Name", ""}, settings.gPlayerName...);
    // Positions left of or above the primary screen are negative DWORDs.
    constexpr auto position = Within<-MaxWindowSide, MaxWindowSide>;
    constexpr auto side = Within<1, MaxWindowSide>;
    visit(TDword<std::int32_t> {"Window Left", NoWindowPosition, position}, settings.gWindowLeft...);
    visit(TDword<std::int32_t> {"Window Top", NoWindowPosition, position}, settings.gWindowTop...);
    visit(TDword<std::int32_t> {"Window Width", 0, side}, settings.gWindowWidth...);
    visit(TDword<std::int32_t> {"Window Height", 0, side}, settings.gWindowHeight...);
    visit(TFlag {"Window Maximized", false}, settings.gWindowMaximized...);
}

} // namespace zx::settings_table

namespace zx {

// What depends on several loaded values: no colour and no known picture
// give the blue plain background; "Deal Only Solvable", the older setting,
// wins over the practice's grades, and a range that ends before it starts
// deals every grade.
void SettleLoadedSettings(TSettings& settings);

// Every setting as "name=value", in the table's order, for messages and tests.
std::string SettingsText(const TSettings& settings);

} // namespace zx

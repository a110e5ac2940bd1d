// The program's settings: program-wide variables read once from the
// registry key "Software\QK\Zentorix" at start-up and written back once at
// shutdown. The preferences dialog edits the variables; the main window and
// the theme code read them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

inline constexpr std::string_view SettingsKey = "Software\\QK\\Zentorix";

// Colours are 0x00BBGGRR values.
using TColorRef = std::uint32_t;

enum TFontStyleBits : std::uint32_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

// The font of the expression and result texts under the board.
struct TExpressionFont {
    std::string Name = "Tahoma";
    std::int32_t Size = 10; // points
    std::uint8_t Charset = 1; // the font's character-set byte; 1 = the system's default set
    std::uint32_t Style = 0; // TFontStyleBits
    TColorRef Color = 0xFFFFFF;

    bool operator==(const TExpressionFont&) const = default;
};

// Default values, and the values validation falls back to.
inline constexpr std::int32_t DefaultCardsId = 101;
inline constexpr std::int32_t DefaultDecksId = 114;
inline constexpr TColorRef DefaultBackgroundColor = 0xFF0000; // blue
inline constexpr std::int32_t DefaultDeckCount = 1;

extern std::int32_t gBackgroundId; // "Backgrounds ID": background picture; 0 = plain colour
extern TColorRef gBackgroundColor; // "Backgrounds Color"
extern std::int32_t gCardsId; // "Cards ID": card-face set, 101, 105 or 109
extern std::int32_t gDecksId; // "Decks ID": card-back picture, 101..135
extern bool gFadeBackground; // "Fade Desktop"
extern bool gRandomBackgrounds; // "Random Backgrounds"
extern bool gRandomDecks; // "Random Decks"
extern bool gRandomCards; // "Random Cards"
extern bool gAutoDeal; // "Auto Deal"
extern bool gExpressionHint; // "Expression Hint"
extern bool gToolbarHints; // "Toolbar Hints"
extern bool gFlatButtons; // "Flat Buttons"
extern double gTotalPuzzles; // "Total puzzles"
extern double gTotalWins; // "Total wins"
extern bool gShowSplash; // "Show Splash"
extern TExpressionFont
    gExpressionFont; // "Font Name", "Font Size", "Font Charset", "Font Style", "Font Color"
extern std::int32_t gDeckCount; // "Decks": packs shuffled together, 1..5
extern std::string gLanguage; // "Language": language module code; empty = choose at start-up
extern bool gTutorialOffer; // "Tutorial": offer the tutorial when the splash closes

// Sets every variable to its default (the state of a fresh installation
// after validation: blue plain background).
void ResetSettings();

// Opens (creating) the key and reads every value; a value that is missing,
// stored with another type or out of range takes its default. The store is
// the user's own unless another is given.
void LoadSettings(std::shared_ptr<reg::RegistryStore> store = nullptr);

// Writes, as one change of the store's file under its lock, the variables
// this run changed since the last load or save, merged into the file as it
// is now; the totals get this run's increments added to the file's values
// (so another instance's changes, totals and wins survive), and "Tutorial"
// is written as 0 so that the tutorial is offered on the first run only.
// After a save the totals hold the file's sums. False when the store could
// not be written (the run's changes are then lost, as the caller may decide
// to tell).
bool SaveSettings(std::shared_ptr<reg::RegistryStore> store = nullptr);

} // namespace zx

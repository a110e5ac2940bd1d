// The program's settings: one value read from the registry key
// "Software\QK\Zentorix" at start-up and written back at shutdown. The game
// objects own the current value; the preferences dialog edits a copy.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

// The program's registry key; sounds, players and history are subkeys.
inline constexpr std::string_view SettingsKey = "Software\\QK\\Zentorix";

// SettingsKey + "\\" + Name.
std::string SettingsSubkey(std::string_view name);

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

// The expression font's sizes: those the font dialog offers (its list runs
// from 6 to 72 points); a size read or chosen outside is brought into it.
inline constexpr std::int32_t MinExpressionFontSize = 6;
inline constexpr std::int32_t MaxExpressionFontSize = 72;

// The values validation falls back to.
inline constexpr std::int32_t DefaultCardsId = 101;
inline constexpr std::int32_t DefaultDecksId = 114;
inline constexpr TColorRef DefaultBackgroundColor = 0xFF0000; // blue
inline constexpr std::int32_t DefaultDeckCount = 1;
// The main window's kept place: a side or a distance from the screens'
// origin beyond this is a damaged value, not a window; a position never
// kept (or damaged) reads as NoWindowPosition, a size as 0.
inline constexpr std::int32_t MaxWindowSide = 32768;
inline constexpr std::int32_t NoWindowPosition = std::numeric_limits<std::int32_t>::min();

// Every setting, initialised to a fresh installation's values after
// validation (blue plain background). Members keep the settings' own names.
struct TSettings {
    std::int32_t gBackgroundId = 0; // "Backgrounds ID": background picture; 0 = plain colour
    TColorRef gBackgroundColor = DefaultBackgroundColor; // "Backgrounds Color"
    std::int32_t gCardsId = DefaultCardsId; // "Cards ID": card-face set, 101, 105 or 109
    std::int32_t gDecksId = DefaultDecksId; // "Decks ID": card-back picture, 101..135
    bool gFadeBackground = true; // "Fade Desktop"
    bool gRandomBackgrounds = false; // "Random Backgrounds"
    bool gRandomDecks = false; // "Random Decks"
    bool gRandomCards = false; // "Random Cards"
    bool gAutoDeal = false; // "Auto Deal"
    bool gExpressionHint = true; // "Expression Hint"
    bool gToolbarHints = true; // "Toolbar Hints"
    bool gFlatButtons = true; // "Flat Buttons"
    double gTotalPuzzles = 0; // "Total puzzles"
    double gTotalWins = 0; // "Total wins"
    bool gShowSplash = true; // "Show Splash"
    // "Font Name", "Font Size", "Font Charset", "Font Style", "Font Color"
    TExpressionFont gExpressionFont;
    std::int32_t gDeckCount = DefaultDeckCount; // "Decks": packs shuffled together, 1..5
    std::string gLanguage; // "Language": language module code; empty = choose at start-up
    bool gTutorialOffer = true; // "Tutorial": offer the tutorial when the splash closes
    bool gSolvableOnly = false; // "Deal Only Solvable": hands without a solution are never dealt
    // "Deal Grade First", "Deal Grade Last": practice on hands of these
    // grades only; 0 stands for hands without a solution, 1..5 for the
    // grades of solvable hands. First >= 1 exactly when gSolvableOnly (the
    // flag wins when a file disagrees); 0..5 deals every hand.
    std::int32_t gDealGradeFirst = 0;
    std::int32_t gDealGradeLast = 5;
    std::string gPlayerName; // "Player Name": the name the player last gave; empty = anonymous
    // "Window Left", "Window Top", "Window Width", "Window Height": the main
    // window's area when not maximised, in screen pixels; "Window
    // Maximized". The window writes them into the current settings as it
    // closes, and they are saved with the rest.
    std::int32_t gWindowLeft = NoWindowPosition;
    std::int32_t gWindowTop = NoWindowPosition;
    std::int32_t gWindowWidth = 0;
    std::int32_t gWindowHeight = 0;
    bool gWindowMaximized = false;

    bool operator==(const TSettings&) const = default;
};

// Reads and writes the settings on a registry store (the user's own unless
// another is given). It remembers what the file held at the last load or
// save: another instance may write the file meanwhile, so a save writes
// only what this run changed and adds to the totals only this run's
// increments.
class TSettingsStore {
public:
    explicit TSettingsStore(std::shared_ptr<reg::RegistryStore> store = nullptr);

    // Opens (creating) the key and reads every value; a value that is
    // missing, stored with another type or out of range takes its default.
    TSettings Load();

    // Writes, as one change of the store's file under its lock, the values
    // of Settings that differ from the last load or save, merged into the
    // file as it is now; the totals get this run's increments added to the
    // file's values, and "Tutorial" is written as 0 so that the tutorial is
    // offered on the first run only. After a save Settings' totals hold the
    // file's sums. False when the store could not be written (the run's
    // changes are then lost, as the caller may decide to tell).
    bool Save(TSettings& settings);

private:
    std::shared_ptr<reg::RegistryStore> FStore;
    TSettings FBaseline;
};

} // namespace zx

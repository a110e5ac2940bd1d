#include "zx/settings/settings.h"

#include <zx/registry.h>

#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace zx {

// Initialised to a fresh installation's values, so that code running before
// LoadSettings sees sound values.
std::int32_t gBackgroundId = 0;
TColorRef gBackgroundColor = DefaultBackgroundColor;
std::int32_t gCardsId = DefaultCardsId;
std::int32_t gDecksId = DefaultDecksId;
bool gFadeBackground = true;
bool gRandomBackgrounds = false;
bool gRandomDecks = false;
bool gRandomCards = false;
bool gAutoDeal = false;
bool gExpressionHint = true;
bool gToolbarHints = true;
bool gFlatButtons = true;
double gTotalPuzzles = 0;
double gTotalWins = 0;
bool gShowSplash = true;
TExpressionFont gExpressionFont;
std::int32_t gDeckCount = DefaultDeckCount;
std::string gLanguage;
bool gTutorialOffer = true;

namespace {

// Font sizes outside this range cannot be shown sensibly under the board.
constexpr std::int32_t MinFontSize = 1;
constexpr std::int32_t MaxFontSize = 400;

class TReader {
public:
    explicit TReader(const reg::RegKey& key)
        : FKey(key)
    {
    }

    std::int32_t Int(std::string_view name, std::int32_t fallback) const
    {
        const auto v = FKey.readDword(name);
        return v ? static_cast<std::int32_t>(*v) : fallback;
    }
    std::uint32_t UInt(std::string_view name, std::uint32_t fallback) const
    {
        return FKey.readDword(name).value_or(fallback);
    }
    bool Flag(std::string_view name, bool fallback) const
    {
        const auto v = FKey.readDword(name);
        return v ? *v != 0 : fallback;
    }
    std::string Text(std::string_view name, std::string_view fallback) const
    {
        return FKey.readString(name).value_or(std::string(fallback));
    }
    // An 8-byte IEEE double, little-endian; any other length, or a value
    // that is not a finite number, counts as missing.
    double Double(std::string_view name, double fallback) const
    {
        const auto bytes = FKey.readBinary(name);
        if (!bytes || bytes->size() != 8) return fallback;
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t {(*bytes)[static_cast<std::size_t>(i)]} << (8 * i);
        const double value = std::bit_cast<double>(bits);
        return std::isfinite(value) ? value : fallback;
    }

private:
    const reg::RegKey& FKey;
};

std::vector<std::uint8_t> DoubleBytes(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::vector<std::uint8_t> bytes(8);
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

bool IsCardsId(std::int32_t id)
{
    return id == 101 || id == 105 || id == 109;
}

// The variables as one value, to tell what this run changed.
struct TValues {
    std::int32_t BackgroundId;
    TColorRef BackgroundColor;
    std::int32_t CardsId;
    std::int32_t DecksId;
    bool FadeBackground;
    bool RandomBackgrounds;
    bool RandomDecks;
    bool RandomCards;
    bool AutoDeal;
    bool ExpressionHint;
    bool ToolbarHints;
    bool FlatButtons;
    double TotalPuzzles;
    double TotalWins;
    bool ShowSplash;
    TExpressionFont ExpressionFont;
    std::int32_t DeckCount;
    std::string Language;
};

// A fresh installation's values, after validation: blue plain background.
TValues Defaults()
{
    return {0, DefaultBackgroundColor, DefaultCardsId, DefaultDecksId, true, false, false, false, false, true,
        true, true, 0, 0, true, TExpressionFont {}, DefaultDeckCount, {}};
}

void Assign(const TValues& v)
{
    gBackgroundId = v.BackgroundId;
    gBackgroundColor = v.BackgroundColor;
    gCardsId = v.CardsId;
    gDecksId = v.DecksId;
    gFadeBackground = v.FadeBackground;
    gRandomBackgrounds = v.RandomBackgrounds;
    gRandomDecks = v.RandomDecks;
    gRandomCards = v.RandomCards;
    gAutoDeal = v.AutoDeal;
    gExpressionHint = v.ExpressionHint;
    gToolbarHints = v.ToolbarHints;
    gFlatButtons = v.FlatButtons;
    gTotalPuzzles = v.TotalPuzzles;
    gTotalWins = v.TotalWins;
    gShowSplash = v.ShowSplash;
    gExpressionFont = v.ExpressionFont;
    gDeckCount = v.DeckCount;
    gLanguage = v.Language;
}

TValues Current()
{
    return {gBackgroundId, gBackgroundColor, gCardsId, gDecksId, gFadeBackground, gRandomBackgrounds,
        gRandomDecks, gRandomCards, gAutoDeal, gExpressionHint, gToolbarHints, gFlatButtons, gTotalPuzzles,
        gTotalWins, gShowSplash, gExpressionFont, gDeckCount, gLanguage};
}

// What the file held at the last load or save. Another instance may write
// the file meanwhile: a save writes only what differs from this, and adds
// to the totals only this run's increments.
TValues& Baseline()
{
    static TValues values = Defaults();
    return values;
}

} // namespace

void ResetSettings()
{
    Assign(Defaults());
    gTutorialOffer = true;
}

void LoadSettings(std::shared_ptr<reg::RegistryStore> store)
{
    ResetSettings();
    Baseline() = Current();
    const std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, true, std::move(store));
    if (!key) return;
    const TReader r(*key);

    gBackgroundId = r.Int("Backgrounds ID", 0);
    gBackgroundColor = r.UInt("Backgrounds Color", 0);
    // No colour and no known picture: the blue plain background.
    if (gBackgroundColor == 0 && (gBackgroundId < 136 || gBackgroundId > 141)) {
        gBackgroundId = 0;
        gBackgroundColor = DefaultBackgroundColor;
    }
    gCardsId = r.Int("Cards ID", DefaultCardsId);
    if (!IsCardsId(gCardsId)) gCardsId = DefaultCardsId;
    gDecksId = r.Int("Decks ID", DefaultDecksId);
    if (gDecksId < 101 || gDecksId > 135) gDecksId = DefaultDecksId;
    gFadeBackground = r.Flag("Fade Desktop", true);
    gRandomBackgrounds = r.Flag("Random Backgrounds", false);
    gRandomDecks = r.Flag("Random Decks", false);
    gRandomCards = r.Flag("Random Cards", false);
    gAutoDeal = r.Flag("Auto Deal", false);
    gExpressionHint = r.Flag("Expression Hint", true);
    gToolbarHints = r.Flag("Toolbar Hints", true);
    gFlatButtons = r.Flag("Flat Buttons", true);
    gTotalPuzzles = r.Double("Total puzzles", 0);
    gTotalWins = r.Double("Total wins", 0);
    gShowSplash = r.Flag("Show Splash", true);

    const TExpressionFont defaults;
    gExpressionFont.Name = r.Text("Font Name", defaults.Name);
    gExpressionFont.Size = r.Int("Font Size", defaults.Size);
    if (gExpressionFont.Size < MinFontSize || gExpressionFont.Size > MaxFontSize)
        gExpressionFont.Size = defaults.Size;
    const std::uint32_t charset = r.UInt("Font Charset", defaults.Charset);
    gExpressionFont.Charset = charset <= 0xFF ? static_cast<std::uint8_t>(charset) : defaults.Charset;
    gExpressionFont.Style
        = r.UInt("Font Style", defaults.Style) & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
    gExpressionFont.Color = r.UInt("Font Color", defaults.Color);

    gDeckCount = r.Int("Decks", DefaultDeckCount);
    if (gDeckCount < 1 || gDeckCount > 5) gDeckCount = DefaultDeckCount;
    gLanguage = r.Text("Language", "");
    gTutorialOffer = r.Flag("Tutorial", true);
    Baseline() = Current();
}

bool SaveSettings(std::shared_ptr<reg::RegistryStore> store)
{
    const TValues was = Baseline();
    TValues now = Current();
    // Under the file's lock from here to the commit: the totals read below
    // are the file's as it is now.
    reg::RegistryBatch batch(std::move(store));
    {
        std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, true, batch.store());
        if (!key) return false;
        auto dword = [&](std::string_view name, auto value, auto old) {
            if (value != old) key->writeDword(name, static_cast<std::uint32_t>(value));
        };
        auto flag = [&](std::string_view name, bool value, bool old) {
            if (value != old) key->writeDword(name, value ? 1 : 0);
        };
        auto total = [&](std::string_view name, double& value, double old) {
            if (value == old) return;
            value = TReader(*key).Double(name, 0) + (value - old);
            key->writeBinary(name, DoubleBytes(value));
        };
        auto text = [&](std::string_view name, const std::string& value, const std::string& old) {
            if (value != old) key->writeString(name, value);
        };
        dword("Backgrounds ID", now.BackgroundId, was.BackgroundId);
        flag("Fade Desktop", now.FadeBackground, was.FadeBackground);
        dword("Backgrounds Color", now.BackgroundColor, was.BackgroundColor);
        dword("Cards ID", now.CardsId, was.CardsId);
        dword("Decks ID", now.DecksId, was.DecksId);
        flag("Random Backgrounds", now.RandomBackgrounds, was.RandomBackgrounds);
        flag("Random Decks", now.RandomDecks, was.RandomDecks);
        flag("Random Cards", now.RandomCards, was.RandomCards);
        flag("Auto Deal", now.AutoDeal, was.AutoDeal);
        flag("Expression Hint", now.ExpressionHint, was.ExpressionHint);
        flag("Toolbar Hints", now.ToolbarHints, was.ToolbarHints);
        flag("Flat Buttons", now.FlatButtons, was.FlatButtons);
        total("Total puzzles", now.TotalPuzzles, was.TotalPuzzles);
        total("Total wins", now.TotalWins, was.TotalWins);
        flag("Show Splash", now.ShowSplash, was.ShowSplash);
        const TExpressionFont& font = now.ExpressionFont;
        const TExpressionFont& oldFont = was.ExpressionFont;
        text("Font Name", font.Name, oldFont.Name);
        dword("Font Size", font.Size, oldFont.Size);
        dword("Font Charset", font.Charset, oldFont.Charset);
        dword("Font Style", font.Style, oldFont.Style);
        dword("Font Color", font.Color, oldFont.Color);
        dword("Decks", now.DeckCount, was.DeckCount);
        text("Language", now.Language, was.Language);
        key->writeDword("Tutorial", 0);
    }
    if (!batch.commit()) return false;
    // The totals now include what other instances added meanwhile.
    gTotalPuzzles = now.TotalPuzzles;
    gTotalWins = now.TotalWins;
    Baseline() = now;
    return true;
}

} // namespace zx

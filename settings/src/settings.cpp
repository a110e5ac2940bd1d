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

} // namespace

void ResetSettings()
{
    gBackgroundId = 0;
    gBackgroundColor = DefaultBackgroundColor;
    gCardsId = DefaultCardsId;
    gDecksId = DefaultDecksId;
    gFadeBackground = true;
    gRandomBackgrounds = false;
    gRandomDecks = false;
    gRandomCards = false;
    gAutoDeal = false;
    gExpressionHint = true;
    gToolbarHints = true;
    gFlatButtons = true;
    gTotalPuzzles = 0;
    gTotalWins = 0;
    gShowSplash = true;
    gExpressionFont = TExpressionFont {};
    gDeckCount = DefaultDeckCount;
    gLanguage.clear();
    gTutorialOffer = true;
}

void LoadSettings(std::shared_ptr<reg::RegistryStore> store)
{
    ResetSettings();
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
}

bool SaveSettings(std::shared_ptr<reg::RegistryStore> store)
{
    std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, true, std::move(store));
    if (!key) return false;
    auto flag = [&](std::string_view name, bool value) { key->writeDword(name, value ? 1 : 0); };
    key->writeDword("Backgrounds ID", static_cast<std::uint32_t>(gBackgroundId));
    flag("Fade Desktop", gFadeBackground);
    key->writeDword("Backgrounds Color", gBackgroundColor);
    key->writeDword("Cards ID", static_cast<std::uint32_t>(gCardsId));
    key->writeDword("Decks ID", static_cast<std::uint32_t>(gDecksId));
    flag("Random Backgrounds", gRandomBackgrounds);
    flag("Random Decks", gRandomDecks);
    flag("Random Cards", gRandomCards);
    flag("Auto Deal", gAutoDeal);
    flag("Expression Hint", gExpressionHint);
    flag("Toolbar Hints", gToolbarHints);
    flag("Flat Buttons", gFlatButtons);
    key->writeBinary("Total puzzles", DoubleBytes(gTotalPuzzles));
    key->writeBinary("Total wins", DoubleBytes(gTotalWins));
    flag("Show Splash", gShowSplash);
    key->writeString("Font Name", gExpressionFont.Name);
    key->writeDword("Font Size", static_cast<std::uint32_t>(gExpressionFont.Size));
    key->writeDword("Font Charset", gExpressionFont.Charset);
    key->writeDword("Font Style", gExpressionFont.Style);
    key->writeDword("Font Color", gExpressionFont.Color);
    key->writeDword("Decks", static_cast<std::uint32_t>(gDeckCount));
    key->writeString("Language", gLanguage);
    key->writeDword("Tutorial", 0);
    return key->flush();
}

} // namespace zx

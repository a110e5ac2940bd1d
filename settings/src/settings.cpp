#include "zx/settings/settings.h"

#include <zx/registry.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace zx {

namespace {

// Font sizes outside this range cannot be shown sensibly under the board.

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

std::string SettingsSubkey(std::string_view name)
{
    std::string key(SettingsKey);
    key += '\\';
    key += name;
    return key;
}

TSettingsStore::TSettingsStore(std::shared_ptr<reg::RegistryStore> store)
    : FStore(std::move(store))
{
}

TSettings TSettingsStore::Load()
{
    TSettings s;
    FBaseline = s;
    const std::optional<reg::RegKey> key = reg::RegKey::open(SettingsKey, true, FStore);
    if (!key) return s;
    const TReader r(*key);

    s.gBackgroundId = r.Int("Backgrounds ID", 0);
    s.gBackgroundColor = r.UInt("Backgrounds Color", 0);
    // No colour and no known picture: the blue plain background.
    if (s.gBackgroundColor == 0 && (s.gBackgroundId < 136 || s.gBackgroundId > 141)) {
        s.gBackgroundId = 0;
        s.gBackgroundColor = DefaultBackgroundColor;
    }
    s.gCardsId = r.Int("Cards ID", DefaultCardsId);
    if (!IsCardsId(s.gCardsId)) s.gCardsId = DefaultCardsId;
    s.gDecksId = r.Int("Decks ID", DefaultDecksId);
    if (s.gDecksId < 101 || s.gDecksId > 135) s.gDecksId = DefaultDecksId;
    s.gFadeBackground = r.Flag("Fade Desktop", true);
    s.gRandomBackgrounds = r.Flag("Random Backgrounds", false);
    s.gRandomDecks = r.Flag("Random Decks", false);
    s.gRandomCards = r.Flag("Random Cards", false);
    s.gAutoDeal = r.Flag("Auto Deal", false);
    s.gExpressionHint = r.Flag("Expression Hint", true);
    s.gToolbarHints = r.Flag("Toolbar Hints", true);
    s.gFlatButtons = r.Flag("Flat Buttons", true);
    s.gTotalPuzzles = r.Double("Total puzzles", 0);
    s.gTotalWins = r.Double("Total wins", 0);
    s.gShowSplash = r.Flag("Show Splash", true);

    const TExpressionFont defaults;
    TExpressionFont& font = s.gExpressionFont;
    font.Name = r.Text("Font Name", defaults.Name);
    font.Size = r.Int("Font Size", defaults.Size);
    // Not a size at all: the default; a size the dialog does not offer: the
    // nearest it does.
    if (font.Size <= 0)
        font.Size = defaults.Size;
    else
        font.Size = std::clamp(font.Size, MinExpressionFontSize, MaxExpressionFontSize);
    const std::uint32_t charset = r.UInt("Font Charset", defaults.Charset);
    font.Charset = charset <= 0xFF ? static_cast<std::uint8_t>(charset) : defaults.Charset;
    font.Style = r.UInt("Font Style", defaults.Style) & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
    font.Color = r.UInt("Font Color", defaults.Color);

    s.gDeckCount = r.Int("Decks", DefaultDeckCount);
    if (s.gDeckCount < 1 || s.gDeckCount > 5) s.gDeckCount = DefaultDeckCount;
    s.gLanguage = r.Text("Language", "");
    s.gTutorialOffer = r.Flag("Tutorial", true);
    s.gSolvableOnly = r.Flag("Deal Only Solvable", false);
    s.gDealGradeFirst = r.Int("Deal Grade First", s.gSolvableOnly ? 1 : 0);
    s.gDealGradeLast = r.Int("Deal Grade Last", 5);
    if (s.gDealGradeLast < 0 || s.gDealGradeLast > 5) s.gDealGradeLast = 5;
    if (s.gDealGradeFirst < 0 || s.gDealGradeFirst > s.gDealGradeLast) s.gDealGradeFirst = 0;
    // "Deal Only Solvable" is the older setting: it wins.
    if (!s.gSolvableOnly) s.gDealGradeFirst = 0;
    if (s.gSolvableOnly && s.gDealGradeFirst == 0) s.gDealGradeFirst = 1;
    if (s.gDealGradeLast < s.gDealGradeFirst) s.gDealGradeLast = 5;
    s.gPlayerName = r.Text("Player Name", "");
    FBaseline = s;
    return s;
}

bool TSettingsStore::Save(TSettings& settings)
{
    const TSettings& was = FBaseline;
    TSettings now = settings;
    // Under the file's lock from here to the commit: the totals read below
    // are the file's as it is now.
    reg::RegistryBatch batch(FStore);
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
        dword("Backgrounds ID", now.gBackgroundId, was.gBackgroundId);
        flag("Fade Desktop", now.gFadeBackground, was.gFadeBackground);
        dword("Backgrounds Color", now.gBackgroundColor, was.gBackgroundColor);
        dword("Cards ID", now.gCardsId, was.gCardsId);
        dword("Decks ID", now.gDecksId, was.gDecksId);
        flag("Random Backgrounds", now.gRandomBackgrounds, was.gRandomBackgrounds);
        flag("Random Decks", now.gRandomDecks, was.gRandomDecks);
        flag("Random Cards", now.gRandomCards, was.gRandomCards);
        flag("Auto Deal", now.gAutoDeal, was.gAutoDeal);
        flag("Expression Hint", now.gExpressionHint, was.gExpressionHint);
        flag("Toolbar Hints", now.gToolbarHints, was.gToolbarHints);
        flag("Flat Buttons", now.gFlatButtons, was.gFlatButtons);
        total("Total puzzles", now.gTotalPuzzles, was.gTotalPuzzles);
        total("Total wins", now.gTotalWins, was.gTotalWins);
        flag("Show Splash", now.gShowSplash, was.gShowSplash);
        const TExpressionFont& font = now.gExpressionFont;
        const TExpressionFont& oldFont = was.gExpressionFont;
        text("Font Name", font.Name, oldFont.Name);
        dword("Font Size", font.Size, oldFont.Size);
        dword("Font Charset", font.Charset, oldFont.Charset);
        dword("Font Style", font.Style, oldFont.Style);
        dword("Font Color", font.Color, oldFont.Color);
        dword("Decks", now.gDeckCount, was.gDeckCount);
        text("Language", now.gLanguage, was.gLanguage);
        flag("Deal Only Solvable", now.gSolvableOnly, was.gSolvableOnly);
        dword("Deal Grade First", now.gDealGradeFirst, was.gDealGradeFirst);
        dword("Deal Grade Last", now.gDealGradeLast, was.gDealGradeLast);
        text("Player Name", now.gPlayerName, was.gPlayerName);
        key->writeDword("Tutorial", 0);
    }
    if (!batch.commit()) return false;
    // The totals now include what other instances added meanwhile.
    settings.gTotalPuzzles = now.gTotalPuzzles;
    settings.gTotalWins = now.gTotalWins;
    FBaseline = now;
    return true;
}

} // namespace zx

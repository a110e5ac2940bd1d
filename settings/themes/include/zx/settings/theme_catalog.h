// The three theme catalogues the player chooses from: window backgrounds,
// card-face sets and card backs, with their translatable names (string ids)
// in the order the preferences show them, and the program's random choices
// among them.
#pragma once

#include <zx/settings/settings.h>

#include <array>
#include <cstdint>
#include <span>

namespace zx {

// A background as the settings pair it stores: picture Id (0 = plain
// colour) and Color.
struct TBackgroundEntry {
    int NameId;
    std::int32_t Id;
    TColorRef Color;
};

struct TBackgroundGroup {
    int NameId;
    std::span<const TBackgroundEntry> Entries;
};

// A card-face set or a card back: Id is its resource id.
struct TThemeEntry {
    int NameId;
    std::int32_t Id;
};

struct TThemeGroup {
    int NameId;
    std::span<const TThemeEntry> Entries;
};

// Colors (5 plain colours), Nature and Wood (3 pictures each).
std::span<const TBackgroundGroup> BackgroundGroups();
// The eleven backgrounds in catalogue order.
std::span<const TBackgroundEntry> Backgrounds();
// "Default" (105), "Classic 1" (101), "Classic 2" (109); each set is four
// suit sheets, resource ids Id .. Id + 3.
std::span<const TThemeEntry> CardFaceSets();
// The 35 card backs (resource ids 101..135) in seven groups.
std::span<const TThemeGroup> DeckGroups();

// The entry whose settings pair is (Id, Color): a picture by its id alone,
// a plain colour by its colour. Null when the pair is no catalogue entry.
const TBackgroundEntry* FindBackground(std::int32_t id, TColorRef color);
const TThemeEntry* FindCardFaceSet(std::int32_t id);
const TThemeEntry* FindDeck(std::int32_t id);

// The plain colours of the background catalogue, in its order.
inline constexpr std::array<TColorRef, 5> PresetColors {0xFF0000, 0x008000, 0x800000, 0x008080, 0x808000};

// The program's own generator for theme choices: nothing seeds it, so the
// sequence of random picks is the same in every run.
class TThemeRandom {
public:
    // 0 .. M - 1: State := State * 134775813 + 1, then State * M >> 32.
    std::uint32_t Draw(std::uint32_t m);
    std::uint32_t State = 0;
};

// One of the eleven backgrounds, each with probability 1/11. A colour sets
// both values (Id = 0); a picture sets Id and keeps Color.
void PickRandomBackground(TThemeRandom& random, std::int32_t& id, TColorRef& color);
// 101, 105 or 109.
void PickRandomCards(TThemeRandom& random, std::int32_t& cardsId);
// 101 .. 135.
void PickRandomDecks(TThemeRandom& random, std::int32_t& decksId);

} // namespace zx

/*
 * Holds the theme catalogues as constant tables and hands out spans over them. Lookups scan the
 * tables linearly. The random picks draw an index from one shared TThemeRandom, so each pick
 * advances the same sequence.
 */
#include "zx/settings/theme_catalog.h"

#include <algorithm>

namespace zx {

namespace {

// Listing order and random-draw order are the same. The first five entries are the plain colours
// (Id 0) in PresetColors' order, and the group spans below depend on these positions.
constexpr TBackgroundEntry AllBackgrounds[] = {
    // Colors
    {65156, 0, 0xFF0000}, // Blue
    {65157, 0, 0x008000}, // Green
    {65158, 0, 0x800000}, // Navy
    {65159, 0, 0x008080}, // Olive
    {65160, 0, 0x808000}, // Teal
    // Nature
    {65161, 136, 0}, // Clouds
    {65162, 137, 0}, // Water
    {65163, 138, 0}, // Meadow
    // Wood
    {65164, 139, 0}, // Dark brown
    {65165, 140, 0}, // Light brown
    {65166, 141, 0}, // Parquet
};

// These offsets must follow AllBackgrounds: colours 0..4, Nature 5..7, Wood 8..10.
constexpr TBackgroundGroup BackgroundGroupTable[] = {
    {65152, std::span(AllBackgrounds).subspan(0, 5)},
    {65153, std::span(AllBackgrounds).subspan(5, 3)},
    {65154, std::span(AllBackgrounds).subspan(8, 3)},
};

// This is the order the preferences list; the random draw uses CardFaceIdsAscending instead.
constexpr TThemeEntry CardFaceTable[] = {{65167, 105}, {65136, 101}, {65137, 109}};

constexpr TThemeEntry ClassicBacks[] = {{65144, 115}, {65145, 116}, {65146, 117}, {65147, 118}};
// The seven groups together hold each id 101..135 exactly once, which PickRandomDecks relies on.
constexpr TThemeEntry NatureBacks[] = {{65132, 127}, {65133, 128}, {65104, 132}, {65105, 126}, {65106, 130},
    {65107, 131}, {65108, 129}, {65135, 134}, {65134, 133}, {65109, 135}};
constexpr TThemeEntry FamousBacks[] = {{65148, 101}, {65149, 104}, {65150, 102}, {65151, 103}, {65120, 105}};
constexpr TThemeEntry ChildrenBacks[]
    = {{65121, 106}, {65122, 107}, {65123, 108}, {65126, 111}, {65125, 110}, {65124, 109}};
constexpr TThemeEntry FlowerBacks[] = {{65127, 120}, {65128, 119}};
constexpr TThemeEntry GeometricBacks[] = {{65129, 112}, {65130, 113}, {65131, 114}};
constexpr TThemeEntry AnimalBacks[] = {{65110, 123}, {65111, 121}, {65112, 125}, {65113, 122}, {65114, 124}};

constexpr TThemeGroup DeckGroupTable[] = {
    {65138, ClassicBacks},
    {65153, NatureBacks},
    {65139, FamousBacks},
    {65140, ChildrenBacks},
    {65141, FlowerBacks},
    {65142, GeometricBacks},
    {65143, AnimalBacks},
};

// The random card-face draw maps 0, 1, 2 to the sets in id order.
constexpr std::int32_t CardFaceIdsAscending[] = {101, 105, 109};
constexpr std::int32_t FirstDeckId = 101;
constexpr std::uint32_t DeckCount = 35;

} // namespace

std::span<const TBackgroundGroup> BackgroundGroups()
{
    return BackgroundGroupTable;
}

std::span<const TBackgroundEntry> Backgrounds()
{
    return AllBackgrounds;
}

std::span<const TThemeEntry> CardFaceSets()
{
    return CardFaceTable;
}

std::span<const TThemeGroup> DeckGroups()
{
    return DeckGroupTable;
}

const TBackgroundEntry* FindBackground(std::int32_t id, TColorRef color)
{
    for (const TBackgroundEntry& e : AllBackgrounds)
        if (e.Id == id && (id != 0 || e.Color == color)) return &e;
    return nullptr;
}

const TThemeEntry* FindCardFaceSet(std::int32_t id)
{
    for (const TThemeEntry& e : CardFaceTable)
        if (e.Id == id) return &e;
    return nullptr;
}

const TThemeEntry* FindDeck(std::int32_t id)
{
    // Card backs are found across every group, in the groups' order.
    for (const TThemeGroup& g : DeckGroupTable)
        for (const TThemeEntry& e : g.Entries)
            if (e.Id == id) return &e;
    return nullptr;
}

std::uint32_t TThemeRandom::Draw(std::uint32_t m)
{
    // This is a linear congruential step modulo 2^32, made by unsigned wraparound. From State 0 it
    // becomes 1.
    State = State * 134775813u + 1u;
    // The upper 32 bits of State * m give floor(State * m / 2^32), which is below m. With State 1
    // and m 11 the draw is 0.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(State) * m) >> 32);
}

void PickRandomBackground(TThemeRandom& random, std::int32_t& id, TColorRef& color)
{
    // The draw is below 11, so the index stays inside the table.
    const TBackgroundEntry& e = AllBackgrounds[random.Draw(std::size(AllBackgrounds))];
    id = e.Id;
    // A picture leaves Color as it was, because FindBackground ignores the colour for pictures.
    if (e.Id == 0) color = e.Color;
}

void PickRandomCards(TThemeRandom& random, std::int32_t& cardsId)
{
    cardsId = CardFaceIdsAscending[random.Draw(std::size(CardFaceIdsAscending))];
}

void PickRandomDecks(TThemeRandom& random, std::int32_t& decksId)
{
    // A draw of 0..34 gives ids 101..135.
    decksId = FirstDeckId + static_cast<std::int32_t>(random.Draw(DeckCount));
}

} // namespace zx

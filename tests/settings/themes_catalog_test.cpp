// The theme catalogues and the program's random choices among them.
#include <zx/settings/theme_catalog.h>
#include <zx/ui/strings.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

using namespace zx;

namespace {

// Returns the string-table text for an id as a QString, or an empty QString when SourceStr gives
// null, so a missing name shows up as isEmpty in the checks below.
QString Name(int id)
{
    const char* text = ui::SourceStr(id);
    return text ? QString::fromUtf8(text) : QString();
}

// Walks the deck groups in order and checks each group's name id and entry count against the
// table, that FindDeck returns each entry's own address, and that the ids together are exactly
// 101..135 with none missing or repeated.
TEST(ThemesCatalogue, CardBacksUseEveryIdOnceInTheirGroups)
{
    // Pairs of group name id and entry count; the counts 4+10+5+6+2+3+5 add up to 35, the number
    // of ids expected below.
    const std::pair<int, std::size_t> groups[]
        = {{65138, 4}, {65153, 10}, {65139, 5}, {65140, 6}, {65141, 2}, {65142, 3}, {65143, 5}};
    ASSERT_EQ(DeckGroups().size(), std::size(groups));
    std::vector<int> ids;
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        EXPECT_EQ(DeckGroups()[g].NameId, groups[g].first) << g;
        EXPECT_EQ(DeckGroups()[g].Entries.size(), groups[g].second) << g;
        for (const TThemeEntry& e : DeckGroups()[g].Entries) {
            ids.push_back(e.Id);
            // Comparing addresses rather than ids shows that FindDeck returns the catalogue's own
            // entry.
            EXPECT_EQ(FindDeck(e.Id), &e) << e.Id;
        }
    }
    // Sorting and then comparing with the full range catches a repeated id (which leaves another
    // one missing) as well as an id outside the range.
    std::sort(ids.begin(), ids.end());
    std::vector<int> all(35);
    // Fills 101, 102, ..., 135: 35 values starting at 101.
    std::iota(all.begin(), all.end(), 101);
    EXPECT_EQ(ids, all);
    // The ids just below and just above the range find nothing.
    EXPECT_EQ(FindDeck(100), nullptr);
    EXPECT_EQ(FindDeck(136), nullptr);
}

TEST(ThemesCatalogue, BackgroundsAndCardFaces)
{
    // Backgrounds is one flat array of 11 entries, and each background group must be a slice of it
    // that starts where the previous one ended: 5 + 3 + 3 = 11.
    ASSERT_EQ(Backgrounds().size(), 11u);
    const std::pair<int, std::size_t> groups[] = {{65152, 5}, {65153, 3}, {65154, 3}};
    ASSERT_EQ(BackgroundGroups().size(), std::size(groups));
    std::size_t at = 0;
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        EXPECT_EQ(BackgroundGroups()[g].NameId, groups[g].first);
        ASSERT_EQ(BackgroundGroups()[g].Entries.size(), groups[g].second);
        // The group's entries must point into Backgrounds at offset `at`, so the second group
        // starts at index 5 and the third at index 8.
        EXPECT_EQ(BackgroundGroups()[g].Entries.data(), Backgrounds().data() + at) << g;
        at += groups[g].second;
    }
    // Five plain colours (the random presets), then pictures 136..141.
    for (std::size_t i = 0; i < 5; ++i) {
        // Plain colours have id 0 and differ only by colour, which must match PresetColors in the
        // same order.
        EXPECT_EQ(Backgrounds()[i].Id, 0);
        EXPECT_EQ(Backgrounds()[i].Color, PresetColors[i]);
    }
    for (std::size_t i = 5; i < 11; ++i) {
        // For i = 5..10, 131 + i gives the picture ids 136..141.
        EXPECT_EQ(Backgrounds()[i].Id, static_cast<int>(131 + i));
        EXPECT_EQ(Backgrounds()[i].Color, 0u);
    }
    std::vector<int> faces;
    for (const TThemeEntry& e : CardFaceSets()) faces.push_back(e.Id);
    // Face sets keep this order, which is not sorted by id.
    EXPECT_EQ(faces, (std::vector<int> {105, 101, 109}));
}

TEST(ThemesCatalogue, NamesComeFromTheStringTable)
{
    // Collects every group and entry name id from all three catalogues; each one must resolve to a
    // non-empty string.
    std::vector<int> ids;
    for (const TBackgroundGroup& g : BackgroundGroups()) {
        ids.push_back(g.NameId);
        for (const TBackgroundEntry& e : g.Entries) ids.push_back(e.NameId);
    }
    for (const TThemeEntry& e : CardFaceSets()) ids.push_back(e.NameId);
    for (const TThemeGroup& g : DeckGroups()) {
        ids.push_back(g.NameId);
        for (const TThemeEntry& e : g.Entries) ids.push_back(e.NameId);
    }
    for (int id : ids) EXPECT_FALSE(Name(id).isEmpty()) << id;
    // Entries found by their settings carry the names the player knows them by.
    const std::pair<int, const char*> named[] = {
        {FindBackground(141, 0)->NameId, "Parquet"},
        {FindBackground(139, 0xFF0000)->NameId, "Dark brown"}, // a picture is found by its id
        {FindBackground(0, 0x008080)->NameId, "Olive"},
        {FindBackground(0, 0x808000)->NameId, "Teal"},
        {FindCardFaceSet(105)->NameId, "Default"},
        {FindCardFaceSet(109)->NameId, "Classic 2"},
        {FindDeck(114)->NameId, "Stars"},
        {FindDeck(133)->NameId, "Red moon desert"},
        {FindDeck(119)->NameId, "Roses"},
        {FindDeck(121)->NameId, "Eagle"},
        {DeckGroups()[5].NameId, "Geometric"},
    };
    // The names show how FindBackground matches: by id when the id is non-zero (139 with 0xFF0000
    // still finds the picture), and by colour when the id is 0.
    for (auto [id, text] : named) EXPECT_EQ(Name(id), QString::fromUtf8(text)) << id;
    // Id 0 with a colour outside the presets finds nothing, and 142 is one past the last picture.
    EXPECT_EQ(FindBackground(0, 0x123456), nullptr);
    EXPECT_EQ(FindBackground(142, 0), nullptr);
    // 103 is a deck id but not a face set id, so the two catalogues are searched separately.
    EXPECT_EQ(FindCardFaceSet(103), nullptr);
}

TEST(ThemesRandom, AnUnseededGeneratorGivesTheSamePicksEveryRun)
{
    // Default-constructed generators give a fixed sequence, so the exact picks can be listed; the
    // deck and card generators are separate objects and do not disturb each other.
    TThemeRandom decks, cards;
    std::vector<int> deckPicks, cardPicks;
    for (int i = 0; i < 10; ++i) {
        // The pick functions write their choice into id.
        std::int32_t id = 0;
        PickRandomDecks(decks, id);
        deckPicks.push_back(id);
        PickRandomCards(cards, id);
        cardPicks.push_back(id);
    }
    EXPECT_EQ(deckPicks, (std::vector<int> {101, 102, 131, 108, 110, 124, 112, 106, 114, 115}));
    // Card picks fall only on 101, 105 and 109, the three face set ids.
    EXPECT_EQ(cardPicks, (std::vector<int> {101, 101, 109, 101, 101, 109, 101, 101, 105, 105}));
    // The same state gives the same pick.
    TThemeRandom copy = decks;
    // The copy and the original produce the same next pick, so the generator's state is all that
    // decides the pick.
    std::int32_t a = 0, b = 0;
    PickRandomDecks(decks, a);
    PickRandomDecks(copy, b);
    EXPECT_EQ(a, b);
}

TEST(ThemesRandom, BackgroundPicksKeepTheColourBesideAPicture)
{
    // The player chose "Parquet" (141, 0) in the preferences.
    std::int32_t id = 141;
    // The colour starts at 0, and the first pick, a colour, replaces it with 0xFF0000.
    TColorRef color = 0;
    TThemeRandom random;
    const std::pair<std::int32_t, TColorRef> want[] = {
        {0, 0xFF0000},
        {0, 0xFF0000},
        {140, 0xFF0000}, // a picture keeps the colour
        {0, 0x800000}, // a colour replaces both
        {0, 0x008080},
        {138, 0x008080},
        {0, 0x008080},
        {0, 0x008000},
        {0, 0x808000},
        {0, 0x808000},
        {0, 0xFF0000},
        {136, 0xFF0000},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        // id and colour carry over from one call to the next, so a picture keeps the colour of the
        // last colour pick; for example, entry 2 gives 140 with the 0xFF0000 set by entry 1.
        PickRandomBackground(random, id, color);
        EXPECT_EQ(std::make_pair(id, color), want[i]) << i;
    }
    // Over many picks every entry appears, and only those.
    std::set<std::pair<std::int32_t, TColorRef>> seen;
    for (int i = 0; i < 1000; ++i) {
        PickRandomBackground(random, id, color);
        ASSERT_NE(FindBackground(id, color), nullptr) << id << " " << color;
        // A picture's colour is folded to 0 so the picture counts once whatever colour it kept,
        // giving 5 colours + 6 pictures = 11 keys.
        seen.insert({id, id ? 0 : color});
    }
    EXPECT_EQ(seen.size(), 11u);
}

} // namespace

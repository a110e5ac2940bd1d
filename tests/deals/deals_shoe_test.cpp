// The seeded shoe: pinned hands, the same order whatever runs it, and shoes
// of neighbouring numbers that have nothing to do with each other.
#include <zx/deals/seeded_shoe.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zx::deals {
namespace {

using THands = std::vector<std::array<std::uint8_t, 4>>;

TDealMark Numbered(std::int32_t number, int packs)
{
    return {scores::dkNumbered, static_cast<std::uint8_t>(packs), number, false};
}

// Worked out by an independent implementation of the documented rules (a
// few lines of Python); a change of generator, seed, draw or shuffle shows
// here.
TEST(SeededShoe, FirstHandsOfPinnedNumbers)
{
    struct TCase {
        std::int32_t Number;
        int Packs;
        THands Hands;
    };
    const TCase cases[] = {
        {1, 1, {{24, 11, 22, 8}, {49, 12, 29, 19}, {51, 5, 21, 16}}},
        {4711, 1, {{3, 23, 32, 25}, {12, 9, 34, 21}, {29, 48, 43, 33}}},
        {4712, 1, {{49, 25, 9, 17}, {41, 16, 27, 6}, {52, 50, 28, 1}}},
        {4711, 2, {{14, 44, 7, 7}, {42, 51, 11, 9}, {12, 46, 10, 29}}},
        {2147483647, 5, {{25, 6, 36, 32}, {25, 4, 49, 11}, {18, 39, 25, 15}}},
    };
    for (const TCase& c : cases) EXPECT_EQ(NumberedHands(Numbered(c.Number, c.Packs), 3), c.Hands) << c.Number;
}

TEST(SeededShoe, SameNumberSameHandsForEveryPackCount)
{
    for (int packs = 1; packs <= scores::MaxDealPacks; ++packs) {
        const TDealMark deal = Numbered(31337, packs);
        // Past the first shoe, so that the shoes after it are fixed too.
        const int hands = 13 * packs * 3 + 5;
        const THands first = NumberedHands(deal, hands);
        EXPECT_EQ(NumberedHands(deal, hands), first) << packs;
        // The replay bit is no part of the deal.
        TDealMark replay = deal;
        replay.Replay = true;
        EXPECT_EQ(NumberedHands(replay, hands), first) << packs;
        // The shoes one by one are the same hands.
        THands fromShoes;
        for (int s = 0; s < 4; ++s) {
            const auto shoe = NumberedShoe(deal, s);
            ASSERT_EQ(shoe.size(), static_cast<std::size_t>(52 * packs));
            for (std::size_t i = 0; i < shoe.size(); i += 4) fromShoes.push_back({shoe[i], shoe[i + 1], shoe[i + 2], shoe[i + 3]});
        }
        fromShoes.resize(static_cast<std::size_t>(hands));
        EXPECT_EQ(fromShoes, first);
        if (packs > 1) {
            EXPECT_NE(NumberedHands(Numbered(31337, packs - 1), 5), THands(first.begin(), first.begin() + 5));
        }
    }
}

TEST(SeededShoe, EveryShoeHoldsEachCardOncePerPack)
{
    for (int packs : {1, 3, 5})
        for (int s : {0, 1, 7}) {
            auto shoe = NumberedShoe(Numbered(99, packs), s);
            std::sort(shoe.begin(), shoe.end());
            auto fresh = FreshShoe(packs);
            std::sort(fresh.begin(), fresh.end());
            EXPECT_EQ(shoe, fresh);
        }
}

TEST(SeededShoe, BoundedDrawsStayInRangeAndCoverIt)
{
    TSplitMix64 random(12345);
    for (std::uint32_t bound : {1u, 2u, 3u, 52u, 260u, 0x80000001u}) {
        std::uint32_t seenMax = 0;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t r = random.Below(bound);
            ASSERT_LT(r, bound);
            seenMax = std::max(seenMax, r);
        }
        if (bound <= 260) {
            EXPECT_EQ(seenMax, bound - 1);
        }
    }
}

// Over many numbers each card is equally likely in each position (a
// chi-square test over the 52 x 52 table of counts), and the shoes of
// consecutive numbers agree in as few places as unrelated shoes do (1 of 52
// on average).
TEST(SeededShoe, NeighbouringNumbersGiveUnrelatedShoes)
{
    constexpr int Numbers = 20000;
    std::vector<std::array<int, 52>> counts(52);
    for (auto& row : counts) row.fill(0);
    std::vector<std::uint8_t> previous;
    long agreeing = 0;
    for (int n = 1; n <= Numbers; ++n) {
        const auto shoe = NumberedShoe(Numbered(n, 1), 0);
        for (int pos = 0; pos < 52; ++pos) ++counts[pos][shoe[pos] - 1];
        if (!previous.empty())
            for (int pos = 0; pos < 52; ++pos) agreeing += shoe[pos] == previous[pos];
        previous = shoe;
    }
    const double expected = Numbers / 52.0;
    double chi2 = 0;
    int worst = 0;
    for (const auto& row : counts)
        for (int c : row) {
            chi2 += (c - expected) * (c - expected) / expected;
            worst = std::max(worst, static_cast<int>(std::abs(c - expected)));
        }
    // 51 x 51 degrees of freedom: mean 2601, standard deviation about 72.
    EXPECT_LT(std::abs(chi2 - 2601.0), 6 * 72.0) << chi2;
    // No cell further than 6 standard deviations (about 19.4) from its mean.
    EXPECT_LT(worst, 6 * 19.4);
    const double meanAgreeing = static_cast<double>(agreeing) / (Numbers - 1);
    // Unrelated shoes agree in 1 place on average (sd of the mean ~0.007).
    EXPECT_NEAR(meanAgreeing, 1.0, 0.05);
}

} // namespace
} // namespace zx::deals

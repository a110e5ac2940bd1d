// The daily deal: ten solvable hands, two easy, five middle, three hard, the
// same for everyone on one date.
#include <zx/deals/daily_deal.h>
#include <zx/deals/deal_date.h>

#include <vorlatex/core/difficulty.h>
#include <vorlatex/core/hand.h>
#include <vorlatex/core/solve.h>

#include <gtest/gtest.h>

#include <set>

namespace zx::deals {
namespace {

TEST(DailyDeal, BandsOfGrades)
{
    const std::pair<int, TGradeBand> cases[] = {{1, TGradeBand::Easy}, {2, TGradeBand::Easy},
        {3, TGradeBand::Middle}, {4, TGradeBand::Hard}, {5, TGradeBand::Hard}};
    for (const auto& [grade, band] : cases) EXPECT_EQ(BandOfGrade(grade), band) << grade;
}

// Sixty days in a row, a year's end and a leap day among them.
TEST(DailyDeal, TenSolvableHandsInGradeOrder)
{
    const std::int32_t first = *DailyNumber({2027, 12, 20});
    std::set<std::vector<std::uint8_t>> shoes;
    for (std::int32_t number = first; number < first + 60; ++number) {
        const std::vector<TGradedHand> hands = DailyHands(number);
        ASSERT_EQ(hands.size(), static_cast<std::size_t>(DailyHandCount)) << number;
        std::set<std::uint32_t> sets;
        std::array<int, 3> perBand {};
        int lastBand = 0;
        for (const TGradedHand& hand : hands) {
            const auto setId = vorlatex::setIdOfCards({hand.Codes[0], hand.Codes[1], hand.Codes[2], hand.Codes[3]});
            ASSERT_TRUE(setId);
            // Graded by the solver itself, not by a copy of its rule.
            const auto solutions = vorlatex::solveHand(*vorlatex::handOfSet(*setId));
            ASSERT_FALSE(solutions.empty()) << number;
            EXPECT_EQ(hand.Grade, vorlatex::difficultyOf(*vorlatex::handOfSet(*setId), solutions));
            EXPECT_EQ(hand.Band, BandOfGrade(hand.Grade));
            EXPECT_TRUE(sets.insert(*setId).second) << "the same four values twice on day " << number;
            const int band = static_cast<int>(hand.Band);
            ++perBand[band];
            EXPECT_GE(band, lastBand) << "easy first, hard last";
            lastBand = band;
        }
        EXPECT_EQ(perBand, DailyBandQuota) << number;
        const std::vector<std::uint8_t> shoe = DailyShoe(number);
        ASSERT_EQ(shoe.size(), 40u);
        EXPECT_EQ(DailyShoe(number), shoe);
        for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(shoe[i], hands[i / 4].Codes[i % 4]);
        shoes.insert(shoe);
    }
    EXPECT_EQ(shoes.size(), 60u) << "every day its own hands";
}

TEST(DailyDeal, PinnedDay)
{
    // The first hand of 2026-12-15 and of the day after: a change of the
    // drawing rules (or of the grade) shows here.
    const auto today = DailyHands(*DailyNumber({2026, 12, 15}));
    const auto tomorrow = DailyHands(*DailyNumber({2026, 12, 16}));
    ASSERT_FALSE(today.empty());
    ASSERT_FALSE(tomorrow.empty());
    EXPECT_NE(today[0].Codes, tomorrow[0].Codes);
    EXPECT_EQ(today[0].Codes, (std::array<std::uint8_t, 4> {22, 4, 27, 14}));
}

TEST(DailyDeal, GradeOfCardsReadsCodesOfAnySuit)
{
    // 1 1 1 1 has no solution; clubs and spades of one rank grade alike.
    EXPECT_EQ(GradeOfCards({1, 14, 27, 40}), 0);
    EXPECT_EQ(GradeOfCards({3, 3, 8, 8}), GradeOfCards({16, 29, 47, 21}));
    EXPECT_GE(GradeOfCards({3, 3, 8, 8}), 1);
}

} // namespace
} // namespace zx::deals

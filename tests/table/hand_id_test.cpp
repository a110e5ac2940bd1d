// From card codes to points and to the solver's set id of a hand.
#include "table_fakes.h"

#include "zx/table/hand_id.h"

#include <gtest/gtest.h>

namespace zx::table::test {
namespace {

// Cards that count the codes they are asked about.
class TCountingCards : public TFakeCards {
public:
    int PointOf(int code) override
    {
        Asked.push_back(code);
        return TFakeCards::PointOf(code);
    }
    std::vector<int> Asked;
};

struct THandCase {
    const char* Name;
    std::array<int, 4> Codes;
    std::array<int, 4> Points;
    // The fake solver's id of the sorted points in base 14; it sets bits
    // above the 16 an id keeps.
    std::uint16_t SetId;
};

const THandCase Cases[] = {
    {"four aces, one of each suit", {1, 14, 27, 40}, {1, 1, 1, 1}, 2955},
    {"four kings, the last code of each suit", {13, 26, 39, 52}, {13, 13, 13, 13}, 38415},
    {"the tutorial's hand", {27, 2, 16, 45}, {1, 2, 3, 6}, 3184},
    {"a pair, unsorted", {6, 42, 3, 14}, {6, 3, 3, 1}, 3380},
    {"empty slots count nothing", {40, 0, 12, 0}, {1, 0, 12, 0}, 26},
    {"an empty board", {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
};

TEST(HandId, PointsAndSetIdOfEachHand)
{
    for (const THandCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        TCountingCards cards;
        TFakeSolver solver;
        EXPECT_EQ(PointsOfCodes(c.Codes, cards), c.Points);
        EXPECT_EQ(SetIdOfCodes(c.Codes, cards, solver), c.SetId);
        EXPECT_EQ(SetIdOfPoints(c.Points, solver), c.SetId);
        // The card service is never asked about an empty slot.
        EXPECT_EQ(std::count(cards.Asked.begin(), cards.Asked.end(), 0), 0);
    }
}

TEST(HandId, OrderAndSuitDoNotChangeTheId)
{
    TFakeCards cards;
    TFakeSolver solver;
    const std::uint16_t id = SetIdOfCodes({27, 2, 16, 45}, cards, solver);
    EXPECT_EQ(SetIdOfCodes({45, 16, 2, 27}, cards, solver), id);
    EXPECT_EQ(SetIdOfCodes({1, 15, 29, 6}, cards, solver), id);
    EXPECT_NE(SetIdOfCodes({1, 15, 29, 7}, cards, solver), id);
}

} // namespace
} // namespace zx::table::test

// Card codes, the card object and Compare.
#include "qkcards/core/card.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

using namespace qkcards;

// The int32 extremes, used to probe codes and values the library never produces.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct CodeCase {
    std::int32_t code;
    std::int32_t design;
    std::int32_t point;
};

// Lets gtest name a failing row by its code.
std::ostream& operator<<(std::ostream& os, const CodeCase& c)
{
    return os << "code " << c.code;
}

class CardsCodeTable : public ::testing::TestWithParam<CodeCase> { };

// The expected rows follow design = (code − 1) / 13 and point = code − 13 × design for codes up to
// 52, both truncating toward zero: −12 gives −13 / 13 = −1 and −12 + 13 = 1.
TEST_P(CardsCodeTable, DesignAndPoint)
{
    const auto& c = GetParam();
    EXPECT_EQ(DesignOfCode(c.code), c.design);
    EXPECT_EQ(PointOfCode(c.code), c.point);
    // A card built from the code agrees (the card clamps above 54 first).
    const TCard card(c.code);
    EXPECT_EQ(card.Design(), c.design);
    EXPECT_EQ(card.Point(), c.point);
}

// Codes 1 to 13 are clubs, 14 to 26 diamonds, 27 to 39 hearts and 40 to 52 spades. 53 and 54 are
// magic with point equal to the code, and anything higher reads as 54.
INSTANTIATE_TEST_SUITE_P(Codes, CardsCodeTable,
    ::testing::Values(CodeCase {0, EnumCardClub, 0}, CodeCase {1, EnumCardClub, 1},
        CodeCase {13, EnumCardClub, 13}, CodeCase {14, EnumCardDiamond, 1},
        CodeCase {24, EnumCardDiamond, 11}, CodeCase {26, EnumCardDiamond, 13},
        CodeCase {27, EnumCardHeart, 1}, CodeCase {39, EnumCardHeart, 13}, CodeCase {40, EnumCardSpade, 1},
        CodeCase {52, EnumCardSpade, 13}, CodeCase {53, EnumCardMagic, 53}, CodeCase {54, EnumCardMagic, 54},
        CodeCase {55, EnumCardMagic, 54}, CodeCase {60, EnumCardMagic, 54}, CodeCase {255, EnumCardMagic, 54},
        CodeCase {kMax, EnumCardMagic, 54},
        // Truncation toward zero for codes the library never produces.
        CodeCase {-1, 0, -1}, CodeCase {-12, -1, 1}, CodeCase {-13, -1, 0}, CodeCase {-14, -1, -1},
        CodeCase {kMin, -165191049, -11}));

// Only values above 54 are cut to 54; negatives, however far, are stored as given, and a new card
// holds 0.
TEST(CardsCard, ValuePutClampsOnlyAbove)
{
    const struct {
        std::int32_t put, stored;
    } cases[] = {{0, 0}, {1, 1}, {53, 53}, {54, 54}, {55, 54}, {300, 54}, {kMax, 54}, {-5, -5}, {kMin, kMin}};
    for (const auto& c : cases) {
        TCard card;
        card.SetValue(c.put);
        EXPECT_EQ(card.Value(), c.stored) << "put " << c.put;
    }
    EXPECT_EQ(TCard().Value(), 0);
}

struct CompareCase {
    std::int32_t a, b, flags, expected;
};

std::ostream& operator<<(std::ostream& os, const CompareCase& c)
{
    return os << c.a << " vs " << c.b << " flags " << c.flags;
}

class CardsCompareTable : public ::testing::TestWithParam<CompareCase> { };

TEST_P(CardsCompareTable, Compare)
{
    const auto& c = GetParam();
    EXPECT_EQ(TCard(c.a).Compare(TCard(c.b), c.flags), c.expected);
}

// In every CST_DEFAULT row the result is the difference of the two codes, so 40 − 13 = 27.
// CST_A_GE_K across designs gives the design difference, 40 against 13 giving 3, and within a
// design ranks the ace above the king as 1 or −1. CST_NO_DESIGN alone compares points, so two
// aces, or 5 against 18, give 0.
INSTANTIATE_TEST_SUITE_P(SortTypes, CardsCompareTable,
    ::testing::Values(
        // ace of clubs against king of clubs
        CompareCase {1, 13, CST_DEFAULT, -12}, CompareCase {1, 13, CST_A_GE_K, 1},
        CompareCase {1, 13, CST_NO_DESIGN, -12}, CompareCase {13, 1, CST_A_GE_K, -1},
        // ace of spades against king of clubs
        CompareCase {40, 13, CST_DEFAULT, 27}, CompareCase {40, 13, CST_A_GE_K, 3},
        CompareCase {40, 13, CST_NO_DESIGN | CST_A_GE_K, 1}, CompareCase {40, 13, CST_NO_DESIGN, -12},
        // two aces: equal with ace-high, by design otherwise
        CompareCase {1, 40, CST_NO_DESIGN | CST_A_GE_K, 0}, CompareCase {1, 40, CST_A_GE_K, -3},
        CompareCase {1, 40, CST_NO_DESIGN, 0},
        // same design compares points; raw differences are kept
        CompareCase {27, 39, CST_DEFAULT, -12}, CompareCase {39, 27, CST_A_GE_K, -1},
        CompareCase {5, 18, CST_NO_DESIGN, 0}, CompareCase {5, 18, 0x10 | CST_NO_DESIGN, 0},
        // magic cards: design 4, point = code
        CompareCase {54, 53, CST_NO_DESIGN, 1}, CompareCase {53, 52, CST_A_GE_K, 1},
        CompareCase {0, 54, CST_DEFAULT, -54}));

// Plain subtraction of kMin and 54 would not fit in 32 bits; these checks only require the sign of
// each comparison to come out right.
TEST(CardsCompare, ExtremeValuesKeepTheirSign)
{
    // Values from a foreign card may be anything; the sign must survive.
    const TCardFacts low {kMin, 0, 0};
    const TCardFacts high {54, 4, 54};
    EXPECT_LT(CompareCards(low, high, CST_DEFAULT), 0);
    EXPECT_GT(CompareCards(high, low, CST_DEFAULT), 0);
    const TCardFacts farDesign {0, kMin, 1};
    EXPECT_LT(CompareCards(farDesign, high, CST_A_GE_K), 0);
    const TCardFacts farPoint {0, 0, kMax};
    EXPECT_GT(CompareCards(farPoint, TCardFacts {0, 0, kMin}, CST_NO_DESIGN), 0);
}

} // namespace

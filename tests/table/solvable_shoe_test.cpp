// Dealing only hands with a solution from the banker's unchanged deal.
#include "table_fakes.h"

#include "zx/table/solvable_shoe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace zx::table::test {
namespace {

TEST(SolvableShoe, AnUnsolvableHandGoesBackAndComesOutWithTheNextCards)
{
    TFakeCards cards;
    cards.InitDeck(); // 1..52 in order
    TFakeSolver solver;
    solver.Unsolvable = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    TSolvableShoe shoe;
    const auto first = shoe.Next(cards, solver);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (std::array<int, 4> {1, 2, 3, 5}));
    EXPECT_EQ(shoe.Kept(), 4); // 4, 6, 7, 8 are still in the shoe
    EXPECT_EQ(cards.Count() + shoe.Kept(), 52 - 4);
    EXPECT_EQ(shoe.Next(cards, solver), (std::array<int, 4> {4, 6, 7, 8}));
    EXPECT_EQ(shoe.Kept(), 0);
    EXPECT_EQ(shoe.Next(cards, solver), (std::array<int, 4> {9, 10, 11, 12}));
}

TEST(SolvableShoe, AWholePackDealsEveryCardAtMostOnceAndOnlySolvableHands)
{
    TFakeCards cards;
    cards.InitDeck();
    TFakeSolver solver;
    // Every hand made only of tens and court cards has no solution here.
    solver.Unsolvable.clear();
    for (int a = 10; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) solver.Unsolvable.insert({a, b, c, d});
    // Dealt in blocks of four: 10 J Q K of each suit come together.
    std::vector<int> order;
    for (int suit = 0; suit < 4; ++suit)
        for (int p : {10, 11, 12, 13}) order.push_back(suit * 13 + p);
    for (int suit = 0; suit < 4; ++suit)
        for (int p = 1; p <= 9; ++p) order.push_back(suit * 13 + p);
    cards.Shoe = order;
    TSolvableShoe shoe;
    std::set<int> seen;
    int hands = 0;
    while (auto hand = shoe.Next(cards, solver)) {
        EXPECT_GT(solver.SolutionCount(static_cast<std::uint16_t>(solver.GetSetId({cards.PointOf((*hand)[0]),
                      cards.PointOf((*hand)[1]), cards.PointOf((*hand)[2]), cards.PointOf((*hand)[3])}))),
            0);
        for (int c : *hand) EXPECT_TRUE(seen.insert(c).second) << c;
        ++hands;
        EXPECT_EQ(cards.Count() + shoe.Kept() + 4 * hands, 52);
    }
    // Every card was dealt: the court cards went out with the low ones.
    EXPECT_EQ(hands, 13);
    EXPECT_EQ(shoe.Kept(), 0);
    shoe.Clear();
    EXPECT_EQ(shoe.Kept(), 0);
}

// The order in which kept cards come back, as the plain search over every
// four kept cards gives it: the first four (lexicographic over positions)
// that the filter accepts.
struct TReferenceShoe {
    std::vector<int> Kept;

    std::optional<std::array<int, 4>> Next(TFakeCards& cards, TFakeSolver& solver, const THandFilter& accept)
    {
        auto ok = [&](const std::array<int, 4>& h) {
            return accept(static_cast<std::uint16_t>(solver.GetSetId(
                {cards.PointOf(h[0]), cards.PointOf(h[1]), cards.PointOf(h[2]), cards.PointOf(h[3])})));
        };
        for (;;) {
            const int n = static_cast<int>(Kept.size());
            for (int a = 0; a < n; ++a)
                for (int b = a + 1; b < n; ++b)
                    for (int c = b + 1; c < n; ++c)
                        for (int d = c + 1; d < n; ++d) {
                            const std::array<int, 4> hand {Kept[a], Kept[b], Kept[c], Kept[d]};
                            if (!ok(hand)) continue;
                            for (int i : {d, c, b, a}) Kept.erase(Kept.begin() + i);
                            return hand;
                        }
            if (cards.Count() < 4) return std::nullopt;
            const std::array<int, 4> dealt = cards.Deal4();
            if (Kept.empty() && ok(dealt)) return dealt;
            Kept.insert(Kept.end(), dealt.begin(), dealt.end());
        }
    }
};

TEST(SolvableShoe, AFilterGetsTheSameFairOrderAsTheSearchOverEveryFourCards)
{
    // Filters of several strictness over shuffled packs: hands whose points
    // sum to a multiple of k are accepted.
    for (int k : {2, 3, 5, 9, 13}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            TFakeCards cards, reference;
            cards.Packs = reference.Packs = 1;
            cards.InitDeck();
            std::mt19937 random(seed);
            std::shuffle(cards.Shoe.begin(), cards.Shoe.end(), random);
            reference.Shoe = cards.Shoe;
            TFakeSolver solver;
            const THandFilter accept = [k](std::uint16_t id) {
                int sum = 0;
                for (int i = 0; i < 4; ++i, id /= 14) sum += id % 14;
                return sum % k == 0;
            };
            TSolvableShoe shoe;
            TReferenceShoe plain;
            std::set<int> seen; // one pack: every card at most once
            int hands = 0;
            for (;;) {
                const auto hand = shoe.Next(cards, solver, accept);
                ASSERT_EQ(hand, plain.Next(reference, solver, accept)) << "k " << k << " hand " << hands;
                if (!hand) break;
                EXPECT_TRUE(accept(static_cast<std::uint16_t>(solver.GetSetId({cards.PointOf((*hand)[0]),
                    cards.PointOf((*hand)[1]), cards.PointOf((*hand)[2]), cards.PointOf((*hand)[3])}))));
                for (int c : *hand) EXPECT_TRUE(seen.insert(c).second) << c;
                ++hands;
            }
            EXPECT_EQ(shoe.Kept(), static_cast<int>(plain.Kept.size()));
            EXPECT_GT(hands, 0) << "k " << k;
        }
    }
}

// The search over value multisets picks what the plain search over every
// four kept cards picks: the first solvable four in kept order. Five
// shuffled packs against a solver that leaves many hands unsolved, so that
// many cards are kept back.
TEST(SolvableShoe, PicksTheFirstSolvableFourInKeptOrderAsThePlainSearchDoes)
{
    std::mt19937 rng(24);
    for (int round = 0; round < 4; ++round) {
        TFakeSolver solver;
        solver.Unsolvable.clear();
        for (int a = 1; a <= 13; ++a)
            for (int b = a; b <= 13; ++b)
                for (int c = b; c <= 13; ++c)
                    for (int d = c; d <= 13; ++d)
                        if (rng() % 100 < 60) solver.Unsolvable.insert({a, b, c, d});
        TFakeCards cards;
        cards.Packs = 5;
        cards.InitDeck();
        std::shuffle(cards.Shoe.begin(), cards.Shoe.end(), rng);
        // The reference: the kept cards in order, every four of them tried.
        std::vector<int> kept;
        std::size_t next = 0;
        auto reference = [&]() -> std::optional<std::array<int, 4>> {
            auto solves = [&](const std::array<int, 4>& hand) {
                return solver.SolutionCount(
                           static_cast<std::uint16_t>(solver.GetSetId({cards.PointOf(hand[0]),
                               cards.PointOf(hand[1]), cards.PointOf(hand[2]), cards.PointOf(hand[3])})))
                    > 0;
            };
            for (;;) {
                const int n = static_cast<int>(kept.size());
                for (int a = 0; a < n; ++a)
                    for (int b = a + 1; b < n; ++b)
                        for (int c = b + 1; c < n; ++c)
                            for (int d = c + 1; d < n; ++d) {
                                const std::array<int, 4> hand {kept[a], kept[b], kept[c], kept[d]};
                                if (!solves(hand)) continue;
                                for (int i : {d, c, b, a}) kept.erase(kept.begin() + i);
                                return hand;
                            }
                if (cards.Shoe.size() - next < 4) return std::nullopt;
                const std::array<int, 4> dealt {
                    cards.Shoe[next], cards.Shoe[next + 1], cards.Shoe[next + 2], cards.Shoe[next + 3]};
                next += 4;
                if (kept.empty() && solves(dealt)) return dealt;
                kept.insert(kept.end(), dealt.begin(), dealt.end());
            }
        };
        TSolvableShoe shoe;
        int hands = 0;
        for (;;) {
            const auto expected = reference();
            const auto got = shoe.Next(cards, solver);
            ASSERT_EQ(got, expected) << "round " << round << ", hand " << hands;
            if (!got) break;
            ++hands;
        }
        EXPECT_GT(hands, 10);
        EXPECT_EQ(shoe.Kept(), static_cast<int>(kept.size()));
    }
}

} // namespace
} // namespace zx::table::test

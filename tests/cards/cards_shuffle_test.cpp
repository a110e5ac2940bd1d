// The shared generator and the shuffle.
#include "qkcards/core/deck.h"
#include "qkcards/core/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

namespace {

using namespace qkcards;
using Bytes = std::vector<std::uint8_t>;

// Independent model of the generator's step, used to count how many random
// numbers a shuffle drew.
std::uint32_t Step(std::uint32_t s)
{
    // The step is s * 134775813 + 1, taken mod 2^32 by widening to 64 bits and masking. Step(0) =
    // 1 and Step(1) = 134775814, the two states checked in the first test.
    return static_cast<std::uint32_t>((std::uint64_t {s} * 134775813u + 1u) & 0xffffffffu);
}

int StepsBetween(std::uint32_t from, std::uint32_t to, int limit)
{
    // Returns how many steps lead from `from` to `to`, checking 0 through `limit`, or -1 if `to`
    // is not reached. StepsBetween(0, 134775814, 5) is 2.
    for (int k = 0; k <= limit; ++k, from = Step(from))
        if (from == to) return k;
    return -1;
}

// The generator is process-wide; every test starts from a known state and
// leaves nothing behind that another test relies on.
class CardsShuffle : public ::testing::Test {
protected:
    // Every test starts from a fixed state; tests that need another one reset it themselves.
    void SetUp() override { random::SetState(0x12345678u); }
};

TEST_F(CardsShuffle, RandomFollowsTheLinearCongruence)
{
    random::SetState(0);
    // Random(n) advances the state and returns the top 32 bits of state * n, which always lies in
    // [0, n). From state 0 the state becomes 1, and (1 * 1000) >> 32 = 0.
    EXPECT_EQ(random::Random(1000), 0); // state 1: (1 * 1000) >> 32
    EXPECT_EQ(random::State(), 1u);
    EXPECT_EQ(random::Random(1u << 30), static_cast<std::int32_t>((std::uint64_t {134775814u} << 30) >> 32));
    EXPECT_EQ(random::State(), 134775814u);
    // The largest state wraps around, and the largest range checks that the 64-bit product does
    // not overflow the result.
    random::SetState(0xffffffffu);
    const std::int32_t m = std::numeric_limits<std::int32_t>::max();
    const std::uint32_t next = Step(0xffffffffu);
    EXPECT_EQ(random::Random(m), static_cast<std::int32_t>((std::uint64_t {next} * m) >> 32));
    for (int i = 0; i < 1000; ++i) {
        const auto r = random::Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
}

TEST_F(CardsShuffle, Seed777FiveBytes)
{
    TShuffle shuffle;
    shuffle.SetSeed(777);
    // Setting a seed leaves the pass base at its default of 10.
    ASSERT_EQ(shuffle.Base(), 10);
    // Both rounds give the same order and both end 26 steps after 777. Each ShuffleBytes reloads
    // the seed into the shared state, so the second round does not continue from where the first
    // one stopped.
    for (int round = 0; round < 2; ++round) {
        Bytes cards {1, 2, 3, 4, 5};
        shuffle.ShuffleBytes(cards);
        EXPECT_EQ(cards, (Bytes {5, 4, 1, 2, 3})) << "round " << round;
        // 1 draw for the passes, then 5 passes of 5 draws.
        EXPECT_EQ(StepsBetween(777u, random::State(), 100), 26);
    }
}

TEST_F(CardsShuffle, Seed777FreshPack)
{
    TShuffle shuffle;
    shuffle.SetSeed(777);
    TDeck deck;
    deck.Init();
    shuffle.ShuffleDeck(deck);
    // The first four of these cards are the ones the registration test deals through COM with the
    // same seed.
    const Bytes start(deck.Content().begin(), deck.Content().begin() + 8);
    EXPECT_EQ(start, (Bytes {13, 47, 49, 34, 42, 40, 43, 45}));
    Bytes sorted(deck.Content().begin(), deck.Content().end());
    std::sort(sorted.begin(), sorted.end());
    Bytes pack(52);
    std::iota(pack.begin(), pack.end(), std::uint8_t {1});
    // After sorting, the deck equals 1 through 52, so the shuffle only permutes the pack: no card
    // is lost or duplicated.
    EXPECT_EQ(sorted, pack);
}

TEST_F(CardsShuffle, ZeroSeedRunsOnFromTheSharedState)
{
    TShuffle shuffle;
    // No seed is set, so the shuffle draws from the state as it stands. Starting the state at 777
    // reproduces the seed-777 result exactly.
    random::SetState(777);
    Bytes cards {1, 2, 3, 4, 5};
    shuffle.ShuffleBytes(cards);
    EXPECT_EQ(cards, (Bytes {5, 4, 1, 2, 3}));
    EXPECT_EQ(StepsBetween(777u, random::State(), 100), 26);
}

TEST_F(CardsShuffle, SeededShuffleResetsTheStateForEveryone)
{
    TShuffle seeded;
    seeded.SetSeed(777);
    TShuffle plain;
    // The seeded warm-up leaves the shared state wherever it ends. An unseeded shuffle continues
    // from there, and restoring that state replays it exactly.
    Bytes warmUp(10, 1);
    seeded.ShuffleBytes(warmUp);
    const std::uint32_t state = random::State();
    Bytes a {1, 2, 3, 4, 5, 6};
    plain.ShuffleBytes(a);
    random::SetState(state);
    Bytes b {1, 2, 3, 4, 5, 6};
    plain.ShuffleBytes(b);
    EXPECT_EQ(a, b);
}

TEST_F(CardsShuffle, BaseBelowOneMakesExactlyTwoPasses)
{
    const struct {
        std::int32_t put, stored;
    } cases[] = {{0, 1}, {-5, 1}, {1, 1}, {3, 3}, {std::numeric_limits<std::int32_t>::min(), 1}};
    for (const auto& c : cases) {
        TShuffle shuffle;
        shuffle.SetBase(c.put);
        EXPECT_EQ(shuffle.Base(), c.stored) << c.put;
        // Base 3 only checks storage; its pass count would depend on the draw.
        if (c.stored != 1) continue;
        shuffle.SetSeed(4242);
        Bytes cards(7);
        std::iota(cards.begin(), cards.end(), std::uint8_t {1});
        shuffle.ShuffleBytes(cards);
        EXPECT_EQ(StepsBetween(4242u, random::State(), 100), 1 + 2 * 7) << "Base " << c.put;
    }
}

TEST_F(CardsShuffle, EmptyInputLeavesTheGeneratorAlone)
{
    TShuffle shuffle;
    shuffle.SetSeed(777);
    Bytes none;
    // The state is set after the seed on purpose: an empty input returns before the seed is loaded
    // or anything is drawn, so 99 survives.
    random::SetState(99);
    shuffle.ShuffleBytes(none);
    EXPECT_EQ(random::State(), 99u);
    TDeck empty;
    shuffle.ShuffleDeck(empty);
    EXPECT_EQ(random::State(), 99u);
}

TEST_F(CardsShuffle, ShuffleDeckKeepsPositionAndMovesDealtCards)
{
    TDeck deck;
    // Two packs hold 104 cards. Dealing 30 leaves position 30 and 74 undealt cards, and both must
    // survive the shuffle.
    deck.SetDecks(2);
    deck.Init();
    std::int32_t dealt = 0;
    const auto taken = deck.Deal(30, dealt);
    ASSERT_EQ(dealt, 30);
    TShuffle shuffle;
    shuffle.SetSeed(31337);
    shuffle.ShuffleDeck(deck);
    EXPECT_EQ(deck.Position(), 30);
    EXPECT_EQ(deck.Count(), 74);
    const Bytes head(deck.Content().begin(), deck.Content().begin() + 30);
    EXPECT_NE(head, *taken); // the dealt part was shuffled too
    Bytes sorted(deck.Content().begin(), deck.Content().end());
    std::sort(sorted.begin(), sorted.end());
    // Each value from 1 to 52 occurs twice. Indexes 0 and 1 hold 1, and indexes 102 and 103 hold
    // 52.
    for (std::size_t i = 0; i < sorted.size(); ++i) ASSERT_EQ(sorted[i], i / 2 + 1);
}

TEST_F(CardsShuffle, SeedIsStoredUnchangedAndLoadedAsItsBitPattern)
{
    TShuffle shuffle;
    EXPECT_EQ(shuffle.Seed(), 0);
    for (const std::int32_t seed : {-1, 777, std::numeric_limits<std::int32_t>::min()}) {
        shuffle.SetSeed(seed);
        EXPECT_EQ(shuffle.Seed(), seed);
    }
    shuffle.SetSeed(-1);
    Bytes one {9};
    shuffle.ShuffleBytes(one);
    // Seed -1 loads the bit pattern 0xffffffff. The first draw, Random(10), gives the pass count
    // minus 2, and each pass over one card draws once. The total is 1 + passes steps, and the
    // single card stays where it is.
    const auto passes = static_cast<int>((std::uint64_t {Step(0xffffffffu)} * 10u) >> 32) + 2;
    EXPECT_EQ(StepsBetween(0xffffffffu, random::State(), 100), 1 + passes);
    EXPECT_EQ(one, Bytes {9});
}

} // namespace

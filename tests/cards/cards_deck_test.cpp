// The byte deck, the card deck with its dealer, and the bonus deck.
#include "qkcards/core/deck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using namespace qkcards;
using Bytes = std::vector<std::uint8_t>;

// Sentinel placed in card out-parameters so a test can check they are not written when nothing is
// dealt.
constexpr std::int32_t kUntouched = -7;

// Copies the deck's content into a vector so it can be compared with expected bytes.
Bytes ContentOf(const TDeckBase& deck)
{
    return Bytes(deck.Content().begin(), deck.Content().end());
}

// Builds the inclusive byte run first..last. Sequence(1, 5) gives {1, 2, 3, 4, 5}.
Bytes Sequence(int first, int last)
{
    Bytes b(static_cast<std::size_t>(last - first + 1));
    std::iota(b.begin(), b.end(), static_cast<std::uint8_t>(first));
    return b;
}

// Deals n single cards and adds up how many each call really dealt, so the total falls short once
// the deck runs out.
std::int32_t DealCards(TDeck& deck, int n)
{
    std::int32_t dealt = 0;
    for (int i = 0; i < n; ++i) {
        std::int32_t card = 0;
        dealt += deck.Deal1(card);
    }
    return dealt;
}

TEST(CardsDeck, NewDeckIsEmptyAndDealsNothing)
{
    TDeck deck;
    EXPECT_EQ(deck.Decks(), 1);
    EXPECT_FALSE(deck.UseMagic());
    EXPECT_EQ(deck.Capacity(), 0);
    EXPECT_EQ(deck.Count(), 0);
    std::int32_t c1 = kUntouched, c2 = kUntouched, c3 = kUntouched, c4 = kUntouched;
    EXPECT_EQ(deck.Deal4(c1, c2, c3, c4), 0);
    EXPECT_EQ(c1, kUntouched);
    EXPECT_EQ(c2, kUntouched);
    EXPECT_EQ(c3, kUntouched);
    EXPECT_EQ(c4, kUntouched);
}

TEST(CardsDeck, InitBuildsPacksInCodeOrder)
{
    const struct {
        std::int32_t decks;
        bool magic;
        std::int32_t capacity;
    } cases[]
        = {{1, false, 52}, {2, false, 104}, {5, false, 260}, {1, true, 54}, {3, true, 162}, {0, false, 0}};
    // Packs are laid out one after another in code order, so the value at index i is i % perPack +
    // 1. With two packs, index 52 starts again at 1. Zero decks gives an empty deck.
    for (const auto& c : cases) {
        TDeck deck;
        deck.SetDecks(c.decks);
        deck.SetUseMagic(c.magic);
        deck.Init();
        ASSERT_EQ(deck.Capacity(), c.capacity) << c.decks << " decks";
        const int perPack = c.magic ? 54 : 52;
        for (std::int32_t i = 0; i < c.capacity; ++i)
            ASSERT_EQ(deck.Values(i), i % perPack + 1) << "index " << i << " of " << c.decks << " decks";
        EXPECT_EQ(deck.Count(), c.capacity);
    }
}

TEST(CardsDeck, MagicPackDealsFourteenthHandShort)
{
    TDeck deck;
    deck.SetUseMagic(true);
    deck.Init();
    std::vector<std::int32_t> seen;
    // Thirteen hands of four use codes 1 to 52. The fourteenth gets only the two magic cards, 53
    // and 54, and reports 2.
    for (int hand = 0; hand < 13; ++hand) {
        std::int32_t c[4] = {0, 0, 0, 0};
        ASSERT_EQ(deck.Deal4(c[0], c[1], c[2], c[3]), 4);
        seen.insert(seen.end(), c, c + 4);
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 52);
    std::int32_t c1 = kUntouched, c2 = kUntouched, c3 = kUntouched, c4 = kUntouched;
    EXPECT_EQ(deck.Deal4(c1, c2, c3, c4), 2);
    EXPECT_EQ(c1, 53);
    EXPECT_EQ(c2, 54);
    EXPECT_EQ(c3, kUntouched);
    EXPECT_EQ(c4, kUntouched);
    EXPECT_EQ(deck.Count(), 0);
}

TEST(CardsDeck, Deal2ReportsHowFarThePositionMoved)
{
    TDeck deck;
    deck.Init(Bytes {9, 8, 7});
    std::int32_t a = kUntouched, b = kUntouched;
    EXPECT_EQ(deck.Deal2(a, b), 2);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 8);
    a = b = kUntouched;
    EXPECT_EQ(deck.Deal2(a, b), 1);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, kUntouched);
    EXPECT_EQ(deck.Deal2(a, b), 0);
}

TEST(CardsDeck, InitKeepsThePositionSoCountCanGoNegative)
{
    TDeck deck;
    deck.Init();
    ASSERT_EQ(DealCards(deck, 20), 20);
    // Re-init keeps the position at 20, so 52-20=32 cards are left.
    deck.Init();
    EXPECT_EQ(deck.Count(), 32);

    TDeck shoe;
    shoe.SetDecks(2);
    shoe.Init();
    // Two packs give 104 cards. After 60 are dealt and the deck is re-inited to one pack, the
    // count is 52-60=-8, and nothing can be dealt until Reset.
    ASSERT_EQ(DealCards(shoe, 60), 60);
    shoe.SetDecks(1);
    shoe.Init();
    EXPECT_EQ(shoe.Count(), -8);
    std::int32_t c1 = kUntouched, c2 = kUntouched, c3 = kUntouched, c4 = kUntouched;
    EXPECT_EQ(shoe.Deal4(c1, c2, c3, c4), 0);
    EXPECT_EQ(c1, kUntouched);
    EXPECT_EQ(shoe.DealerItems(0), nullptr);
    shoe.Reset();
    EXPECT_EQ(shoe.Count(), 52);
    EXPECT_EQ(shoe.Deal4(c1, c2, c3, c4), 4);
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c4, 4);
}

TEST(CardsDeck, ResetDealsTheSameOrderAgain)
{
    TDeck deck;
    deck.Init(Bytes {30, 2, 17, 44, 5});
    std::int32_t dealt = 0;
    // Deal returns the cards as an optional byte vector. Two deals of the same content after Reset
    // must match exactly.
    const auto first = deck.Deal(5, dealt);
    ASSERT_EQ(dealt, 5);
    deck.Reset();
    EXPECT_EQ(deck.Count(), 5);
    const auto second = deck.Deal(5, dealt);
    EXPECT_EQ(dealt, 5);
    EXPECT_EQ(first, second);
    EXPECT_EQ(*second, (Bytes {30, 2, 17, 44, 5}));
}

TEST(CardsDeck, DealArrayPadsWithEmptyPlaces)
{
    const struct {
        std::int32_t alreadyDealt, request, dealt;
        bool hasArray;
        Bytes cards;
    } cases[] = {
        {0, 0, 0, false, {}},
        {0, -3, 0, false, {}},
        {0, 2, 2, true, {1, 2}},
        {3, 4, 2, true, {4, 5, 0, 0}},
        {5, 3, 0, true, {0, 0, 0}},
    };
    // Each case uses a new five-card deck. With 3 already dealt, a request for 4 deals the 2 left
    // and pads the array with zeros to length 4, leaving a count of 5-3-2=0.
    for (const auto& c : cases) {
        TDeck deck;
        deck.Init(Sequence(1, 5));
        ASSERT_EQ(DealCards(deck, c.alreadyDealt), c.alreadyDealt);
        std::int32_t dealt = kUntouched;
        const auto cards = deck.Deal(c.request, dealt);
        EXPECT_EQ(dealt, c.dealt) << "request " << c.request << " after " << c.alreadyDealt;
        ASSERT_EQ(cards.has_value(), c.hasArray) << "request " << c.request;
        if (cards) {
            EXPECT_EQ(*cards, c.cards);
        }
        EXPECT_EQ(deck.Count(), 5 - c.alreadyDealt - c.dealt);
    }
}

TEST(CardsDeck, NegativeDecksFailsAndLeavesNothingToDeal)
{
    TDeck deck;
    deck.Init();
    deck.SetDecks(-1);
    // Init throws on a negative pack count. Whatever it leaves behind has nothing to deal, and a
    // later valid Init works again.
    EXPECT_THROW(deck.Init(), std::invalid_argument);
    EXPECT_LE(deck.Count(), 0);
    std::int32_t card = kUntouched;
    EXPECT_EQ(deck.Deal1(card), 0);
    EXPECT_EQ(card, kUntouched);
    deck.SetDecks(1);
    deck.Init();
    EXPECT_EQ(deck.Count(), 52);

    TDeck huge;
    // Even a 52-card pack gives 2,600,000,000 cards, above the int32 maximum of 2,147,483,647.
    // Init therefore throws and the capacity stays 0.
    huge.SetDecks(50'000'000); // 2.7e9 cards: beyond any 32-bit length
    EXPECT_THROW(huge.Init(), std::invalid_argument);
    EXPECT_EQ(huge.Capacity(), 0);
}

TEST(CardsDeck, InitFromSourceCopiesWithoutMovingThePosition)
{
    TDeck source;
    source.SetDecks(2);
    source.Init();
    TDeck deck;
    deck.Init(Bytes {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(DealCards(deck, 4), 4);
    // The source's 104 cards replace the content while the position stays at 4, so the count is
    // 104-4=100.
    deck.Init(source);
    EXPECT_EQ(deck.Capacity(), 104);
    EXPECT_EQ(deck.Count(), 100);
    EXPECT_EQ(ContentOf(deck), ContentOf(source));
    deck.Init(deck); // from itself: unchanged
    EXPECT_EQ(ContentOf(deck), ContentOf(source));
}

TEST(CardsDeck, ValuesStoreLowByteAndIgnoreOutOfRange)
{
    TDeckBase deck;
    deck.Init(Bytes {0, 0, 0});
    // Only the low byte is kept: 300 is stored as 44, -1 as 255 and 256+7 as 7. Indices 3 and -1
    // are outside the deck and are ignored.
    deck.SetValues(0, 300);
    deck.SetValues(1, -1);
    deck.SetValues(2, 256 + 7);
    deck.SetValues(3, 9);
    deck.SetValues(-1, 9);
    EXPECT_EQ(ContentOf(deck), (Bytes {44, 255, 7}));
    EXPECT_EQ(deck.Values(0), 44);
    EXPECT_EQ(deck.Values(1), 255);
    EXPECT_EQ(deck.Values(3), 0);
    EXPECT_EQ(deck.Values(-1), 0);
    EXPECT_EQ(deck.Values(std::numeric_limits<std::int32_t>::min()), 0);
}

TEST(CardsDeck, ItemsHandOutOneSharedCard)
{
    TDeckBase deck;
    deck.Init(Bytes {5, 60, 9});
    TCard* first = deck.Items(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), 5);
    // Items re-points the one shared card at index 1 instead of making a new one. Its stored byte
    // 60 reads back as 54, because the card caps codes at 54.
    TCard* second = deck.Items(1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->Value(), 54); // 60 stored as a byte, clamped by the card
    EXPECT_EQ(deck.Items(3), nullptr);
    EXPECT_EQ(deck.Items(-1), nullptr);
    EXPECT_EQ(first->Value(), 54); // a miss leaves the card alone
}

TEST(CardsDeck, DealerItemsCountFromThePosition)
{
    TDeck deck;
    deck.Init(Bytes {11, 22, 33, 44});
    std::int32_t card = 0;
    deck.Deal1(card);
    const struct {
        std::int32_t index;
        std::int32_t code; // -1: no card
    } cases[] = {{0, 22}, {1, 33}, {2, 44}, {3, -1}, {-1, -1}};
    for (const auto& c : cases) {
        // Dealer indices count from the position, which is 1 after one card is dealt. Index 0 is
        // 22, and index 3 is past the end. Every hit is the deck's single item card.
        TCard* item = deck.DealerItems(c.index);
        if (c.code < 0) {
            EXPECT_EQ(item, nullptr) << c.index;
        } else {
            ASSERT_NE(item, nullptr) << c.index;
            EXPECT_EQ(item->Value(), c.code);
            EXPECT_EQ(item, deck.ItemCard().get());
        }
    }
}

TEST(CardsBonusDeck, AppendsInOrder)
{
    TBonusDeck bonus;
    bonus.Add2(7, 8);
    EXPECT_TRUE(bonus.Add(Bytes {1, 2, 3}));
    EXPECT_EQ(bonus.Capacity(), 5);
    EXPECT_EQ(ContentOf(bonus), (Bytes {7, 8, 1, 2, 3}));
    EXPECT_FALSE(bonus.Add(Bytes {}));
    bonus.Add1(256 + 40);
    bonus.Add4(4, 3, 2, 1);
    EXPECT_EQ(ContentOf(bonus), (Bytes {7, 8, 1, 2, 3, 40, 4, 3, 2, 1}));
    // Appending its own content doubles the deck from 10 cards to 20.
    EXPECT_TRUE(bonus.Add(bonus.Content())); // appending itself doubles it
    EXPECT_EQ(bonus.Capacity(), 20);
    bonus.Clear();
    EXPECT_EQ(bonus.Capacity(), 0);
    EXPECT_EQ(bonus.Items(0), nullptr);
}

} // namespace

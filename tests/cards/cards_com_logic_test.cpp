// The card logic as clients see it through the interfaces: byte arrays in
// variants, dealing, the bonus deck, the shuffle and the banker's codes.
#include "cards_server.h"

#include <limits>
#include <memory>

namespace {

using namespace cardstest;
using zx::com::ComPtr;
using zx::com::Variant;
using Bytes = std::vector<std::uint8_t>;

// Sentinel written into out-parameters before a call, so a test can tell that a call which deals
// nothing leaves them unwritten.
constexpr int32_t kUntouched = -7;

// Gives each test a new banker plus its deck seen as IDeck2, IDeck3 (the dealer) and IDeck, all on
// the same banker.
class CardsComLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        banker = NewBanker();
        ASSERT_TRUE(banker);
        deck = DeckOf(banker.get());
        dealer = DealerOf(banker.get());
        deckBase = deck.as<IDeck>();
        ASSERT_TRUE(deckBase);
    }
    // Every pointer is released before CanUnload is checked, since any reference still held keeps
    // the library loaded and would fail the check.
    void TearDown() override
    {
        banker.reset();
        deck.reset();
        dealer.reset();
        deckBase.reset();
        EXPECT_TRUE(CanUnload());
    }

    // Reads the dealer's count of cards left to deal. It is the capacity minus the deal position,
    // so it can go negative after a smaller re-init.
    int32_t Count()
    {
        int32_t n = 0;
        EXPECT_EQ(dealer->Count(&n), S_OK);
        return n;
    }

    ComPtr<ICardBanker> banker;
    ComPtr<IDeck2> deck;
    ComPtr<IDeck3> dealer;
    ComPtr<IDeck> deckBase;
};

TEST_F(CardsComLogic, NewBankerDefaults)
{
    int32_t value = -1;
    ASSERT_EQ(deck->Capacity(&value), S_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Count(), 0);
    ASSERT_EQ(deck->get_Decks(&value), S_OK);
    EXPECT_EQ(value, 1);
    VARIANT_BOOL magic = VARIANT_TRUE;
    ASSERT_EQ(deck->get_UseMagic(&magic), S_OK);
    EXPECT_EQ(magic, VARIANT_FALSE);
    ComPtr<IShuffle2> shuffle = ShuffleOf(banker.get());
    ASSERT_EQ(shuffle->get_Base(&value), S_OK);
    EXPECT_EQ(value, 10);
    ASSERT_EQ(shuffle->get_Seed(&value), S_OK);
    EXPECT_EQ(value, 0);

    // After every card has been dealt, and on an empty deck, Deal4 reports 0 dealt and writes none
    // of the four cards.
    int32_t c1 = kUntouched, c2 = kUntouched, c3 = kUntouched, c4 = kUntouched, dealt = -1;
    ASSERT_EQ(dealer->Deal4(&c1, &c2, &c3, &c4, &dealt), S_OK);
    EXPECT_EQ(dealt, 0);
    EXPECT_EQ(c1, kUntouched);
    EXPECT_EQ(c4, kUntouched);
}

// The getter normalises what was stored: 1 and 2 both read back as VARIANT_TRUE, and only 0 reads
// back as false.
TEST_F(CardsComLogic, UseMagicTakesAnyNonZeroAsTrue)
{
    const struct {
        VARIANT_BOOL put, got;
    } cases[] = {{VARIANT_TRUE, VARIANT_TRUE}, {1, VARIANT_TRUE}, {2, VARIANT_TRUE}, {0, VARIANT_FALSE}};
    for (const auto& c : cases) {
        ASSERT_EQ(deck->put_UseMagic(c.put), S_OK);
        VARIANT_BOOL got = 5;
        ASSERT_EQ(deck->get_UseMagic(&got), S_OK);
        EXPECT_EQ(got, c.got) << "put " << c.put;
    }
    // With magic on, Init(nullptr) builds a 54-card pack in code order, so the last byte is 54.
    ASSERT_EQ(deck->put_UseMagic(1), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    EXPECT_EQ(ContentOf(deckBase.get()).back(), 54);
}

TEST_F(CardsComLogic, DealIntoAVariant)
{
    // A null out-pointer for the success flag is refused with E_POINTER before the array is read;
    // the next call then loads the five cards.
    ASSERT_EQ(deckBase->Init(*ByteArray({1, 2, 3, 4, 5}).get(), nullptr), E_POINTER);
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(deckBase->Init(*ByteArray({1, 2, 3, 4, 5}).get(), &ok), S_OK);
    const struct {
        int32_t request, dealt;
        bool array;
        Bytes cards;
    } cases[] = {
        {0, 0, false, {}},
        {-4, 0, false, {}},
        {2, 2, true, {1, 2}},
        {5, 3, true, {3, 4, 5, 0, 0}},
        {1, 0, true, {0}},
    };
    // The variant is reused: a held array must be freed, not leaked.
    Variant cards = ByteArray({42});
    // The cases run in order on one deck, so each starts where the last left off. After 2 are
    // dealt, asking for 5 gives the 3 left (3, 4, 5), padded with 0 to length 5. Once the deck is
    // empty, asking for 1 gives {0} with 0 dealt. A request of zero or less leaves the variant
    // empty.
    for (const auto& c : cases) {
        int32_t dealt = -1;
        ASSERT_EQ(dealer->Deal(c.request, cards.get(), &dealt), S_OK) << c.request;
        EXPECT_EQ(dealt, c.dealt) << c.request;
        if (!c.array) {
            EXPECT_EQ(cards.vt(), VT_EMPTY) << c.request;
            continue;
        }
        // The returned array is always zero-based with exactly the requested length, whatever was
        // dealt. Asking for 5 gives bounds 0..4.
        const ArrayContent content = ReadArray(*cards.get());
        EXPECT_EQ(content.lower, 0);
        EXPECT_EQ(content.upper, c.request - 1);
        EXPECT_EQ(content.bytes, c.cards) << c.request;
    }
}

TEST_F(CardsComLogic, InitFromByteArraysAndBonusDeckAppends)
{
    // The nonzero lower bound checks that Init reads the array's elements and not a fixed index
    // range.
    const Variant codes = ByteArray({7, 8, 9}, 1); // bounds 1..3
    VARIANT_BOOL ok = VARIANT_FALSE;
    ASSERT_EQ(deckBase->Init(*codes.get(), &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    EXPECT_EQ(ContentOf(deckBase.get()), (Bytes {7, 8, 9}));

    ComPtr<IBonusDeck> bonus = BonusOf(banker.get());
    ASSERT_EQ(bonus->Add2(1, 2), S_OK);
    ok = VARIANT_FALSE;
    // Add appends after the cards already there, so the two cards added earlier stay in front.
    ASSERT_EQ(bonus->Add(*codes.get(), &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    ComPtr<IDeck> bonusBase = bonus.as<IDeck>();
    EXPECT_EQ(ContentOf(bonusBase.get()), (Bytes {1, 2, 7, 8, 9}));

    // Not an array (or an empty one for Add): false, nothing changes.
    const Variant values[] = {Variant(), Variant::i4(3), Variant::string("1,2")};
    // An empty variant, an integer and a string are each rejected with a false flag and an S_OK
    // HRESULT, not with a failure code.
    for (const auto& v : values) {
        ok = VARIANT_TRUE;
        ASSERT_EQ(deckBase->Init(*v.get(), &ok), S_OK);
        EXPECT_EQ(ok, VARIANT_FALSE) << "vt " << v.vt();
        ok = VARIANT_TRUE;
        ASSERT_EQ(bonus->Add(*v.get(), &ok), S_OK);
        EXPECT_EQ(ok, VARIANT_FALSE) << "vt " << v.vt();
    }
    ok = VARIANT_TRUE;
    ASSERT_EQ(bonus->Add(*ByteArray({}).get(), &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_FALSE);
    EXPECT_EQ(ContentOf(deckBase.get()), (Bytes {7, 8, 9}));
    EXPECT_EQ(ContentOf(bonusBase.get()), (Bytes {1, 2, 7, 8, 9}));

    // An empty array is still an array for Init: the deck empties.
    ok = VARIANT_FALSE;
    ASSERT_EQ(deckBase->Init(*ByteArray({}).get(), &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    EXPECT_TRUE(ContentOf(deckBase.get()).empty());

    // Only the low byte of each code is kept: 256+3 is stored as 3, and 300 (300-256) is stored as
    // 44.
    ASSERT_EQ(bonus->Add1(256 + 3), S_OK);
    ASSERT_EQ(bonus->Add4(4, 5, 6, 300), S_OK);
    EXPECT_EQ(ContentOf(bonusBase.get()), (Bytes {1, 2, 7, 8, 9, 3, 4, 5, 6, 44}));
    ASSERT_EQ(bonus->Clear(), S_OK);
    EXPECT_TRUE(ContentOf(bonusBase.get()).empty());
}

TEST_F(CardsComLogic, InitFromAnotherDeckKeepsThePosition)
{
    ComPtr<IBonusDeck> bonus = BonusOf(banker.get());
    ASSERT_EQ(bonus->Add4(10, 20, 30, 40), S_OK);
    // A 52-card pack is built first so that Deal1 moves the position to 1 before the content is
    // replaced.
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    int32_t card = 0, dealt = 0;
    ASSERT_EQ(dealer->Deal1(&card, &dealt), S_OK);
    // Init from another deck copies its content but keeps this deck's position at 1. That gives a
    // count of 4-1=3, and the next card dealt is the source's second one, 20.
    ASSERT_EQ(deck->Init(bonus.as<IDeck>().get()), S_OK);
    EXPECT_EQ(ContentOf(deckBase.get()), (Bytes {10, 20, 30, 40}));
    EXPECT_EQ(Count(), 3);
    ASSERT_EQ(dealer->Deal1(&card, &dealt), S_OK);
    EXPECT_EQ(card, 20);
}

TEST_F(CardsComLogic, LoweringDecksMidShoeGivesNegativeCount)
{
    // Two packs give 104 cards. Dealing 60 and then re-initing with one pack leaves the position
    // at 60 against a capacity of 52, so the count is 52-60=-8.
    ASSERT_EQ(deck->put_Decks(2), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    Variant taken;
    int32_t dealt = 0;
    ASSERT_EQ(dealer->Deal(60, taken.get(), &dealt), S_OK);
    ASSERT_EQ(dealt, 60);
    ASSERT_EQ(deck->put_Decks(1), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    EXPECT_EQ(Count(), -8);
    int32_t c1 = kUntouched, c2 = kUntouched, c3 = kUntouched, c4 = kUntouched;
    ASSERT_EQ(dealer->Deal4(&c1, &c2, &c3, &c4, &dealt), S_OK);
    EXPECT_EQ(dealt, 0);
    EXPECT_EQ(c1, kUntouched);
    ComPtr<ICard> none;
    // A dealer item index counts from the position, and the position is already past the end, so
    // no card is returned.
    ASSERT_EQ(dealer->get_Items(0, none.put()), S_OK);
    EXPECT_FALSE(none);
    // Reset moves the position back to the start, so the count becomes the full 52.
    ASSERT_EQ(dealer->Reset(), S_OK);
    EXPECT_EQ(Count(), 52);
}

TEST_F(CardsComLogic, ValuesAndItems)
{
    // The temporary VARIANT_BOOL only absorbs the success flag; it lives until the end of the
    // statement.
    ASSERT_EQ(deckBase->Init(*ByteArray({1, 13, 40}).get(), std::make_unique<VARIANT_BOOL>().get()), S_OK);
    // Index 2 is the last of three, so it stores 300's low byte, 44. Index 3 is past the end and
    // the write is dropped.
    ASSERT_EQ(deckBase->put_Values(2, 300), S_OK);
    ASSERT_EQ(deckBase->put_Values(3, 9), S_OK); // outside: ignored
    int32_t v = -1;
    ASSERT_EQ(deckBase->get_Values(2, &v), S_OK);
    EXPECT_EQ(v, 44);
    // A read outside the deck yields 0 rather than an error.
    ASSERT_EQ(deckBase->get_Values(-1, &v), S_OK);
    EXPECT_EQ(v, 0);
    // Index 2 is set back to 40 so the item checks below see {1, 13, 40}.
    ASSERT_EQ(deckBase->put_Values(2, 40), S_OK);

    ComPtr<ICard> first;
    ComPtr<ICard> second;
    ASSERT_EQ(deckBase->get_Items(0, first.put()), S_OK);
    ASSERT_EQ(deckBase->get_Items(1, second.put()), S_OK);
    // get_Items hands out one shared card object for every index. Asking for index 1 re-points it,
    // so 'first' now reads 13, not 1.
    EXPECT_EQ(first.get(), second.get());
    ASSERT_EQ(first->get_Value(&v), S_OK);
    EXPECT_EQ(v, 13);
    ComPtr<ICard> none;
    ASSERT_EQ(deckBase->get_Items(3, none.put()), S_OK);
    EXPECT_FALSE(none);

    // The dealer counts from its position.
    int32_t card = 0, dealt = 0;
    // After one card is dealt, the dealer's item 0 is deck index 1, code 13.
    ASSERT_EQ(dealer->Deal1(&card, &dealt), S_OK);
    ComPtr<ICard> next;
    ASSERT_EQ(dealer->get_Items(0, next.put()), S_OK);
    ASSERT_EQ(next->get_Value(&v), S_OK);
    EXPECT_EQ(v, 13);
}

TEST_F(CardsComLogic, CompareThroughTheInterfaces)
{
    // Two independent cards: the item cards of the deck and of the bonus deck.
    ComPtr<IBonusDeck> bonus = BonusOf(banker.get());
    // The bonus deck is given one card so that its own item card exists separately from the
    // deck's.
    ASSERT_EQ(bonus->Add1(0), S_OK);
    ASSERT_EQ(deckBase->Init(*ByteArray({0}).get(), std::make_unique<VARIANT_BOOL>().get()), S_OK);
    ComPtr<ICard> mine;
    ComPtr<ICard> other;
    ASSERT_EQ(deckBase->get_Items(0, mine.put()), S_OK);
    ASSERT_EQ(bonus.as<IDeck>()->get_Items(0, other.put()), S_OK);
    ASSERT_NE(mine.get(), other.get());

    const struct {
        int32_t a, b, flags, expected;
    } cases[] = {{1, 13, CST_DEFAULT, -12}, {1, 13, CST_A_GE_K, 1}, {40, 13, CST_DEFAULT, 27},
        {40, 13, CST_A_GE_K, 3}, {40, 13, CST_NO_DESIGN | CST_A_GE_K, 1}, {40, 13, CST_NO_DESIGN, -12},
        {60, 53, CST_NO_DESIGN, 1}};
    // From the cases: with default flags the result is a minus b (1-13=-12, 40-13=27). The banker
    // table gives code 40 point 1 and code 13 point 13, and with CST_NO_DESIGN alone the result is
    // the point difference 1-13=-12. Code 60 is held as 54 by a card, so 54 against 53 gives 1.
    for (const auto& c : cases) {
        ASSERT_EQ(mine->put_Value(c.a), S_OK);
        ASSERT_EQ(other->put_Value(c.b), S_OK);
        int32_t result = 0;
        ASSERT_EQ(mine->Compare(other.get(), c.flags, &result), S_OK);
        EXPECT_EQ(result, c.expected) << c.a << " vs " << c.b << " flags " << c.flags;
    }
    int32_t result = 0;
    // After the expected E_POINTER failure, the pending error information is taken so it does not
    // carry over into another check.
    EXPECT_EQ(mine->Compare(nullptr, CST_DEFAULT, &result), E_POINTER);
    zx::com::takeErrorInfo();
}

TEST_F(CardsComLogic, BankerCodesTable)
{
    const struct {
        int32_t code, design, point;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {24, 1, 11}, {52, 3, 13}, {53, 4, 53}, {54, 4, 54}, {60, 4, 54},
        {std::numeric_limits<int32_t>::max(), 4, 54}, {-1, 0, -1}, {-13, -1, 0}};
    // For codes 0 to 52 the expected values fit design=(code-1)/13 and point=(code-1)%13+1 with
    // C++ truncating division. For 24: 23/13=1 and 23%13+1=11. For -13: -14/13=-1 and -14%13+1=0.
    // Codes 53 and above get design 4, with the point held at 54 from 54 upward.
    for (const auto& c : cases) {
        int32_t design = 99, point = 99;
        ASSERT_EQ(banker->DesignOf(c.code, &design), S_OK);
        ASSERT_EQ(banker->PointOf(c.code, &point), S_OK);
        EXPECT_EQ(design, c.design) << "code " << c.code;
        EXPECT_EQ(point, c.point) << "code " << c.code;
    }
}

TEST_F(CardsComLogic, ShuffleWithSeed777)
{
    ComPtr<IShuffle2> shuffle = ShuffleOf(banker.get());
    ASSERT_EQ(shuffle->put_Seed(777), S_OK);
    // With the same seed, every array gives the same order whatever its lower bound, because the
    // seed is set once and the result does not depend on the bounds.
    for (const int32_t lower : {0, 1, -3}) {
        Variant cards = ByteArray({1, 2, 3, 4, 5}, lower);
        ASSERT_EQ(shuffle->ShuffleCards(cards.get()), S_OK);
        EXPECT_EQ(ReadArray(*cards.get()).bytes, (Bytes {5, 4, 1, 2, 3})) << "lower bound " << lower;
    }
    // A late-bound caller passes the array by reference.
    Variant held = ByteArray({1, 2, 3, 4, 5});
    // The by-reference variant points at held's SAFEARRAY pointer, so the shuffle rearranges
    // held's own bytes. byRef owns nothing and is not cleared.
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_ARRAY | VT_UI1;
    byRef.pparray = &held->parray;
    ASSERT_EQ(shuffle->ShuffleCards(&byRef), S_OK);
    EXPECT_EQ(ReadArray(*held.get()).bytes, (Bytes {5, 4, 1, 2, 3}));

    ASSERT_EQ(deck->Init(nullptr), S_OK);
    // Shuffling the deck reorders its content in place and leaves the deal position at 0, so the
    // count stays 52.
    ASSERT_EQ(shuffle->ShuffleDeck(deckBase.get()), S_OK);
    const Bytes content = ContentOf(deckBase.get());
    EXPECT_EQ(Bytes(content.begin(), content.begin() + 8), (Bytes {13, 47, 49, 34, 42, 40, 43, 45}));
    EXPECT_EQ(Count(), 52);

    // An empty array is left alone and is no error.
    Variant empty = ByteArray({});
    // A null deck is refused with E_POINTER, and that failure posts error information, which is
    // drained next.
    EXPECT_EQ(shuffle->ShuffleCards(empty.get()), S_OK);
    EXPECT_EQ(shuffle->ShuffleDeck(nullptr), E_POINTER);
    zx::com::takeErrorInfo();
}

TEST_F(CardsComLogic, BaseIsNeverBelowOne)
{
    ComPtr<IShuffle2> shuffle = ShuffleOf(banker.get());
    // Any value below 1, zero or negative, reads back as 1.
    for (const int32_t put : {0, -5}) {
        ASSERT_EQ(shuffle->put_Base(put), S_OK);
        int32_t base = 0;
        ASSERT_EQ(shuffle->get_Base(&base), S_OK);
        EXPECT_EQ(base, 1) << "put " << put;
    }
}

} // namespace

// Drives libqkcards.so through nothing but the client's own declarations.
#include "qkcards_abi.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

using namespace qkabi;

constexpr Hresult kOk = 0;
constexpr Hresult kNoInterface = static_cast<Hresult>(0x80004002u);

// Owns one interface pointer and releases it on scope exit; out() and outVoid() hand its slot to
// getters and to QueryInterface-style calls that fill it.
template <class T> struct Ref {
    T* p = nullptr;
    ~Ref()
    {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
    T** out() { return &p; }
    void** outVoid() { return reinterpret_cast<void**>(&p); }
};

class CardsAbiClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves every symbol at load, so a missing import fails here rather than at a
        // later call; an ASSERT failing in SetUp ends the test before its body runs.
        handle = dlopen(QKCARDS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        getClassObject = reinterpret_cast<GetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<CanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
        ASSERT_NE(getClassObject, nullptr);
        ASSERT_NE(canUnloadNow, nullptr);
        // The registration entry points are only checked for presence; this test never calls them.
        ASSERT_NE(dlsym(handle, "DllRegisterServer"), nullptr);
        ASSERT_NE(dlsym(handle, "DllUnregisterServer"), nullptr);
    }
    void TearDown() override
    {
        if (handle) dlclose(handle);
    }

    void* handle = nullptr;
    GetClassObjectFn getClassObject = nullptr;
    CanUnloadNowFn canUnloadNow = nullptr;
};

TEST_F(CardsAbiClient, CreateInitDealThroughTheVirtualTables)
{
    {
        // The inner block releases every Ref before the last check, so DllCanUnloadNow can answer
        // kOk only once all objects are gone.
        Ref<ClassFactory> factory;
        ASSERT_EQ(getClassObject(kCLSIDCardBanker, kIIDClassFactory, factory.outVoid()), kOk);
        Ref<Unknown> unknown;
        ASSERT_EQ(factory->CreateInstance(nullptr, kIIDUnknown, unknown.outVoid()), kOk);
        Ref<CardBanker> banker;
        ASSERT_EQ(unknown->QueryInterface(kIIDCardBanker, banker.outVoid()), kOk);

        Ref<Deck2> deck;
        ASSERT_EQ(banker->GetDeck(deck.out()), kOk);
        ASSERT_EQ(deck->SetDecks(2), kOk);
        int32_t decks = 0;
        ASSERT_EQ(deck->GetDecks(&decks), kOk);
        EXPECT_EQ(decks, 2);
        ASSERT_EQ(deck->SetUseMagic(-1), kOk);
        Bool16 magic = 0;
        ASSERT_EQ(deck->GetUseMagic(&magic), kOk);
        EXPECT_EQ(magic, -1);
        ASSERT_EQ(deck->SetUseMagic(0), kOk);
        // With two decks and magic switched off, Init builds 2 × 52 = 104 cards.
        ASSERT_EQ(deck->Init(nullptr), kOk);
        int32_t capacity = 0;
        ASSERT_EQ(deck->Capacity(&capacity), kOk);
        EXPECT_EQ(capacity, 104);

        Ref<Deck3> dealer;
        ASSERT_EQ(banker->GetDealer(dealer.out()), kOk);
        int32_t left = 0;
        ASSERT_EQ(dealer->Count(&left), kOk);
        EXPECT_EQ(left, 104);
        int32_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, dealt = 0;
        // Nothing has been shuffled yet, so the dealer hands out codes 1 to 4 in order and 100
        // remain.
        ASSERT_EQ(dealer->Deal4(&c1, &c2, &c3, &c4, &dealt), kOk);
        EXPECT_EQ(dealt, 4);
        EXPECT_EQ(c1, 1);
        EXPECT_EQ(c2, 2);
        EXPECT_EQ(c3, 3);
        EXPECT_EQ(c4, 4);
        ASSERT_EQ(dealer->Count(&left), kOk);
        EXPECT_EQ(left, 100);

        const struct {
            int32_t code, point, design;
        } codes[] = {{24, 11, 1}, {53, 53, 4}, {60, 54, 4}, {0, 0, 0}, {13, 13, 0}};
        for (const auto& c : codes) {
            int32_t point = -1, design = -1;
            ASSERT_EQ(banker->PointOf(c.code, &point), kOk);
            ASSERT_EQ(banker->DesignOf(c.code, &design), kOk);
            EXPECT_EQ(point, c.point) << c.code;
            EXPECT_EQ(design, c.design) << c.code;
        }

        // A VARIANT passed by value: not an array, so Init answers false.
        Ref<Deck> asDeck;
        ASSERT_EQ(deck->QueryInterface(kIIDDeck, asDeck.outVoid()), kOk);
        Variant notArray {};
        notArray.vt = kVtI4;
        notArray.lVal = 7;
        Bool16 ok = 77;
        ASSERT_EQ(asDeck->Init(notArray, &ok), kOk);
        EXPECT_EQ(ok, 0);
        int32_t value = 0;
        // The refused Init leaves the deck as built, so index 52, the first card of the second
        // deck, still reads 1.
        ASSERT_EQ(asDeck->GetValues(52, &value), kOk);
        EXPECT_EQ(value, 1);

        Variant none {};
        none.vt = kVtEmpty;
        // Dealing zero cards reports none dealt and leaves the empty VARIANT untouched.
        ASSERT_EQ(dealer->Deal(0, &none, &dealt), kOk);
        EXPECT_EQ(dealt, 0);
        EXPECT_EQ(none.vt, kVtEmpty);

        // The item card of the dealer and a comparison through its slots.
        Ref<Card> card;
        ASSERT_EQ(dealer->GetItems(0, card.out()), kOk);
        ASSERT_NE(card.p, nullptr);
        int32_t code = 0;
        ASSERT_EQ(card->GetValue(&code), kOk);
        // Item 0 reads code 5, the card after the four already dealt.
        EXPECT_EQ(code, 5);
        int32_t order = 0;
        ASSERT_EQ(card->Compare(card.p, 0, &order), kOk);
        EXPECT_EQ(order, 0);

        Ref<Shuffle2> shuffle;
        ASSERT_EQ(banker->GetShuffle(shuffle.out()), kOk);
        Ref<Deck3> notShuffle;
        // The shuffle object refuses the dealer's interface with kNoInterface rather than handing
        // back a pointer.
        EXPECT_EQ(shuffle->QueryInterface(kIIDDeck3, notShuffle.outVoid()), kNoInterface);
        // A fixed seed on a freshly built single deck makes the shuffled order repeatable, so the
        // first two codes dealt after Reset can be pinned.
        ASSERT_EQ(shuffle->SetSeed(777), kOk);
        ASSERT_EQ(deck->SetDecks(1), kOk);
        ASSERT_EQ(deck->Init(nullptr), kOk);
        ASSERT_EQ(shuffle->ShuffleDeck(asDeck.p), kOk);
        ASSERT_EQ(dealer->Reset(), kOk);
        ASSERT_EQ(dealer->Deal2(&c1, &c2, &dealt), kOk);
        EXPECT_EQ(c1, 13);
        EXPECT_EQ(c2, 47);

        Ref<BonusDeck> bonus;
        ASSERT_EQ(banker->GetBonus(bonus.out()), kOk);
        ASSERT_EQ(bonus->Add4(1, 2, 3, 4), kOk);
        EXPECT_EQ(canUnloadNow(), 1); // S_FALSE: objects alive
    }
    // Every Ref has been released by now, so the library reports that it may be unloaded.
    EXPECT_EQ(canUnloadNow(), kOk);
}

} // namespace

// The server's COM plumbing: which object answers which interface, object
// identity, reference counts, the class factory and DllCanUnloadNow, and
// error information.
#include "cards_server.h"

#include <map>
#include <set>
#include <string>

namespace {

using namespace cardstest;
using zx::com::ComPtr;

// Every test must leave no object of the library alive.
class CardsComPlumbing : public ::testing::Test {
protected:
    // Fails early if the server has no class-object entry or an earlier test left objects alive.
    // Any leftover error information is cleared so later checks see only their own.
    void SetUp() override
    {
        ASSERT_NE(LoadedServer().getClassObject, nullptr);
        ASSERT_TRUE(CanUnload()) << "objects left alive by an earlier test";
        zx::com::takeErrorInfo();
    }
    void TearDown() override { EXPECT_TRUE(CanUnload()) << "the test leaked an object"; }
};

// Maps every interface probed to its IID. It includes IClassFactory, IShuffle and ITypeInfo so
// that refusals are checked as well as answers.
const std::map<std::string, const IID*> kInterfaces = {
    {"IUnknown", &IID_IUnknown},
    {"IDispatch", &IID_IDispatch},
    {"ISupportErrorInfo", &IID_ISupportErrorInfo},
    {"IProvideClassInfo", &IID_IProvideClassInfo},
    {"IClassFactory", &IID_IClassFactory},
    {"ICardBanker", &IID_ICardBanker},
    {"ICard", &IID_ICard},
    {"IDeck", &IID_IDeck},
    {"IDeck2", &IID_IDeck2},
    {"IDeck3", &IID_IDeck3},
    {"IBonusDeck", &IID_IBonusDeck},
    {"IShuffle", &IID_IShuffle},
    {"IShuffle2", &IID_IShuffle2},
    {"ITypeInfo", &IID_ITypeInfo},
};

TEST_F(CardsComPlumbing, QueryInterfaceTable)
{
    const std::set<std::string> common = {"IUnknown", "IDispatch", "ISupportErrorInfo"};
    // Builds the answer set for one object: its own interfaces plus the three every object
    // answers.
    auto with = [&](std::set<std::string> own) {
        own.insert(common.begin(), common.end());
        return own;
    };
    ComPtr<ICardBanker> banker = NewBanker();
    ASSERT_TRUE(banker);
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    ComPtr<IDeck> deckBase = deck.as<IDeck>();
    ASSERT_TRUE(deckBase);
    ComPtr<ICard> card;
    ASSERT_EQ(deckBase->get_Items(0, card.put()), S_OK);
    ASSERT_TRUE(card);

    // The raw pointers from BonusOf and ShuffleOf stay valid after their temporaries go away
    // because the banker holds its own reference to each part.
    const struct {
        const char* name;
        IUnknown* object;
        std::set<std::string> answers;
    } objects[] = {
        {"banker", banker.get(), with({"ICardBanker", "IProvideClassInfo"})},
        {"deck", deck.get(), with({"IDeck", "IDeck2", "IDeck3"})},
        {"bonus deck", BonusOf(banker.get()).get(), with({"IDeck", "IBonusDeck"})},
        {"shuffle", ShuffleOf(banker.get()).get(), with({"IShuffle2"})},
        {"card", card.get(), with({"ICard"})},
    };
    for (const auto& o : objects) {
        ComPtr<IUnknown> identity;
        ASSERT_EQ(o.object->QueryInterface(IID_IUnknown, identity.putVoid()), S_OK);
        for (const auto& [name, iid] : kInterfaces) {
            // p is seeded non-null so that a refused query is seen to write nullptr into the
            // out-pointer.
            void* p = reinterpret_cast<void*>(1);
            const HRESULT hr = o.object->QueryInterface(*iid, &p);
            const bool expected = o.answers.count(name) > 0;
            EXPECT_EQ(hr, expected ? S_OK : E_NOINTERFACE) << o.name << " asked for " << name;
            if (!expected) {
                EXPECT_EQ(p, nullptr) << o.name << " / " << name;
                continue;
            }
            ASSERT_NE(p, nullptr) << o.name << " / " << name;
            // adopt takes over the reference the successful QueryInterface added, so it is
            // released when 'got' goes out of scope.
            ComPtr<IUnknown> got = ComPtr<IUnknown>::adopt(static_cast<IUnknown*>(p));
            // Every interface leads back to the one identity.
            ComPtr<IUnknown> back;
            ASSERT_EQ(got->QueryInterface(IID_IUnknown, back.putVoid()), S_OK);
            EXPECT_EQ(back.get(), identity.get()) << o.name << " / " << name;
        }
        // A null out-pointer is refused with E_POINTER rather than being written.
        EXPECT_EQ(o.object->QueryInterface(IID_IUnknown, nullptr), E_POINTER) << o.name;
    }
}

TEST_F(CardsComPlumbing, ShuffleAnswersOnlyTheExtendedInterface)
{
    // The temporary banker is released at the end of this statement; the shuffle lives on through
    // the reference this test holds.
    ComPtr<IShuffle2> shuffle = ShuffleOf(NewBanker().get());
    ComPtr<IShuffle> plain;
    EXPECT_EQ(shuffle->QueryInterface(IID_IShuffle, plain.putVoid()), E_NOINTERFACE);
    EXPECT_FALSE(plain);
    // IShuffle2 begins with IShuffle's slots.
    ComPtr<IShuffle2> again;
    ASSERT_EQ(shuffle->QueryInterface(IID_IShuffle2, again.putVoid()), S_OK);
    // The upcast is plain C++ inheritance, not a query, so put_Base goes through the IShuffle part
    // of the IShuffle2 vtable.
    IShuffle* base = again.get();
    ASSERT_EQ(base->put_Base(7), S_OK);
    int32_t value = 0;
    ASSERT_EQ(shuffle->get_Base(&value), S_OK);
    EXPECT_EQ(value, 7);
}

TEST_F(CardsComPlumbing, PartsAreTheBankersOwnObjectsAndOutliveIt)
{
    ComPtr<ICardBanker> banker = NewBanker();
    // A new banker is held only by the caller, so its count is 1.
    EXPECT_EQ(RefCount(banker.get()), 1u);
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    EXPECT_EQ(RefCount(deck.get()), 2u); // the banker's and ours
    ComPtr<IDeck2> deckAgain = DeckOf(banker.get());
    EXPECT_EQ(deckAgain.get(), deck.get());
    EXPECT_EQ(RefCount(deck.get()), 3u);
    deckAgain.reset();
    EXPECT_EQ(ShuffleOf(banker.get()).get(), ShuffleOf(banker.get()).get());
    EXPECT_EQ(BonusOf(banker.get()).get(), BonusOf(banker.get()).get());

    // Releasing the banker drops its reference to the deck, leaving only this test's. The library
    // stays loaded while the deck lives.
    banker.reset();
    EXPECT_FALSE(CanUnload());
    EXPECT_EQ(RefCount(deck.get()), 1u);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    int32_t capacity = 0;
    ASSERT_EQ(deck->Capacity(&capacity), S_OK);
    EXPECT_EQ(capacity, 52);

    // The deck's item card also lives as long as someone holds it.
    ComPtr<ICard> card;
    // Item index 3 of a fresh 52-card pack is code 4, and the card keeps the library loaded after
    // the deck is released.
    ASSERT_EQ(deck.as<IDeck3>()->get_Items(3, card.put()), S_OK);
    deck.reset();
    EXPECT_FALSE(CanUnload());
    int32_t code = 0;
    ASSERT_EQ(card->get_Value(&code), S_OK);
    EXPECT_EQ(code, 4);
    card.reset();
    EXPECT_TRUE(CanUnload());
}

TEST_F(CardsComPlumbing, ClassFactoryAndUnloadCount)
{
    const Server& s = LoadedServer();
    ComPtr<IClassFactory> factory;
    // Getting the class factory creates an object, which counts toward keeping the library loaded.
    ASSERT_EQ(s.getClassObject(CLSID_CardBanker, IID_IClassFactory, factory.putVoid()), S_OK);
    EXPECT_FALSE(CanUnload()); // the factory is an object too

    ComPtr<IUnknown> a;
    ComPtr<IUnknown> b;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, a.putVoid()), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, b.putVoid()), S_OK);
    EXPECT_NE(a.get(), b.get()); // multi-instance

    ComPtr<IUnknown> refused;
    // The banker does not answer IShuffle, so creation fails. A non-null outer unknown asks for
    // aggregation, which is refused.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IShuffle, refused.putVoid()), E_NOINTERFACE);
    EXPECT_EQ(factory->CreateInstance(a.get(), IID_IUnknown, refused.putVoid()), CLASS_E_NOAGGREGATION);
    EXPECT_FALSE(refused);

    a.reset();
    b.reset();
    // The lock is taken before the factory is released. The library must then stay loaded with no
    // object alive, until a fresh factory calls LockServer(0).
    EXPECT_EQ(factory->LockServer(1), S_OK);
    factory.reset();
    EXPECT_FALSE(CanUnload()); // a lock alone keeps the library
    ASSERT_EQ(s.getClassObject(CLSID_CardBanker, IID_IClassFactory, factory.putVoid()), S_OK);
    EXPECT_EQ(factory->LockServer(0), S_OK);
    factory.reset();
    EXPECT_TRUE(CanUnload());

    // The out-pointer is seeded non-null so that the refusal of an unknown class is seen to write
    // nullptr.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(s.getClassObject(IID_IDeck, IID_IClassFactory, &other), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(s.getClassObject(CLSID_CardBanker, IID_IClassFactory, nullptr), E_POINTER);
}

TEST_F(CardsComPlumbing, TwoBankersKeepSeparateParts)
{
    ComPtr<ICardBanker> first = NewBanker();
    ComPtr<ICardBanker> second = NewBanker();
    ComPtr<IDeck2> deck1 = DeckOf(first.get());
    ComPtr<IDeck2> deck2 = DeckOf(second.get());
    EXPECT_NE(deck1.get(), deck2.get());
    EXPECT_NE(ShuffleOf(first.get()).get(), ShuffleOf(second.get()).get());
    EXPECT_NE(BonusOf(first.get()).get(), BonusOf(second.get()).get());

    // Deck size, capacity and seed are each per banker: two packs on the first banker leave the
    // second at 52, and a seed set on one leaves the other at 0.
    ASSERT_EQ(deck1->put_Decks(2), S_OK);
    ASSERT_EQ(deck1->Init(nullptr), S_OK);
    ASSERT_EQ(deck2->Init(nullptr), S_OK);
    int32_t c1 = 0, c2 = 0;
    ASSERT_EQ(deck1->Capacity(&c1), S_OK);
    ASSERT_EQ(deck2->Capacity(&c2), S_OK);
    EXPECT_EQ(c1, 104);
    EXPECT_EQ(c2, 52);

    ASSERT_EQ(ShuffleOf(first.get())->put_Seed(777), S_OK);
    int32_t seed = -1;
    ASSERT_EQ(ShuffleOf(second.get())->get_Seed(&seed), S_OK);
    EXPECT_EQ(seed, 0);
}

TEST_F(CardsComPlumbing, DeckAndDealerAreOneObject)
{
    ComPtr<ICardBanker> banker = NewBanker();
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    ComPtr<IDeck3> dealer = DealerOf(banker.get());
    // Comparing IUnknown pointers checks COM identity, because the IDeck2 and IDeck3 pointers may
    // differ in value while belonging to one object.
    EXPECT_EQ(deck.as<IUnknown>().get(), dealer.as<IUnknown>().get());

    ASSERT_EQ(deck->Init(nullptr), S_OK);
    int32_t c[4] = {0, 0, 0, 0};
    int32_t dealt = 0;
    ASSERT_EQ(dealer->Deal4(&c[0], &c[1], &c[2], &c[3], &dealt), S_OK);
    EXPECT_EQ(dealt, 4);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[3], 4);

    // Init through the deck (as IDeck, from a byte array) changes what the
    // dealer deals; the position stays at 4.
    VARIANT_BOOL ok = VARIANT_FALSE;
    // Five new cards with the position still at 4 leave one to deal. Deal4 then returns only 5,
    // and the other three outputs keep the sentinel -7.
    ASSERT_EQ(deck.as<IDeck>()->Init(*ByteArray({9, 8, 7, 6, 5}).get(), &ok), S_OK);
    EXPECT_EQ(ok, VARIANT_TRUE);
    int32_t count = 0;
    ASSERT_EQ(dealer->Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    c[0] = c[1] = c[2] = c[3] = -7;
    ASSERT_EQ(dealer->Deal4(&c[0], &c[1], &c[2], &c[3], &dealt), S_OK);
    EXPECT_EQ(dealt, 1);
    EXPECT_EQ(c[0], 5);
    EXPECT_EQ(c[1], -7);
}

// Returns, and removes, the error information the last failing call posted; it is empty if none
// was posted.
std::optional<zx::com::ErrorText> TakeError()
{
    return zx::com::takeErrorInfo();
}

TEST_F(CardsComPlumbing, FailuresReturnHresultWithErrorInformation)
{
    ComPtr<ICardBanker> banker = NewBanker();
    ComPtr<IDeck2> deck = DeckOf(banker.get());

    // A negative Decks value is accepted when set. It only fails at Init, with E_UNEXPECTED and a
    // description that mentions it.
    ASSERT_EQ(deck->put_Decks(-1), S_OK);
    EXPECT_EQ(deck->Init(nullptr), E_UNEXPECTED);
    auto error = TakeError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->iid, IID_IDeck2);
    EXPECT_FALSE(error->description.empty());
    EXPECT_NE(error->description.find("negative"), std::string::npos) << error->description;
    // The object stays usable.
    ASSERT_EQ(deck->put_Decks(1), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    int32_t capacity = 0;
    ASSERT_EQ(deck->Capacity(&capacity), S_OK);
    EXPECT_EQ(capacity, 52);

    zx::com::Variant notAnArray = zx::com::Variant::i4(5);
    EXPECT_TRUE(FAILED(ShuffleOf(banker.get())->ShuffleCards(notAnArray.get())));
    error = TakeError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->iid, IID_IShuffle2);
    EXPECT_FALSE(error->description.empty());

    EXPECT_EQ(banker->PointOf(5, nullptr), E_POINTER);
    error = TakeError();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->iid, IID_ICardBanker);

    int32_t c1 = 0, dealt = 0;
    // The null second card pointer is refused before anything is dealt, so the count stays at 52.
    EXPECT_EQ(DealerOf(banker.get())->Deal4(&c1, nullptr, &c1, &c1, &dealt), E_POINTER);
    EXPECT_TRUE(TakeError());
    EXPECT_EQ(DealerOf(banker.get())->Count(&dealt), S_OK);
    EXPECT_EQ(dealt, 52); // the failed call dealt nothing
}

TEST_F(CardsComPlumbing, OnlyTheBankerPromisesErrorInformation)
{
    ComPtr<ICardBanker> banker = NewBanker();
    const struct {
        const char* name;
        ComPtr<ISupportErrorInfo> support;
        const IID* iid;
        HRESULT expected;
    } cases[] = {
        {"banker/ICardBanker", banker.as<ISupportErrorInfo>(), &IID_ICardBanker, S_OK},
        {"banker/IDispatch", banker.as<ISupportErrorInfo>(), &IID_IDispatch, S_FALSE},
        {"deck/IDeck2", DeckOf(banker.get()).as<ISupportErrorInfo>(), &IID_IDeck2, S_FALSE},
        {"deck/IDeck3", DeckOf(banker.get()).as<ISupportErrorInfo>(), &IID_IDeck3, S_FALSE},
        {"bonus/IBonusDeck", BonusOf(banker.get()).as<ISupportErrorInfo>(), &IID_IBonusDeck, S_FALSE},
        {"shuffle/IShuffle2", ShuffleOf(banker.get()).as<ISupportErrorInfo>(), &IID_IShuffle2, S_FALSE},
    };
    // Only ICardBanker on the banker answers S_OK. The parts answer S_FALSE even though their
    // failures post error information, as the test above shows.
    for (const auto& c : cases) {
        ASSERT_TRUE(c.support) << c.name;
        EXPECT_EQ(c.support->InterfaceSupportsErrorInfo(*c.iid), c.expected) << c.name;
    }
}

} // namespace

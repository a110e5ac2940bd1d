// Registration with the regsvr tool and creation through CoCreateInstance,
// in a private configuration directory.
#include "cards_server.h"
#include "test_env.h"

#include <zx/registry.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace cardstest;
using zx::com::ComPtr;
namespace fs = std::filesystem;

// Each key is a path in the per-user registry file, with levels split by backslashes. The test
// reads them from values that the separate regsvr process writes, and checks that unregistration
// removes whole keys.
const std::string kClassKey = "Software\\Classes\\CLSID\\{86F1A64F-EE4A-48DB-B188-51738F000EAD}";
const std::string kProgIdKey = "Software\\Classes\\QKCards.CardBanker";
const std::string kTypeLibKey = "Software\\Classes\\TypeLib\\{BF79F5E1-1B74-4DBE-BAE5-E2BC54F9936B}";

class CardsRegistration : public ::testing::Test {
protected:
    // Each test gets its own private XDG_CONFIG_HOME. The regsvr child started by std::system
    // inherits it, so registration lands in a file under this directory that Store reads back, and
    // one test cannot see another test's keys.
    void SetUp() override { Home.emplace("XDG_CONFIG_HOME", "qkcards-reg"); }
    void TearDown() override
    {
        // The private directory goes away first. CanUnload then checks that every ComPtr from the
        // test body has been released, since DllCanUnloadNow returns S_OK only when the library
        // has no live objects.
        Home.reset();
        EXPECT_TRUE(CanUnload());
    }

    int Regsvr(const std::string& options)
    {
        // The program and library paths are wrapped in single quotes so the shell keeps each one
        // as a single word, even when it contains spaces.
        const std::string command
            = std::string("'") + REGSVR_PROGRAM + "' " + options + " '" + LibraryPath() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code. A regsvr killed by a signal maps to
        // -1, which fails every ASSERT_EQ against 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A fresh view of the file, as another process would read it.
    zx::reg::RegistryStore Store() const
    {
        // A new RegistryStore is built on each call, so values are read from the file as regsvr
        // last wrote it, not from an object read earlier.
        return zx::reg::RegistryStore(Home->path() / "zentorix" / "registry.reg");
    }

    std::optional<zx::test::TPrivateXdgDir> Home;
};

TEST_F(CardsRegistration, RegsvrWritesTheClassKeys)
{
    ASSERT_EQ(Regsvr("-s"), 0);
    auto store = Store();
    EXPECT_EQ(store.getString(kClassKey, ""), "coCard Object");
    // fs::canonical is applied to the expected path, so the check holds however LibraryPath spells
    // the file (relative, or through a symlink).
    EXPECT_EQ(store.getString(kClassKey + "\\InprocServer32", ""), fs::canonical(LibraryPath()).string());
    EXPECT_EQ(store.getString(kClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(store.getString(kClassKey + "\\ProgID", ""), "QKCards.CardBanker");
    EXPECT_EQ(store.getString(kProgIdKey + "\\CLSID", ""), "{86F1A64F-EE4A-48DB-B188-51738F000EAD}");
    EXPECT_TRUE(store.keyExists(kTypeLibKey + "\\1.0"));
    EXPECT_EQ(store.getString(kTypeLibKey + "\\1.0", ""), "QKCards Library");

    // After the "-u" run, a fresh Store is needed again, because `store` still holds what was read
    // before unregistration.
    ASSERT_EQ(Regsvr("-u -s"), 0);
    auto after = Store();
    EXPECT_FALSE(after.keyExists(kClassKey));
    EXPECT_FALSE(after.keyExists(kProgIdKey));
    EXPECT_FALSE(after.keyExists(kTypeLibKey));
}

TEST_F(CardsRegistration, CoCreateInstanceAfterRegistration)
{
    ComPtr<IUnknown> unknown;
    // Nothing is registered yet, so creation must fail with REGDB_E_CLASSNOTREG. This shows the
    // private directory starts empty. takeErrorInfo then takes any error info the failed call set,
    // so it is not left on the thread.
    EXPECT_EQ(CoCreateInstance(CLSID_CardBanker, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                  IID_IUnknown, unknown.putVoid()),
        REGDB_E_CLASSNOTREG);
    zx::com::takeErrorInfo();

    ASSERT_EQ(Regsvr("-s"), 0);
    CLSID clsid = GUID_NULL;
    // The ProgID resolves through the ProgID\CLSID value that the registration step wrote.
    ASSERT_EQ(CLSIDFromProgID(u"QKCards.CardBanker", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_CardBanker);

    // As the game binds it: IUnknown first, then ICardBanker.
    ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                  unknown.putVoid()),
        S_OK);
    ComPtr<ICardBanker> banker = unknown.as<ICardBanker>();
    ASSERT_TRUE(banker);
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    // The order matters: the deck size is set, Init fills a fresh pack, and then the seed is set
    // before shuffling. Seed 777 on one pack gives the same first four cards as Seed777FreshPack
    // in the shuffle test, so the registered path deals exactly what the core deals.
    ASSERT_EQ(deck->put_Decks(1), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    ComPtr<IShuffle2> shuffle = ShuffleOf(banker.get());
    ASSERT_EQ(shuffle->put_Seed(777), S_OK);
    ASSERT_EQ(shuffle->ShuffleDeck(deck.as<IDeck>().get()), S_OK);
    int32_t c[4] = {}, dealt = 0;
    ASSERT_EQ(DealerOf(banker.get())->Deal4(&c[0], &c[1], &c[2], &c[3], &dealt), S_OK);
    EXPECT_EQ(dealt, 4);
    const int32_t expected[4] = {13, 47, 49, 34};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c[i], expected[i]);
        int32_t point = 0;
        ASSERT_EQ(banker->PointOf(c[i], &point), S_OK);
        // The point is the card's rank within its suit of 13. For card 47: (47 - 1) % 13 + 1 = 8.
        // For card 13: 12 % 13 + 1 = 13.
        EXPECT_EQ(point, (expected[i] - 1) % 13 + 1);
    }

    ComPtr<IUnknown> other;
    // IID_IDeck is an interface ID, not a class ID, so registration must not make it creatable.
    EXPECT_EQ(CoCreateInstance(IID_IDeck, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, other.putVoid()),
        REGDB_E_CLASSNOTREG);
    zx::com::takeErrorInfo();
}

} // namespace

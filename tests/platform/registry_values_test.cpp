// Typed values, keys and handles of the registry store (in memory and
// through its file).
#include "registry_fixture.h"
#include "test_support.h"

#include <zx/registry.h>

#include <gtest/gtest.h>

using zx::reg::RegistryStore;
using zx::reg::RegKey;
using zx::reg::Value;
using zx::reg::ValueType;

namespace {

using RegistryValues = zxtest::RegistryFileTest;

const char* kKey = "Software\\QK\\Zentorix";

// Each getter returns a value only when the stored type matches; it never converts between types.
TEST_F(RegistryValues, EachTypeReadsOnlyAsItself)
{
    RegistryStore store(file);
    store.setDword(kKey, "D", 30);
    store.setString(kKey, "S", "30");
    // These bytes equal 30 as a little-endian 32-bit number, yet the value still reads only as
    // binary: the type decides, not the content.
    store.setBinary(kKey, "B", {30, 0, 0, 0});

    struct Row {
        const char* name;
        bool asDword, asString, asBinary;
    } rows[] = {{"D", true, false, false}, {"S", false, true, false}, {"B", false, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(store.getDword(kKey, r.name).has_value(), r.asDword);
        EXPECT_EQ(store.getString(kKey, r.name).has_value(), r.asString);
        EXPECT_EQ(store.getBinary(kKey, r.name).has_value(), r.asBinary);
    }
    EXPECT_EQ(store.getDword(kKey, "D"), 30u);
    EXPECT_EQ(store.getString(kKey, "S"), "30");
    EXPECT_EQ(store.getBinary(kKey, "B"), (std::vector<uint8_t> {30, 0, 0, 0}));
    // A missing value and a missing key both give an empty result rather than an error.
    EXPECT_FALSE(store.getDword(kKey, "missing").has_value());
    EXPECT_FALSE(store.getDword("Software\\Nowhere", "D").has_value());
}

TEST_F(RegistryValues, OverwritingChangesTheType)
{
    RegistryStore store(file);
    store.setDword(kKey, "V", 1);
    // Setting a name again replaces the value together with its type, so the old DWORD reading is
    // gone.
    store.setString(kKey, "V", "text");
    EXPECT_FALSE(store.getDword(kKey, "V").has_value());
    EXPECT_EQ(store.getString(kKey, "V"), "text");
}

TEST_F(RegistryValues, NamesAreCaseInsensitiveAndKeepTheirSpelling)
{
    RegistryStore store(file);
    store.setDword("Software\\QK\\Zentorix\\Sounds", "Deal", 1);
    EXPECT_EQ(store.getDword("SOFTWARE\\qk\\zentorix\\SOUNDS", "deal"), 1u);
    // Lookup also accepts a leading HKEY_CURRENT_USER, a doubled backslash and a trailing
    // backslash.
    EXPECT_EQ(store.getDword("HKEY_CURRENT_USER\\Software\\\\QK\\Zentorix\\Sounds\\", "DEAL"), 1u);
    // Writing under differently cased names updates the existing entries, which keep their first
    // spelling, "Deal" and "Sounds".
    store.setDword("software\\qk\\zentorix\\sounds", "DEAL", 2);
    EXPECT_EQ(store.valueNames(kKey + std::string("\\Sounds")), std::vector<std::string> {"Deal"});
    EXPECT_EQ(store.subkeyNames(kKey), std::vector<std::string> {"Sounds"});
    EXPECT_EQ(store.getDword(kKey + std::string("\\Sounds"), "Deal"), 2u);
}

TEST_F(RegistryValues, DeleteKeyRemovesTheWholeSubtree)
{
    RegistryStore store(file);
    store.setDword("A\\B\\C", "x", 1);
    store.setDword("A\\B", "y", 2);
    store.setDword("A\\Other", "z", 3);
    // deleteKey matches case-insensitively and returns true only when something was removed.
    EXPECT_TRUE(store.deleteKey("a\\b"));
    EXPECT_FALSE(store.keyExists("A\\B\\C"));
    EXPECT_FALSE(store.keyExists("A\\B"));
    EXPECT_EQ(store.getDword("A\\Other", "z"), 3u);
    EXPECT_FALSE(store.deleteKey("A\\B"));
    // The empty path is the hive root, which cannot be deleted, so the call returns false.
    EXPECT_FALSE(store.deleteKey("")); // the hive itself stays
    ASSERT_TRUE(store.flush());
    // Reading the file again shows the deletion was written, not just made in memory.
    RegistryStore again(file);
    EXPECT_FALSE(again.keyExists("A\\B"));
    EXPECT_EQ(again.subkeyNames("A"), std::vector<std::string> {"Other"});
}

TEST_F(RegistryValues, DeleteValueAndEnumeration)
{
    RegistryStore store(file);
    store.setString(kKey, "", "default");
    store.setDword(kKey, "b", 1);
    store.setDword(kKey, "A", 2);
    store.createKey(kKey + std::string("\\Players"));
    store.createKey(kKey + std::string("\\History"));
    // Names come back sorted, with the default value "" first, not in the order they were set.
    EXPECT_EQ(store.valueNames(kKey), (std::vector<std::string> {"", "A", "b"}));
    EXPECT_EQ(store.subkeyNames(kKey), (std::vector<std::string> {"History", "Players"}));
    // deleteValue matches "B" to the stored "b", and a second call finds nothing left to remove.
    EXPECT_TRUE(store.deleteValue(kKey, "B"));
    EXPECT_FALSE(store.deleteValue(kKey, "B"));
    EXPECT_EQ(store.valueNames(kKey), (std::vector<std::string> {"", "A"}));
}

TEST_F(RegistryValues, KeyHandleOpensCreatesAndFlushesOnClose)
{
    // The store is shared because RegKey handles keep a reference to it.
    auto store = std::make_shared<RegistryStore>(file);
    // Opening with create set to false fails on a missing key instead of making it.
    EXPECT_FALSE(RegKey::open(kKey, false, store).has_value());
    {
        auto key = RegKey::open(kKey, true, store);
        ASSERT_TRUE(key);
        key->writeDword("Decks", 5);
        key->writeString("Font Name", "Tahoma");
        key->writeBinary("Total wins", {0, 0, 0, 0, 0, 0, 0x24, 0x40});
        auto sounds = key->openSubkey("Sounds", true);
        ASSERT_TRUE(sounds);
        sounds->writeDword("Deal", 1);
        EXPECT_EQ(key->valueType("Decks"), ValueType::DWord);
        EXPECT_EQ(key->valueType("Font Name"), ValueType::String);
        // Reading a DWORD as a string gives nothing, just as on the store itself.
        EXPECT_FALSE(key->readString("Decks").has_value());
    }
    // No changes are pending once the handles leave scope, and the reread below shows they reached
    // the file.
    EXPECT_FALSE(store->hasPendingChanges());
    RegistryStore reread(file);
    EXPECT_EQ(reread.getDword(kKey, "Decks"), 5u);
    EXPECT_EQ(reread.getString(kKey, "Font Name"), "Tahoma");
    EXPECT_EQ(reread.getDword(kKey + std::string("\\Sounds"), "Deal"), 1u);
}

TEST_F(RegistryValues, ControlCharactersInNamesAreRefused)
{
    RegistryStore store(file);
    // A control character in a value name or a key path throws before anything is stored.
    EXPECT_THROW(store.setDword(kKey, "a\nb", 1), std::invalid_argument);
    EXPECT_THROW(store.setDword("Software\\a\nb", "x", 1), std::invalid_argument);
}

TEST(RegistryDefaultPath, FollowsXdgConfigHomeThenHome)
{
    struct Row {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::string expected;
    } rows[] = {
        {"/x/config", "/h", "/x/config/zentorix/registry.reg"},
        {std::nullopt, "/h", "/h/.config/zentorix/registry.reg"},
        {"", "/h", "/h/.config/zentorix/registry.reg"},
        {"relative/dir", "/h", "/h/.config/zentorix/registry.reg"}, // XDG paths must be absolute
    };
    for (const Row& r : rows) {
        zx::test::TScopedEnv xdg("XDG_CONFIG_HOME", r.xdg);
        zx::test::TScopedEnv home("HOME", r.home);
        EXPECT_EQ(RegistryStore::defaultPath(), r.expected);
    }
}

TEST(RegistryUserStore, FollowsTheEnvironment)
{
    zx::test::TTempDir a, b;
    std::shared_ptr<RegistryStore> first, second;
    {
        zx::test::TScopedEnv xdg("XDG_CONFIG_HOME", a.path().string());
        // user() returns the same shared store while the environment stays the same.
        first = RegistryStore::user();
        EXPECT_EQ(first, RegistryStore::user());
        first->setDword("K", "v", 1);
        EXPECT_TRUE(first->flush());
    }
    {
        zx::test::TScopedEnv xdg("XDG_CONFIG_HOME", b.path().string());
        // Under a different XDG_CONFIG_HOME, user() gives a different store at a different file.
        second = RegistryStore::user();
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(first->path(), a.path() / "zentorix" / "registry.reg");
    EXPECT_TRUE(std::filesystem::exists(first->path()));
    // The second store's file never received the first store's value.
    EXPECT_FALSE(second->getDword("K", "v").has_value());
}

} // namespace

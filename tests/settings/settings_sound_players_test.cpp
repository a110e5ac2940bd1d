// The sound flags and the remembered player names in their subkeys.
#include "settings_test_util.h"

#include "zx/settings/player_names.h"
#include "zx/settings/sound_flags.h"

using namespace zx;

namespace {

const std::string Sounds = "Software\\QK\\Zentorix\\Sounds";
const std::string Players = "Software\\QK\\Zentorix\\Players";

using SoundFlags = test::SettingsStoreTest;
using PlayerNames = test::SettingsStoreTest;

} // namespace

TEST_F(SoundFlags, MissingKeyEnablesEverySoundWithoutCreatingTheKey)
{
    // A missing key gives the all-enabled default and is left absent.
    EXPECT_EQ(LoadSoundFlags(Store), TSoundFlags{});
    EXPECT_FALSE(Store->keyExists(Sounds));
}

TEST_F(SoundFlags, StoredFlagsAndWrongTypes)
{
    Store->setDword(Sounds, "Win", 0);
    // The value 2 reads as set.
    Store->setDword(Sounds, "Disabled All Sounds", 2);
    Store->setString(Sounds, "Lose", "0"); // another type: default
    const TSoundFlags flags = LoadSoundFlags(Store);
    EXPECT_TRUE(flags.DisableAll);
    // Only the Win flag, index 3, reads as disabled.
    for (int i = 0; i < SoundEventCount; ++i) EXPECT_EQ(flags.Enabled[i], i != 3) << SoundFlagNames[i];
}

TEST_F(SoundFlags, SaveWritesTenValues)
{
    TSoundFlags flags;
    flags.Enabled[7] = false; // "Count Down"
    ASSERT_TRUE(SaveSoundFlags(flags, Store));
    auto next = Reopen();
    // One value per sound plus Disabled All Sounds.
    EXPECT_EQ(next->valueNames(Sounds).size(), 10u);
    EXPECT_EQ(next->getDword(Sounds, "Count Down"), 0u);
    EXPECT_EQ(next->getDword(Sounds, "Time Out"), 1u);
    EXPECT_EQ(next->getDword(Sounds, "Disabled All Sounds"), 0u);
    EXPECT_EQ(LoadSoundFlags(next), flags);
}

TEST_F(PlayerNames, LoadSkipsEmptyAndMissingValues)
{
    // Without a Players key the list is empty.
    EXPECT_TRUE(LoadPlayerNames(Store).empty());
    Store->setString(Players, "1", "Ann");
    Store->setString(Players, "2", "");
    Store->setString(Players, "4", "Bob");
    Store->setDword(Players, "5", 3);
    Store->setString(Players, "21", "Too far");
    // The empty "2", the missing "3", the DWORD "5" and the value named "21" are all skipped, and
    // the kept strings stay in their value order.
    EXPECT_EQ(LoadPlayerNames(Store), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(PlayerNames, SaveLeavesValuesBeyondTheList)
{
    Store->setString(Players, "3", "Old");
    // Saving two names writes only the values "1" and "2", so "3" remains and reads back third.
    ASSERT_TRUE(SavePlayerNames({"Ann", "Bob"}, Store));
    EXPECT_EQ(LoadPlayerNames(Reopen()), (std::vector<std::string>{"Ann", "Bob", "Old"}));
}

TEST(PlayerNamesRecent, FileRecentName)
{
    using List = std::vector<std::string>;
    // Each case calls FileRecentName with a limit of 20 and one fixed item. Names match regardless
    // of case, the fixed first item never moves, and a filed name goes just after it.
    struct Case {
        const char* what;
        List before;
        std::string name;
        bool result;
        List after;
    } cases[] = {
        {"the fixed first item", {"Anonymous", "Ann"}, "anonymous", false, {"Anonymous", "Ann"}},
        {"a new name goes to the top", {"Anonymous", "Ann"}, "Bob", true, {"Anonymous", "Bob", "Ann"}},
        {"a known name moves up with its own case", {"Anonymous", "Ann", "Bob"}, "BOB", true, {"Anonymous", "Bob", "Ann"}},
        {"already at the top", {"Anonymous", "Ann", "Bob"}, "ann", true, {"Anonymous", "Ann", "Bob"}},
        {"the empty name is filed too", {"Anonymous"}, "", true, {"Anonymous", ""}},
    };
    // Each case is copied, so every check starts from its own before list.
    for (auto c : cases) {
        // In these cases the result is false only for the name that matches the fixed item.
        EXPECT_EQ(FileRecentName(c.before, c.name, 20, 1), c.result) << c.what;
        EXPECT_EQ(c.before, c.after) << c.what;
    }

    // A 21st new name drops the oldest remembered one.
    List list{"Anonymous"};
    // The list holds Anonymous, then the names 20 down to 1, with the oldest last.
    for (int i = 20; i >= 1; --i) list.push_back(std::to_string(i));
    ASSERT_EQ(list.size(), 21u);
    // With 20 names already stored, New goes to index 1 and "1" falls off the end, leaving "2"
    // last.
    EXPECT_TRUE(FileRecentName(list, "New", 20, 1));
    EXPECT_EQ(list.size(), 21u);
    EXPECT_EQ(list[1], "New");
    EXPECT_EQ(list.back(), "2");
}

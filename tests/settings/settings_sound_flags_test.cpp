// The sound flags in their subkey.
#include "settings_test_util.h"

#include "zx/settings/sound_flags.h"

using namespace zx;

namespace {

const std::string Sounds = "Software\\QK\\Zentorix\\Sounds";

using SettingsSoundFlags = test::SettingsStoreTest;

} // namespace

TEST_F(SettingsSoundFlags, MissingKeyEnablesEverySoundWithoutCreatingTheKey)
{
    // Every sound is enabled in a default TSoundFlags. Loading from a missing key returns that
    // default and does not create the key.
    EXPECT_EQ(LoadSoundFlags(Store), TSoundFlags {});
    EXPECT_FALSE(Store->keyExists(Sounds));
}

TEST_F(SettingsSoundFlags, StoredFlagsAndWrongTypes)
{
    Store->setDword(Sounds, "Win", 0);
    // Any nonzero value reads as set.
    Store->setDword(Sounds, "Disabled All Sounds", 2);
    Store->setString(Sounds, "Lose", "0"); // another type: default
    const TSoundFlags flags = LoadSoundFlags(Store);
    EXPECT_TRUE(flags.DisableAll);
    // Only index 3, the Win value stored as 0, is disabled.
    for (std::size_t i = 0; i < SoundFlagCount; ++i) EXPECT_EQ(flags.Enabled[i], i != 3) << SoundFlagNames[i];
}

TEST_F(SettingsSoundFlags, SaveWritesTenValues)
{
    TSoundFlags flags;
    flags.Enabled[7] = false; // "Count Down"
    ASSERT_TRUE(SaveSoundFlags(flags, Store));
    auto next = Reopen();
    // One DWORD per sound plus Disabled All Sounds, each holding 0 or 1.
    EXPECT_EQ(next->valueNames(Sounds).size(), 10u);
    EXPECT_EQ(next->getDword(Sounds, "Count Down"), 0u);
    EXPECT_EQ(next->getDword(Sounds, "Time Out"), 1u);
    EXPECT_EQ(next->getDword(Sounds, "Disabled All Sounds"), 0u);
    EXPECT_EQ(LoadSoundFlags(next), flags);
}

// Two instances: each writes only the flags it changed, over the file as it
// is when it saves, so neither reverts the other's choice.
TEST_F(SettingsSoundFlags, ChangesOfTwoInstancesBothSurvive)
{
    ASSERT_TRUE(SaveSoundFlags(TSoundFlags {}, Store));
    auto other = Reopen();
    // Both stores load the same state before either of them saves.
    const TSoundFlags loadedHere = LoadSoundFlags(Store);
    const TSoundFlags loadedThere = LoadSoundFlags(other);

    TSoundFlags there = loadedThere;
    there.Enabled[1] = false; // "Deal Cards"
    // Each save compares the flags it has now with those it loaded and writes only the ones that
    // differ.
    ASSERT_TRUE(SaveSoundFlagChanges(there, loadedThere, other));
    TSoundFlags here = loadedHere;
    here.DisableAll = true;
    // This save writes DisableAll alone, so Deal Cards, switched off through the other store,
    // stays off.
    ASSERT_TRUE(SaveSoundFlagChanges(here, loadedHere, Store));

    const TSoundFlags stored = LoadSoundFlags(Reopen());
    EXPECT_TRUE(stored.DisableAll);
    EXPECT_FALSE(stored.Enabled[1]) << "the other instance's change was reverted";
    for (std::size_t i = 0; i < SoundFlagCount; ++i)
        if (i != 1) EXPECT_TRUE(stored.Enabled[i]) << SoundFlagNames[i];
}

// The sound flags, kept in the subkey "Sounds" of the settings key: one
// flag that silences every sound and one "enabled" flag per sound event.
#pragma once

#include <zx/ui/sound.h>

#include <array>
#include <memory>
#include <string_view>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

inline constexpr std::string_view SoundsKey = "Software\\QK\\Zentorix\\Sounds";

// Registry value of each sound event's flag, in TSoundEvent order
// (seShuffle, seDeal, seSwitch, seWin, seLose, seHiScore, seNewRecord,
// seCountDown, seTimeOut).
inline constexpr std::array<std::string_view, SoundEventCount> SoundFlagNames {"Shuffle Cards", "Deal Cards",
    "Switch Cards", "Win", "Lose", "Hi-Score", "New Record", "Count Down", "Time Out"};
inline constexpr std::string_view DisableAllSoundsName = "Disabled All Sounds";

struct TSoundFlags {
    bool DisableAll = false;
    std::array<bool, SoundEventCount> Enabled {true, true, true, true, true, true, true, true, true};

    bool operator==(const TSoundFlags&) const = default;
};

// Reads the flags without creating the key; a missing key or value, or one
// of another type, gives the default (all enabled, not disabled).
TSoundFlags LoadSoundFlags(std::shared_ptr<reg::RegistryStore> store = nullptr);

// Creates the key if needed and writes "Disabled All Sounds", then the nine
// flags in event order. False when the store could not be written.
bool SaveSoundFlags(const TSoundFlags& flags, std::shared_ptr<reg::RegistryStore> store = nullptr);

// Writes only the flags that differ from those loaded at the start of the
// run, in one change of the file: another instance's changes to the other
// flags stay. Where the key does not exist yet, writes all ten.
bool SaveSoundFlagChanges(
    const TSoundFlags& flags, const TSoundFlags& loaded, std::shared_ptr<reg::RegistryStore> store = nullptr);

} // namespace zx

// The sound flags, kept in the subkey "Sounds" of the settings key: one
// flag that silences every sound and one "enabled" flag per sound event.
#pragma once

#include <zx/settings/settings.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

inline const std::string SoundsKey = SettingsSubkey("Sounds");

// One flag per sound event, indexed by the event's number (shuffle, deal,
// switch, win, lose, hi-score, new record, count down, time out); the sound
// table checks that its events match.
inline constexpr std::size_t SoundFlagCount = 9;

// Registry value of each sound event's flag, in event order.
inline constexpr std::array<std::string_view, SoundFlagCount> SoundFlagNames {"Shuffle Cards", "Deal Cards",
    "Switch Cards", "Win", "Lose", "Hi-Score", "New Record", "Count Down", "Time Out"};
inline constexpr std::string_view DisableAllSoundsName = "Disabled All Sounds";

struct TSoundFlags {
    bool DisableAll = false;
    std::array<bool, SoundFlagCount> Enabled {true, true, true, true, true, true, true, true, true};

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

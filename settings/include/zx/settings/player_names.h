// The remembered player names, kept in the subkey "Players" of the settings
// key as string values "1" to "20", "1" the most recently used.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

inline constexpr std::string_view PlayersKey = "Software\\QK\\Zentorix\\Players";
inline constexpr int RememberedPlayerNames = 20;

// The non-empty values "1" to "20" in that order; empty when the key is
// missing.
std::vector<std::string> LoadPlayerNames(std::shared_ptr<reg::RegistryStore> store = nullptr);

// Creates the key if needed and writes names[0..19] to "1".."20"; values
// beyond the list's end are left as they are. False when the store could
// not be written.
bool SavePlayerNames(const std::vector<std::string>& names, std::shared_ptr<reg::RegistryStore> store = nullptr);

// The most-recently-used insert into list, whose items before firstIndex
// are fixed (the name "Anonymous" at item 0). Names compare without regard
// to ASCII letter case. A fixed item: nothing changes, false. A new name is
// inserted at firstIndex and the last item dropped when more than
// maxCount + firstIndex remain; a known one moves to firstIndex keeping its
// own spelling. True in both cases.
bool FileRecentName(std::vector<std::string>& list, std::string_view name, int maxCount, int firstIndex);

} // namespace zx

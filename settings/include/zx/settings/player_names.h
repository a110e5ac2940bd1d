// The remembered player names, kept in the subkey "Players" of the settings
// key: values "1" (most recent) to "20".
#pragma once

#include <zx/settings/settings.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zx::reg {
class RegistryStore;
}

namespace zx {

inline const std::string PlayersKey = SettingsSubkey("Players");
inline constexpr int MaxRememberedPlayers = 20;

// The non-empty values "1" to "20" as the file holds them now (another
// instance may have filed names since); a value of another type reads as
// missing, like an empty one. The store is the user's own unless another
// is given.
std::vector<std::string> LoadPlayerNames(std::shared_ptr<reg::RegistryStore> store = nullptr);

// Writes Names[0..19] to the values "1".."20"; values beyond the list's end
// stay as they are. False when the store could not be written.
bool SavePlayerNames(
    const std::vector<std::string>& names, std::shared_ptr<reg::RegistryStore> store = nullptr);

// Reads the names under the file's lock, lets Edit change them and, when it
// answers true, writes them back in the same change, so that names another
// instance filed meanwhile are kept. False when the store could not be
// written.
bool UpdatePlayerNames(const std::function<bool(std::vector<std::string>&)>& edit,
    std::shared_ptr<reg::RegistryStore> store = nullptr);

} // namespace zx

/*
 * Loads and stores the remembered player names as string values numbered from 1 to
 * MaxRememberedPlayers under PlayersKey. Loading reloads the store and opens the key read-only,
 * skipping missing or empty entries. Both writers work inside a RegistryBatch and commit it.
 * UpdatePlayerNames reads, edits and writes within one batch, so the edit works on the names the
 * store holds at that point.
 */
#include "zx/settings/player_names.h"

#include <zx/registry.h>

#include <optional>

namespace zx {

namespace {

// A null store means the user's own.
std::shared_ptr<reg::RegistryStore> StoreOr(std::shared_ptr<reg::RegistryStore> store)
{
    return store ? std::move(store) : reg::RegistryStore::user();
}

std::vector<std::string> ReadNames(const std::shared_ptr<reg::RegistryStore>& store)
{
    std::vector<std::string> names;
    const std::optional<reg::RegKey> key = reg::RegKey::open(PlayersKey, false, store);
    if (!key) return names;
    for (int i = 1; i <= MaxRememberedPlayers; ++i) {
        const auto name = key->readString(std::to_string(i));
        // Gaps close up: names after a missing or empty entry move up, so a name's index in the
        // vector need not match its stored number.
        if (name && !name->empty()) names.push_back(*name);
    }
    return names;
}

void WriteNames(const std::vector<std::string>& names, reg::RegKey& key)
{
    // Only as many values are written as there are names; entries with higher numbers that are
    // already stored are left as they are.
    for (std::size_t i = 0; i < names.size() && i < MaxRememberedPlayers; ++i)
        key.writeString(std::to_string(i + 1), names[i]);
}

} // namespace

std::vector<std::string> LoadPlayerNames(std::shared_ptr<reg::RegistryStore> store)
{
    store = StoreOr(std::move(store));
    // The store is reloaded first, so names saved by another instance since it was last read are
    // seen.
    store->reload();
    return ReadNames(store);
}

bool SavePlayerNames(const std::vector<std::string>& names, std::shared_ptr<reg::RegistryStore> store)
{
    reg::RegistryBatch batch(StoreOr(std::move(store)));
    {
        // The key is opened for writing, which creates it when it is missing, and it goes out of
        // scope before the commit.
        std::optional<reg::RegKey> key = reg::RegKey::open(PlayersKey, true, batch.store());
        if (!key) return false;
        WriteNames(names, *key);
    }
    return batch.commit();
}

bool UpdatePlayerNames(
    const std::function<bool(std::vector<std::string>&)>& edit, std::shared_ptr<reg::RegistryStore> store)
{
    reg::RegistryBatch batch(StoreOr(std::move(store)));
    std::vector<std::string> names = ReadNames(batch.store());
    // When the edit returns false nothing is written, but the batch is still committed and its
    // result is returned.
    if (edit(names)) {
        std::optional<reg::RegKey> key = reg::RegKey::open(PlayersKey, true, batch.store());
        if (!key) return false;
        WriteNames(names, *key);
    }
    return batch.commit();
}

} // namespace zx

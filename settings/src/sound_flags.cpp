/*
 * Loads and saves the sound switches of the settings as DWORD values under one registry key of the
 * given store. LoadSoundFlags reads the key, SaveSoundFlags writes every value and flushes, and
 * SaveSoundFlagChanges compares the flags with what was loaded and writes only the values that
 * differ.
 */
#include "zx/settings/sound_flags.h"

#include <zx/registry.h>

#include <optional>

namespace zx {

TSoundFlags LoadSoundFlags(std::shared_ptr<reg::RegistryStore> store)
{
    TSoundFlags flags;
    const std::optional<reg::RegKey> key = reg::RegKey::open(SoundsKey, false, std::move(store));
    // Without the key the flags come back default-constructed; within an existing key, each
    // missing value falls back on its own.
    if (!key) return flags;
    // Any nonzero value reads as on; a missing value takes the fallback, so DisableAll is off and
    // each sound is on by default.
    auto flag = [&](std::string_view name, bool fallback) {
        const auto v = key->readDword(name);
        return v ? *v != 0 : fallback;
    };
    flags.DisableAll = flag(DisableAllSoundsName, false);
    for (std::size_t i = 0; i < SoundFlagCount; ++i) flags.Enabled[i] = flag(SoundFlagNames[i], true);
    return flags;
}

bool SaveSoundFlags(const TSoundFlags& flags, std::shared_ptr<reg::RegistryStore> store)
{
    std::optional<reg::RegKey> key = reg::RegKey::open(SoundsKey, true, std::move(store));
    // When the key cannot be opened for writing, nothing is written and false is returned.
    if (!key) return false;
    key->writeDword(DisableAllSoundsName, flags.DisableAll ? 1 : 0);
    for (std::size_t i = 0; i < SoundFlagCount; ++i)
        key->writeDword(SoundFlagNames[i], flags.Enabled[i] ? 1 : 0);
    // The result is that of the flush, after every value has been written.
    return key->flush();
}

bool SaveSoundFlagChanges(
    const TSoundFlags& flags, const TSoundFlags& loaded, std::shared_ptr<reg::RegistryStore> store)
{
    reg::RegistryBatch batch(std::move(store));
    // The first run fills the key; later ones write only what they changed.
    if (!batch.store()->keyExists(SoundsKey)) return SaveSoundFlags(flags, batch.store()) && batch.commit();
    // Nothing differs from the loaded flags, so nothing is written or committed and the call
    // reports success.
    if (flags == loaded) return true;
    {
        // The key lives only in this block, so it is released before the batch commits.
        std::optional<reg::RegKey> key = reg::RegKey::open(SoundsKey, true, batch.store());
        if (!key) return false;
        if (flags.DisableAll != loaded.DisableAll)
            key->writeDword(DisableAllSoundsName, flags.DisableAll ? 1 : 0);
        for (std::size_t i = 0; i < SoundFlagCount; ++i) {
            if (flags.Enabled[i] != loaded.Enabled[i])
                key->writeDword(SoundFlagNames[i], flags.Enabled[i] ? 1 : 0);
        }
    }
    return batch.commit();
}

} // namespace zx

// The sound table: one sound per event, each with its "enabled" flag, and a
// flag that silences them all. The flags live in the registry (subkey
// "Sounds"); the sounds are WAVE resources played through an output that
// plays one clip at a time.
#pragma once

#include <zx/settings/sound.h>
#include <zx/settings/sound_flags.h>
#include <zx/settings/sound_output.h>

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QEventLoop;

namespace zx {

// The stored flags are indexed by the event's number.
static_assert(SoundFlagCount == SoundEventCount);

// WAVE resource id of each event's sound, in TSoundEvent order.
inline constexpr std::array<int, SoundEventCount> SoundResourceIds {
    101, 106, 107, 102, 103, 104, 105, 112, 113};
// String id of each event's name in the preferences, in TSoundEvent order.
inline constexpr std::array<int, SoundEventCount> SoundNameIds {
    65115, 65116, 65117, 65118, 65119, 65088, 65089, 65090, 65091};

// The root of the program's own resources: its sounds are ":/WAVE/<id>".
inline constexpr const char* ProgramModuleRoot = ":";

class TSoundList final : public ISoundPlayer {
public:
    // Output: null plays nothing.
    explicit TSoundList(std::unique_ptr<ISoundOutput> output);
    ~TSoundList() override;
    TSoundList(const TSoundList&) = delete;
    TSoundList& operator=(const TSoundList&) = delete;

    // Reads the flags (defaults when the key is missing) and takes the nine
    // sounds of the program's own resources, each read on its first use
    // (start-up does not wait for them). The store is the user's own unless
    // another is given.
    void LoadSounds(std::shared_ptr<reg::RegistryStore> store = nullptr);
    // Writes the flags this run changed (another instance may have changed
    // the others); false when the store could not be written.
    bool SaveSounds(std::shared_ptr<reg::RegistryStore> store = nullptr);

    // Replaces E's sound with "<ModuleRoot>/WAVE/<ResourceId>". On any
    // failure (missing, not a playable WAV) E is left without a sound and
    // plays nothing; the result says which.
    bool LoadWave(TSoundEvent e, const QString& moduleRoot, int resourceId);
    bool HasWave(TSoundEvent e) const;
    // E's sound, or null; a sound not read yet is read now.
    const TWave* Wave(TSoundEvent e) const;

    // Plays E's sound unless it or every sound is switched off (Force plays
    // it anyway). With Wait, processes events until the clip has ended, or at
    // the latest its length plus WaitMarginMs. Without an audio device
    // nothing plays and nothing waits.
    void Play(TSoundEvent e, bool wait, bool force) override;

    bool Enabled(TSoundEvent e) const;
    void SetEnabled(TSoundEvent e, bool enabled);
    bool DisableAll() const { return FFlags.DisableAll; }
    void SetDisableAll(bool disable) { FFlags.DisableAll = disable; }
    const TSoundFlags& Flags() const { return FFlags; }
    void SetFlags(const TSoundFlags& flags) { FFlags = flags; }

    ISoundOutput* Output() const { return FOutput.get(); }

    // Slack over a clip's length for loading it and the device's buffer
    // (a sound server may hold up to two seconds).
    static constexpr int WaitMarginMs = 3000;

private:
    void WaitForEnd(unsigned start, int boundMs);
    void WakeWaits();

    std::unique_ptr<ISoundOutput> FOutput;
    // The sounds read so far, and those named but not read yet.
    mutable std::array<std::optional<TWave>, SoundEventCount> FWaves;
    mutable std::array<QString, SoundEventCount> FUnread;
    TSoundFlags FFlags;
    TSoundFlags FStoredFlags; // as loaded or last saved: a save writes only what differs
    // Nested event loops of Play(wait) calls still waiting, innermost last.
    std::vector<QEventLoop*> FWaits;
    unsigned FStarts = 0;
};

} // namespace zx

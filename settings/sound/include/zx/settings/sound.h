// The sound seam: windows and dialogs name a sound event; the program's
// sound table (or a test's recorder) decides what is heard.
#pragma once

#include <cstdint>
#include <vector>

namespace zx {

enum TSoundEvent : std::uint8_t {
    seShuffle,
    seDeal,
    seSwitch,
    seWin,
    seLose,
    seHiScore,
    seNewRecord,
    seCountDown,
    seTimeOut
};
inline constexpr int SoundEventCount = 9;

// Whether the game waits for the event's sound to end before going on.
constexpr bool SoundWaits(TSoundEvent e)
{
    return e == seShuffle || e == seTimeOut;
}

class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Plays E's sound. Wait: return when it has ended. Force: play even when
    // the player switched it (or every sound) off.
    virtual void Play(TSoundEvent e, bool wait, bool force) = 0;
};

// Plays nothing.
class TNullSoundPlayer final : public ISoundPlayer {
public:
    void Play(TSoundEvent, bool, bool) override { }
};

// Remembers every request, for tests.
class TRecordingSoundPlayer final : public ISoundPlayer {
public:
    struct TCall {
        TSoundEvent Event;
        bool Wait;
        bool Force;
        bool operator==(const TCall&) const = default;
    };
    void Play(TSoundEvent e, bool wait, bool force) override { Calls.push_back({e, wait, force}); }
    std::vector<TCall> Calls;
};

// The player in use; a silent one until SetSoundPlayer names another.
ISoundPlayer& SoundPlayer();
// Player is not owned; nullptr restores the silent default.
void SetSoundPlayer(ISoundPlayer* player);

// Installs a player for the lifetime of the guard and restores the previous one.
class TScopedSoundPlayer {
public:
    explicit TScopedSoundPlayer(ISoundPlayer& player);
    ~TScopedSoundPlayer();
    TScopedSoundPlayer(const TScopedSoundPlayer&) = delete;
    TScopedSoundPlayer& operator=(const TScopedSoundPlayer&) = delete;

private:
    ISoundPlayer* FPrevious;
};

} // namespace zx

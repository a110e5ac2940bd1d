// The game clock in whole seconds, driven by a 100 ms timer. It counts up in
// Overall and net games and down in challenges, stops counting while the
// game is paused, and can be suspended around dialogs (nestably).
#pragma once

#include "zx/table/services.h"

#include <QString>

#include <cstdint>

namespace zx::table {

class TGameClock {
public:
    explicit TGameClock(ITimerSource& timer)
        : FTimer(&timer)
    {
    }

    void SetTimer(ITimerSource& timer);
    ITimerSource& Timer() const { return *FTimer; }

    void Start();
    void Stop();
    void Suspend();
    void Resume();

    // What one timer event asks for.
    enum class TTick { None, PauseStep, Second };
    // One 100 ms timer event. A counted second has already changed GameTime
    // when Second is returned.
    TTick OnTimer(bool paused, bool countsUp);

    std::int64_t GameTime = 0;
    int TickCount = 0;
    // -1 stopped, 0 running, n > 0 running but suspended n times.
    int SuspendCount = -1;

private:
    ITimerSource* FTimer;
};

// " hh:mm:ss", hours not wrapped at 24 and at least two digits.
QString TimeText(std::int64_t seconds);
// " wins/losses".
QString WinLoseText(int wins, int puzzles);

} // namespace zx::table

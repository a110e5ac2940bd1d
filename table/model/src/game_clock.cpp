/*
 * Counts game seconds from a timer source. Every tenth tick of OnTimer moves GameTime up, or down
 * while it is above zero; while paused, each tick is a pause step instead. Suspend and Resume nest
 * through SuspendCount, so the timer runs again only when every Suspend has been matched. After
 * Stop the count is -1, so both do nothing until Start.
 */
#include "zx/table/game_clock.h"

namespace zx::table {

void TGameClock::SetTimer(ITimerSource& timer)
{
    const bool enabled = FTimer->Enabled();
    FTimer->SetEnabled(false);
    FTimer = &timer;
    FTimer->SetEnabled(enabled);
}

void TGameClock::Start()
{
    TickCount = 0;
    SuspendCount = 0;
    FTimer->SetEnabled(true);
}

void TGameClock::Stop()
{
    FTimer->SetEnabled(false);
    SuspendCount = -1;
}

void TGameClock::Suspend()
{
    if (SuspendCount < 0) return;
    FTimer->SetEnabled(false);
    ++SuspendCount;
}

void TGameClock::Resume()
{
    if (SuspendCount <= 0) return;
    --SuspendCount;
    FTimer->SetEnabled(SuspendCount == 0);
}

TGameClock::TTick TGameClock::OnTimer(bool paused, bool countsUp)
{
    if (paused) return TTick::PauseStep;
    if (++TickCount != 10) return TTick::None;
    TickCount = 0;
    if (countsUp) {
        ++GameTime;
        return TTick::Second;
    }
    if (GameTime > 0) {
        --GameTime;
        return TTick::Second;
    }
    return TTick::None;
}

QString TimeText(std::int64_t seconds)
{
    return QStringLiteral(" %1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString WinLoseText(int wins, int puzzles)
{
    return QStringLiteral(" %1/%2").arg(wins).arg(puzzles - wins);
}

} // namespace zx::table

// The game clock: counting, suspension and the readout texts.
#include "table_fakes.h"

#include <zx/table/game_clock.h>

namespace zx::table::test {
namespace {

TEST(ClockText, Readout)
{
    // The readout starts with a space and shows at least two digits of hours; past 99 hours it
    // widens, so 100 hours gives " 100:00:00".
    const std::pair<std::int64_t, const char*> cases[] = {{0, " 00:00:00"}, {60, " 00:01:00"},
        {900, " 00:15:00"}, {3600, " 01:00:00"}, {25 * 3600 + 61, " 25:01:01"}, {100 * 3600, " 100:00:00"}};
    for (auto [t, text] : cases) EXPECT_EQ(TimeText(t), QString::fromLatin1(text)) << t;
    // Two wins out of three hands show as two won and one lost.
    EXPECT_EQ(WinLoseText(2, 3), QStringLiteral(" 2/1"));
    EXPECT_EQ(WinLoseText(0, 0), QStringLiteral(" 0/0"));
}

// Steps: S start, X stop, s suspend, r resume. Expected: timer on, count.
struct TSuspendCase {
    const char* steps;
    bool enabled;
    // SuspendCount after the steps: -1 while the clock is stopped or never started, otherwise the
    // number of open suspends.
    int count;
};

TEST(Clock, SuspendNestsAndStoppedIgnoresIt)
{
    const TSuspendCase cases[]
        = {{"Ss", false, 1}, {"Ssr", true, 0}, {"Sssr", false, 1}, {"Sssrr", true, 0}, {"sr", false, -1},
            {"Xsr", false, -1}, {"Sr", true, 0}, {"SsX", false, -1}, {"SsXr", false, -1}, {"SssrS", true, 0}};
    for (const auto& c : cases) {
        // A fresh timer and clock for each case, so no state carries over.
        TManualTimer timer;
        TGameClock clock(timer);
        for (const char* p = c.steps; *p; ++p) {
            switch (*p) {
            case 'S':
                clock.Start();
                break;
            case 'X':
                clock.Stop();
                break;
            case 's':
                clock.Suspend();
                break;
            case 'r':
                clock.Resume();
                break;
            }
        }
        EXPECT_EQ(timer.Enabled(), c.enabled) << c.steps;
        EXPECT_EQ(clock.SuspendCount, c.count) << c.steps;
    }
}

TEST(Clock, CountsDownToZeroAndStaysThere)
{
    TManualTimer timer;
    TGameClock clock(timer);
    clock.GameTime = 2;
    clock.Start();
    int seconds = 0;
    // With the second argument false the clock counts down. Fifty ticks would be five seconds, but
    // it stops at zero after two.
    for (int i = 0; i < 50; ++i)
        if (clock.OnTimer(false, false) == TGameClock::TTick::Second) ++seconds;
    EXPECT_EQ(seconds, 2);
    EXPECT_EQ(clock.GameTime, 0);
}

TEST(Clock, PauseKeepsTheSecondInProgress)
{
    TManualTimer timer;
    TGameClock clock(timer);
    clock.Start();
    // With the second argument true the clock counts up; 7 of the 10 ticks a second have passed.
    for (int i = 0; i < 7; ++i) clock.OnTimer(false, true);
    // Paused ticks only step the pause; neither the time nor the partial second moves.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(clock.OnTimer(true, true), TGameClock::TTick::PauseStep);
    EXPECT_EQ(clock.GameTime, 0);
    EXPECT_EQ(clock.OnTimer(false, true), TGameClock::TTick::None);
    EXPECT_EQ(clock.OnTimer(false, true), TGameClock::TTick::None);
    // The 8th, 9th and 10th ticks complete the second that was started before the pause.
    EXPECT_EQ(clock.OnTimer(false, true), TGameClock::TTick::Second);
    EXPECT_EQ(clock.GameTime, 1);
}

} // namespace
} // namespace zx::table::test

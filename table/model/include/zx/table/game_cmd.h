// The table's private command message. Every step of play reaches the table
// through it: WParam selects a sub-command, LParam carries its argument and
// the event's Result is the command's answer (1 = done). A sender either
// sends it (runs at once, the sender reads the result) or posts it (queued
// behind the events already waiting).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>

#include <cstdint>

namespace zx::table {

// WM_USER + 100; also the Qt event type, which lies in the user range.
inline constexpr int WM_GAMECMD = 1124;
inline constexpr QEvent::Type GameCmdEventType = static_cast<QEvent::Type>(WM_GAMECMD);

enum TGameCmd : std::uint32_t {
    gcClockTick = 0,
    gcDeal = 1,
    gcAnswer = 2,
    gcShowPlayed = 3,
    gcLeaveReview = 4,
    gcShowSolution = 5,
    gcCardsChanged = 6,
    gcDeckChanged = 7,
    gcBackgroundChanged = 8,
    gcApplyOptions = 9,
    gcNewGame = 10,
    gcStartGame = 11,
    gcStopGame = 12,
    gcOpenGame = 13,
    gcSaveGame = 14,
    gcSaveGameAs = 15,
    gcPause = 16,
    gcResume = 17,
    gcFirstRunPrompt = 19,
};

// gcClockTick arguments.
inline constexpr std::intptr_t TickSecond = 1;
inline constexpr std::intptr_t TickPauseStep = 2;

// The file name of gcOpenGame and gcSaveGameAs travels as text beside LParam:
// a posted event must not carry a pointer into its sender's memory.
class TGameCmdEvent : public QEvent {
public:
    TGameCmdEvent(std::uint32_t wParam, std::intptr_t lParam, QString text = {})
        : QEvent(GameCmdEventType)
        , WParam(wParam)
        , LParam(lParam)
        , Text(std::move(text))
    {
    }

    std::uint32_t WParam;
    std::intptr_t LParam;
    QString Text;
    std::intptr_t Result = 0;
};

// Runs the command now and returns its result.
inline std::intptr_t SendGameCmd(QObject* target, std::uint32_t cmd, std::intptr_t arg = 0, QString text = {})
{
    TGameCmdEvent event(cmd, arg, std::move(text));
    QCoreApplication::sendEvent(target, &event);
    return event.Result;
}

// Queues the command behind the events already waiting.
inline void PostGameCmd(QObject* target, std::uint32_t cmd, std::intptr_t arg = 0, QString text = {})
{
    QCoreApplication::postEvent(target, new TGameCmdEvent(cmd, arg, std::move(text)));
}

} // namespace zx::table

#include "presence.h"

#include "zx/table/table_model.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace zx::table {

namespace {

// How long the program must stay inactive before a game pauses for it: a
// glance at another window, or focus passing between the program's own
// windows, is no absence; a locked screen or another program in use is.
constexpr int AwayDelayMs = 1500;

} // namespace

TPresence::TPresence(QWidget& window, TTableModel& model, std::function<bool()> finished)
    : QObject(&window)
    , FWindow(window)
    , FModel(model)
    , FFinished(std::move(finished))
    , FAwayCheck(new QTimer(this))
{
    FAwayCheck->setSingleShot(true);
    FAwayCheck->setInterval(AwayDelayMs);
    connect(FAwayCheck, &QTimer::timeout, this, &TPresence::Follow);
}

void TPresence::ApplicationStateChanged(Qt::ApplicationState state)
{
    FAppState = state;
    if (state == Qt::ApplicationActive)
        Follow();
    else
        FAwayCheck->start();
}

void TPresence::Follow()
{
    if (FFinished()) return;
    const bool away = (FWindow.windowState() & Qt::WindowMinimized) || FAppState != Qt::ApplicationActive;
    if (!away) {
        FAwayCheck->stop();
        FModel.ResumeOnReturn();
        return;
    }
    // Cards in flight finish first; the check comes again.
    if (!FModel.PauseWhileAway() && FModel.Running() && !FModel.Paused() && !FModel.TutorialRunning())
        FAwayCheck->start();
}

} // namespace zx::table

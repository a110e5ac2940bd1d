// Pauses a running game while the player is away (the window minimised,
// another program active, the screen locked) and resumes it on return.
#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace zx::table {

class TTableModel;

class TPresence : public QObject {
    Q_OBJECT

public:
    // Finished: the window is done, nothing pauses any more.
    TPresence(QWidget& window, TTableModel& model, std::function<bool()> finished);

    // The application went to this state.
    void ApplicationStateChanged(Qt::ApplicationState state);
    // Pauses or resumes the game as the window and the application are now.
    void Follow();

private:
    QWidget& FWindow;
    TTableModel& FModel;
    std::function<bool()> FFinished;
    Qt::ApplicationState FAppState = Qt::ApplicationActive;
    // A short wait before an absence counts: focus passing between the
    // program's own windows leaves it inactive for a moment.
    QTimer* FAwayCheck;
};

} // namespace zx::table

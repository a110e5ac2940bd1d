// Ends the program in order however it is asked to end: the window's close
// (Exit, the close button), SIGTERM, SIGINT or SIGHUP, or the session
// manager (its save request and its quit). A signal or a quit that does not
// come from the window ends the game as Exit would, without questions
// (TFormMain::EndSession). Once the window is done the event loop is left,
// also from inside a nested wait (a flight, the outcome, a sound), so that
// the caller of exec() writes what the run keeps.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace zx::table {

class TFormMain;
struct TGameObjects;

// What the run keeps, written at the player's close: the recent games, the
// sound flags (saveSounds) and the settings. Answers the player's message
// for what could not be written (NotKeptMessage), empty when all was kept.
QString SaveRunSettings(TFormMain& form, TGameObjects& objects, const std::function<bool()>& saveSounds);

class TSessionGuard : public QObject {
    Q_OBJECT

public:
    // Persist writes the settings, sound flags and history now; it runs when
    // the session manager asks the program to save its data. One guard at a
    // time: it owns the process's handlers of the three signals, and may
    // outlive the window (to hold them while the program writes its files).
    explicit TSessionGuard(TFormMain& form, std::function<void()> persist = {});
    ~TSessionGuard() override;
    TSessionGuard(const TSessionGuard&) = delete;
    TSessionGuard& operator=(const TSessionGuard&) = delete;

    // The signal that ended the session, 0 for none.
    int ReceivedSignal() const { return FSignal; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnSignalPipe();
    void EndSession();
    void OnCommitData(QSessionManager& manager);

    QPointer<TFormMain> FForm;
    std::function<void()> FPersist;
    QSocketNotifier* FNotifier = nullptr;
    int FSignal = 0;
};

} // namespace zx::table

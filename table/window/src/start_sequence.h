// The questions at the start of a run, one after another and never under
// the splash: the first-run prompt closes the splash, then a game kept by an
// earlier run that was ended without questions is offered, and the player
// learns once when hi-scores cannot be kept.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace zx::table {

class TTableModel;

class TStartSequence : public QObject {
    Q_OBJECT

public:
    // HiScoreProblem: what the player is told (empty: nothing); it outlives
    // this. Finished: the window is done, no question is asked any more.
    TStartSequence(
        QWidget& window, TTableModel& model, const QString& hiScoreProblem, std::function<bool()> finished);

    // A splash is coming: the offer of a kept game waits for it to close.
    void SplashComing() { FSplashComing = true; }
    void SetSplash(QWidget* splash) { FSplash = splash; }
    // Offers a kept game, now or once the splash is gone.
    void OfferKeptGame();
    // The first-run prompt: the splash goes, and what waited for it follows.
    void CloseSplash();

private:
    void ReportHiScoreProblem();

    QWidget& FWindow;
    TTableModel& FModel;
    const QString& FHiScoreProblem; // read when the splash goes
    std::function<bool()> FFinished;
    QPointer<QWidget> FSplash;
    bool FSplashComing = false;
    bool FKeptOfferWaiting = false;
    bool FHiScoreProblemTold = false;
};

} // namespace zx::table

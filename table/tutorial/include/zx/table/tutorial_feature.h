// The tutorial as a feature of the main window: a panel above the board that
// leads the player through the script's steps, plays the demonstrations with
// the mouse pointer and holds each step with a task until the board shows it
// done. While it runs the table deals the tutorial hand and keeps no score.
#pragma once

#include "zx/table/table_feature.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <memory>

class QLabel;
class QShortcut;
class QToolBar;

namespace zx::table {

class TDemoPointer;
class TTutorialPanel;

class TTutorialFeature : public QObject, public ITableFeature, public ITutorialHooks {
    Q_OBJECT

public:
    TTutorialFeature();
    ~TTutorialFeature() override;

    TFeatureKind Kind() const override { return TFeatureKind::Tutorial; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;
    void LanguageChanged() override;

    // ITutorialHooks
    bool Running() const override;
    void AutoAdvance() override;
    void AnswerAction(int tag) override;
    void Start(bool show) override { StartTutorial(show); }
    bool WantsStart() const override;

    // Help's "Start Tutorial": leaves review, ends a running game once the
    // player agreed to end it, then shows the panel.
    void StartFromHelp();
    void StartTutorial(bool show);
    // The handler of the six step actions, by Tag.
    void OnTutorialExecute(int tag);
    // n >= 0: plays the demonstration of step n - 1 (n = 0 plays nothing);
    // n < 0: tests the task of step -n - 1. Both answer and set StepDone.
    bool RunStep(int n);
    void LayoutTutorialPanel();

    int TutorialStep() const { return FStep; }
    bool StepDone() const { return FStepDone; }
    // The panel and its parts, for tests.
    QWidget* Panel() const;
    QLabel* TitleLabel() const { return FTitle; }
    QLabel* TextLabel() const { return FText; }
    // What is still to do when Next is asked for before the step's task is
    // done; empty otherwise.
    QLabel* NoteLabel() const { return FNote; }
    QToolBar* StepBar() const { return FStepBar; }
    QToolBar* CloseBar() const { return FCloseBar; }
    // Milliseconds of a demonstration's waits are multiplied by Percent / 100
    // (tests speed the demonstrations up).
    void SetWaitPercent(int percent) { FWaitPercent = percent; }
    // Demonstrations glide a drawn pointer even where the real one moves.
    static void ForceDrawnPointer(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TTag { tagFirst, tagPrev, tagNext, tagLast, tagReplay, tagClose };
    void Close();
    void ShowStepTexts();
    void ApplyStepActions();
    void LoadPictures();
    void CreatePanel();
    bool TaskMet(int step) const;
    // Keys on the panel and, while the tutorial shows, on the whole window.
    bool StepKey(int key);
    void SetStepShortcuts(bool on);
    void ApplyStepTips();
    // A step reached by a jump finds the tutorial hand dealt and the tasks of
    // the steps passed over done; false when it was cut short.
    bool PrepareStep(int from, int to);
    void DoTask(int step);
    // OK at its step: the win picture, the answers off, Deal on.
    void ShowWin();
    void ShowStillToDo(int step);

    // Demonstrations: each answers false when it was cut short (a newer
    // demonstration, the tutorial closed or restarted, the window done).
    void Demonstrate(int step);
    bool Wait(unsigned demo, int milliseconds);
    bool Glide(unsigned demo, QPoint from, QPoint to);
    bool GlideTo(unsigned demo, QWidget* box, QPoint inBox);
    void ClickBox(QWidget* box, QPoint inBox);
    bool SwapDemo(unsigned demo);
    bool BlinkDemo(unsigned demo, bool operators);
    bool SignDemo(unsigned demo);
    bool PairBlinkDemo(unsigned demo, int pair);
    bool PairClickDemo(unsigned demo);
    QWidget* OpeningBox(int pair) const;
    QWidget* ClosingBox(int pair) const;

    ITableHost* FHost = nullptr;
    TTableModel* FModel = nullptr;
    QAction* FEntry = nullptr;
    std::array<QAction*, 6> FSteps {};
    QPointer<TTutorialPanel> FPanel;
    QLabel* FTitle = nullptr;
    QLabel* FText = nullptr;
    QLabel* FNote = nullptr;
    QToolBar* FCloseBar = nullptr;
    QToolBar* FStepBar = nullptr;
    QShortcut* FEscape = nullptr;
    std::unique_ptr<TDemoPointer> FPointer;
    int FStep = -1;
    bool FStepDone = false;
    bool FShown = false;
    bool FPreparing = false; // tasks done by PrepareStep move nothing on
    // Bumped when the tutorial starts or closes and when the window is done:
    // a demonstration waiting meanwhile stops at its next wait.
    unsigned FGeneration = 0;
    int FWaitPercent = 100;
};

} // namespace zx::table

// The tutorial without widgets: it walks the script's steps, tests their
// tasks on the table model, moves on when a task is done, sets up the steps
// reached by a jump and plays the demonstrations through a small view that
// moves the pointer, clicks boxes and covers them. The panel only shows what
// this says and forwards the buttons and keys; tests drive it directly.
#pragma once

#include "zx/table/table_model.h"
#include "zx/table/tutorial_script.h"

#include <QObject>
#include <QPoint>
#include <QString>

namespace zx::table {

// The step buttons by their actions' Tag.
enum TTutorTag : int { ttFirst = 0, ttPrev = 1, ttNext = 2, ttLast = 3, ttReplay = 4, ttClose = 5 };

// A box of the board a demonstration points at: a card slot 0..3, an
// operator box 0..2, or a parenthesis box 0..9 in the window's numbering
// (the opening boxes by pair first, then the closing ones from the left).
struct TTutorBox {
    enum TKind { Card, Operator, Paren } Kind;
    int Index;
    bool operator==(const TTutorBox&) const = default;
};

class ITutorialView {
public:
    virtual ~ITutorialView() = default;
    // The panel shows (laid out, with its keys and the keyboard) or goes.
    virtual void ShowPanel(bool shown) = 0;
    // The step changed or its texts must be read again: title, text, the
    // step buttons; a note still shown goes.
    virtual void ShowStep(int step) = 0;
    // What the step still wants before Next goes on.
    virtual void ShowNote(const QString& note) = 0;
    // The outcome picture (won or lost) is on the table.
    virtual bool OutcomeShown() const = 0;
    // The pointer, in screen coordinates.
    virtual QPoint PointerPos() const = 0;
    virtual void MovePointer(QPoint screen) = 0;
    // Back where a demonstration found it, if it moved or was drawn.
    virtual void RestorePointer(QPoint screen) = 0;
    // Where a demonstration aims in a box, in screen coordinates.
    virtual QPoint BoxSpot(TTutorBox box) const = 0;
    // Clicks a box at its spot exactly as the player's click would.
    virtual void ClickBox(TTutorBox box) = 0;
    // Covers every visible box of a kind (OperatorBoxes or ParenBoxes) with
    // its background, inverted or plain, instead of the covers shown.
    virtual void CoverBoxes(TTutorialBlink boxes, bool inverted) = 0;
    virtual void Uncover() = 0;
};

class TTutorialController : public QObject, public ITutorialHooks {
    Q_OBJECT

public:
    // Registers itself as the model's tutorial; the model and the view
    // outlive it.
    TTutorialController(TTableModel& model, ITutorialView& view, QObject* parent = nullptr);
    ~TTutorialController() override;

    // ITutorialHooks
    bool Running() const override { return FRunning; }
    void AutoAdvance() override;
    void AnswerAction(int tag) override;
    void Start(bool show) override;
    bool WantsStart() const override { return FRunning && FStep == DealStep; }

    // Help's "Start Tutorial": leaves review, ends a running game once the
    // player agreed to end it, then starts.
    void StartFromHelp();
    // A step button by its Tag (TTutorTag).
    void Execute(int tag);
    // n >= 0: plays the demonstration of step n - 1 (n = 0 plays nothing);
    // n < 0: tests the task of step -n - 1. Both answer and set StepDone.
    bool RunStep(int n);
    // The window is done: a demonstration waiting stops, none starts.
    void WindowFinished();

    int Step() const { return FStep; }
    bool StepDone() const { return FStepDone; }
    bool TaskMet(int step) const;
    // First and Previous go somewhere; Next and Last do.
    bool CanGoBack() const { return FStep > 0; }
    bool CanGoOn() const { return FStep < LastTutorialStep; }
    // Milliseconds of the waits are multiplied by Percent / 100 (tests speed
    // the demonstrations up).
    void SetWaitPercent(int percent) { FWaitPercent = percent; }

private:
    void Close();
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
    bool GlideTo(unsigned demo, TTutorBox box);
    bool SwapDemo(unsigned demo);
    bool BlinkDemo(unsigned demo, TTutorialBlink boxes);
    bool SignDemo(unsigned demo);
    bool PairBlinkDemo(unsigned demo, int pair);
    bool PairClickDemo(unsigned demo);

    TTableModel& FModel;
    ITutorialView& FView;
    bool FRunning = false;
    int FStep = -1;
    bool FStepDone = false;
    bool FPreparing = false; // tasks done by PrepareStep move nothing on
    bool FWindowDone = false;
    // Bumped when the tutorial starts or closes, by every demonstration and
    // when the window is done: a demonstration waiting meanwhile stops at its
    // next wait.
    unsigned FGeneration = 0;
    int FWaitPercent = 100;
};

} // namespace zx::table

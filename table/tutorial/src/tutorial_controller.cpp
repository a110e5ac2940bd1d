#include "zx/table/tutorial_controller.h"

#include "zx/table/game_cmd.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

namespace zx::table {

TTutorialController::TTutorialController(TTableModel& model, ITutorialView& view, QObject* parent)
    : QObject(parent)
    , FModel(model)
    , FView(view)
{
    FModel.SetTutorial(this);
}

TTutorialController::~TTutorialController()
{
    // A demonstration still waiting finds the tutorial gone and stops.
    ++FGeneration;
    if (FModel.Services().Tutorial == this) FModel.SetTutorial(nullptr);
}

void TTutorialController::StartFromHelp()
{
    if (FModel.ReviewMode()) {
        FModel.SetReviewMode(false);
        FModel.ShowBoard(false);
    }
    // Ends a running game properly, after the player agreed (the high word
    // asks); No leaves the game as it was.
    if (FModel.Send(gcStopGame, std::intptr_t {1} << 16) != 0) Start(true);
}

void TTutorialController::Start(bool show)
{
    ++FGeneration;
    if (!show) {
        FRunning = false;
        FView.ShowPanel(false);
        return;
    }
    FStepDone = true;
    FStep = -1;
    FRunning = true;
    Execute(ttFirst);
    FView.ShowPanel(true);
}

void TTutorialController::WindowFinished()
{
    FWindowDone = true;
    ++FGeneration;
}

void TTutorialController::Execute(int tag)
{
    int k = -1;
    switch (tag) {
    case ttFirst:
        k = 0;
        break;
    case ttPrev:
        k = FStep - 1;
        break;
    case ttNext:
        k = FStep + 1;
        break;
    case ttLast:
        k = LastTutorialStep;
        break;
    case ttReplay:
        RunStep(FStep + 1);
        break;
    case ttClose:
        Close();
        break;
    default:
        break;
    }
    if (k < 0 || k == FStep) return;
    // Back always goes; on only when the step's task is done. A
    // demonstration still playing is cut short by moving on.
    const bool forward = k > FStep;
    if (!RunStep(-(FStep + 1)) && forward && AdvancesOnTask(FStep)) {
        ShowStillToDo(FStep);
        return;
    }
    const QPointer<TTutorialController> self(this);
    const int from = FStep;
    const int to = std::clamp(k, 0, LastTutorialStep);
    if (!PrepareStep(from, to) || !self || FStep != from) return;
    FStep = to;
    FView.ShowStep(FStep);
    RunStep(FStep + 1);
}

void TTutorialController::Close()
{
    Start(false);
    FModel.CloseTutorialTable();
}

bool TTutorialController::TaskMet(int step) const
{
    return TutorialTaskMet(step, {FModel.Board(), FModel.Running()});
}

void TTutorialController::AutoAdvance()
{
    if (!FRunning || FPreparing) return;
    const int step = FStep;
    bool go = false;
    switch (TutorialStepAt(step).MoveOn) {
    case TTutorialMoveOn::AnyMove:
        go = true;
        break;
    case TTutorialMoveOn::TaskMet:
        go = TaskMet(step);
        break;
    case TTutorialMoveOn::OkPressed:
        go = !FModel.ActionEnabled(TAction::Ok);
        break;
    case TTutorialMoveOn::ByNext:
        break;
    }
    if (!go) return;
    const QPointer<TTutorialController> self(this);
    WaitPumpingEvents(100 * FWaitPercent / 100);
    if (!self || !FRunning || FStep != step) return;
    // Moves on only if the step's task test passes.
    Execute(ttNext);
}

void TTutorialController::AnswerAction(int tag)
{
    // Only OK at its step does anything, and it judges nothing.
    if (tag != 1 || TutorialStepAt(FStep).MoveOn != TTutorialMoveOn::OkPressed) return;
    ShowWin();
    AutoAdvance();
}

void TTutorialController::ShowWin()
{
    FModel.SetAnswerActionsEnabled(false);
    FModel.ShowOutcome(true);
    FModel.SetActionEnabled(TAction::Deal, true);
}

void TTutorialController::ShowStillToDo(int step)
{
    const char* task = TutorialStepAt(step).StillToDo;
    if (!task) return;
    const QString note = QCoreApplication::translate("TTutorialFeature", "Still to do: %1");
    FView.ShowNote(note.arg(QCoreApplication::translate(TutorialContext, task)));
}

void TTutorialController::DoTask(int step)
{
    const TTutorialTask& task = TutorialStepAt(step).Task;
    if (std::any_of(task.Hand.begin(), task.Hand.end(), [](int code) { return code != 0; })) {
        // The asked cards in their slots, the others in dealing order.
        std::array<int, SlotCount> codes = task.Hand;
        auto rest = TutorialCodes.begin();
        for (int& code : codes) {
            if (code != 0) continue;
            while (std::find(task.Hand.begin(), task.Hand.end(), *rest) != task.Hand.end()) ++rest;
            code = *rest++;
        }
        const TExpressionBoard& board = FModel.Board();
        std::array<int, SlotCount> values {};
        for (int slot = 0; slot < SlotCount; ++slot)
            for (int j = 0; j < SlotCount; ++j)
                if (board.CardCodes[j] == codes[slot]) values[slot] = board.CardValues[j];
        FModel.ArrangeCards(values);
    }
    for (int k = 0; k < OperatorCount; ++k)
        if (task.Signs[k] != 0) FModel.SetOperator(k, task.Signs[k]);
    // A task that asks for a value gets exactly its pairs: others left on
    // from earlier steps would change it.
    for (int p = 0; p < PairCount; ++p)
        if (task.Pairs[p] || task.Value) FModel.SetParenPair(p, task.Pairs[p]);
}

bool TTutorialController::PrepareStep(int from, int to)
{
    if (to <= from || to <= DealStep) return true;
    const QPointer<TTutorialController> self(this);
    const unsigned generation = FGeneration;
    FPreparing = true;
    if (!TaskMet(DealStep)) {
        if (!FModel.Running()) FModel.Send(gcStartGame, 0);
        // The deal flies its cards; a closed tutorial or window ends the wait.
        for (int guard = 0; guard < 1000 && !(FModel.HandOpen() && !FModel.Dealing()); ++guard) {
            WaitPumpingEvents(10);
            if (!self) return false;
            if (generation != FGeneration || FWindowDone) {
                FPreparing = false;
                return false;
            }
        }
    }
    for (int step = std::max(from, DealStep + 1); step < to; ++step) {
        if (TutorialStepAt(step).MoveOn == TTutorialMoveOn::OkPressed && FModel.ActionEnabled(TAction::Ok))
            ShowWin();
        else if (AdvancesOnTask(step) && !TaskMet(step))
            DoTask(step);
    }
    FPreparing = false;
    return TaskMet(DealStep);
}

bool TTutorialController::RunStep(int n)
{
    const QPointer<TTutorialController> self(this);
    // The pointer goes back on every way out of a step that moved it.
    const QPoint saved = FView.PointerPos();
    const auto restore = qScopeGuard([&] {
        if (self) FView.RestorePointer(saved);
    });
    // Back before the OK step: the win picture goes and the answers work again.
    if (FView.OutcomeShown() && std::abs(n) < OkStep + 1 && !FModel.Dealing() && !FModel.Swapping()) {
        FModel.SetAnswerActionsEnabled(true);
        FModel.HideOutcomePicture();
    }
    if (n < 0) {
        const int step = -n - 1;
        if (AdvancesOnTask(step)) FStepDone = TaskMet(step);
        return FStepDone;
    }
    FStepDone = false;
    Demonstrate(n - 1);
    if (!self) return false;
    FStepDone = true;
    return FStepDone;
}

} // namespace zx::table

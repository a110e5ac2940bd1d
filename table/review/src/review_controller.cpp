/*
 * Drives review for the table model. It handles hands replayed from the score file in review mode,
 * and the hand just decided in play while FDecided holds. It asks the solver and grade table for
 * solution counts and difficulty, and builds a result text and four learn-button flags. It emits
 * StateChanged for the view to redraw. Showing a row or a solution goes through FModel.Send with
 * gcShowPlayed or gcShowSolution. Solver exceptions are caught and passed to Fail, which leaves
 * the board as it was.
 */
#include "zx/table/review_controller.h"

#include "zx/table/game_cmd.h"

#include <QCoreApplication>

#include <algorithm>

#include <exception>
#include <vector>

namespace zx::table {

namespace {

// The board's template of a solver pattern: bits 0..4 the pairs, then two
// bits per operator.
TTemplate PatternTemplate(std::uint16_t pattern)
{
    TExpressionBoard board;
    for (int p = 0; p < PairCount; ++p) board.ParenOn[p] = (pattern >> p) & 1;
    for (int k = 0; k < OperatorCount; ++k) board.Operators[k] = "+-*/"[(pattern >> (5 + 2 * k)) & 3];
    board.FillTemplate();
    return board.Template;
}

} // namespace

TReviewController::TReviewController(TTableModel& model, QObject* parent)
    : QObject(parent)
    , FModel(model)
{
    FModel.SetReview(this);
    connect(&FModel, &TTableModel::HandDecided, this, [this] { HandDecided(); });
    // The next deal, or the end of play, puts play back.
    connect(&FModel, &TTableModel::BoardChanged, this, [this] { PlayStateChanged(); });
    connect(&FModel, &TTableModel::RunningChanged, this, [this] { PlayStateChanged(); });
}

TReviewController::~TReviewController()
{
    // Cleared so the model keeps no pointer to a destroyed controller.
    FModel.SetReview(nullptr);
}

int TReviewController::RowCount() const
{
    return FModel.ReviewMode() ? FModel.Scores().Header().Puzzles : 0;
}

void TReviewController::LeaveReview()
{
    FModel.SetReviewMode(false);
}

void TReviewController::ReviewModeChanged(bool on)
{
    // Any mode change, on or off, forgets the shown record, the solution, the decided hand and the
    // result, and disables all four learn buttons.
    FShownRecord = -1;
    FShownSolution = -1;
    FDecided = false;
    FResultText.clear();
    FLearnEnabled.fill(false);
    if (!on) {
        FModel.HideOutcomePicture();
        FModel.ClearBoard();
    }
    emit ModeChanged(on);
    emit StateChanged();
}

void TReviewController::Toggle(bool on)
{
    if (on) {
        FModel.SetReviewMode(true);
        if (FModel.Scores().Header().Puzzles > 0) ShowRow(0);
    } else {
        FModel.SetReviewMode(false);
    }
    // The board follows the mode as the model now reports it, not the requested value.
    FModel.ShowBoard(FModel.ReviewMode());
}

void TReviewController::ShowRow(int row)
{
    // A negative row, as with no current row, is ignored.
    if (row >= 0) FModel.Send(gcShowPlayed, row);
}

void TReviewController::Retranslate()
{
    if (FModel.ReviewMode() && FShownRecord >= 0) {
        const int record = FShownRecord;
        const int solution = FShownSolution;
        // Reset first so ShowPlayed's same-record check doesn't skip the redraw. The solution
        // index, saved beforehand, is replayed because ShowPlayed sets it back to -1.
        FShownRecord = -1;
        ShowPlayed(record);
        if (solution >= 0) ShowSolution(solution);
    } else if (!FResultText.isEmpty()) {
        // Outside review only the text is rebuilt, from the stored counts, in the new language.
        SetResult(FResultSolutions, FResultGrade);
        emit StateChanged();
    }
}

bool TReviewController::ShowPlayed(int index)
{
    // Choosing the record already shown does nothing and returns false.
    if (!FModel.ReviewMode() || index == FShownRecord) return false;
    if (index < 0 || index >= FModel.Scores().Header().Puzzles) return false;
    const scores::TPuzzleRecord record = FModel.Scores().GetPuzzle(index);
    int solutions = 0;
    int grade = 0;
    try {
        // Asked before the board changes: a failing solver leaves it as it was.
        const std::uint16_t setId
            = FModel.SetIdOfCards({record.Cards[0], record.Cards[1], record.Cards[2], record.Cards[3]});
        solutions = FModel.Services().Solver->SolutionCount(setId);
        grade = GradeOfSet(setId);
    } catch (const std::exception& e) {
        Fail(e.what());
        return false;
    }
    FShownRecord = index;
    FModel.ShowStoredHand(record);
    if (FModel.Scores().GameType() != scores::gtNet)
        FModel.ShowOutcomePicture(record.Won != 0);
    else
        FModel.HideOutcomePicture();
    SetResult(solutions, grade);
    // First and previous start disabled; next and last are enabled only when the hand has a
    // solution.
    SetLearnEnabled(false, solutions > 0);
    FShownSolution = -1;
    emit StateChanged();
    return true;
}

bool TReviewController::ShowSolution(int index)
{
    // Allowed in review or while a decided hand from play can be stepped.
    if (!FModel.ReviewMode() && !FDecided) return false;
    if (index == FShownSolution) return false;
    ISolverService& solver = *FModel.Services().Solver;
    const std::uint16_t setId = FModel.SolutionSetId();
    TSolverSolution solution;
    bool any = false;
    try {
        // With no solution the index is still recorded and StateChanged emitted, but the cards and
        // template stay as they are.
        any = solver.SolutionCount(setId) >= 1;
        if (any) solution = solver.GetSolution(setId, index);
    } catch (const std::exception& e) {
        Fail(e.what());
        return false;
    }
    FShownSolution = index;
    if (any) {
        FModel.ArrangeCards(solution.Values);
        FModel.ApplyTemplate(PatternTemplate(solution.Pattern), true, FShownSolution);
    }
    emit StateChanged();
    return true;
}

void TReviewController::Navigate(int tag)
{
    if (!FModel.ReviewMode() && !FDecided) return;
    int n = 0;
    try {
        n = FModel.Services().Solver->SolutionCount(FModel.SolutionSetId());
    } catch (const std::exception& e) {
        Fail(e.what());
        return;
    }
    int k = 0;
    switch (tag) {
    case ltFirst:
        k = 0;
        break;
    case ltPrev:
        k = FShownSolution - 1;
        break;
    case ltNext:
        k = FShownSolution + 1;
        break;
    default:
        k = n - 1;
        break;
    }
    // ltLast, and any unknown tag, pick the last solution. Example: with n = 3 and solution 2
    // shown, ltNext gives 3, clamped to 2, so first and previous are on and next and last off.
    // With n = 0, k is not clamped, and both flags come out false.
    if (n >= 1) k = std::clamp(k, 0, n - 1);
    SetLearnEnabled(k > 0, k < n - 1);
    FModel.Send(gcShowSolution, k);
    emit StateChanged();
}

void TReviewController::SetLearnEnabled(bool first, bool next)
{
    // Buttons 0 and 1 share the first flag, buttons 2 and 3 the second.
    FLearnEnabled = {first, first, next, next};
}

void TReviewController::SetResult(int solutions, int grade)
{
    // Kept so Retranslate can rebuild the text without asking the solver again.
    FResultSolutions = solutions;
    FResultGrade = grade;
    FResultText = solutions == 0
        ? QCoreApplication::translate("zx::table::TFormMain", "No solution for these 4 cards!")
        : QCoreApplication::translate("zx::table::TFormMain", "%n solution(s) for these 4 cards!", nullptr, solutions);
    // Grade 0 adds no difficulty text; grade 2 with 3 solutions appends "Difficulty: 2 of 5".
    if (grade > 0) FResultText += QStringLiteral("  ") + GradeText(solutions, grade);
}

QString TReviewController::GradeText(int solutions, int grade)
{
    return solutions == 0 ? QCoreApplication::translate("zx::table::TFormMain", "No solution — %1 of 5").arg(grade)
                          : QCoreApplication::translate("zx::table::TFormMain", "Difficulty: %1 of 5").arg(grade);
}

QString TReviewController::GradeText(const std::array<int, 4>& cards)
{
    try {
        const std::uint16_t setId = FModel.SetIdOfCards(cards);
        return GradeText(FModel.Services().Solver->SolutionCount(setId), GradeOfSet(setId));
    } catch (const std::exception&) {
        // A failure here gives an empty tooltip without the error dialog Fail would show.
        return {};
    }
}

void TReviewController::HandDecided()
{
    // Skipped in the tutorial and in review, where ShowPlayed sets the result.
    if (FModel.TutorialRunning() || FModel.ReviewMode()) return;
    int solutions = 0;
    int grade = 0;
    try {
        solutions = FModel.Services().Solver->SolutionCount(FModel.SolutionSetId());
        grade = GradeOfSet(FModel.SolutionSetId());
    } catch (const std::exception& e) {
        Fail(e.what());
        return;
    }
    FDecided = true;
    FShownSolution = -1;
    SetResult(solutions, grade);
    SetLearnEnabled(false, solutions > 0);
    emit StateChanged();
}

void TReviewController::PlayStateChanged()
{
    if (!FDecided) return;
    // The decided hand stays steppable while play runs with no hand open and no deal under way;
    // any other play state clears it.
    if (FModel.Running() && !FModel.HandOpen() && !FModel.Dealing()) return;
    FDecided = false;
    FShownSolution = -1;
    FResultText.clear();
    FLearnEnabled.fill(false);
    emit StateChanged();
}

int TReviewController::GradeOfSet(std::uint16_t setId)
{
    return FModel.Grades().GradeOf(setId);
}

int TReviewController::GradeOf(const std::array<int, 4>& cards)
{
    try {
        return GradeOfSet(FModel.SetIdOfCards(cards));
    } catch (const std::exception&) {
        // Unknown cards grade 0, which fills none of the row's dots.
        return 0;
    }
}

void TReviewController::Fail(const char* what)
{
    const QString text
        = QCoreApplication::translate("zx::table::TFormMain", "The solutions of this hand cannot be shown.\n%1")
              .arg(QString::fromUtf8(what));
    emit SolverFailed(text);
    // The signal is always emitted; the dialog only when the services provide one.
    if (IGameDialogs* dialogs = FModel.Services().Dialogs) dialogs->ShowError(text);
}

} // namespace zx::table

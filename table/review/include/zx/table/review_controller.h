// Review of played hands and of a decided hand's solutions, without widgets.
// It answers the review commands of the table's dispatcher, keeps the
// hand and solution on the board, the navigation rules and the texts the
// window shows; the list, the navigation bar and the label only show it.
//
// Besides review mode (a stopped game's record), the same navigation steps
// through the solutions of the hand just decided in play, until the next
// deal puts play back. That changes neither the score nor the record.
#pragma once

#include "zx/table/table_model.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>

namespace zx::table {

// Navigation tags of the Learn actions.
enum TLearnTag : int { ltFirst = 0, ltPrev = 1, ltNext = 2, ltLast = 3 };

class TReviewController : public QObject, public IReviewHandler {
    Q_OBJECT

public:
    // Registers itself as the model's review handler; the model outlives it.
    explicit TReviewController(TTableModel& model, QObject* parent = nullptr);
    ~TReviewController() override;

    // ---- IReviewHandler -----------------------------------------------------
    bool ShowPlayed(int index) override;
    void LeaveReview() override;
    bool ShowSolution(int index) override;
    void ReviewModeChanged(bool on) override;

    // The Review action with its new check mark: enters review mode and shows
    // hand 0, or leaves it.
    void Toggle(bool on);
    // A navigation action (TLearnTag).
    void Navigate(int tag);
    // A click on a row of the played-hands list.
    void ShowRow(int row);
    // The interface language changed: the hand (and solution) in review is
    // shown again, the result text of a decided hand is composed again.
    void Retranslate();

    bool ReviewMode() const { return FModel.ReviewMode(); }
    scores::TGameScoreMng& Scores() const { return FModel.Scores(); }
    // Solutions of the hand decided in play can be stepped through.
    bool SteppingDecidedHand() const { return FDecided; }
    int ShownRecord() const { return FShownRecord; }
    int ShownSolution() const { return FShownSolution; }
    bool LearnEnabled(int tag) const { return FLearnEnabled[tag]; }
    // LabelResult's text; empty when nothing is shown.
    const QString& ResultText() const { return FResultText; }
    // Rows of the played-hands list: the record's hands in review mode.
    int RowCount() const;
    // 1..5 from the solver's solutions of the hand with these card codes or
    // values (for a hand without a solution: how hard that is to see); 0
    // when the solver failed.
    int GradeOf(const std::array<int, 4>& cards);
    int GradeOfSet(std::uint16_t setId);
    // "Difficulty: 3 of 5", or for a hand without a solution "No solution —
    // 3 of 5"; shown only once the hand is decided.
    QString GradeText(const std::array<int, 4>& cards);
    static QString GradeText(int solutions, int grade);

signals:
    // The shown hand or solution, the result text or the enabled navigation.
    void StateChanged();
    // Review mode switched; the list's rows follow.
    void ModeChanged(bool on);
    // A solver failure; the board kept what it showed.
    void SolverFailed(const QString& message);

private:
    void SetLearnEnabled(bool first, bool next);
    void SetResult(int solutions, int grade);
    void HandDecided();
    void PlayStateChanged();
    void Fail(const char* what);

    TTableModel& FModel;
    int FShownRecord = -1;
    int FShownSolution = -1;
    bool FDecided = false;
    std::array<bool, 4> FLearnEnabled {};
    QString FResultText;
    int FResultSolutions = 0;
    int FResultGrade = 0;
};

} // namespace zx::table

/*
 * Turns the table model's state and the scores, solver and evaluator services into texts for the
 * readout and for a screen reader. ShowReadout fills the readout, renames it only when the name
 * differs, and then checks a challenge's clock. AnnounceTimeLeft keeps the last value it told, so
 * a repeat of the same second stays silent. AnnounceOutcome picks one sentence from the answer
 * kind and whether it won.
 */
#include "table_speech.h"

#include "table_widgets.h"

#include "zx/table/table_model.h"

#include <zx/scores/score_mng.h>

#include <QCoreApplication>

namespace zx::table {

namespace {

// n picks the plural form of a %n text; the default -1 is for texts without one.
QString Tr(const char* text, int n = -1)
{
    return QCoreApplication::translate("TAnnouncer", text, nullptr, n);
}

// The moments a challenge's time left is told: each minute of the last
// five, each ten seconds of the last thirty.
bool TimeLeftTold(std::int64_t seconds)
{
    // Traced: 45 gives false, 30, 20 and 10 give true, 25 false, 240 true, 330 false; zero and
    // below are left to the time-is-up branch.
    if (seconds <= 0) return false;
    if (seconds <= 30) return seconds % 10 == 0;
    return seconds <= 300 && seconds % 60 == 0;
}

} // namespace

TTableSpeech::TTableSpeech(
    TTableModel& model, const TTableServices& services, TReadoutWidget* readout, TAnnouncer* announcer)
    : FModel(model)
    , FServices(services)
    , FReadout(readout)
    , FAnnouncer(announcer)
{
}

void TTableSpeech::ShowReadout()
{
    if (!FReadout) return;
    FReadout->SetTexts(FModel.TimeText(), FModel.WinLoseText(), QStringLiteral(" %1").arg(FModel.Score()));
    // The texts are painted; a screen reader reads them, with their captions,
    // from the name (its change is reported).
    const auto& header = FServices.Scores->Header();
    const QString name = Tr(QT_TRANSLATE_NOOP("TAnnouncer", "Time %1, won %2, lost %3, score %4"))
                             .arg(FModel.TimeText().trimmed())
                             .arg(header.Wins)
                             .arg(header.Puzzles - header.Wins)
                             .arg(FModel.Score());
    // Set only when it differs, so a call that changes nothing reports no name change.
    if (FReadout->accessibleName() != name) FReadout->setAccessibleName(name);
    AnnounceTimeLeft();
}

void TTableSpeech::AnnounceTimeLeft()
{
    if (!FAnnouncer || !scores::IsChallenge(FServices.Scores->GameType())) return;
    const std::int64_t left = FModel.GameTime();
    if (!FModel.Running() || FModel.TutorialRunning()) {
        // Cleared outside a running game, so the next game tells its first moment even at the same
        // value as before.
        FAnnouncedTime = -1;
        return;
    }
    // Several calls within the same second say it once.
    if (left == FAnnouncedTime) return;
    if (left <= 0) {
        FAnnouncedTime = left;
        FAnnouncer->Announce(Tr(QT_TRANSLATE_NOOP("TAnnouncer", "Time is up.")));
    } else if (TimeLeftTold(left)) {
        FAnnouncedTime = left;
        // 120 reads "2 minutes left.", 60 "1 minute left.", 20 "20 seconds left.".
        FAnnouncer->Announce(left >= 60
                ? Tr(QT_TRANSLATE_N_NOOP("TAnnouncer", "%n minute(s) left."), static_cast<int>(left / 60))
                : Tr(QT_TRANSLATE_N_NOOP("TAnnouncer", "%n second(s) left."), static_cast<int>(left)));
    }
}

void TTableSpeech::AnnounceOutcome(int answer, bool won)
{
    if (!FAnnouncer) return;
    const int solutions = FServices.Solver->SolutionCount(FModel.SolutionSetId());
    QString text;
    // 1 tells the won expression with its value or, when lost, the solution count; 2 tells whether
    // claiming no solution was right; any other value is told as given up.
    switch (answer) {
    case 1:
        if (won) {
            TExpressionBoard board = FModel.Board();
            const TBoardTexts texts = board.BuildExpression(*FServices.Evaluator, FModel.SignTexts());
            text = Tr(QT_TRANSLATE_NOOP("TAnnouncer", "Won: %1"))
                       .arg(texts.Display + QStringLiteral(" = ") + QString::fromStdString(texts.Value));
        } else {
            text = Tr(QT_TRANSLATE_N_NOOP("TAnnouncer", "Lost: %n solution(s)."), solutions);
        }
        break;
    case 2:
        text = won ? Tr(QT_TRANSLATE_NOOP("TAnnouncer", "No solution: right."))
                   : Tr(QT_TRANSLATE_N_NOOP("TAnnouncer", "No solution: wrong, %n solution(s)."), solutions);
        break;
    default:
        text = Tr(QT_TRANSLATE_N_NOOP("TAnnouncer", "Given up: %n solution(s)."), solutions);
        break;
    }
    FAnnouncer->Announce(text);
}

} // namespace zx::table

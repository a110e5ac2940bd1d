/*
 * Presents the played hands as a flat list model over the review controller. The row count is
 * cached and refreshed on each review mode change. Each row's text, won/lost mark, grade and
 * tooltip are read from the score record on demand.
 */
#include "zx/table/played_hands_model.h"

#include <QCoreApplication>

namespace zx::table {

TPlayedHandsModel::TPlayedHandsModel(TReviewController& review, QObject* parent)
    : QAbstractListModel(parent)
    , FReview(review)
{
    // ModeChanged fires on entering and leaving review; RowCount is zero outside review, so
    // leaving empties the list.
    connect(&FReview, &TReviewController::ModeChanged, this, [this] { Reset(); });
    Reset();
}

void TPlayedHandsModel::Reset()
{
    beginResetModel();
    // Cached so that rowCount only changes inside a reset, as views expect.
    FRows = FReview.RowCount();
    endResetModel();
}

int TPlayedHandsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no index has children.
    return parent.isValid() ? 0 : FRows;
}

QVariant TPlayedHandsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= FRows) return {};
    const scores::TGameScoreMng& scores = FReview.Scores();
    // The header's hand count bounds every row; a record that shrank answers
    // nothing rather than reading past its hands.
    if (index.row() >= scores.Header().Puzzles) return {};
    switch (role) {
    case Qt::DisplayRole: {
        // The ranks evenly spaced ("7, 4, 10, 10"), whatever their width.
        QStringList ranks = QString::fromStdString(scores.PuzzleCardsText(index.row())).split(QLatin1Char(','));
        // Splitting on commas and trimming gives one spacing whatever the stored text had, e.g.
        // "7,4 ,10" becomes "7, 4, 10".
        for (QString& rank : ranks) rank = rank.trimmed();
        return ranks.join(QStringLiteral(", "));
    }
    case MarkRole: {
        const scores::TPuzzleRecord record = scores.GetPuzzle(index.row());
        if (scores.GameType() == scores::gtNet)
            return (record.Won != 0 || record.OpponentWon != 0) ? WonMark : NoMark;
        return record.Won != 0 ? WonMark : LostMark;
    }
    case GradeRole:
    case Qt::ToolTipRole: {
        const scores::TPuzzleRecord record = scores.GetPuzzle(index.row());
        const int grade
            = FReview.GradeOf({record.Cards[0], record.Cards[1], record.Cards[2], record.Cards[3]});
        // Unknown cards give grade 0 and an empty tooltip, since the controller catches solver
        // failures.
        if (role == GradeRole) return grade;
        return FReview.GradeText({record.Cards[0], record.Cards[1], record.Cards[2], record.Cards[3]});
    }
    default:
        return {};
    }
}

} // namespace zx::table

// The rows of the played-hands list: hand i of the game record, read from
// the score manager when the view asks (the list stores nothing).
#pragma once

#include "zx/table/review_controller.h"

#include <QAbstractListModel>

namespace zx::table {

class TPlayedHandsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum TRole {
        // 1 won mark, 0 lost mark, -1 none (a net hand nobody won).
        MarkRole = Qt::UserRole + 1,
        // The hand's difficulty 1..5; 0 unknown.
        GradeRole,
    };
    enum TMark { NoMark = -1, LostMark = 0, WonMark = 1 };

    explicit TPlayedHandsModel(TReviewController& review, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: the four ranks ("A,10,J,3"); ToolTip: the same with the grade.
    QVariant data(const QModelIndex& index, int role) const override;

    // The row count follows the controller (review mode on: the record's
    // hands; off: none).
    void Reset();

private:
    TReviewController& FReview;
    int FRows = 0;
};

} // namespace zx::table

// The deals' two dialogs: the number (and packs) of a numbered deal, and the
// daily deal's summary.
#pragma once

#include "zx/table/deals_controller.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;

namespace zx::table {

// FormNumberedDeal: SE_DealNumber (1..2147483647), SE_DealPacks (1..5).
class TNumberedDealDialog : public QDialog {
    Q_OBJECT

public:
    TNumberedDealDialog(std::int32_t number, int packs, QWidget* parent = nullptr);
    std::int32_t Number() const;
    int Packs() const;

private:
    QSpinBox* FNumber = nullptr;
    QSpinBox* FPacks = nullptr;
};

// FormDailySummary: the results, LE_ShareLine and Btn_CopyLine, which puts
// the line on the clipboard.
class TDailySummaryDialog : public QDialog {
    Q_OBJECT

public:
    explicit TDailySummaryDialog(const TDailySummary& summary, QWidget* parent = nullptr);
    // The lines shown above the share line, in order.
    QStringList Lines() const;

private:
    QList<QLabel*> FLines;
    QLineEdit* FShare = nullptr;
};

} // namespace zx::table

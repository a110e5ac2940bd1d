// The statistics dialog: hands and win rate a day, median seconds per grade
// against the players' medians, the streaks, the hands that took longest;
// filtered by player and period; CSV export and a player's reset. It reads
// the database through a connection of its own; files and questions go
// through the host.
#pragma once

#include "zx/table/statistics_view.h"

#include <zx/stats/hand_row.h>
#include <zx/stats/stats_db.h>

#include <QDialog>

#include <optional>

class QBarCategoryAxis;
class QBarSet;
class QChartView;
class QLineSeries;
class QValueAxis;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zx::table {

class TFormStatistics : public QDialog {
    Q_OBJECT

public:
    TFormStatistics(const TStatisticsHost& host, QWidget* parent = nullptr);
    ~TFormStatistics() override;

    // What the player sees, for tests.
    const stats::TStatsSummary& Summary() const { return FSummary; }
    stats::TStatsFilter Filter() const;
    QComboBox* PlayerBox() const { return FPlayer; }
    QComboBox* PeriodBox() const { return FPeriod; }
    QChartView* DaysChart() const { return FDays; }
    QChartView* GradesChart() const { return FGrades; }
    QTableWidget* SlowestTable() const { return FSlowest; }
    QLabel* TotalsLabel() const { return FTotals; }
    bool DatabaseOpen() const { return FDb.IsOpen(); }

    // The buttons' work: false when cancelled or failed.
    bool ExportCsv();
    bool ResetPlayer();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildCharts();
    void ApplyTexts();
    // The players' list, Wanted chosen (everybody when absent or unknown).
    void FillPlayers(const std::optional<QString>& wanted);
    QString PlayerText(const QVariant& player) const;
    void Refresh();
    void FillTotals();
    void FillDays();
    void FillGrades();
    void FillSlowest();

    TStatisticsHost FHost;
    stats::TStatsDb FDb;
    QString FOpenError;
    stats::TStatsSummary FSummary;
    QLabel* FPlayerLabel = nullptr;
    QComboBox* FPlayer = nullptr;
    QLabel* FPeriodLabel = nullptr;
    QComboBox* FPeriod = nullptr;
    QLabel* FTotals = nullptr;
    QChartView* FDays = nullptr;
    QChartView* FGrades = nullptr;
    QBarSet* FDayHands = nullptr;
    QLineSeries* FDayRate = nullptr;
    QBarCategoryAxis* FDayAxis = nullptr;
    QValueAxis* FDayCountAxis = nullptr;
    QValueAxis* FDayRateAxis = nullptr;
    QBarSet* FGradeMine = nullptr;
    QBarSet* FGradePlayers = nullptr;
    QBarCategoryAxis* FGradeAxis = nullptr;
    QValueAxis* FGradeSecondsAxis = nullptr;
    QLabel* FSlowestTitle = nullptr;
    QTableWidget* FSlowest = nullptr;
    QPushButton* FExport = nullptr;
    QPushButton* FReset = nullptr;
    QDialogButtonBox* FButtons = nullptr;
};

} // namespace zx::table

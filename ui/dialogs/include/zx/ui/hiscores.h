// The hi-score dialog: one tab per game type, the grid of the 20 places, the
// win/lose pie of the selected place, and Reset.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>

class QPainter;

namespace zx::scores {
class TGameScoreMng;
struct TGameHeader;
} // namespace zx::scores

namespace Ui {
class TFormScores;
}

namespace zx::ui {

inline constexpr int HiScoreColumns = 7;
inline constexpr int HiScoreTabs = 5; // every type but the net type

// The seven cell texts of place (1..20) for the table of gameType; an empty
// slot shows only its place.
QStringList HiScoreRowTexts(const zx::scores::TGameHeader& entry, int place, std::uint8_t gameType,
    const QLocale& locale = QLocale());
// "hh:nn:ss" of Seconds taken as a time of day (hours wrap at 24).
QString TimeOfDayText(std::int64_t seconds);
// The date part of an OLE Automation date in the locale's short format;
// empty for a value that is no date.
QString OleDateText(double oleDate, const QLocale& locale = QLocale());
// The pie's value (a win rate in percent) for an entry: its WinRate when it is
// in use, else 100.
double PieValue(const zx::scores::TGameHeader& entry);
// Background of a body cell by the parity of its grid row (the header is
// row 0, place p is row p) and column.
QColor ScoreCellColor(int gridRow, int column);

// The legend's two lines for a pie value: "Win: 25.00%", "Lose: 75.00%".
QStringList PieLegend(double value, const QLocale& locale = QLocale());
// Draws the chart (the W x W square) and its legend below it, W = Width.
void PaintWinLosePie(QPainter& painter, int width, double value, const QColor& outline);

// The paint box showing the pie of one value.
class TPieBox : public QWidget {
    Q_OBJECT
public:
    explicit TPieBox(QWidget* parent = nullptr);
    double Value() const { return FValue; }
    void SetValue(double value);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double FValue = 100;
};

class TFormScores : public QDialog {
    Q_OBJECT
public:
    // Shows the table of gameType (type 5 shows the Overall tab filled from
    // the always empty net table) with place Rank marked (1 when Rank <= 0).
    TFormScores(
        zx::scores::TGameScoreMng& scores, std::uint8_t gameType, int rank, QWidget* parent = nullptr);
    ~TFormScores() override;

    // The type whose table the grid shows.
    std::uint8_t GridType() const { return FGridType; }
    // Empties the table of the tab shown, in the file at once.
    void Reset();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillGrid(std::uint8_t gameType);
    void UpdatePie();
    void MoveGridToPage(int tabIndex);
    void OnTabChanged(int index);
    void ApplyTexts();

    std::unique_ptr<Ui::TFormScores> FUi;
    zx::scores::TGameScoreMng& FScores;
    std::uint8_t FGridType = 0;
    int FMarkedPlace = 1;
    bool FSoundPlayed = false;
};

// Opens the dialog modally (through the dialog seam) and plays the hi-score
// sound when it shows.
void ShowHiScores(
    zx::scores::TGameScoreMng& scores, std::uint8_t gameType, int rank, QWidget* parent = nullptr);

} // namespace zx::ui

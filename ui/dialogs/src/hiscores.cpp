/*
 * Shows the hi-score tables in a tabbed dialog: a grid with one row per slot and a pie of wins
 * against losses for the marked row. TFormScores builds the grid once; on each tab change it moves
 * the grid and button panel onto the shown page and refills the grid from the score manager
 * through HiScoreRowTexts. Selecting a row sets FMarkedPlace, and UpdatePie reads that slot of the
 * FGridType table and repaints TPieBox, so FillGrid sets FGridType before it selects a row. Reset
 * empties the current tab's table after the player confirms, then refills the grid.
 */
#include "zx/ui/hiscores.h"

#include "ui_TFormScores.h"

#include "zx/scores/score_mng.h"
#include "zx/settings/sound.h"
#include "zx/ui/dialogseam.h"
#include "zx/ui/strings.h"

#include <QDate>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>
#include <numbers>

namespace zx::ui {

using zx::scores::TGameHeader;

namespace {

// Wins green, losses red, as every player reads them.
const QColor WinGreen(0, 255, 0);
const QColor LoseRed(255, 51, 51);

// Samples that fix the column widths, in grid order.
const char* const WidthSamples[HiScoreColumns]
    = {"No.", "01234567890123", "000:00:009999", "999999", "999999", "9999-99-999900", "99999999999"};
// One header string id per column, in the same order as WidthSamples; ApplyTexts loads them again
// on each language change.
constexpr int HeaderIds[HiScoreColumns]
    = {sid::ColNo, sid::ColPlayer, sid::ColTime, sid::Win, sid::Lose, sid::Date, sid::Score};

// Body cells: parity colours (the selected row keeps the grid's own), the
// text 2 pixels right of and below the cell's corner.
class TScoreCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The colour is chosen for index.row() + 1, so the first body row counts as grid row 1 (odd),
    // as if the header were row 0: row 0, column 0 gets the mixed-parity yellow.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QPalette& pal = option.palette;
        painter->save();
        painter->fillRect(option.rect,
            selected ? pal.highlight().color() : ScoreCellColor(index.row() + 1, index.column()));
        painter->setPen(selected ? pal.highlightedText().color() : pal.text().color());
        painter->setFont(option.font);
        // The rectangle is moved 2 pixels right and down, and the text stays on one line, so a
        // long name is cut off rather than wrapped.
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

// NaN is mapped to 0 first because std::clamp returns NaN unchanged (every comparison with it is
// false); other values end up in 0..100.
double Clamp(double value)
{
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0, 100.0);
}

} // namespace

QString TimeOfDayText(std::int64_t seconds)
{
    // Wraps into one day, also for negative values: -1 gives 86399, shown as "23:59:59". Hours
    // stay below 24, so each field has exactly two digits.
    const std::int64_t s = ((seconds % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString OleDateText(double oleDate, const QLocale& locale)
{
    // Dates before year 100 or after 9999 are no dates of this program.
    if (!std::isfinite(oleDate) || oleDate < -657434.0 || oleDate > 2958466.0) return {};
    // An OLE automation date counts days from 30 December 1899, and its fraction is the time of
    // day; floor drops the time, so 1.5 gives 31 December 1899. The range check above keeps
    // addDays within years 100 to 9999.
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(oleDate)));
    return locale.toString(date, QLocale::ShortFormat);
}

// Always returns seven cells, one per column, and the place number is always filled in.
QStringList HiScoreRowTexts(const TGameHeader& entry, int place, std::uint8_t gameType, const QLocale& locale)
{
    // An empty slot is an empty row: its zero fields are no game.
    if (entry.InUse == 0) return {QString::number(place), {}, {}, {}, {}, {}, {}};
    // The Overall table shows the entry's own clock; every other type shows the fixed length from
    // ChallengeSeconds. An exception from .at or from GetHiScore ends FillGrid with an error
    // message, and the grid is left unchanged.
    const std::int64_t seconds
        = gameType == zx::scores::gtOverall ? entry.Clock : zx::scores::ChallengeSeconds.at(gameType % 6);
    return {QString::number(place), QString::fromStdString(zx::scores::FieldText(entry.PlayerName)),
        TimeOfDayText(seconds), QString::number(entry.Wins),
        QString::number(static_cast<std::int64_t>(entry.Puzzles) - entry.Wins),
        OleDateText(entry.StartTime, locale), QString::number(entry.Score)};
}

// An empty slot returns 100, so the pie is drawn all green.
double PieValue(const TGameHeader& entry)
{
    return entry.InUse ? entry.WinRate : 100.0;
}

// Even row and even column give pale green, odd row and odd column give pale cyan, mixed parity
// gives pale yellow: neighbouring cells always differ.
QColor ScoreCellColor(int gridRow, int column)
{
    const bool evenRow = gridRow % 2 == 0;
    const bool evenCol = column % 2 == 0;
    if (evenRow && evenCol) return QColor(238, 255, 238);
    if (!evenRow && !evenCol) return QColor(238, 255, 255);
    return QColor(255, 255, 238);
}

QStringList PieLegend(double value, const QLocale& locale)
{
    // Both percentages come from the clamped value, so they always add up to 100: a value of 75
    // gives Win 75 and Lose 25.
    const double win = Clamp(value) / 100.0;
    return {Format(QStringLiteral("%s: %f%%"), {LoadStr(sid::Win), win * 100}, locale),
        Format(QStringLiteral("%s: %f%%"), {LoadStr(sid::Lose), (1.0 - win) * 100}, locale)};
}

void PaintWinLosePie(QPainter& painter, int width, double value, const QColor& outline)
{
    const double win = Clamp(value) / 100.0;
    const double lose = 1.0 - win;
    // Losses are drawn counter-clockwise from 0 degrees (the right-hand side), as Qt's drawPie
    // does, and wins fill the rest. Example for width 130 and value 75: r = round(sqrt(16900 +
    // 4225)) = 145, a = pi/2, P = (65, -80), so split = 90 degrees.
    const double a = lose * 2 * std::numbers::pi;
    const int w = width;
    const int cx = w / 2;
    const int cy = w / 2;
    // The sectors meet on the ray through P, a point far outside the circle
    // computed in whole pixels, as the chart has always been drawn.
    const double r = std::nearbyint(std::sqrt(double(w) * w + double(cy) * cy));
    const double px = cx + std::nearbyint(r * std::cos(a));
    const double py = cy - std::nearbyint(r * std::sin(a));
    double split = std::atan2(cy - py, px - cx) * 180.0 / std::numbers::pi;
    // atan2 returns -180..180; negative angles are moved into 0..360 so both spans stay positive.
    if (split < 0) split += 360.0;
    // The box is inset by half a pixel so the one-pixel antialiased outline falls inside the
    // widget's width.
    const QRectF box(0.5, 0.5, w - 1, w - 1);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    auto sector = [&](const QColor& colour, double start, double span) {
        // Equal start and end rays make the whole ellipse.
        if (span <= 0 || span >= 360) span = 360;
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPie(box, qRound(start * 16), qRound(span * 16));
    };
    // With no losses, a = 0 gives split 0, and the green sector's span of 360 draws the full
    // circle. With no wins, only the red sector is drawn.
    if (lose > 0) sector(LoseRed, 0, split);
    if (win > 0) sector(WinGreen, split, 360 - split);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Legend swatches are 12-pixel squares placed 10 and 28 pixels below the pie. The text lines
    // sit 18 pixels apart, and y centres the first line on the first swatch's middle (w + 16).
    painter.fillRect(6, w + 10, 12, 12, WinGreen);
    painter.fillRect(6, w + 28, 12, 12, LoseRed);
    painter.setPen(QPalette().color(QPalette::WindowText));
    const int h = painter.fontMetrics().height();
    const int y = w + 16 - h / 2;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    const QStringList legend = PieLegend(value);
    painter.drawText(QRect(24, y, 10000, h), flags, legend[0]);
    painter.drawText(QRect(24, y + 18, 10000, h), flags, legend[1]);
    painter.restore();
}

TPieBox::TPieBox(QWidget* parent)
    : QWidget(parent)
{
    // The pie's diameter is the widget width, since paintEvent passes width(). The extra 50 pixels
    // of height hold the two legend lines.
    setFixedWidth(130);
    setMinimumHeight(130 + 50);
}

void TPieBox::SetValue(double value)
{
    FValue = value;
    update();
}

QSize TPieBox::sizeHint() const
{
    return {130, 180};
}

void TPieBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintWinLosePie(painter, width(), FValue, palette().color(QPalette::Shadow));
}

// Column widths come from sample strings measured in the grid's font plus 4 pixels. The minimum
// size fits every column and twenty rows plus the header and frame, and scroll bars are turned
// off.
TFormScores::TFormScores(zx::scores::TGameScoreMng& scores, std::uint8_t gameType, int rank, QWidget* parent)
    : QDialog(parent)
    , FUi(std::make_unique<Ui::TFormScores>())
    , FScores(scores)
{
    FUi->setupUi(this);
    // All five tabs in view: the dialog grows to fit them.
    FUi->PageControl1->setUsesScrollButtons(false);
    auto* grid = FUi->StringGrid1;
    grid->verticalHeader()->hide();
    grid->setItemDelegate(new TScoreCellDelegate(grid));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Spare width (the tabs may make the page wider) goes to the last column.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QFontMetrics fm(grid->font());
    int total = 0;
    for (int c = 0; c < HiScoreColumns; ++c) {
        const int w = fm.horizontalAdvance(QString::fromLatin1(WidthSamples[c])) + 4;
        grid->setColumnWidth(c, w);
        total += w;
    }
    grid->verticalHeader()->setDefaultSectionSize(fm.height() + 6);
    grid->setMinimumWidth(total + grid->frameWidth() * 2 + 2);
    grid->setMinimumHeight(
        grid->horizontalHeader()->sizeHint().height() + 20 * (fm.height() + 6) + grid->frameWidth() * 2 + 2);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The items are created once here. Column 0 holds the place number, which FillGrid never
    // rewrites because it starts at column 1.
    for (int p = 1; p <= zx::scores::HiScoreSlots; ++p)
        for (int c = 0; c < HiScoreColumns; ++c)
            grid->setItem(p - 1, c, new QTableWidgetItem(c == 0 ? QString::number(p) : QString()));
    ApplyTexts();

    connect(FUi->BtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(FUi->BtnReset, &QPushButton::clicked, this, &TFormScores::Reset);
    // Only the row argument is taken. A row of -1 (no current cell) keeps the previous mark,
    // though the pie is still repainted.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) FMarkedPlace = row + 1;
        UpdatePie();
    });

    // Clamped so that FMarkedPlace - 1 is always a valid row and a valid slot index.
    FMarkedPlace = std::clamp(rank, 1, zx::scores::HiScoreSlots);
    // The net type has no tab: it opens on the Overall tab but fills the grid
    // from its own table, so the tab is set without the change handler.
    const int tab = gameType < HiScoreTabs ? gameType : 0;
    {
        const QSignalBlocker block(FUi->PageControl1);
        FUi->PageControl1->setCurrentIndex(tab);
    }
    MoveGridToPage(tab);
    // Connected only after the opening tab is set, so the first FillGrid uses gameType itself
    // rather than the tab index.
    connect(FUi->PageControl1, &QTabWidget::currentChanged, this, &TFormScores::OnTabChanged);
    FillGrid(gameType);
}

TFormScores::~TFormScores() = default;

void TFormScores::ApplyTexts()
{
    for (int i = 0; i < HiScoreTabs; ++i) FUi->PageControl1->setTabText(i, GameTypeName(i));
    QStringList headers;
    for (int id : HeaderIds) headers << LoadStr(id);
    FUi->StringGrid1->setHorizontalHeaderLabels(headers);
    FUi->BtnReset->setText(LoadStr(sid::Reset));
    FUi->BtnClose->setText(PlatformButtonText(QDialogButtonBox::Close));
}

void TFormScores::FillGrid(std::uint8_t gameType)
{
    // All rows are read before any cell changes, so a failure leaves both the grid and FGridType
    // as they were.
    QStringList rows[zx::scores::HiScoreSlots];
    try {
        for (int p = 1; p <= zx::scores::HiScoreSlots; ++p)
            rows[p - 1] = HiScoreRowTexts(FScores.GetHiScore(gameType, p - 1), p, gameType);
    } catch (const std::exception& e) {
        ShowError(this, QString::fromStdString(e.what()));
        return;
    }
    FGridType = gameType;
    auto* grid = FUi->StringGrid1;
    for (int p = 1; p <= zx::scores::HiScoreSlots; ++p)
        for (int c = 1; c < HiScoreColumns; ++c) grid->item(p - 1, c)->setText(rows[p - 1][c]);
    {
        // Selecting the row with signals blocked keeps the cell handler quiet; UpdatePie then runs
        // exactly once below.
        const QSignalBlocker block(grid);
        grid->setCurrentCell(FMarkedPlace - 1, 0);
    }
    UpdatePie();
}

void TFormScores::UpdatePie()
{
    double value = 100;
    try {
        // If reading fails, the value stays at 100 and the pie shows all wins, with no message.
        value = PieValue(FScores.GetHiScore(FGridType, FMarkedPlace - 1));
    } catch (const std::exception&) {
    }
    FUi->PaintBox1->SetValue(value);
}

void TFormScores::MoveGridToPage(int tabIndex)
{
    // One grid and one button panel serve every tab: they live on the page shown.
    QWidget* page = FUi->PageControl1->widget(tabIndex);
    // addWidget reparents the widget; when the grid is already on this page, the early return
    // keeps it from being added twice.
    if (FUi->StringGrid1->parentWidget() == page) return;
    page->layout()->addWidget(FUi->StringGrid1);
    page->layout()->addWidget(FUi->Panel1);
}

void TFormScores::OnTabChanged(int index)
{
    MoveGridToPage(index);
    // The tab index serves as the game type: ApplyTexts names tab i with GameTypeName(i).
    FillGrid(static_cast<std::uint8_t>(index));
}

void TFormScores::Reset()
{
    // The table cleared is the one of the current tab.
    const auto type = static_cast<std::uint8_t>(FUi->PageControl1->currentIndex());
    // Emptying a table cannot be undone: the player confirms it.
    const QString question = tr("Do you want to empty the hi-score table \"%1\"?\n"
                                "Its entries cannot be restored.")
                                 .arg(GameTypeName(type));
    // No is the default button, so pressing Enter keeps the table.
    if (Ask(this, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) return;
    try {
        FScores.HiScores().ClearGameType(type);
    } catch (const std::exception& e) {
        ShowError(this, QString::fromStdString(e.what()));
        return;
    }
    FillGrid(type);
}

void TFormScores::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The sound plays only on the first show, even if the dialog is shown again.
    if (!FSoundPlayed) {
        FSoundPlayed = true;
        zx::SoundPlayer().Play(zx::seHiScore, false, false);
    }
}

void TFormScores::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        FUi->retranslateUi(this);
        // retranslateUi restores only the texts from the form file; tab names, headers and buttons
        // are set again here.
        ApplyTexts();
    }
    QDialog::changeEvent(event);
}

void ShowHiScores(zx::scores::TGameScoreMng& scores, std::uint8_t gameType, int rank, QWidget* parent)
{
    TFormScores form(scores, gameType, rank, parent);
    DialogSeam().ExecDialog(form);
}

} // namespace zx::ui

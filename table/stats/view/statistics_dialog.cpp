/*
 * Shows the statistics of one player or of all players over a chosen period: totals, a chart of
 * hands and win rate per day, a chart of median seconds per grade beside the reference medians,
 * and the slowest hands. The constructor builds the widgets and chart series once, opens the
 * database, fills the player list and calls Refresh. Refresh takes one summary from the database
 * through Filter, and the Fill methods draw the player's data only from it, so the charts and the
 * table show the same data. Texts are set in ApplyTexts, which runs again on a language change;
 * export and reset go back to the player through the host's callbacks.
 */
#include "statistics_dialog.h"

#include "players_medians.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace zx::table {

namespace {

// The days the first chart shows at most: the latest ones with hands.
constexpr int ChartDays = 30;

// An axis of whole numbers (hands, seconds labelled "%d") from 0 to at least
// Most: Qt's nice numbers may step by halves (0, 0.5 .. 2), which "%d"
// labels 0, 0, 1, 1, 2; the step is made whole.
void SetWholeRange(QValueAxis& axis, double most)
{
    // The floor of 1 keeps an empty chart from getting a zero-length axis.
    axis.setRange(0, std::max(1.0, most));
    axis.applyNiceNumbers();
    const double step = (axis.max() - axis.min()) / std::max(1, axis.tickCount() - 1);
    // Whole steps, such as 0..10 by 2, are kept as Qt chose them.
    if (step >= 1 && step == std::floor(step)) return;
    // Otherwise the step is rounded up: 0..2 by 0.5 becomes step 1, range 0..2 with three ticks;
    // 0..7 by 1.75 becomes step 2, range 0..8 with five ticks.
    const double whole = std::max(1.0, std::ceil(step));
    const int steps = int(std::ceil(axis.max() / whole));
    axis.setRange(0, steps * whole);
    axis.setTickCount(steps + 1);
}

// The days of each period item, in the order of the texts ApplyTexts sets; 0 is all time.
constexpr int PeriodDays[] = {0, 7, 30, 365};

QString CardsText(const std::array<int, 4>& cards)
{
    static const char* const Ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    QStringList names;
    for (int code : cards)
        names << (code >= 1 && code <= 52 ? QString::fromLatin1(Ranks[(code - 1) % 13])
                                          : QStringLiteral("?"));
    return names.join(QLatin1Char(' '));
}

QChartView* NewChartView(QWidget* parent, const char* name)
{
    auto* chart = new QChart;
    // The view owns its chart; with animation off, a refresh redraws at once.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(340, 260);
    return view;
}

} // namespace

TFormStatistics::TFormStatistics(const TStatisticsHost& host, QWidget* parent)
    : QDialog(parent)
    , FHost(host)
    , FDb(QStringLiteral("zx.stats.dialog.%1").arg(reinterpret_cast<quintptr>(this)), 2000)
{
    setObjectName(QStringLiteral("TFormStatistics"));
    FPlayerLabel = new QLabel(this);
    FPlayer = new QComboBox(this);
    FPlayer->setObjectName(QStringLiteral("ComboPlayer"));
    FPlayer->setMinimumContentsLength(16);
    FPlayerLabel->setBuddy(FPlayer);
    FPeriodLabel = new QLabel(this);
    FPeriod = new QComboBox(this);
    FPeriod->setObjectName(QStringLiteral("ComboPeriod"));
    // Items carry their day counts as data; their texts are set later by ApplyTexts.
    for (int days : PeriodDays) FPeriod->addItem(QString(), days);
    FPeriodLabel->setBuddy(FPeriod);
    FTotals = new QLabel(this);
    FTotals->setObjectName(QStringLiteral("LabelTotals"));
    FTotals->setWordWrap(true);
    FDays = NewChartView(this, "ChartDays");
    FGrades = NewChartView(this, "ChartGrades");
    BuildCharts();
    FSlowestTitle = new QLabel(this);
    FSlowest = new QTableWidget(0, 6, this);
    FSlowest->setObjectName(QStringLiteral("TableSlowest"));
    FSlowest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSlowest->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSlowest->verticalHeader()->hide();
    FSlowest->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FSlowest->setMinimumHeight(150);
    FExport = new QPushButton(this);
    FExport->setObjectName(QStringLiteral("ButtonExport"));
    FReset = new QPushButton(this);
    FReset->setObjectName(QStringLiteral("ButtonReset"));
    FButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    FButtons->addButton(FExport, QDialogButtonBox::ActionRole);
    FButtons->addButton(FReset, QDialogButtonBox::ResetRole);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(FExport, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(FReset, &QPushButton::clicked, this, [this] { ResetPlayer(); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(FPlayerLabel);
    filters->addWidget(FPlayer);
    filters->addSpacing(16);
    filters->addWidget(FPeriodLabel);
    filters->addWidget(FPeriod);
    filters->addStretch(1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(FDays, 3);
    charts->addWidget(FGrades, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(FTotals);
    layout->addLayout(charts, 1);
    layout->addWidget(FSlowestTitle);
    layout->addWidget(FSlowest);
    layout->addWidget(FButtons);
    resize(900, 680);

    // The pages are checked by the recorder's first opening; a whole read of
    // the file here would cost the dialog's opening a third of its time.
    const stats::TOpenResult opened = FDb.Open(FHost.File, false);
    // A file the database moved aside is reported to the player through the host's message box
    // before the dialog shows.
    if (!opened.SetAsideTo.isEmpty() && FHost.Message)
        FHost.Message(SetAsideText(opened.SetAsideFrom, opened.SetAsideTo));
    // The error is kept for FillTotals, which shows it in place of the totals while the database
    // is closed.
    FOpenError = opened.Error;
    ApplyTexts();
    // The host's current player is selected first; if the database has no such name, All players
    // is selected.
    FillPlayers(FHost.Player);
    Refresh();
    // Connected after the first fill, so later changes of either combo recompute the summary.
    connect(FPlayer, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(FPeriod, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
}

TFormStatistics::~TFormStatistics() = default;

void TFormStatistics::ApplyTexts()
{
    setWindowTitle(tr("Statistics"));
    FPlayerLabel->setText(tr("&Player:"));
    FPeriodLabel->setText(tr("Peri&od:"));
    // Player items are renamed from their data, so the All players and Anonymous items follow the
    // language.
    for (int i = 0; i < FPlayer->count(); ++i) FPlayer->setItemText(i, PlayerText(FPlayer->itemData(i)));
    const QString periods[] = {tr("All time"), tr("Last 7 days"), tr("Last 30 days"), tr("Last 365 days")};
    for (int i = 0; i < FPeriod->count(); ++i) FPeriod->setItemText(i, periods[i]);
    FSlowestTitle->setText(tr("The ten hands that took longest"));
    FSlowest->setHorizontalHeaderLabels(
        {tr("When"), tr("Player"), tr("Cards"), tr("Grade"), tr("Seconds"), tr("Outcome")});
    FExport->setText(tr("&Export CSV..."));
    FReset->setText(tr("&Reset Player..."));
    FExport->setEnabled(FDb.IsOpen());
    // Reset needs an open database and a single chosen player; index 0 is All players.
    FReset->setEnabled(FDb.IsOpen() && FPlayer->currentIndex() > 0);
}

void TFormStatistics::changeEvent(QEvent* event)
{
    // FPlayer is checked so that a language change arriving before the widgets exist does nothing.
    if (event->type() == QEvent::LanguageChange && FPlayer) {
        ApplyTexts();
        Refresh();
    }
    QDialog::changeEvent(event);
}

QString TFormStatistics::PlayerText(const QVariant& player) const
{
    // Also labels hand rows in the slowest table, where an empty player name shows as Anonymous.
    if (!player.isValid()) return tr("All players");
    const QString name = player.toString();
    return name.isEmpty() ? tr("Anonymous") : name;
}

void TFormStatistics::FillPlayers(const std::optional<QString>& wanted)
{
    // Signals are blocked so clearing and refilling do not call Refresh for each item; callers
    // refresh afterwards.
    const QSignalBlocker block(FPlayer);
    FPlayer->clear();
    // Everybody's item carries no name at all; the anonymous player's an
    // empty one.
    FPlayer->addItem(PlayerText({}), QVariant());
    // Index 0 stays selected when no name is wanted or the wanted one is not in the database.
    int at = 0;
    for (const QString& name : FDb.Players()) {
        if (wanted && name == *wanted) at = FPlayer->count();
        FPlayer->addItem(PlayerText(name), name);
    }
    FPlayer->setCurrentIndex(at);
}

stats::TStatsFilter TFormStatistics::Filter() const
{
    stats::TStatsFilter filter;
    if (const QVariant player = FPlayer->currentData(); player.isValid()) filter.Player = player.toString();
    // For 7 the first day is today minus six, so the period holds seven days; 0 sets no FromDay.
    const int days = FPeriod->currentData().toInt();
    // Whole local days: today and the days before it.
    if (days > 0) filter.FromDay = QDate::currentDate().addDays(1 - days);
    return filter;
}

void TFormStatistics::Refresh()
{
    // A closed database gives an empty summary, so every chart and the table are emptied.
    FSummary = FDb.IsOpen() ? FDb.Summary(Filter()) : stats::TStatsSummary {};
    FReset->setEnabled(FDb.IsOpen() && FPlayer->currentIndex() > 0);
    FillTotals();
    FillDays();
    FillGrades();
    FillSlowest();
}

void TFormStatistics::FillTotals()
{
    if (!FDb.IsOpen()) {
        FTotals->setText(tr("The statistics cannot be read: %1").arg(FOpenError));
        return;
    }
    const stats::TStatsSummary& s = FSummary;
    // For example, 7 wins in 9 hands gives 77.8; no hands gives 0 instead of a division by zero.
    const double rate = s.Hands > 0 ? 100.0 * s.Wins / s.Hands : 0.0;
    FTotals->setText(tr("Hands: %1    Won: %2 (%3%)    Current streak: %4    Best streak: %5")
                         .arg(s.Hands)
                         .arg(s.Wins)
                         .arg(locale().toString(rate, 'f', 1))
                         .arg(s.Streaks.Current)
                         .arg(s.Streaks.Best));
}

void TFormStatistics::BuildCharts()
{
    // Series and axes are made once; a refresh only changes their values.
    QChart* days = FDays->chart();
    // The bar set's label and the axis titles are left empty here; FillDays and FillGrades set
    // them so they follow the language.
    FDayHands = new QBarSet(QString());
    auto* bars = new QBarSeries;
    bars->append(FDayHands);
    FDayRate = new QLineSeries;
    days->addSeries(bars);
    days->addSeries(FDayRate);
    FDayAxis = new QBarCategoryAxis;
    FDayCountAxis = new QValueAxis;
    FDayCountAxis->setLabelFormat(QStringLiteral("%d"));
    FDayRateAxis = new QValueAxis;
    FDayRateAxis->setRange(0, 100);
    FDayRateAxis->setLabelFormat(QStringLiteral("%d"));
    days->addAxis(FDayAxis, Qt::AlignBottom);
    days->addAxis(FDayCountAxis, Qt::AlignLeft);
    days->addAxis(FDayRateAxis, Qt::AlignRight);
    bars->attachAxis(FDayAxis);
    bars->attachAxis(FDayCountAxis);
    // The rate line shares the category axis with the bars; its x values are the bar indices set
    // in FillDays.
    FDayRate->attachAxis(FDayAxis);
    FDayRate->attachAxis(FDayRateAxis);

    QChart* grades = FGrades->chart();
    FGradeMine = new QBarSet(QString());
    FGradePlayers = new QBarSet(QString());
    auto* gradeBars = new QBarSeries;
    gradeBars->append(FGradeMine);
    gradeBars->append(FGradePlayers);
    grades->addSeries(gradeBars);
    FGradeAxis = new QBarCategoryAxis;
    // Five fixed grade categories, matching the grades 1 to 5 that FillGrades walks.
    FGradeAxis->append({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5")});
    FGradeSecondsAxis = new QValueAxis;
    FGradeSecondsAxis->setLabelFormat(QStringLiteral("%d"));
    grades->addAxis(FGradeAxis, Qt::AlignBottom);
    grades->addAxis(FGradeSecondsAxis, Qt::AlignLeft);
    gradeBars->attachAxis(FGradeAxis);
    gradeBars->attachAxis(FGradeSecondsAxis);
}

void TFormStatistics::FillDays()
{
    FDays->chart()->setTitle(tr("Hands and win rate a day"));
    FDayHands->setLabel(tr("Hands"));
    FDayRate->setName(tr("Win rate (%)"));
    FDayCountAxis->setTitleText(tr("Hands"));
    FDayRateAxis->setTitleText(tr("Win rate (%)"));
    const auto& days = FSummary.Days;
    // Only the latest 30 days are shown: with 45 days, first is 15 and the points take x 0 to 29.
    const std::size_t first = days.size() > ChartDays ? days.size() - ChartDays : 0;
    QList<qreal> hands;
    QList<QPointF> rate;
    QStringList labels;
    int most = 1;
    for (std::size_t i = first; i < days.size(); ++i) {
        const stats::TDayCount& d = days[i];
        hands << d.Hands;
        // A day without hands plots a 0% rate.
        rate << QPointF(static_cast<double>(i - first), d.Hands > 0 ? 100.0 * d.Wins / d.Hands : 0.0);
        labels << locale().toString(d.Day, QStringLiteral("d MMM"));
        most = std::max(most, d.Hands);
    }
    // The bar set is emptied and refilled rather than replaced, so the series stays attached to
    // its axes.
    FDayHands->remove(0, FDayHands->count());
    FDayHands->append(hands);
    FDayRate->replace(rate);
    FDayAxis->clear();
    FDayAxis->append(labels);
    // Above ten labels, they turn vertical so the dates do not overlap.
    FDayAxis->setLabelsAngle(labels.size() > 10 ? -90 : 0);
    SetWholeRange(*FDayCountAxis, most);
}

void TFormStatistics::FillGrades()
{
    FGrades->chart()->setTitle(tr("Median seconds of solved hands by grade"));
    // The player's bars are named after the chosen combo item.
    FGradeMine->setLabel(FPlayer->currentText());
    FGradePlayers->setLabel(tr("Players at 4nums.com"));
    FGradeAxis->setTitleText(tr("Grade (1 easy, 5 hard)"));
    FGradeSecondsAxis->setTitleText(tr("Seconds"));
    QList<qreal> mine, players;
    double most = 1;
    for (int grade = 1; grade <= 5; ++grade) {
        // A grade missing from the summary or from the reference rows plots as 0.
        double own = 0;
        for (const stats::TGradeMedian& g : FSummary.Grades)
            if (g.Grade == grade) own = g.MedianSeconds;
        double theirs = 0;
        for (const TPlayersMedian& p : PlayersMedians())
            if (p.Grade == grade) theirs = p.Seconds;
        mine << own;
        players << theirs;
        most = std::max({most, own, theirs});
    }
    FGradeMine->remove(0, FGradeMine->count());
    FGradeMine->append(mine);
    FGradePlayers->remove(0, FGradePlayers->count());
    FGradePlayers->append(players);
    // Adds ten percent headroom, rounded up: a tallest bar of 42.3 s asks for 0..47 before whole
    // stepping.
    SetWholeRange(*FGradeSecondsAxis, std::ceil(most * 1.1));
}

void TFormStatistics::FillSlowest()
{
    // Rows are resized to the summary, so old rows beyond it are dropped; the table takes
    // ownership of each new item.
    FSlowest->setRowCount(static_cast<int>(FSummary.Slowest.size()));
    int r = 0;
    for (const stats::THandRow& hand : FSummary.Slowest) {
        QString outcome;
        // Expression and no-solution answers read Won as right or wrong; giving up is shown on its
        // own.
        switch (hand.Answer) {
        case stats::TAnswerKind::Expression:
            outcome = hand.Won ? tr("Solved") : tr("Wrong answer");
            break;
        case stats::TAnswerKind::NoSolution:
            outcome = hand.Won ? tr("No solution, right") : tr("No solution, wrong");
            break;
        case stats::TAnswerKind::GiveUp:
            outcome = tr("Given up");
            break;
        }
        // The time is shown in local time, in the locale's short format.
        const QString cells[] = {locale().toString(hand.PlayedAt.toLocalTime(), QLocale::ShortFormat),
            PlayerText(hand.Player), CardsText(hand.Cards), QString::number(hand.Grade),
            locale().toString(hand.Seconds, 'f', 1), outcome};
        for (int c = 0; c < 6; ++c) FSlowest->setItem(r, c, new QTableWidgetItem(cells[c]));
        ++r;
    }
}

bool TFormStatistics::ExportCsv()
{
    if (!FDb.IsOpen() || !FHost.SaveFileName) return false;
    const QString name = FHost.SaveFileName(tr("CSV files (*.csv)|*.csv"), QStringLiteral("csv"));
    if (name.isEmpty()) return false;
    QSaveFile file(name);
    // Short-circuit order: the export runs only after the file opens, and the commit only after
    // the export succeeds, so a failure leaves an existing file at that name as it was.
    const bool ok = file.open(QIODevice::WriteOnly) && FDb.ExportCsv(Filter(), file) && file.commit();
    if (!ok && FHost.Message)
        FHost.Message(tr("The statistics could not be written to %1.").arg(QDir::toNativeSeparators(name)));
    return ok;
}

bool TFormStatistics::ResetPlayer()
{
    const QVariant chosen = FPlayer->currentData();
    // Needs an open database, a single chosen player and a way to ask.
    if (!FDb.IsOpen() || !chosen.isValid() || !FHost.Confirm) return false;
    const QString shown = FPlayer->currentText();
    if (!FHost.Confirm(tr("Delete every hand of %1 from the statistics? This cannot be undone.").arg(shown)))
        return false;
    // A negative result means the delete failed.
    if (FDb.ResetPlayer(chosen.toString()) < 0) {
        if (FHost.Message) FHost.Message(tr("The statistics of %1 could not be deleted.").arg(shown));
        return false;
    }
    // The list is rebuilt with no name wanted, so All players is selected after the reset.
    FillPlayers(std::nullopt);
    Refresh();
    return true;
}

} // namespace zx::table

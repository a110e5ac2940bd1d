// Statistics on the real window: every decided hand in the database as it
// is decided, nothing opened before, the dialog (loaded from its library)
// with its charts in every language, export, reset, Game Information's
// median, and a damaged file set aside with a message.
#include "window_fixture.h"

#include <zx/scores/game_record.h>
#include <zx/stats/stats_db.h>
#include <zx/stats/stats_recorder.h>
#include <zx/table/statistics_feature.h>
#include <zx/ui/languages.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QValueAxis>

#include <cmath>
#include <fstream>

namespace zx::table::test {
namespace {

// Stats is a non-owning pointer into the feature, taken with get() before the unique_ptr is moved
// into the form, because after the move the unique_ptr is empty; the ASSERT in SetUp stops the
// test there if the form refuses the feature.
class WindowStatistics : public TManualClockWindow {
protected:
    void SetUp() override
    {
        TManualClockWindow::SetUp();
        auto feature = std::make_unique<TStatisticsFeature>(StatsFile());
        Stats = feature.get();
        ASSERT_TRUE(Form->InstallFeature(std::move(feature)));
    }
    std::filesystem::path StatsFile() const
    {
        // The file lies in the fixture's Home directory, so each test starts with its own
        // statistics file and none sees another's rows.
        return std::filesystem::path(Home.filePath(QStringLiteral("statistics.sqlite")).toStdString());
    }
    // Ticks of the game clock while the hand is open: tenths of a second.
    void Think(int ticks)
    {
        // One Tick per tenth, so Think(23) is read back as 2.3 seconds in the hand's row.
        for (int i = 0; i < ticks; ++i) Tick();
    }
    void NextHand()
    {
        // Deals only when no hand is open, then waits for the new hand, so it can follow a decided
        // hand whether or not the window already dealt.
        if (!Model().HandOpen()) Click(Button("Btn_Deal"));
        ASSERT_TRUE(WaitHand());
    }
    std::vector<stats::THandRow> Rows()
    {
        // The feature's store is flushed first, when it exists, so rows it still holds reach the
        // file; then a second connection named "test.read" reads the rows back as another reader
        // of the file would.
        if (Stats->Store()) Stats->Store()->Flush();
        stats::TStatsDb db(QStringLiteral("test.read"));
        EXPECT_TRUE(db.Open(StatsFile()).Ok);
        return db.Rows({});
    }
    // Opens Game > Statistics and hands the dialog to Look while it shows.
    void OpenStatistics(const std::function<void(QDialog&)>& look)
    {
        // shown proves the seam was reached; the handler sizes the dialog, waits up to 2000 ms for
        // it to show, lets pending events run so the charts are built, hands it to look and closes
        // it as Rejected.
        bool shown = false;
        Seam.AnswerDialog([&](QDialog& dialog) {
            shown = true;
            dialog.resize(900, 680);
            WaitFor([&] { return dialog.isVisible(); }, 2000);
            QCoreApplication::processEvents();
            look(dialog);
            return int(QDialog::Rejected);
        });
        Trigger(Acts().ActionGameStatistics);
        EXPECT_TRUE(shown);
    }
    TStatisticsFeature* Stats = nullptr;
};

// Only the menu action may exist before a hand is decided: no store, no file, no SQL connection,
// and /proc/self/maps (Linux) shows neither the SQLite driver nor the store's library mapped into
// the process.
TEST_F(WindowStatistics, NothingIsOpenedBeforeTheFirstHand)
{
    Settle();
    EXPECT_TRUE(Acts().ActionGameStatistics->isVisible());
    EXPECT_EQ(Stats->Store(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(StatsFile()));
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    // Nor is the SQL driver loaded, nor the store's library.
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray loaded = maps.readAll();
    EXPECT_FALSE(loaded.contains("libqsqlite"));
    EXPECT_FALSE(loaded.contains(stats::StatsStoreLibrary));
}

// With two hands on a day the hands axis must read 0, 1, 2, not 0, 0, 1, 1, 2:
// every value axis steps by whole numbers.
TEST_F(WindowStatistics, TheChartsAxesStepByWholeNumbers)
{
    // Two hands, each given up after 3 ticks, put two rows on today's date.
    StartWithManualClock();
    for (int hand = 0; hand < 2; ++hand) {
        if (hand > 0) NextHand();
        Think(3);
        Acts().Action_GiveUp->trigger();
        Settle();
    }
    OpenStatistics([&](QDialog& dialog) {
        for (const char* name : {"ChartDays", "ChartGrades"}) {
            auto* view = dialog.findChild<QChartView*>(QString::fromLatin1(name));
            ASSERT_NE(view, nullptr) << name;
            for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical)) {
                auto* values = qobject_cast<QValueAxis*>(axis);
                if (!values) continue;
                SCOPED_TRACE(std::string(name) + " " + values->titleText().toStdString());
                // The axis range split into tickCount - 1 steps: min 0, max 2 and 3 ticks give 1;
                // 5 ticks over the same range would give 0.5 and fail the floor check. Vertical
                // axes that are not value axes are skipped.
                const double step = (values->max() - values->min()) / (values->tickCount() - 1);
                EXPECT_GE(step, 1);
                EXPECT_EQ(step, std::floor(step));
            }
        }
        auto* days = dialog.findChild<QChartView*>(QStringLiteral("ChartDays"));
        // The first vertical axis of the days chart counts hands; with two hands on one day it
        // must end at 2 with three ticks, 0, 1 and 2.
        auto* count = qobject_cast<QValueAxis*>(days->chart()->axes(Qt::Vertical).value(0));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->max(), 2);
        EXPECT_EQ(count->tickCount(), 3);
    });
}

// Three hands decided three ways (a solution or No Answer, No Answer, Give Up), each looked for in
// the file right after it is decided.
TEST_F(WindowStatistics, EachDecidedHandIsWrittenAsItIsDecided)
{
    StartWithManualClock();
    std::vector<scores::TPuzzleRecord> played;
    std::vector<int> grades;
    const int thinking[] = {23, 7, 41};
    for (int hand = 0; hand < 3; ++hand) {
        if (hand > 0) NextHand();
        // The grade is taken while the hand is open, from the solution set it was dealt from, to
        // compare with the row written later.
        grades.push_back(Model().Grades().GradeOf(Model().SolutionSetId()));
        Think(thinking[hand]);
        if (hand == 0) {
            // SolveOnBoard may not find a solution; hand 0 then falls back to No Answer, which is
            // why its answer kind is not checked after the loop.
            if (SolveOnBoard())
                Click(Button("Btn_Calculate"));
            else
                Click(Button("Btn_NoAnswer"));
        } else if (hand == 1) {
            Click(Button("Btn_NoAnswer"));
        } else {
            Acts().Action_GiveUp->trigger();
        }
        played.push_back(Model().Scores().GetPuzzle(hand));
        // In the file before the next hand is played.
        const std::vector<stats::THandRow> rows = Rows();
        ASSERT_EQ(rows.size(), std::size_t(hand + 1));
        const stats::THandRow& row = rows.back();
        EXPECT_EQ(row.Player, QString()) << "an anonymous game's player has no name";
        EXPECT_EQ(row.GameType, 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(row.Cards[i], played.back().Cards[i]);
        EXPECT_EQ(row.Grade, grades.back());
        // Seconds are ticks over ten: 23, 7 and 41 ticks give 2.3, 0.7 and 4.1.
        EXPECT_DOUBLE_EQ(row.Seconds, thinking[hand] / 10.0);
        EXPECT_EQ(row.Won, played.back().Won != 0);
        EXPECT_EQ(row.Hints, 0);
        EXPECT_FALSE(row.Practice);
        // PlayedAt is compared with UTC now, allowing 60 seconds either way.
        EXPECT_LE(std::abs(row.PlayedAt.secsTo(QDateTime::currentDateTimeUtc())), 60);
    }
    const std::vector<stats::THandRow> rows = Rows();
    EXPECT_EQ(rows[1].Answer, stats::TAnswerKind::NoSolution);
    EXPECT_EQ(rows[2].Answer, stats::TAnswerKind::GiveUp);
    EXPECT_FALSE(rows[2].Won);
}

// Hand h thinks 10 + 5h ticks and, when solved, its time is kept under its grade; a ninth hand is
// then dealt, and Game Information's note must name that hand's grade and either say no hand of it
// was solved or give the median of the kept times.
TEST_F(WindowStatistics, GameInformationShowsTheMedianOfTheHandsGrade)
{
    StartWithManualClock();
    // Solve hands until one grade has two solved hands, then deal a hand
    // of that grade again is not needed: the note names the current grade.
    std::map<int, std::vector<double>> solved;
    for (int hand = 0; hand < 8; ++hand) {
        if (hand > 0) NextHand();
        const int grade = Model().Grades().GradeOf(Model().SolutionSetId());
        Think(10 + 5 * hand);
        if (SolveOnBoard()) {
            Click(Button("Btn_Calculate"));
            // 1 + 0.5 * hand is Think(10 + 5 * hand) in seconds: hand 3 thinks 25 ticks, 2.5 s.
            solved[grade].push_back(1 + 0.5 * hand);
        } else {
            Click(Button("Btn_NoAnswer"));
        }
    }
    NextHand();
    const int grade = Model().Grades().GradeOf(Model().SolutionSetId());
    // Flushed so the dialog reads every decided hand from the file.
    Stats->Store()->Flush();
    QString note;
    Seam.AnswerDialog([&](QDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("LabelNote"));
        // The note is taken only while the label is visible; an empty note fails the assertion
        // after the trigger.
        if (label && label->isVisible()) note = label->text();
        QDir().mkpath(QStringLiteral(ZX_TEST_SCREENSHOT_DIR));
        dialog.grab().save(QStringLiteral(ZX_TEST_SCREENSHOT_DIR "/gameinfo_median.png"));
        return int(QDialog::Accepted);
    });
    Trigger(Acts().ActionGameInfo);
    ASSERT_FALSE(note.isEmpty());
    EXPECT_TRUE(note.contains(QStringLiteral("grade %1").arg(grade))) << note.toStdString();
    auto& times = solved[grade];
    if (times.empty()) {
        EXPECT_TRUE(note.contains(QStringLiteral("no solved hand"))) << note.toStdString();
    } else {
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        // Odd counts take the middle value, even counts average the two middle ones: {1.5, 2.5}
        // gives 2.0, shown with one decimal in the current locale as "2.0 s".
        const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        EXPECT_TRUE(note.contains(QLocale().toString(median, 'f', 1) + QStringLiteral(" s")))
            << note.toStdString();
    }
}

// Sixty rows go in through a separate connection closed at the end of the block: i % 3 spreads
// them over today and the two days before, i % 4 == 0 gives Bob 15 rows (0, 4, ..., 56) and leaves
// 45 anonymous, and i % 5 gives each grade 1 to 5 twelve rows.
TEST_F(WindowStatistics, TheDialogShowsTheChartsInEveryLanguage)
{
    // Hands on three days, two players.
    {
        stats::TStatsDb db(QStringLiteral("test.fill"));
        ASSERT_TRUE(db.Open(StatsFile()).Ok);
        std::vector<stats::THandRow> rows;
        for (int i = 0; i < 60; ++i) {
            stats::THandRow row;
            // addSecs(-i) keeps every time distinct within its day before the time is turned to
            // UTC.
            row.PlayedAt
                = QDateTime(QDate::currentDate().addDays(-(i % 3)), QTime(12, 0)).addSecs(-i).toUTC();
            row.Player = i % 4 == 0 ? QStringLiteral("Bob") : QString();
            // Each card falls in its own range, 1 to 13, 14 to 24, 27 to 33 and 40 to 44, so the
            // four never repeat.
            row.Cards = {1 + i % 13, 14 + i % 11, 27 + i % 7, 40 + i % 5};
            row.Grade = 1 + i % 5;
            // Seconds run from 4 to 53.
            row.Seconds = 4 + (i * 7) % 50;
            row.Won = i % 5 != 0;
            row.Answer = stats::TAnswerKind::Expression;
            rows.push_back(row);
        }
        ASSERT_TRUE(db.InsertMany(rows));
    }
    Settle();
    // Modules are scanned in the staged bin folder; EXE is loaded without being looked for among
    // the scanned codes, the other codes only when found.
    ui::TLanguageModules modules({QStringLiteral(ZX_TEST_STAGE_DIR "/bin")});
    modules.ScanLanguages();
    QStringList titles;
    for (const QString& code :
        {QStringLiteral("EXE"), QStringLiteral("DEU"), QStringLiteral("FRA"), QStringLiteral("CHS")}) {
        if (code != QStringLiteral("EXE") && !modules.Codes().contains(code)) continue;
        ASSERT_FALSE(modules.LoadLanguageModule(code).isEmpty()) << code.toStdString();
        OpenStatistics([&](QDialog& dialog) {
            titles << dialog.windowTitle();
            auto* player = dialog.findChild<QComboBox*>(QStringLiteral("ComboPlayer"));
            ASSERT_NE(player, nullptr);
            // The current player (anonymous) is chosen first.
            EXPECT_EQ(player->currentData(), QVariant(QString()));
            // The player's name is checked only in EXE, since the other languages translate it.
            if (code == QStringLiteral("EXE")) EXPECT_EQ(player->currentText(), QStringLiteral("Anonymous"));
            auto* days = dialog.findChild<QChartView*>(QStringLiteral("ChartDays"));
            auto* grades = dialog.findChild<QChartView*>(QStringLiteral("ChartGrades"));
            ASSERT_TRUE(days && grades);
            // The days chart holds two series, the first a bar series with one set of three bars,
            // one per day.
            ASSERT_EQ(days->chart()->series().size(), 2);
            auto* bars = qobject_cast<QBarSeries*>(days->chart()->series()[0]);
            ASSERT_NE(bars, nullptr);
            ASSERT_EQ(bars->barSets().size(), 1);
            QBarSet* hands = bars->barSets()[0];
            ASSERT_EQ(hands->count(), 3);
            double sum = 0;
            for (int i = 0; i < hands->count(); ++i) sum += hands->at(i);
            // 45 is the 60 rows less Bob's 15.
            EXPECT_EQ(sum, 45); // Anonymous's hands
            auto* gradeBars = qobject_cast<QBarSeries*>(grades->chart()->series().value(0));
            ASSERT_NE(gradeBars, nullptr);
            ASSERT_EQ(gradeBars->barSets().size(), 2);
            // Index g of the second bar set is grade g + 1.
            for (int g = 0; g < 5; ++g)
                EXPECT_GT(gradeBars->barSets()[1]->at(g), 0) << "players' median, grade " << g + 1;
            auto* slowest = dialog.findChild<QTableWidget*>(QStringLiteral("TableSlowest"));
            ASSERT_NE(slowest, nullptr);
            // Ten rows although 45 hands match the player.
            EXPECT_EQ(slowest->rowCount(), 10);
            // Everybody: Bob's hands count too.
            player->setCurrentIndex(0);
            QCoreApplication::processEvents();
            sum = 0;
            hands = qobject_cast<QBarSeries*>(days->chart()->series()[0])->barSets()[0];
            for (int i = 0; i < hands->count(); ++i) sum += hands->at(i);
            EXPECT_EQ(sum, 60);
            // Back to the anonymous player, found by its empty data, before the screenshot.
            player->setCurrentIndex(player->findData(QString()));
            QCoreApplication::processEvents();
            QDir().mkpath(QStringLiteral(ZX_TEST_SCREENSHOT_DIR));
            dialog.grab().save(QStringLiteral(ZX_TEST_SCREENSHOT_DIR "/statistics_%1.png").arg(code));
        });
    }
    // The built-in language is restored so that tests running later see untranslated texts.
    modules.LoadLanguageModule(QStringLiteral("EXE"));
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles[0], QStringLiteral("Statistics"));
    // Every translated title must differ from the English one, so a language that leaves the
    // dialog untranslated is caught.
    for (int i = 1; i < titles.size(); ++i) EXPECT_NE(titles[i], titles[0]) << "language " << i;
}

TEST_F(WindowStatistics, ExportAndResetGoThroughTheDialogSeam)
{
    // Three hands with No Answer give three rows.
    StartWithManualClock();
    for (int hand = 0; hand < 3; ++hand) {
        if (hand > 0) NextHand();
        Think(5);
        Click(Button("Btn_NoAnswer"));
    }
    const QString csv = TempFile("hands.csv");
    OpenStatistics([&](QDialog& dialog) {
        Seam.AnswerFile(csv);
        dialog.findChild<QPushButton*>(QStringLiteral("ButtonExport"))->click();
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Four newlines: the header and one line for each of the three hands.
        EXPECT_EQ(file.readAll().count('\n'), 4); // the header and three hands
        auto* reset = dialog.findChild<QPushButton*>(QStringLiteral("ButtonReset"));
        ASSERT_TRUE(reset->isEnabled());
        // No keeps the rows, as the three left in TableSlowest show; Yes then empties the table,
        // and the file too, as Rows() shows once the dialog is closed.
        Seam.AnswerMessage(QMessageBox::No);
        reset->click();
        EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("TableSlowest"))->rowCount(), 3);
        Seam.AnswerMessage(QMessageBox::Yes);
        reset->click();
        EXPECT_EQ(dialog.findChild<QTableWidget*>(QStringLiteral("TableSlowest"))->rowCount(), 0);
    });
    EXPECT_TRUE(Rows().empty());
    // Every scripted answer (the file and both messages) must have been used.
    EXPECT_TRUE(Seam.AllAnswered());
}

TEST_F(WindowStatistics, ADamagedFileIsSetAsideWithAMessage)
{
    // The temporary stream writes the text and closes the file at the end of this statement,
    // before the start.
    std::ofstream(StatsFile()) << "this is no database";
    StartWithManualClock();
    Click(Button("Btn_NoAnswer"));
    Stats->Store()->Flush();
    // The message is looked for among the seam's requests for up to 10000 ms.
    NextHand(); // the message waits for a hand open to play
    ASSERT_TRUE(WaitFor(
        [&] {
            for (const auto& r : Seam.Requests())
                if (r.Kind == ui::TScriptedDialogSeam::TKind::Message
                    && r.Text.contains(QStringLiteral(".damaged-")))
                    return true;
            return false;
        },
        10000));
    // Only the hand decided after the start is in the file now in use.
    EXPECT_EQ(Rows().size(), 1u);
    bool kept = false;
    for (const auto& entry : std::filesystem::directory_iterator(StatsFile().parent_path()))
        if (entry.path().filename().string().find("statistics.sqlite.damaged-") == 0) {
            std::ifstream in(entry.path());
            std::string text;
            std::getline(in, text);
            kept = text == "this is no database";
        }
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace zx::table::test

#include "score_fixture.h"
#include "ui_test_support.h"

#include "zx/scores/score_mng.h"
#include "zx/ui/hiscores.h"
#include "zx/ui/scripteddialogseam.h"
#include "zx/ui/sound.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zx::ui;
using zx::test::Entry;

namespace {

const QDate Day(2024, 3, 5);
const QRgb WonGreen = qRgb(0, 255, 0);
const QRgb LostRed = qRgb(255, 51, 51);

class UiHiScoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zx::test::App();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        scoreFile = dir.filePath(QStringLiteral("score.dat"));
        zx::test::WriteScoreFile(scoreFile,
            {
                Entry("Alice", 0, 754, Day, 8, 6, 100, 75.0f),
                Entry("Bob", 0, 3599, Day.addDays(1), 12, 3, 50, 25.0f),
                Entry("Carol", 0, 90000, Day.addDays(2), 5, 1, -20, 20.0f),
                Entry("Dave", 2, 0, Day, 40, 30, 500, 75.0f),
                Entry("Erin", 2, 0, Day, 30, 20, 300, 66.6f),
                Entry("Fred", 3, 0, Day, 50, 25, 200, 50.0f),
            });
        mng = std::make_unique<zx::scores::TGameScoreMng>(scoreFile.toStdString());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QTemporaryDir dir;
    QString scoreFile;
    std::unique_ptr<zx::scores::TGameScoreMng> mng;
};

QStringList Row(const TFormScores& form, int row)
{
    QStringList cells;
    for (int c = 0; c < HiScoreColumns; ++c) cells << form.CellText(row, c);
    return cells;
}

TEST_F(UiHiScoresTest, GridOfThreeEntriesAndEmptySlots)
{
    TFormScores form(*mng, 0, 0);
    EXPECT_EQ(Row(form, 0), QStringList({"No.", "Player", "Time", "Win", "Lose", "Date", "Score"}));
    EXPECT_EQ(Row(form, 1), QStringList({"1", "Alice", "00:12:34", "6", "2", "3/5/24", "100"}));
    EXPECT_EQ(Row(form, 2), QStringList({"2", "Bob", "00:59:59", "3", "9", "3/6/24", "50"}));
    EXPECT_EQ(Row(form, 3), QStringList({"3", "Carol", "01:00:00", "1", "4", "3/7/24", "-20"}))
        << "hours wrap at 24";
    for (int p = 4; p <= 20; ++p)
        EXPECT_EQ(Row(form, p), QStringList({QString::number(p), "", "", "", "", "", ""}))
            << "an empty slot shows only its place " << p;
    EXPECT_EQ(form.MarkedPlace(), 1) << "rank 0 marks row 1";
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 75.0);
    form.SelectPlace(2);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 25.0);
    form.SelectPlace(5);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 100.0);
    EXPECT_EQ(PieLegend(form.PieValueShown()), QStringList({"Win: 100.00%", "Lose: 0.00%"}));
}

TEST_F(UiHiScoresTest, ChallengeTabsShowTheChallengeLengthAndKeepTheMarkedRow)
{
    TFormScores form(*mng, 2, 2);
    EXPECT_EQ(form.GridType(), 2);
    EXPECT_EQ(form.MarkedPlace(), 2);
    EXPECT_EQ(form.CellText(1, 2), QStringLiteral("00:30:00"));
    EXPECT_EQ(form.CellText(2, 2), QStringLiteral("00:30:00"));
    EXPECT_EQ(form.CellText(3, 2), QString());
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 66.6f);
    form.ShowTab(3);
    EXPECT_EQ(form.GridType(), 3);
    EXPECT_EQ(form.CellText(1, 1), QStringLiteral("Fred"));
    EXPECT_EQ(form.CellText(1, 2), QStringLiteral("01:00:00"));
    EXPECT_EQ(form.MarkedPlace(), 2);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 100.0);
}

// What the player sees when the dialog opens on a type's tab: the grid with
// that table's rows, the pie of the marked place, Reset and Close.
TEST_F(UiHiScoresTest, EveryTypeOpensOnAPageShowingGridPieAndButtons)
{
    struct TCase {
        std::uint8_t Type;
        int Tab;
        int Rank;
        const char* FirstPlayer;
        double Pie;
        QRgb UpRight; // the pie 45 degrees above three o'clock
    };
    const TCase cases[] = {
        {0, 0, 1, "Alice", 75.0, LostRed},
        {1, 1, 0, "", 100.0, WonGreen},
        {2, 2, 2, "Dave", 66.6f, LostRed},
        {3, 3, 1, "Fred", 50.0, LostRed},
        {4, 4, 1, "", 100.0, WonGreen},
        {5, 0, 3, "", 100.0, WonGreen},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "game type " << int(k.Type));
        TFormScores form(*mng, k.Type, k.Rank);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        ASSERT_EQ(tabs->currentIndex(), k.Tab);
        const QWidget* page = tabs->currentWidget();
        for (const char* name : {"StringGrid1", "PaintBox1", "BtnReset", "BtnClose"}) {
            const auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_TRUE(w->isVisible()) << name;
            EXPECT_TRUE(page->isAncestorOf(w)) << name << " is on the page shown";
            EXPECT_FALSE(w->visibleRegion().isEmpty()) << name;
        }
        EXPECT_EQ(form.CellText(1, 1), QString::fromUtf8(k.FirstPlayer));
        EXPECT_DOUBLE_EQ(form.PieValueShown(), k.Pie);

        // The picture on screen: the pie's colours and a body cell of the grid.
        const QImage shot = form.grab().toImage();
        const auto* pie = form.findChild<QWidget*>(QStringLiteral("PaintBox1"));
        const int c = pie->width() / 2;
        EXPECT_EQ(shot.pixel(pie->mapTo(&form, QPoint(c + 28, c - 28))), k.UpRight);
        EXPECT_EQ(shot.pixel(pie->mapTo(&form, QPoint(c - 28, c + 28))), WonGreen);
        const auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        const QRect cell = grid->visualRect(grid->model()->index(3, 6)); // place 4, Score
        const QPoint inCell = grid->viewport()->mapTo(&form, QPoint(cell.right() - 3, cell.center().y()));
        EXPECT_EQ(QColor(shot.pixel(inCell)), ScoreCellColor(4, 6));
        zx::test::SaveScreenshot(form, QStringLiteral("hiscores-type%1").arg(k.Type));
    }
}

TEST_F(UiHiScoresTest, NetTypeOpensTheOverallTabWithTheEmptyNetTable)
{
    TFormScores form(*mng, 5, 3);
    EXPECT_EQ(form.GridType(), 5);
    EXPECT_EQ(form.CellText(1, 1), QString());
    EXPECT_EQ(form.MarkedPlace(), 3);
}

TEST_F(UiHiScoresTest, ResetClearsExactlyTheBlockOfTheTabShown)
{
    const auto before = zx::test::ReadBytes(scoreFile);
    ASSERT_EQ(before.size(), 23880u);
    TFormScores form(*mng, 2, 1);
    form.Reset();
    const auto after = zx::test::ReadBytes(scoreFile);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i >= 7960 && i < 7960 + 3980) {
            ASSERT_EQ(after[i], 0) << "byte " << i;
        } else {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    EXPECT_NE(before[7960], 0) << "the block held an entry before";
    EXPECT_EQ(Row(form, 1), QStringList({"1", "", "", "", "", "", ""}));
}

TEST_F(UiHiScoresTest, ResetFailureShowsTheErrorAndKeepsTheGrid)
{
    TFormScores form(*mng, 0, 1);
    // The file becomes a directory: it cannot be opened for writing.
    ASSERT_TRUE(QFile::remove(scoreFile));
    ASSERT_TRUE(QDir().mkdir(scoreFile));
    TScriptedDialogSeam script;
    TScopedDialogSeam scope(script);
    form.Reset();
    ASSERT_EQ(script.Requests().size(), 1u);
    EXPECT_EQ(script.Requests()[0].Kind, TScriptedDialogSeam::TKind::Message);
    EXPECT_EQ(form.CellText(1, 1), QStringLiteral("Alice"));
}

struct PieCase {
    double Value;
    // Expected colour at sample points: up-right, up-left, down-left, down-right,
    // just above/below three o'clock, just left/right of six o'clock.
    const char* Colours; // 'W' won (green), 'L' lost (red)
};

TEST(UiHiScorePie, SectorColoursAtSamplePoints)
{
    zx::test::App();
    const int w = 130;
    const int c = w / 2;
    const QPoint points[] = {{c + 28, c - 28}, {c - 28, c - 28}, {c - 28, c + 28}, {c + 28, c + 28},
        {c + 45, c - 6}, {c + 45, c + 6}, {c - 6, c + 45}, {c + 6, c + 45}};
    const PieCase cases[] = {
        {25, "LLLWLWLW"}, // lost from three o'clock counter-clockwise to six o'clock
        {100, "WWWWWWWW"}, // all won
        {0, "LLLLLLLL"}, // all lost
        {50, "LLWWLWWW"}, // lost over the upper half
        {75, "LWWWLWWW"}, // a quarter lost
    };
    for (const auto& k : cases) {
        QImage image(w, w + 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintWinLosePie(painter, w, k.Value, Qt::black);
        painter.end();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(image.pixel(points[i]), k.Colours[i] == 'W' ? WonGreen : LostRed)
                << "value " << k.Value << " point " << i;
        // Legend squares beside their lines: green for "Win", red 18 pixels lower for "Lose".
        EXPECT_EQ(image.pixel(12, w + 16), WonGreen);
        EXPECT_EQ(image.pixel(12, w + 34), LostRed);
    }
    EXPECT_EQ(PieLegend(25, QLocale::c()), QStringList({"Win: 25.00%", "Lose: 75.00%"}));
}

TEST(UiHiScoreGrid, CellColoursByParity)
{
    EXPECT_EQ(ScoreCellColor(2, 0), QColor(238, 255, 238));
    EXPECT_EQ(ScoreCellColor(2, 1), QColor(255, 255, 238));
    EXPECT_EQ(ScoreCellColor(1, 0), QColor(255, 255, 238));
    EXPECT_EQ(ScoreCellColor(1, 1), QColor(238, 255, 255));
}

TEST_F(UiHiScoresTest, ShowHiScoresPlaysTheSoundAndCloses)
{
    zx::TRecordingSoundPlayer sounds;
    zx::TScopedSoundPlayer soundScope(sounds);
    TScriptedDialogSeam script;
    script.AnswerDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFormScores&>(d);
        form.SelectPlace(2);
        zx::test::SaveScreenshot(d, QStringLiteral("hiscores"));
        d.findChild<QPushButton*>(QStringLiteral("BtnClose"))->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    ShowHiScores(*mng, 0, 0);
    ASSERT_EQ(sounds.Calls.size(), 1u);
    EXPECT_EQ(sounds.Calls[0], (zx::TRecordingSoundPlayer::TCall {zx::seHiScore, false, false}));
    EXPECT_EQ(script.UnexpectedCount(), 0);
    EXPECT_TRUE(script.AllAnswered());
}

} // namespace

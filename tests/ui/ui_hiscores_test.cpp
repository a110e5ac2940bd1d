#include "score_fixture.h"
#include "ui_test_support.h"

#include "zx/scores/score_mng.h"
#include "zx/ui/hiscores.h"
#include "zx/ui/scripteddialogseam.h"
#include "zx/ui/sound.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zx::ui;
using zx::test::Entry;

namespace {

const QDate Day(2024, 3, 5);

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
        EXPECT_EQ(Row(form, p),
            QStringList({QString::number(p), "*Anonymous", "00:00:00", "0", "0", "12/30/99", "0"}))
            << "place " << p;
    EXPECT_EQ(form.MarkedPlace(), 1) << "rank 0 marks row 1";
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 75.0);
    form.SelectPlace(2);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 25.0);
    form.SelectPlace(5);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 100.0) << "an empty slot shows a full red pie";
    EXPECT_EQ(PieLegend(form.PieValueShown()), QStringList({"Win: 100.00%", "Lose: 0.00%"}));
}

TEST_F(UiHiScoresTest, ChallengeTabsShowTheChallengeLengthAndKeepTheMarkedRow)
{
    TFormScores form(*mng, 2, 2);
    EXPECT_EQ(form.GridType(), 2);
    EXPECT_EQ(form.MarkedPlace(), 2);
    EXPECT_EQ(form.CellText(1, 2), QStringLiteral("00:30:00"));
    EXPECT_EQ(form.CellText(2, 2), QStringLiteral("00:30:00"));
    EXPECT_EQ(form.CellText(3, 2), QStringLiteral("00:00:00"));
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 66.6f);
    form.ShowTab(3);
    EXPECT_EQ(form.GridType(), 3);
    EXPECT_EQ(form.CellText(1, 1), QStringLiteral("Fred"));
    EXPECT_EQ(form.CellText(1, 2), QStringLiteral("01:00:00"));
    EXPECT_EQ(form.MarkedPlace(), 2);
    EXPECT_DOUBLE_EQ(form.PieValueShown(), 100.0);
}

TEST_F(UiHiScoresTest, NetTypeOpensTheOverallTabWithTheEmptyNetTable)
{
    TFormScores form(*mng, 5, 3);
    EXPECT_EQ(form.GridType(), 5);
    EXPECT_EQ(form.CellText(1, 1), QStringLiteral("*Anonymous"));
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
    EXPECT_EQ(form.CellText(1, 1), QStringLiteral("*Anonymous"));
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
    const char* Colours; // 'L' lime, 'R' red
};

TEST(UiHiScorePie, SectorColoursAtSamplePoints)
{
    zx::test::App();
    const QRgb lime = qRgb(0, 255, 0);
    const QRgb red = qRgb(255, 51, 51);
    const int w = 130;
    const int c = w / 2;
    const QPoint points[] = {{c + 28, c - 28}, {c - 28, c - 28}, {c - 28, c + 28}, {c + 28, c + 28},
        {c + 45, c - 6}, {c + 45, c + 6}, {c - 6, c + 45}, {c + 6, c + 45}};
    const PieCase cases[] = {
        {25, "LLLRLRLR"}, // lime from three o'clock counter-clockwise to six o'clock
        {100, "RRRRRRRR"}, // all won
        {0, "LLLLLLLL"}, // all lost
        {50, "LLRRLRRR"}, // lime over the upper half
        {75, "LRRRLRRR"}, // a quarter lost
    };
    for (const auto& k : cases) {
        QImage image(w, w + 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintWinLosePie(painter, w, k.Value, Qt::black);
        painter.end();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(image.pixel(points[i]), k.Colours[i] == 'L' ? lime : red)
                << "value " << k.Value << " point " << i;
        // Legend squares: red, then lime 18 pixels lower.
        EXPECT_EQ(image.pixel(12, w + 16), red);
        EXPECT_EQ(image.pixel(12, w + 34), lime);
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

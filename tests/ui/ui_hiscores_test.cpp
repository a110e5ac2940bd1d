/*
 * Drives the high-score dialog TFormScores the way a player would, then checks what ends up on
 * screen and in the score file. The fixture writes a score file with known entries into a
 * temporary directory and opens a TGameScoreMng on it. Each test builds the dialog on that
 * manager, opens it, clicks tabs, rows or buttons, and reads back what is visible through Shown.
 * Message boxes and modal runs go through a TScriptedDialogSeam installed for a scope, so Reset's
 * question and ShowHiScores' dialog are answered by script. Two plain tests check the pie painter
 * and the cell colours on their own.
 */
#include "score_fixture.h"
#include "ui_test_support.h"

#include "zx/scores/score_mng.h"
#include "zx/settings/sound.h"
#include "zx/ui/hiscores.h"
#include "zx/ui/scripteddialogseam.h"

#include <QDir>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zx::ui;
using zx::test::Entry;

namespace {

// Date shared by the entries; with the US English locale set in SetUp it shows as 3/5/24, and
// addDays(1) and addDays(2) show as 3/6/24 and 3/7/24.
const QDate Day(2024, 3, 5);
// Exact pixel colours expected for the won and the lost share of the pie, compared as QRgb values
// read from grabbed or painted images.
const QRgb WonGreen = qRgb(0, 255, 0);
const QRgb LostRed = qRgb(255, 51, 51);

class UiHiScoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zx::test::App();
        // Pinning the locale makes dates render as month/day/two-digit year, as the expected rows
        // spell out; TearDown puts the system locale back so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        scoreFile = dir.filePath(QStringLiteral("score.dat"));
        // Win shows the sixth argument and Lose the fifth minus the sixth, so Alice's 8, 6 shows
        // Win 6 and Lose 2. The time argument is in seconds: 754 shows as 00:12:34, and 90000 (25
        // hours) as 01:00:00. Types 0, 2 and 3 get entries; types 1, 4 and 5 stay empty.
        zx::test::WriteScoreFile(scoreFile,
            {
                Entry("Alice", 0, 754, Day, 8, 6, 100, 75.0f),
                Entry("Bob", 0, 3599, Day.addDays(1), 12, 3, 50, 25.0f),
                Entry("Carol", 0, 90000, Day.addDays(2), 5, 1, -20, 20.0f),
                Entry("Dave", 2, 0, Day, 40, 30, 500, 75.0f),
                Entry("Erin", 2, 0, Day, 30, 20, 300, 66.6f),
                Entry("Fred", 3, 0, Day, 50, 25, 200, 50.0f),
            });
        // The manager is opened only after the file is written, so it reads these six entries.
        mng = std::make_unique<zx::scores::TGameScoreMng>(scoreFile.toStdString());
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // Declared before mng so it is destroyed after it: the manager goes first, then the directory
    // holding the score file is removed.
    QTemporaryDir dir;
    QString scoreFile;
    std::unique_ptr<zx::scores::TGameScoreMng> mng;
};

// What the player sees of the dialog: the page of the current tab, and the
// grid and the pie on that page, read from the widgets as they are shown.
struct TShownPage {
    int Tab = -1;
    bool GridShown = false;
    QStringList Header;
    std::vector<QStringList> Rows; // the body rows in view, top to bottom
    int SelectedPlace = 0; // the place of the highlighted row; 0 for none
    bool PieShown = false;
    // Stays -1 unless a visible pie is found; PieShown tells whether it was read.
    double Pie = -1;
};

// Reads state from the widgets rather than from the form's data. The grid and the pie are looked
// up only under the current tab's page, so a widget left on another page counts as not shown. A
// row counts only when its first cell lies wholly inside the viewport, so 20 rows means every
// place fits without scrolling.
TShownPage Shown(const TFormScores& form)
{
    TShownPage shown;
    const auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    shown.Tab = tabs->currentIndex();
    const QWidget* page = tabs->currentWidget();
    if (const auto* grid = page->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        grid && grid->isVisible() && !grid->visibleRegion().isEmpty()) {
        shown.GridShown = true;
        // The header is read only when it is visible; otherwise Header stays empty.
        if (grid->horizontalHeader()->isVisible())
            for (int c = 0; c < grid->columnCount(); ++c)
                shown.Header << grid->model()->headerData(c, Qt::Horizontal).toString();
        const QRect view = grid->viewport()->rect();
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->isRowHidden(r) || !view.contains(grid->visualRect(grid->model()->index(r, 0))))
                continue;
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->model()->index(r, c).data().toString();
            shown.Rows.push_back(cells);
        }
        const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
        // Only the first selected index is used; row r holds place r + 1.
        if (!selected.isEmpty()) shown.SelectedPlace = selected.front().row() + 1;
    }
    // The pie counts as shown by the same visibility test as the grid.
    if (const auto* pie = page->findChild<TPieBox*>(QStringLiteral("PaintBox1"));
        pie && pie->isVisible() && !pie->visibleRegion().isEmpty()) {
        shown.PieShown = true;
        shown.Pie = pie->Value();
    }
    return shown;
}

// Shows Form and waits until it is on screen.
void Open(TFormScores& form)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// The player's clicks: on a tab, and on the row of a place.
void ClickTab(TFormScores& form, int tab)
{
    auto* bar = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->tabBar();
    // Clicks the centre of the tab's rectangle on the bar, as a mouse would, instead of setting
    // the index directly.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    // The grid and the pie move to the page clicked and show from the event
    // loop; the callers check what is on screen once they do (or 5 s passed).
    QTest::qWaitFor(
        [&] {
            const TShownPage shown = Shown(form);
            return shown.Tab == tab && shown.GridShown && shown.PieShown;
        },
        5000);
}

void ClickPlace(TFormScores& form, int place)
{
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    // Row place - 1 holds that place; the click goes to the centre of its Player cell, in viewport
    // coordinates.
    const QRect cell = grid->visualRect(grid->model()->index(place - 1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Seven cells, one for each header column: the place number followed by six empty strings.
QStringList EmptySlot(int place)
{
    return {QString::number(place), "", "", "", "", "", ""};
}

TEST_F(UiHiScoresTest, GridOfThreeEntriesAndEmptySlots)
{
    TFormScores form(*mng, 0, 0);
    Open(form);
    TShownPage shown = Shown(form);
    EXPECT_EQ(shown.Header, QStringList({"No.", "Player", "Time", "Win", "Lose", "Date", "Score"}));
    ASSERT_EQ(shown.Rows.size(), 20u) << "every place in view";
    EXPECT_EQ(shown.Rows[0], QStringList({"1", "Alice", "00:12:34", "6", "2", "3/5/24", "100"}));
    EXPECT_EQ(shown.Rows[1], QStringList({"2", "Bob", "00:59:59", "3", "9", "3/6/24", "50"}));
    EXPECT_EQ(shown.Rows[2], QStringList({"3", "Carol", "01:00:00", "1", "4", "3/7/24", "-20"}))
        << "hours wrap at 24";
    for (int p = 4; p <= 20; ++p)
        EXPECT_EQ(shown.Rows[p - 1], EmptySlot(p)) << "an empty slot shows only its place";
    EXPECT_EQ(shown.SelectedPlace, 1) << "rank 0 marks place 1";
    // 75 matches Alice's 6 wins in 8 games; after place 2 is clicked, Bob's 3 wins in 12 give 25.
    EXPECT_DOUBLE_EQ(shown.Pie, 75.0);
    ClickPlace(form, 2);
    EXPECT_EQ(Shown(form).SelectedPlace, 2);
    EXPECT_DOUBLE_EQ(Shown(form).Pie, 25.0);
    // Place 5 holds no entry, and for it the pie shows 100, with a legend of Win 100% and Lose 0%.
    ClickPlace(form, 5);
    shown = Shown(form);
    EXPECT_DOUBLE_EQ(shown.Pie, 100.0);
    EXPECT_EQ(PieLegend(shown.Pie), QStringList({"Win: 100.00%", "Lose: 0.00%"}));
}

TEST_F(UiHiScoresTest, ChallengeTabsShowTheChallengeLengthAndKeepTheMarkedRow)
{
    // Type 2 with rank 2 opens tab 2 with place 2 marked. Its entries were stored with time 0, yet
    // the Time column shows 00:30:00 for each filled place and stays empty for the unfilled ones.
    TFormScores form(*mng, 2, 2);
    Open(form);
    TShownPage shown = Shown(form);
    EXPECT_EQ(shown.Tab, 2);
    ASSERT_EQ(shown.Rows.size(), 20u);
    EXPECT_EQ(shown.Rows[0][2], QStringLiteral("00:30:00"));
    EXPECT_EQ(shown.Rows[1][2], QStringLiteral("00:30:00"));
    EXPECT_EQ(shown.Rows[2][2], QString());
    EXPECT_EQ(shown.SelectedPlace, 2);
    EXPECT_DOUBLE_EQ(shown.Pie, 66.6f);
    // Switching to tab 3 keeps place 2 marked. That place is empty there, so the pie shows 100,
    // while Fred's time shows as 01:00:00.
    ClickTab(form, 3);
    shown = Shown(form);
    EXPECT_EQ(shown.Tab, 3);
    ASSERT_TRUE(shown.GridShown) << "the grid moved to the page clicked";
    ASSERT_EQ(shown.Rows.size(), 20u);
    EXPECT_EQ(shown.Rows[0][1], QStringLiteral("Fred"));
    EXPECT_EQ(shown.Rows[0][2], QStringLiteral("01:00:00"));
    EXPECT_EQ(shown.SelectedPlace, 2);
    EXPECT_DOUBLE_EQ(shown.Pie, 100.0);
}

// What the player sees when the dialog opens on a type's tab, and after
// clicking through every tab: the grid with that table's rows on the page
// shown, the pie of the marked place, Reset and Close.
TEST_F(UiHiScoresTest, EveryTypeOpensOnAPageShowingGridPieAndButtons)
{
    // UpRight is the colour expected at the 45-degree sample point: lost red whenever the pie is
    // below 100, won green at 100.
    struct TCase {
        std::uint8_t Type;
        int Tab;
        int Rank;
        const char* FirstPlayer;
        double Pie;
        QRgb UpRight; // the pie 45 degrees above three o'clock
    };
    // Type 5 has no tab of its own and opens tab 0. Types 1 and 4 have no entries, so their marked
    // empty place shows 100. Rank 0 still marks place 1, which is why the check below uses max.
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
        Open(form);
        const TShownPage shown = Shown(form);
        ASSERT_EQ(shown.Tab, k.Tab);
        ASSERT_TRUE(shown.GridShown);
        ASSERT_TRUE(shown.PieShown);
        ASSERT_EQ(shown.Rows.size(), 20u);
        EXPECT_EQ(shown.Rows[0][1], QString::fromUtf8(k.FirstPlayer));
        EXPECT_EQ(shown.SelectedPlace, std::max(k.Rank, 1));
        EXPECT_DOUBLE_EQ(shown.Pie, k.Pie);
        const QWidget* page = form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentWidget();
        // Reset and Close must sit on the page shown, not merely exist somewhere on the form.
        for (const char* name : {"BtnReset", "BtnClose"}) {
            const auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
            EXPECT_TRUE(w->isVisible()) << name;
            EXPECT_TRUE(page->isAncestorOf(w)) << name << " is on the page shown";
            EXPECT_FALSE(w->visibleRegion().isEmpty()) << name;
        }

        // The picture on screen: the pie's colours and a body cell of the grid.
        const QImage shot = form.grab().toImage();
        const auto* pie = form.findChild<QWidget*>(QStringLiteral("PaintBox1"));
        const int c = pie->width() / 2;
        // The sample points lie 28 pixels from the centre along each axis. Up-right depends on the
        // share, while down-left lies in the won part for every case here.
        EXPECT_EQ(shot.pixel(pie->mapTo(&form, QPoint(c + 28, c - 28))), k.UpRight);
        EXPECT_EQ(shot.pixel(pie->mapTo(&form, QPoint(c - 28, c + 28))), WonGreen);
        const auto* grid = form.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        // Place 4 is empty for every type used, so the cell shows only its background, which must
        // equal ScoreCellColor(4, 6).
        const QRect cell = grid->visualRect(grid->model()->index(3, 6)); // place 4, Score
        const QPoint inCell = grid->viewport()->mapTo(&form, QPoint(cell.right() - 3, cell.center().y()));
        EXPECT_EQ(QColor(shot.pixel(inCell)), ScoreCellColor(4, 6));
        zx::test::SaveScreenshot(form, QStringLiteral("hiscores-type%1").arg(k.Type));

        // Every tab clicked shows its own table on its own page, the one the
        // dialog opened on last (reached from another tab).
        const char* firstOfTab[HiScoreTabs] = {"Alice", "", "Dave", "Fred", ""};
        // firstOfTab holds the first player each tab shows under the fixture's entries, with empty
        // strings for tabs that have none.
        for (int i = 1; i <= HiScoreTabs; ++i) {
            // Counting from one past the opening tab and wrapping, the last click lands on the
            // opening tab again, so it too is reached from another page; with k.Tab 2 and five
            // tabs the order is 3, 4, 0, 1, 2.
            const int tab = (k.Tab + i) % HiScoreTabs;
            ClickTab(form, tab);
            const TShownPage other = Shown(form);
            EXPECT_EQ(other.Tab, tab);
            ASSERT_TRUE(other.GridShown && other.PieShown) << "tab " << tab;
            ASSERT_EQ(other.Rows.size(), 20u) << "tab " << tab;
            EXPECT_EQ(other.Rows[0][1], QString::fromLatin1(firstOfTab[tab])) << "tab " << tab;
        }
    }
}

TEST_F(UiHiScoresTest, NetTypeOpensTheOverallTabWithTheEmptyNetTable)
{
    TFormScores form(*mng, 5, 3);
    Open(form);
    // GridType keeps the requested type 5 even though the tab shown is 0.
    EXPECT_EQ(form.GridType(), 5);
    const TShownPage shown = Shown(form);
    EXPECT_EQ(shown.Tab, 0);
    ASSERT_EQ(shown.Rows.size(), 20u);
    for (int p = 1; p <= 20; ++p) EXPECT_EQ(shown.Rows[p - 1], EmptySlot(p)) << "the net table is empty";
    EXPECT_EQ(shown.SelectedPlace, 3);
}

TEST_F(UiHiScoresTest, ResetClearsExactlyTheBlockOfTheTabShown)
{
    // The file is read raw so every byte can be compared before and after Reset.
    const auto before = zx::test::ReadBytes(scoreFile);
    ASSERT_EQ(before.size(), 23880u);
    TFormScores form(*mng, 2, 1);
    Open(form);
    TScriptedDialogSeam script;
    // While scope lives, message boxes go to script, which answers them and records each request.
    TScopedDialogSeam scope(script);
    // Asked first: No keeps the table, in the file and on screen.
    script.AnswerMessage(QMessageBox::No);
    form.findChild<QPushButton*>(QStringLiteral("BtnReset"))->click();
    ASSERT_EQ(script.Requests().size(), 1u);
    // The question names the table to be cleared, here the challenge tab the form opened on.
    EXPECT_EQ(script.Requests()[0].Icon, TMsgKind::Question);
    EXPECT_TRUE(script.Requests()[0].Text.contains(QStringLiteral("30 Minutes Challenge")))
        << script.Requests()[0].Text.toStdString();
    EXPECT_EQ(zx::test::ReadBytes(scoreFile), before);
    EXPECT_EQ(Shown(form).Rows[0][1], QStringLiteral("Dave"));
    script.AnswerMessage(QMessageBox::Yes);
    form.findChild<QPushButton*>(QStringLiteral("BtnReset"))->click();
    EXPECT_EQ(script.UnexpectedCount(), 0);
    const auto after = zx::test::ReadBytes(scoreFile);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The cleared range starts at 7960, twice 3980, and spans 3980 bytes; every byte outside
        // it must be unchanged.
        if (i >= 7960 && i < 7960 + 3980) {
            ASSERT_EQ(after[i], 0) << "byte " << i;
        } else {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
    // Shows that the zeroed range held data before Reset, so the zero check above is not met
    // trivially.
    EXPECT_NE(before[7960], 0) << "the block held an entry before";
    ASSERT_FALSE(Shown(form).Rows.empty());
    EXPECT_EQ(Shown(form).Rows[0], EmptySlot(1));
}

TEST_F(UiHiScoresTest, ResetFailureShowsTheErrorAndKeepsTheGrid)
{
    TFormScores form(*mng, 0, 1);
    Open(form);
    // The file becomes a directory: it cannot be opened for writing.
    ASSERT_TRUE(QFile::remove(scoreFile));
    ASSERT_TRUE(QDir().mkdir(scoreFile));
    TScriptedDialogSeam script;
    TScopedDialogSeam scope(script);
    script.AnswerMessage(QMessageBox::Yes);
    form.findChild<QPushButton*>(QStringLiteral("BtnReset"))->click();
    // Two requests: first the Yes/No question, then the error shown when writing fails.
    ASSERT_EQ(script.Requests().size(), 2u);
    EXPECT_EQ(script.Requests()[1].Kind, TScriptedDialogSeam::TKind::Message);
    EXPECT_EQ(script.Requests()[1].Icon, TMsgKind::Error);
    // Nothing was cleared, so place 1 still shows Alice.
    ASSERT_FALSE(Shown(form).Rows.empty());
    EXPECT_EQ(Shown(form).Rows[0][1], QStringLiteral("Alice"));
}

struct PieCase {
    double Value;
    // Expected colour at sample points: up-right, up-left, down-left, down-right,
    // just above/below three o'clock, just left/right of six o'clock.
    const char* Colours; // 'W' won (green), 'L' lost (red)
};

// Paints the pie on a plain image without any dialog. It samples fixed points at diagonal offsets
// of 28 pixels and axis offsets of 45, all inside the pie of a 130-pixel-wide picture.
TEST(UiHiScorePie, SectorColoursAtSamplePoints)
{
    zx::test::App();
    const int w = 130;
    const int c = w / 2;
    const QPoint points[] = {{c + 28, c - 28}, {c - 28, c - 28}, {c - 28, c + 28}, {c + 28, c + 28},
        {c + 45, c - 6}, {c + 45, c + 6}, {c - 6, c + 45}, {c + 6, c + 45}};
    // The won share runs clockwise on screen from three o'clock: 25 covers only the down-right
    // quarter, 50 the lower half, and 75 all but the up-right quarter.
    const PieCase cases[] = {
        {25, "LLLWLWLW"}, // lost from three o'clock counter-clockwise to six o'clock
        {100, "WWWWWWWW"}, // all won
        {0, "LLLLLLLL"}, // all lost
        {50, "LLWWLWWW"}, // lost over the upper half
        {75, "LWWWLWWW"}, // a quarter lost
    };
    for (const auto& k : cases) {
        // Fifty extra rows under the square pie area leave room for the two legend lines.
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
        // The Lose square sits 18 pixels below the Win square.
        EXPECT_EQ(image.pixel(12, w + 34), LostRed);
    }
    // With the C locale the legend gives both shares to two decimals, with Lose as 100 minus Win.
    EXPECT_EQ(PieLegend(25, QLocale::c()), QStringList({"Win: 25.00%", "Lose: 75.00%"}));
}

// The four cases cover an even and an odd value for each argument, and each combination yields its
// own colour.
TEST(UiHiScoreGrid, CellColoursByParity)
{
    EXPECT_EQ(ScoreCellColor(2, 0), QColor(238, 255, 238));
    EXPECT_EQ(ScoreCellColor(2, 1), QColor(255, 255, 238));
    EXPECT_EQ(ScoreCellColor(1, 0), QColor(255, 255, 238));
    EXPECT_EQ(ScoreCellColor(1, 1), QColor(238, 255, 255));
}

TEST_F(UiHiScoresTest, ShowHiScoresPlaysTheSoundAndCloses)
{
    // For the lifetime of soundScope, sound calls go to the recorder instead of being played.
    zx::TRecordingSoundPlayer sounds;
    zx::TScopedSoundPlayer soundScope(sounds);
    TScriptedDialogSeam script;
    // This runs while the dialog is shown modally: it clicks place 2, then Close, and hands back
    // the dialog's result.
    script.AnswerDialog([](QDialog& d) {
        auto& form = zx::test::FormOf<TFormScores>(d);
        ClickPlace(form, 2);
        EXPECT_EQ(Shown(form).SelectedPlace, 2);
        zx::test::SaveScreenshot(d, QStringLiteral("hiscores"));
        d.findChild<QPushButton*>(QStringLiteral("BtnClose"))->click();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    ShowHiScores(*mng, 0, 0);
    ASSERT_EQ(sounds.Calls.size(), 1u);
    // Exactly one sound is played, the high-score event, with both flags false.
    EXPECT_EQ(sounds.Calls[0], (zx::TRecordingSoundPlayer::TCall {zx::seHiScore, false, false}));
    EXPECT_EQ(script.UnexpectedCount(), 0);
    // AllAnswered confirms that the scripted dialog answer was used.
    EXPECT_TRUE(script.AllAnswered());
}

} // namespace

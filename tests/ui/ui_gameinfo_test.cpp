/*
 * Tests InfoLines, which turns a game header, the player's totals and a locale into the dialog's
 * lines (twelve in every case here), and TFormInfo, which shows them. A line given as no value is
 * hidden, so Lines prints it as "<hidden>" to compare whole lists. The first tests drive InfoLines
 * with hand-built headers, including practice marks and deals kept in the header's reserved bytes.
 * The dialog tests run TFormInfo through the scripted dialog seam or show it directly. They check
 * which lines show, the sizes, and that no label overlaps or is cut.
 */
#include "ui_test_support.h"

#include "zx/scores/game_record.h"
#include "zx/ui/gameinfo.h"
#include "zx/ui/scripteddialogseam.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zx::ui;
using zx::scores::TGameHeader;

namespace {

TGameHeader Header(std::uint8_t type, const char* player, std::int64_t clock, int puzzles, int wins,
    int score, float winRate, float perMinute, int giveUps = 0)
{
    TGameHeader h;
    h.GiveUps = giveUps;
    h.InUse = 1;
    h.GameType = type;
    h.Clock = clock;
    h.Puzzles = puzzles;
    h.Wins = wins;
    h.Score = score;
    h.WinRate = winRate;
    h.PuzzlesPerMinute = perMinute;
    zx::scores::SetFieldText(h.PlayerName, player);
    return h;
}

QStringList Lines(const TInfoLines& info)
{
    QStringList out;
    for (const auto& l : info.Lines) out << l.value_or(QStringLiteral("<hidden>"));
    return out;
}

TEST(UiGameInfo, LinesOfAGameAndTheTotals)
{
    // A fixed US English locale makes the decimal point "." whatever the machine's locale is.
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // In the 13:02 case, 782 s left of 900 means 118 s used (00:01:58), and 14 puzzles over 118/60
    // minutes give 7.12 per minute. The overall game's 90061 s is 25:01:01, shown as 01:01:01, and
    // 100 puzzles over about 1501 minutes give 0.07.
    struct Case {
        const char* What;
        TGameHeader H;
        double TotalPuzzles, TotalWins;
        QStringList Expected;
    } cases[] = {
        {"a new game, no finished game ever", Header(0, "Anonymous", 0, 0, 0, 0, 0, 0), 0, 0,
            {"Game type: Overall Game", "Player: Anonymous", "Time used: 00:00:00", "Puzzles played: 0",
                "Wins: 0", "Win rate:  0.00%", "Puzzles per minute: 0.00", "Score: 0", "<hidden>",
                "Total puzzles played: 0", "Total wins: 0", "Average win rate:  0.00%"}},
        // The clock of a challenge is the time left: 10 minutes left of 15
        // is 5 used; the rate is over those 5 minutes, the score the one
        // the table ranks (the stored figures are stale).
        {"a 15-minute challenge stopped with 10 minutes left",
            Header(1, "Zoe", 600, 3, 1, 999, 50.0f, 0.2f, 1), 10.5, 3.5,
            {"Game type: 15 Minutes Challenge", "Player: Zoe", "Time used: 00:05:00", "Puzzles played: 3",
                "Wins: 1", "Win rate: 33.33%", "Puzzles per minute: 0.60", "Score: -5", "<hidden>",
                "Total puzzles played: 10", "Total wins: 4", "Average win rate: 33.33%"}},
        {"14 hands in a 15-minute challenge stopped at 13:02 left",
            Header(1, "Zoe", 782, 14, 7, 0, 0, 0.93f), 14, 7,
            {"Game type: 15 Minutes Challenge", "Player: Zoe", "Time used: 00:01:58", "Puzzles played: 14",
                "Wins: 7", "Win rate: 50.00%", "Puzzles per minute: 7.12", "Score: 0", "<hidden>",
                "Total puzzles played: 14", "Total wins: 7", "Average win rate: 50.00%"}},
        {"clock wraps at a day", Header(0, "", 90061, 100, 100, 1000, 100, 12.5f), 100, 100,
            {"Game type: Overall Game", "Player: ", "Time used: 01:01:01", "Puzzles played: 100", "Wins: 100",
                "Win rate: 100.00%", "Puzzles per minute: 0.07", "Score: 1000", "<hidden>",
                "Total puzzles played: 100", "Total wins: 100", "Average win rate: 100.00%"}},
    };
    // Totals of 10.5 and 3.5 are expected as 10 and 4, with halves going to the even neighbour.
    // Their average, 3.5/10.5, gives 33.33%.
    for (const auto& k : cases) {
        const TInfoLines info = InfoLines(k.H, k.TotalPuzzles, k.TotalWins, en);
        EXPECT_EQ(Lines(info), k.Expected) << k.What;
        EXPECT_TRUE(info.ShowTotals);
    }
    // A game dealt only solvable hands says so on the free line.
    TGameHeader practice = Header(0, "Zoe", 60, 2, 2, 20, 100, 2);
    practice.Reserved[zx::scores::SolvableOnlyByte] = 1;
    EXPECT_EQ(InfoLines(practice, 0, 0, en).Lines[8], QStringLiteral("Practice: solvable hands only"));
    // A game dealt from a deal names it there.
    const std::pair<zx::scores::TDealMark, const char*> deals[] = {
        {{zx::scores::dkNumbered, 2, 4711, false}, "Deal 4711, packs: 2"},
        {{zx::scores::dkNumbered, 1, 2147483647, true}, "Deal 2147483647, packs: 1 (practice)"},
        {{zx::scores::dkDaily, 1, 9846, false}, "Daily deal 2026-12-15"},
        {{zx::scores::dkDaily, 1, 10289, true}, "Daily deal 2028-03-02 (practice)"},
    };
    for (const auto& [deal, line] : deals) {
        TGameHeader dealt = Header(0, "Zoe", 60, 2, 2, 20, 100, 2);
        zx::scores::SetDeal(dealt, deal);
        EXPECT_EQ(InfoLines(dealt, 0, 0, en).Lines[8], QString::fromLatin1(line));
    }
    // Each kind of practice by its marks: flags, and the range byte.
    const struct {
        std::uint8_t Flags;
        std::uint8_t Range;
        const char* Line;
    } marks[] = {
        {zx::scores::HintedFlag, 0, "Practice: hints taken"},
        {zx::scores::SolvableOnlyFlag | zx::scores::HintedFlag, 0,
            "Practice with hints: solvable hands only"},
        {zx::scores::GradeRangeFlag, 0x53, "Practice: grades 3 to 5"},
        {zx::scores::GradeRangeFlag, 0x20, "Practice: grades no solution to 2"},
        {zx::scores::GradeRangeFlag | zx::scores::HintedFlag, 0x44, "Practice with hints: grades 4 to 4"},
        {zx::scores::GradeRangeFlag, 0x35, "<hidden>"}, // a damaged range is no range
    };
    for (const auto& m : marks) {
        TGameHeader h = Header(0, "Zoe", 60, 2, 2, 20, 100, 2);
        h.Reserved[zx::scores::PracticeByte] = m.Flags;
        h.Reserved[zx::scores::GradeRangeByte] = m.Range;
        EXPECT_EQ(
            InfoLines(h, 0, 0, en).Lines[8].value_or(QStringLiteral("<hidden>")), QString::fromLatin1(m.Line))
            << m.Line;
    }
    // The user's decimal separator.
    const TInfoLines de
        = InfoLines(Header(0, "x", 120, 3, 1, 0, 33.333f, 1.5f), 0, 0, QLocale(QLocale::German));
    EXPECT_EQ(de.Lines[5], QStringLiteral("Win rate: 33,33%"));
    EXPECT_EQ(de.Lines[6], QStringLiteral("Puzzles per minute: 1,50"));
}

TEST(UiGameInfo, LinesOfANetGame)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // For this net game the expected lines read the header differently. Clock 3725 s is 01:02:05
    // used, puzzles 9 are the rounds, wins 5 are Ann's and score 4 is Ben's.
    TGameHeader h = Header(5, "Ann", 3725, 9, 5, 4, 0, 0);
    zx::scores::SetFieldText(h.SecondName, "Ben");
    // NetWinner 1 names the first player and 2 the second, while 0 or any other value gives "No
    // winner". Deck mode 1 means one shared deck, and a time-out of 0 means not limited.
    struct Case {
        int Winner, DeckMode, TimeOut;
        const char *Deck, *TimeOutLine, *WinnerLine;
    } cases[] = {
        {1, 1, 30, "Deck: Both player use one deck", "Time out: 30 seconds", "The winner is: Ann"},
        {2, 0, 0, "Deck: Every player use one deck", "Time out: Not limited", "The winner is: Ben"},
        {0, 0, 0, "Deck: Every player use one deck", "Time out: Not limited", "The winner is: No winner"},
        {7, 0, 0, "Deck: Every player use one deck", "Time out: Not limited", "The winner is: No winner"},
    };
    // h is reused, but each row sets all three net fields, so nothing leaks from the previous row.
    for (const auto& k : cases) {
        h.NetWinner = k.Winner;
        h.NetDeckMode = static_cast<std::int16_t>(k.DeckMode);
        h.NetTimeOut = static_cast<std::int16_t>(k.TimeOut);
        const TInfoLines info = InfoLines(h, 50, 20, en);
        EXPECT_EQ(Lines(info),
            QStringList({"Game type: Net Challenge", "Players: Ann .VS. Ben", k.Deck, k.TimeOutLine,
                "Time used: 01:02:05", "Rounds: 9", "Ann wins: 5", "Ben wins: 4", k.WinnerLine, "<hidden>",
                "<hidden>", "<hidden>"}));
        // Net games show no totals, and the last three lines are hidden even though totals 50 and
        // 20 are passed.
        EXPECT_FALSE(info.ShowTotals);
    }
}

TEST(UiGameInfo, DialogLayoutsAndKeys)
{
    zx::test::App();
    // The default locale makes the form format in US English. It is put back to the system locale
    // at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TGameHeader net = Header(5, "Ann", 60, 2, 1, 1, 0, 0);
    zx::scores::SetFieldText(net.SecondName, "Ben");

    for (const auto& [header, name] : {std::pair {Header(0, "Zoe", 754, 8, 6, 40, 75, 0.64f), "gameinfo"},
             std::pair {net, "gameinfo_net"}}) {
        const bool isNet = header.GameType == 5;
        // Each header is closed once by Return and once by Escape. The screenshot is taken only on
        // the Return pass.
        for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
            TScriptedDialogSeam script;
            script.AnswerDialog([&](QDialog& d) {
                auto& form = zx::test::FormOf<TFormInfo>(d);
                EXPECT_EQ(d.windowTitle(), QStringLiteral("Game information"));
                EXPECT_EQ(form.SeparatorVisible(), !isNet);
                for (int i = 9; i < 12; ++i) EXPECT_EQ(form.LineVisible(i), !isNet) << i;
                EXPECT_EQ(form.LineVisible(8), isNet);
                EXPECT_EQ(d.width(), 238);
                auto* panel = d.findChild<QWidget*>(QStringLiteral("Panel2"));
                auto* label9 = d.findChild<QWidget*>(QStringLiteral("Label9"));
                auto* label10 = d.findChild<QWidget*>(QStringLiteral("Label10"));
                if (isNet) {
                    // Shortened by the space below the last shown line, the
                    // ninth line still whole.
                    EXPECT_LT(d.height(), 250);
                    // The net panel ends exactly at Label10's bottom, so the dialog is shorter
                    // than 250 while Label9 still fits.
                    EXPECT_EQ(panel->height(), label10->y() + label10->height());
                    EXPECT_LE(label9->geometry().bottom(), panel->height());
                } else {
                    EXPECT_EQ(d.height(), 250);
                }
                if (key == Qt::Key_Return) zx::test::SaveScreenshot(d, QString::fromUtf8(name));
                QTest::keyClick(&d, static_cast<Qt::Key>(key));
                EXPECT_FALSE(d.isVisible()) << "Enter and Esc both close";
                return d.result();
            });
            TScopedDialogSeam scope(script);
            TFormInfo form;
            form.FillInfo(header, 10, 5);
            // Both keys must make the seam's exec return Accepted.
            EXPECT_EQ(DialogSeam().ExecDialog(form), QDialog::Accepted) << "key " << key;
        }
    }
    QLocale::setDefault(QLocale::system());
}

// The practice mark sits on its own line: the separator runs below it and
// above the totals, no line crosses another or is cut, in English and German.
TEST(UiGameInfo, PracticeLineStandsClearOfTheSeparator)
{
    zx::test::App();
    TGameHeader practice = Header(0, "Zoe", 60, 2, 2, 20, 100, 2);
    practice.Reserved[zx::scores::SolvableOnlyByte] = 1;
    // English runs always, German only when the build defines the test module's path.
    std::vector<std::pair<const char*, QString>> languages {{"en", {}}};
#ifdef ZX_TEST_GERMAN_MODULE
    languages.emplace_back("de", QStringLiteral(ZX_TEST_GERMAN_MODULE));
#endif
    for (const auto& [name, module] : languages) {
        SCOPED_TRACE(name);
        QTranslator translator;
        if (!module.isEmpty()) {
            ASSERT_TRUE(translator.load(module));
            QCoreApplication::installTranslator(&translator);
        }
        TFormInfo form;
        form.FillInfo(practice, 10, 5);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto* panel = form.findChild<QWidget*>(QStringLiteral("Panel2"));
        auto* bevel = form.findChild<QWidget*>(QStringLiteral("Bevel1"));
        ASSERT_TRUE(form.LineVisible(8));
        EXPECT_NE(form.LineText(8), QString());
        std::vector<QLabel*> shown;
        // Each shown label among Label1 to Label12 must clear the separator, be wide enough for
        // its text, and stay inside the panel's contents.
        for (int i = 1; i <= 12; ++i) {
            auto* label = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(i));
            if (label->isHidden()) continue;
            shown.push_back(label);
            EXPECT_FALSE(label->geometry().intersects(bevel->geometry())) << label->objectName().toStdString();
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->text().toStdString() << " is cut";
            EXPECT_LE(label->geometry().right(), panel->contentsRect().right()) << label->objectName().toStdString();
            EXPECT_LE(label->geometry().bottom(), panel->contentsRect().bottom()) << label->objectName().toStdString();
        }
        // Each pair of shown labels is checked once.
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()));
        auto* label9 = form.findChild<QWidget*>(QStringLiteral("Label9"));
        auto* label10 = form.findChild<QWidget*>(QStringLiteral("Label10"));
        // The bevel lies strictly between them: its top is below Label9's bottom and its bottom is
        // above Label10's top.
        EXPECT_GT(bevel->y(), label9->geometry().bottom());
        EXPECT_LT(bevel->geometry().bottom(), label10->y());
        zx::test::SaveScreenshot(form, QStringLiteral("gameinfo_practice_%1").arg(QLatin1String(name)));
        if (!module.isEmpty()) QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace

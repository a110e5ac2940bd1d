// The real window played through its actions, boxes and keys.
#include "window_fixture.h"

#include <zx/control/hist_menu.h>
#include <zx/registry.h>
#include <zx/scores/game_record.h>
#include <zx/table/game_cmd.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace zx::table::test {
namespace {

// Plays the real window through its actions, buttons, menu bar and keys. It covers layout at the
// smallest window and at each expression font size, whole overall and timed games with their
// scores and hi-score entries, and pausing. It also checks the enabled state of the game actions,
// saving and reopening, the history menu and its registry keys, the close query, message icons and
// access keys. WindowGame adds Key, which sends one key press to the window and then settles the
// queued events. Dialog answers are queued in advance on the scripted seam, and each test
// afterwards inspects the seam's request log.
class WindowGame : public TWindowFixture {
protected:
    void Key(Qt::Key key)
    {
        QTest::keyClick(Form.get(), key);
        // Settling here lets a test read the key's effect on the very next line.
        Settle();
    }
};

TEST_F(WindowGame, TheClockIsWholeInViewAtTheSmallestWindow)
{
    Settle();
    Form->resize(Form->minimumSize());
    Settle();
    // The checks below hold at the minimum size of 640 by 480.
    ASSERT_EQ(Form->size(), QSize(640, 480));
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    QWidget* readout = Form->Readout();
    ASSERT_TRUE(readout->isVisible());
    // A readout narrower than its size hint would clip the clock text.
    EXPECT_GE(readout->width(), readout->sizeHint().width()) << "not cut";
    // mapTo gives the readout's origin in window coordinates, so the rectangle can be tested
    // against the window's own.
    const QRect inWindow(readout->mapTo(Form.get(), QPoint(0, 0)), readout->size());
    EXPECT_TRUE(Form->rect().contains(inWindow))
        << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height();
    // Nothing of the menu bar lies over it.
    for (QAction* menu : Form->menuBar()->actions()) {
        const QRect item = Form->menuBar()->actionGeometry(menu);
        // No menu bar item may overlap the readout.
        EXPECT_FALSE(item.intersects(readout->geometry())) << menu->text().toStdString();
    }
    Shot("smallest-window");
}

TEST_F(WindowGame, TheExpressionKeepsClearOfTheButtonsAndTheOutcomeAtEveryFontSize)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    // A long line: every sign set, the outer pairs on.
    for (int k = 0; k < 3; ++k) Click(Board().OperatorBox(k));
    Click(Board().ParenBox(0));
    Click(Board().ParenBox(2));
    QLabel* hint = Board().HintLabel();
    // The sizes run from the smallest to the largest allowed expression font, with three in
    // between.
    for (int size : {MinExpressionFontSize, 10, 18, 36, MaxExpressionFontSize}) {
        Objects.Settings.Change([size](TSettings& s) {
            s.gExpressionFont.Name = "DejaVu Serif";
            s.gExpressionFont.Size = size;
        });
        // gcApplyOptions makes the board take up the changed font setting before the geometry is
        // read.
        Model().Send(gcApplyOptions);
        Settle();
        ASSERT_TRUE(hint->isVisible());
        const QRect line = hint->geometry();
        for (const char* name : {"Btn_Deal", "Btn_Calculate", "Btn_NoAnswer", "Btn_GiveUp"}) {
            QPushButton* button = Button(name);
            // Hidden buttons are skipped; a visible one must not overlap the line.
            if (button && button->isVisible())
                EXPECT_FALSE(line.intersects(button->geometry())) << name << " at size " << size;
        }
        EXPECT_LE(line.right(), Board().Table()->width()) << "size " << size;
        // heightForWidth is the height the wrapped text needs at this width, so a shorter line
        // would cut off text.
        EXPECT_GE(line.height(), hint->heightForWidth(line.width())) << "the whole text shows, size " << size;
    }
    // The outcome picture comes under the (wrapped) line.
    Key(Qt::Key_F7);
    ASSERT_TRUE(Board().MoveBox()->isVisible());
    EXPECT_FALSE(hint->geometry().intersects(Board().MoveBox()->geometry()));
    Shot("expression-font-72");
}

TEST_F(WindowGame, StartsWithAnEmptyOverallGame)
{
    Settle();
    // A fresh window names the overall game and the anonymous player in its title.
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - Overall Game [Anonymous]"));
    EXPECT_FALSE(Model().Running());
    EXPECT_TRUE(Acts().ActionGameGo->isEnabled());
    EXPECT_FALSE(Acts().ActionGamePause->isEnabled());
    EXPECT_FALSE(Acts().FileSave1->isEnabled());
    // No card is shown until Go deals a hand.
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    EXPECT_TRUE(Form->Readout()->isVisible());
    EXPECT_EQ(ReadoutTime(), QStringLiteral("00:00:00"));
    EXPECT_EQ(ReadoutWinLose(), QStringLiteral("0/0"));
    EXPECT_EQ(ReadoutScore(), QStringLiteral("0"));
    Shot("new-game");
}

TEST_F(WindowGame, WholeOverallGame)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    EXPECT_TRUE(Board().CardBox(0)->isVisible());
    EXPECT_TRUE(Board().Shoe()->isVisible());
    int wins = 0, hands = 0, giveUps = 0;
    // Six hands are played. Hand 2 is lost by OK on a blank board and hand 4 is given up. Every
    // other hand is solved when the solver has a solution, and answered No Answer when it has
    // none.
    for (int hand = 0; hand < 6; ++hand) {
        if (hand > 0 && !Model().HandOpen()) {
            Click(Button("Btn_Deal")); // the answered hand stays; Deal brings the next
            ASSERT_TRUE(WaitHand());
        }
        ++hands;
        if (hand == 2) {
            Click(Button("Btn_Calculate")); // OK on a blank board: lost
        } else if (hand == 4) {
            ASSERT_TRUE(Button("Btn_GiveUp")->isVisible()) << "Give up has its button beside the others";
            const auto dealt = Model().Board().CardCodes;
            Click(Button("Btn_GiveUp"));
            ++giveUps;
            // Shown like any decided hand until Deal: the lose picture over
            // the same cards, its mark, its solutions to step through.
            EXPECT_FALSE(Model().HandOpen());
            EXPECT_EQ(Model().Board().CardCodes, dealt);
            EXPECT_TRUE(Board().MoveBox()->isVisible()) << "the lose picture";
            EXPECT_EQ(Board().HintLabel()->text(), QStringLiteral("Your answer is: Give up."));
            Shot("outcome-give-up");
        } else if (SolveOnBoard()) {
            ASSERT_EQ(Model().Board().ResultText, "24");
            if (hand == 0) Shot("hand-on-board");
            Click(Button("Btn_Calculate"));
            ++wins;
            if (hand == 0) Shot("outcome-won");
        } else {
            Click(Button("Btn_NoAnswer")); // judged by the solver
            ++wins;
        }
        Settle();
        // The score header counts each hand and each win as soon as it is decided.
        ASSERT_EQ(Objects.Scores->Header().Puzzles, hands);
        ASSERT_EQ(Objects.Scores->Header().Wins, wins) << "hand " << hand;
    }
    // The score the readout shows is the one the table ranks.
    const int score = 10 * wins - 5 * giveUps - 10 * (hands - wins - giveUps);
    EXPECT_EQ(Model().Score(), score);
    // The loss count includes the give-up: 4/2 here.
    EXPECT_EQ(ReadoutWinLose(), QStringLiteral("%1/%2").arg(wins).arg(hands - wins));
    EXPECT_EQ(ReadoutScore(), QString::number(score));
    // The answers are queued in the order the dialogs come after End: the name first, then the
    // hi-score table.
    AnswerName(QStringLiteral("Tester"));
    AnswerClose(); // the hi-score table
    Trigger(Acts().ActionGameEnd);
    EXPECT_FALSE(Model().Running());
    EXPECT_EQ(Objects.Scores->HiScoreRank(), 1);
    const auto& entry = Objects.Scores->GetHiScore(0, 0);
    EXPECT_EQ(scores::FieldText(entry.PlayerName), "Tester");
    EXPECT_EQ(entry.Score, score);
    EXPECT_EQ(entry.Wins, wins);
    EXPECT_EQ(entry.Puzzles, hands);
    // AllAnswered shows that both queued answers were used, and UnexpectedCount that no dialog
    // came without one.
    EXPECT_TRUE(Seam.AllAnswered());
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
    // The settings total counts every hand played.
    EXPECT_EQ(Objects.Settings.Get().gTotalPuzzles, hands);
    EXPECT_TRUE(Acts().ActionGameGo->isEnabled());
    // After End the finished game can be saved, and Go starts a new one.
    EXPECT_TRUE(Acts().FileSave1->isEnabled());
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
}

TEST_F(WindowGame, FifteenMinuteChallengeRunsToItsEnd)
{
    Settle();
    // With a manual clock, the loop below drives the challenge time by calling OnClockTimer
    // itself.
    TManualClock clock;
    Form->Model().SetTimer(clock);
    Trigger(Acts().Action_Game15);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - 15 Minutes Challenge [Anonymous]"));
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Click(Button("Btn_NoAnswer"));
    // The summary message, the name dialog and the hi-score table are answered in that order.
    Seam.AnswerMessage(QMessageBox::Ok); // the summary
    AnswerName(QStringLiteral("Speedy"));
    AnswerClose();
    // At 100 ms a tick, 15 minutes need 9000 ticks, within the cap of 20000. The loop stops as
    // soon as the challenge ends.
    for (int i = 0; i < 20000 && Model().Running(); ++i) {
        if (clock.Enabled()) Model().OnClockTimer();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(Model().Running());
    // The readout has counted down to zero.
    EXPECT_EQ(ReadoutTime(), QStringLiteral("00:00:00"));
    int countDown = 0, timeOut = 0;
    for (const auto& call : Sounds.Calls) {
        countDown += call.Event == seCountDown;
        if (call.Event == seTimeOut) {
            ++timeOut;
            EXPECT_TRUE(call.Wait);
        }
    }
    EXPECT_EQ(countDown, 9);
    EXPECT_EQ(timeOut, 1);
    EXPECT_FALSE(Acts().ActionGameGo->isEnabled()) << "a timed-out challenge cannot go on";
    EXPECT_EQ(Objects.Scores->Header().Clock, 0);
    EXPECT_EQ(scores::FieldText(Objects.Scores->GetHiScore(1, 0).PlayerName), "Speedy");
    // The summary came before the name dialog, as information.
    const auto& requests = Seam.Requests();
    const auto summary = std::find_if(requests.begin(), requests.end(),
        [](const auto& r) { return r.Text.startsWith(QStringLiteral("Time is up!")); });
    ASSERT_NE(summary, requests.end());
    EXPECT_EQ(summary->Icon, ui::TMsgKind::Information);
    EXPECT_TRUE(summary->Text.contains(QStringLiteral("Hands played: 1"))) << summary->Text.toStdString();
    EXPECT_TRUE(summary->Text.contains(QStringLiteral("Place 1 in the hi-score table")));
    const auto name = std::find_if(
        requests.begin(), requests.end(), [](const auto& r) { return r.Kind == ui::TScriptedDialogSeam::TKind::Dialog; });
    // The summary request comes before the first dialog request in the seam's log.
    EXPECT_LT(summary - requests.begin(), name - requests.begin());
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
    // Switching game type asks whether to save the finished game. No drops it, and the new
    // challenge can start.
    Seam.AnswerMessage(QMessageBox::No); // do not save the finished game
    Trigger(Acts().Action_Game15);
    EXPECT_TRUE(Acts().ActionGameGo->isEnabled());
}

TEST_F(WindowGame, PauseHidesTheBoardAndAClickResumes)
{
    Settle();
    TManualClock clock;
    Form->Model().SetTimer(clock);
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    EXPECT_TRUE(Model().Paused());
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    EXPECT_TRUE(Board().Shoe()->isVisible());
    // While paused, the shoe shows the pause picture scaled by the board layout's Px.
    EXPECT_EQ(Board().Shoe()->size(),
        Board().Layout().Px(
            QSize(Objects.Pictures.Width(picPauseUpper), Objects.Pictures.Height(picPauseUpper))));
    const QString time = ReadoutTime();
    // Forty ticks while paused must leave the time readout unchanged.
    for (int i = 0; i < 40; ++i) {
        if (clock.Enabled()) Model().OnClockTimer();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(ReadoutTime(), time);
    Shot("paused");
    // While paused an action of the main list only resumes the game.
    Trigger(Acts().ActionGameScoreTable);
    EXPECT_FALSE(Model().Paused());
    EXPECT_TRUE(Seam.Requests().empty());
    Trigger(Acts().ActionGamePause);
    // A click on the table also resumes the game and shows the cards again.
    Click(Board().Table());
    EXPECT_FALSE(Model().Paused());
    EXPECT_TRUE(Board().CardBox(0)->isVisible());
}

TEST_F(WindowGame, WhilePausedAMenuClickOnlyResumes)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    QMenuBar* bar = Form->menuBar();
    // The second item of the menu bar is the one clicked.
    QAction* game = bar->actions().at(1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
    EXPECT_FALSE(Model().Paused());
    EXPECT_FALSE(game->menu()->isVisible()) << "the menu opens only at the next click";
}

TEST_F(WindowGame, EnabledStateOfTheGameActions)
{
    Settle();
    // Five flags in the order Go, Pause, End, Save, Save As, with '1' meaning enabled.
    auto state = [this] {
        std::string s;
        const TMainActions& a = Acts();
        for (QAction* action :
            {a.ActionGameGo, a.ActionGamePause, a.ActionGameEnd, a.FileSave1, a.FileSaveAs1})
            s += action->isEnabled() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(state(), "10000") << "after the new game";
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    EXPECT_EQ(state(), "01100") << "running";
    Click(Button("Btn_Calculate"));
    // Once a hand is decided there is something to save.
    EXPECT_EQ(state(), "01111") << "running, a hand decided";
    Trigger(Acts().ActionGameEnd);
    // End turns Go back on and keeps both save actions.
    EXPECT_EQ(state(), "10011") << "after stop";
    AnswerName(QStringLiteral("Saver"));
    // Saving asks for the player name first, then for the file.
    Seam.AnswerFile(TempFile("one.vtx"));
    Trigger(Acts().FileSave1);
    // Once the game is written, Save turns off and Save As stays on.
    EXPECT_EQ(state(), "10001") << "saved";
    Trigger(Acts().FileOpen1);
    EXPECT_EQ(state(), "10001") << "after open (the dialog was not answered: nothing changed)";
    Seam.AnswerFile(TempFile("one.vtx"));
    Trigger(Acts().FileOpen1);
    EXPECT_EQ(state(), "10001") << "after open";
}

TEST_F(WindowGame, SaveAndReopenAreByteExactAndFillTheHistory)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    for (int i = 0; i < 3; ++i) {
        // Three give-ups leave three decided hands in the game.
        ASSERT_TRUE(GiveUpAndDeal());
    }
    const QString file = TempFile("game.vtx");
    AnswerName(QStringLiteral("Keeper"));
    Seam.AnswerFile(file);
    Trigger(Acts().FileSave1);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file holds 199 fixed bytes plus 24 per hand, so three hands make 271.
    EXPECT_EQ(bytes.size(), 199 + 3 * 24);
    const auto stream = Objects.Scores->GameStream();
    // The file on disk equals the score manager's stream byte for byte.
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(stream.data()), qsizetype(stream.size())));

    // Opening while a game runs first asks to end it, so Yes is queued ahead of the file name.
    Seam.AnswerMessage(QMessageBox::Yes); // end the running game
    Seam.AnswerFile(file);
    Trigger(Acts().FileOpen1);
    EXPECT_FALSE(Model().Running());
    const auto reopened = Objects.Scores->GameStream();
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(reopened.data()), qsizetype(reopened.size())));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - Overall Game [Keeper]"));
    // The reopened file becomes the only history entry. File entries are read from Items() index
    // 1, where the first one carries &0.
    ASSERT_EQ(Form->History().ItemCount(), 1);
    EXPECT_EQ(Form->History().GetFile(0), file);
    EXPECT_TRUE(Form->History().Items()[1]->text().startsWith(QStringLiteral("&0 ")));
    // Save As of the reopened game writes the same bytes again.
    const QString copy = TempFile("copy.vtx");
    Seam.AnswerFile(copy);
    Trigger(Acts().FileSaveAs1);
    QFile second(copy);
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll(), bytes);
}

TEST_F(WindowGame, HistoryRulesAndTheRegistry)
{
    Settle();
    std::vector<QString> files;
    for (int i = 0; i < 6; ++i) {
        files.push_back(TempFile(("h" + std::to_string(i) + ".vtx").c_str()));
        // Each round starts a new game, saves it under a new name and reopens it, which files that
        // name at the top of the history.
        ASSERT_EQ(Model().Send(gcNewGame, 0), 1);
        ASSERT_EQ(Model().Send(gcSaveGameAs, 0, files.back()), 1);
        ASSERT_EQ(Model().Send(gcOpenGame, 0, files.back()), 1);
    }
    control::THistMenu& history = Form->History();
    // Five entries are kept, newest first: h5 down to h1, with h0 dropped.
    ASSERT_EQ(history.ItemCount(), 5);
    EXPECT_EQ(history.GetFile(0), files[5]);
    EXPECT_EQ(history.GetFile(4), files[1]);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(history.Items()[i + 1]->text().startsWith(QStringLiteral("&%1 ").arg(i)));
    // The third moves to the top; the others keep their order.
    history.Items()[3]->trigger();
    EXPECT_EQ(history.GetFile(0), files[3]);
    EXPECT_EQ(history.GetFile(1), files[5]);
    EXPECT_EQ(history.GetFile(2), files[4]);
    // The open game's own entry does nothing.
    Seam.AnswerMessage(QMessageBox::Yes);
    // Items()[1] holds the open game's file. Triggering it asks nothing, so the queued Yes stays
    // unused.
    history.Items()[1]->trigger();
    EXPECT_TRUE(Seam.Requests().empty());
    // Another letter case is another file.
    history.AddFile(files[4].toUpper());
    // Before the add the list was h3, h5, h4, h2, h1. The upper-case name goes on top and pushes
    // h1 out, leaving H4, h3, h5, h4, h2.
    EXPECT_EQ(history.ItemCount(), 5);
    EXPECT_EQ(history.GetFile(0), files[4].toUpper());
    EXPECT_EQ(history.GetFile(3), files[4]);
    // Written to the registry when the window goes.
    Form.reset();
    auto key = reg::RegKey::open("Software\\QK\\Zentorix\\History");
    ASSERT_TRUE(key);
    EXPECT_EQ(QString::fromStdString(key->readString("0").value_or("")), files[4].toUpper());
    // Key 4 holds the oldest kept entry, h2.
    EXPECT_EQ(QString::fromStdString(key->readString("4").value_or("")), files[2]);
}

// Another instance files a name while this window is open: a window that
// opened nothing leaves it, one that opened a file keeps it after its own.
TEST_F(WindowGame, HistoryOfAnotherInstanceSurvives)
{
    Settle();
    const std::string history = "Software\\QK\\Zentorix\\History";
    auto other = std::make_shared<reg::RegistryStore>(reg::RegistryStore::defaultPath());
    other->setString(history, "0", "/elsewhere/b.vtx");
    other->setString(history, "1", "/elsewhere/a.vtx");
    ASSERT_TRUE(other->flush());
    // Closing a window that opened nothing leaves the other instance's entries in place.
    Form.reset();
    auto read = [&](const char* name) {
        return std::make_shared<reg::RegistryStore>(reg::RegistryStore::defaultPath())
            ->getString(history, name)
            .value_or("");
    };
    EXPECT_EQ(read("0"), "/elsewhere/b.vtx");

    // A second run starts from [b, a]; meanwhile the other files c on top.
    Form = std::make_unique<TFormMain>(Objects);
    Board().SetFlightStepDelay(0);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->StartTable();
    Settle();
    // Meanwhile the other instance stores c, b, a.
    other = std::make_shared<reg::RegistryStore>(reg::RegistryStore::defaultPath());
    other->setString(history, "0", "/elsewhere/c.vtx");
    other->setString(history, "1", "/elsewhere/b.vtx");
    other->setString(history, "2", "/elsewhere/a.vtx");
    ASSERT_TRUE(other->flush());
    const QString mine = TempFile("mine.vtx");
    // Saving and then opening mine puts it on top of this window's list, which is written out when
    // the window closes.
    ASSERT_EQ(Model().Send(gcSaveGameAs, 0, mine), 1);
    ASSERT_EQ(Model().Send(gcOpenGame, 0, mine), 1);
    Form.reset();
    // The result is mine, then this window's b and a, then the other instance's c, which was new
    // to this window.
    EXPECT_EQ(read("0"), mine.toStdString());
    EXPECT_EQ(read("1"), "/elsewhere/b.vtx");
    EXPECT_EQ(read("2"), "/elsewhere/a.vtx");
    EXPECT_EQ(read("3"), "/elsewhere/c.vtx");
}

TEST_F(WindowGame, CloseQueryKeepsARunningGameOnNo)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Seam.AnswerMessage(QMessageBox::No);
    // No keeps the game: close returns false, and both the window and the game go on.
    EXPECT_FALSE(Form->close());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Model().Running());
    // Yes lets the close go through.
    Seam.AnswerMessage(QMessageBox::Yes);
    EXPECT_TRUE(Form->close());
}

} // namespace
} // namespace zx::table::test

namespace zx::table::test {
namespace {

TEST_F(WindowGame, QuestionsAskWithTheQuestionIconErrorsWithTheErrorIcon)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    ASSERT_TRUE(GiveUpAndDeal());
    // The request count before this part, so the checks below read only the new requests.
    const auto asked = Seam.Requests().size();
    Seam.AnswerMessage(QMessageBox::Yes); // end the game
    Seam.AnswerMessage(QMessageBox::No); // do not save it
    // Switching game type while a game runs asks two questions: whether to end it, then whether to
    // save it.
    Trigger(Acts().Action_Game30);
    ASSERT_EQ(Seam.Requests().size(), asked + 2);
    EXPECT_EQ(Seam.Requests()[asked].Text, QStringLiteral("Do you want to end the game?"));
    EXPECT_EQ(Seam.Requests()[asked + 1].Text, QStringLiteral("The active game is not saved, save it now?"));
    for (auto i = asked; i < asked + 2; ++i) EXPECT_EQ(Seam.Requests()[i].Icon, ui::TMsgKind::Question);
    // A game file that cannot be read: the error box.
    const QString bad = TempFile("bad.vtx");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a game");
    file.close();
    // The OK for the error box is queued ahead of the file answer.
    Seam.AnswerMessage(QMessageBox::Ok);
    Seam.AnswerFile(bad);
    Trigger(Acts().FileOpen1);
    // This adds two requests, and the last one is the error box.
    ASSERT_EQ(Seam.Requests().size(), asked + 4);
    EXPECT_EQ(Seam.Requests().back().Icon, ui::TMsgKind::Error);
    EXPECT_TRUE(Seam.Requests().back().Text.contains(QStringLiteral("is not a game data file!")))
        << Seam.Requests().back().Text.toStdString();
}

} // namespace
} // namespace zx::table::test

namespace zx::table::test {
namespace {

// The answer buttons stand beside the menu bar: Alt and a letter reaches
// exactly one of them.
TEST_F(WindowGame, AnswerButtonsAndMenusKeepTheirAccessKeysApart)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    std::map<QChar, QString> keys;
    // take records the letter after the first '&', in lower case; a second text with the same
    // letter fails the check.
    auto take = [&keys](const QString& text) {
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // A text with no '&', or with '&' as its last character, has no access key.
        if (amp < 0 || amp + 1 >= text.size()) return;
        const QChar key = text.at(amp + 1).toLower();
        EXPECT_TRUE(keys.emplace(key, text).second)
            << text.toStdString() << " and " << keys[key].toStdString() << " share Alt+" << QString(key).toStdString();
    };
    for (QAction* menu : Form->menuBar()->actions()) take(menu->text());
    for (const char* name : {"Btn_Deal", "Btn_Calculate", "Btn_NoAnswer", "Btn_GiveUp"}) {
        // All four answer buttons show while a hand is open.
        ASSERT_TRUE(Button(name)->isVisible()) << name;
        take(Button(name)->text());
    }
    EXPECT_EQ(keys.size(), 8u);
}

} // namespace
} // namespace zx::table::test

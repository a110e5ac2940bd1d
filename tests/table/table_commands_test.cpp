// The life cycle of a game: new, start, stop, pause, open, save, close, the
// clock and the enabled state of the game actions.
#include "../scores/scores_test_util.h"
#include "table_fakes.h"

#include <zx/table/pause_animation.h>

#include <QFile>
#include <QtEndian>

namespace zx::table::test {
namespace {

// Adds clock stepping, a snapshot of the game actions and byte-level file reads to the table
// fixture.
class TableCommands : public TTableFixture {
protected:
    // Timer events as the 100 ms timer gives them, each followed by the
    // queued commands it caused.
    void Tick(int events)
    {
        // A disabled timer delivers no event, so OnClockTimer runs only while it is enabled.
        // Posted events are sent after each tick, so commands a tick queued take effect before the
        // next tick.
        for (int i = 0; i < events; ++i) {
            if (Timer.Enabled()) Model->OnClockTimer();
            QCoreApplication::sendPostedEvents();
        }
    }
    // The timer ticks every 100 ms, so ten ticks make a second: Seconds(60) is 600 ticks.
    void Seconds(int n) { Tick(10 * n); }

    // Start, Pause, Stop, Review, Save, Save As.
    std::array<bool, 6> GameActions() const
    {
        // The order matches the comment above, with Review being ToolsLearn; the tests compare the
        // whole array at once.
        return {Model->ActionEnabled(TAction::GameGo), Model->ActionEnabled(TAction::GamePause),
            Model->ActionEnabled(TAction::GameEnd), Model->ActionEnabled(TAction::ToolsLearn),
            Model->ActionEnabled(TAction::FileSave), Model->ActionEnabled(TAction::FileSaveAs)};
    }

    // A file that will not open fails the expectation and yields an empty array.
    static QByteArray ReadFile(const std::string& name)
    {
        QFile f(QString::fromStdString(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    }
    QByteArray Stream() const
    {
        // The manager's in-memory stream, copied so it can be compared byte for byte with a saved
        // file.
        auto s = Mng->GameStream();
        return QByteArray(reinterpret_cast<const char*>(s.data()), static_cast<qsizetype>(s.size()));
    }
};

using A = std::array<bool, 6>;

TEST_F(TableCommands, EnabledStateFollowsTheGame)
{
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    EXPECT_EQ(GameActions(), (A {true, false, false, false, false, false})) << "idle after new";
    Model->ActionStart();
    Drain();
    EXPECT_EQ(GameActions(), (A {false, true, true, false, false, false})) << "running, no hand yet";
    Model->ActionAnswer(3);
    // Once a hand is decided there is something to save, so Save and Save As turn on.
    EXPECT_EQ(GameActions(), (A {false, true, true, false, true, true})) << "running, a hand decided";
    Model->ActionStop();
    EXPECT_EQ(GameActions(), (A {true, false, false, true, true, true})) << "idle after stop";
    Dialogs.PlayerNames.push_back(QStringLiteral("Ann"));
    Dialogs.SaveNames.push_back(QString::fromStdString(Path("g.vtx")));
    Model->ActionSave();
    // A saved game disables Save but keeps Save As.
    EXPECT_EQ(GameActions(), (A {true, false, false, true, false, true})) << "saved";
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(Path("g.vtx"))), 1);
    EXPECT_EQ(GameActions(), (A {true, false, false, true, false, true})) << "idle after open";
}

TEST_F(TableCommands, NewGameWhileRunningAnswerNoChangesNothing)
{
    StartGame();
    Model->ActionAnswer(3);
    const auto codes = Model->Board().CardCodes;
    // No to ending the running game: the game, the clock, the cards and the record all stay.
    Dialogs.ConfirmAnswers = {false};
    EXPECT_EQ(Model->Send(gcNewGame, 1), 0);
    EXPECT_TRUE(Model->Running());
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_EQ(Model->Board().CardCodes, codes);
    EXPECT_EQ(Mng->Header().Puzzles, 1);
    // Yes to ending it, Cancel on the save question: still nothing changes.
    Dialogs.ConfirmAnswers = {true};
    Dialogs.YesNoCancelAnswers = {TAnswer::Cancel};
    EXPECT_EQ(Model->Send(gcNewGame, 1), 0);
    EXPECT_TRUE(Model->Running());
    EXPECT_TRUE(Timer.Enabled());
    // Three questions in all: the first end question, the second end question and the save
    // question.
    EXPECT_EQ(Dialogs.Questions.size(), 3u);
    // Yes, No: a new 15-minute game replaces it.
    Dialogs.ConfirmAnswers = {true};
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    // Type 1 is the 15-minute challenge, as the title and the clock reading below show.
    EXPECT_EQ(Model->Send(gcNewGame, 1), 1);
    EXPECT_FALSE(Model->Running());
    EXPECT_FALSE(Timer.Enabled());
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:15:00"));
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - 15 Minutes Challenge [Anonymous]"));
}

TEST_F(TableCommands, SavedGameAsksOnlyTheEndQuestion)
{
    StartGame();
    Model->ActionAnswer(3);
    Dialogs.PlayerNames.push_back(QStringLiteral("Bo"));
    Dialogs.SaveNames.push_back(QString::fromStdString(Path("s.vtx")));
    Model->ActionSave();
    Dialogs.Questions.clear();
    EXPECT_EQ(Model->Send(gcNewGame, 0), 1);
    // Already saved, so only the end question is asked and no save question follows.
    EXPECT_EQ(Dialogs.Questions.size(), 1u);
}

TEST_F(TableCommands, OverallClockCountsUpAndStopsWhilePaused)
{
    StartGame();
    Seconds(60);
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:01:00"));
    // Four ticks into the 61st second; the pause keeps them.
    Tick(4);
    Model->ActionPause();
    EXPECT_TRUE(Model->Paused());
    EXPECT_EQ(View.PauseShown, 1);
    Seconds(30);
    EXPECT_EQ(Model->GameTime(), 60);
    EXPECT_TRUE(Model->ResumeIfPaused());
    EXPECT_FALSE(Model->Paused());
    // After resuming, 4 + 5 = 9 ticks still do not complete the second; the next tick makes 10 and
    // the clock reads 61.
    Tick(5);
    EXPECT_EQ(Model->GameTime(), 60);
    Tick(1); // the second in progress completes after the remaining ticks
    EXPECT_EQ(Model->GameTime(), 61);
}

TEST(PauseAnimation, SlidesToTheBounceAndBackAndBlinksEveryEighthStep)
{
    TPauseAnimation pause;
    // Offsets climb by 3, stop at the bounce of 7, fall by 3 to 0 and repeat every six steps: 3,
    // 6, 7, 4, 1, 0.
    pause.SetBounce(7);
    std::vector<int> offsets;
    std::string blinks;
    for (int i = 0; i < 16; ++i) {
        pause.Step();
        offsets.push_back(pause.Offset());
        blinks += pause.BlinkDue() ? '1' : '0';
        if (i == 11) pause.Painted(); // the lower picture was drawn after step 12
    }
    EXPECT_EQ(offsets, (std::vector<int> {3, 6, 7, 4, 1, 0, 3, 6, 7, 4, 1, 0, 3, 6, 7, 4}));
    EXPECT_EQ(blinks, "0000000100000000");
    // As the expected values show, Painted after step 12 restarts the count, so Ticks reads 4
    // after steps 13 to 16 and no blink falls on step 16.
    EXPECT_EQ(pause.Ticks(), 4);
}

TEST_F(TableCommands, PauseTicksStepTheViewOnlyWhilePaused)
{
    StartGame();
    Model->ActionPause();
    Tick(3);
    // Each of the three ticks while paused steps the pause view; after resuming, ticks add none.
    EXPECT_EQ(View.PauseSteps, 3);
    Model->ResumeIfPaused();
    Tick(3);
    EXPECT_EQ(View.PauseSteps, 3);
}

TEST_F(TableCommands, WhilePausedActionsOnlyResume)
{
    StartGame();
    Model->ActionPause();
    // The main list: the action is swallowed and the game resumed.
    EXPECT_TRUE(Model->InterceptMainAction());
    EXPECT_FALSE(Model->Paused());
    // Once the game has resumed, a main action passes through.
    EXPECT_FALSE(Model->InterceptMainAction());
    // An answer key while paused resumes too and scores nothing.
    Model->ActionPause();
    // The answer only resumes the game, so no puzzle is recorded.
    Model->ActionAnswer(1);
    EXPECT_FALSE(Model->Paused());
    EXPECT_EQ(Mng->Header().Puzzles, 0);
}

TEST_F(TableCommands, ChallengeRunsToItsEndAndStopsOnce)
{
    StartGame(scores::gt15Min);
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:15:00"));
    Model->ActionAnswer(1); // one lost hand, so the game may rank
    // 890 of the 900 seconds have passed with 10 left, and no countdown has sounded yet.
    Seconds(900 - 10);
    EXPECT_EQ(Sound.CountOf(seCountDown), 0);
    EXPECT_TRUE(Model->Running());
    Seconds(20);
    EXPECT_FALSE(Model->Running());
    // Nine countdown sounds in the last seconds, then a single time-out.
    EXPECT_EQ(Sound.CountOf(seCountDown), 9);
    ASSERT_EQ(Sound.CountOf(seTimeOut), 1);
    auto timeOut = std::find_if(
        Sound.Played.begin(), Sound.Played.end(), [](auto& p) { return p.first == seTimeOut; });
    EXPECT_TRUE(timeOut->second) << "the time-out sound is heard to its end";
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:00:00"));
    EXPECT_EQ(Mng->Header().Clock, 0);
    EXPECT_EQ(Mng->HiScoreRank(), 1);
    ASSERT_EQ(Dialogs.NameDialogs.size(), 1u);
    EXPECT_TRUE(Dialogs.NameDialogs[0].second);
    EXPECT_EQ(Dialogs.HiScoreDialogs, (std::vector<std::pair<int, int>> {{1, 1}}));
    EXPECT_FALSE(Timer.Enabled());
    EXPECT_FALSE(Model->ActionEnabled(TAction::GameGo)) << "a timed-out challenge cannot go on";
    EXPECT_EQ(Settings.Get().gTotalPuzzles, 1);
    ASSERT_EQ(Model->Send(gcNewGame, 1), 1);
    EXPECT_TRUE(Model->ActionEnabled(TAction::GameGo));
}

TEST_F(TableCommands, ChallengeStoppedEarlyGoesOnAndNeverRanks)
{
    StartGame(scores::gt15Min);
    Model->ActionAnswer(3);
    Seconds(100);
    Model->ActionStop();
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_TRUE(Dialogs.NameDialogs.empty());
    EXPECT_TRUE(Model->ActionEnabled(TAction::GameGo));
    Model->ActionStart();
    Drain();
    Seconds(1);
    // 100 s before the stop plus 1 s after the restart: 900 - 101 = 799 left.
    EXPECT_EQ(Model->GameTime(), 900 - 101);
    Model->ActionAnswer(3);
    EXPECT_EQ(Mng->Header().Puzzles, 2) << "new hands join the same record";
    // Each hand reaches the totals once, however often the game stops.
    Model->ActionStop();
    EXPECT_EQ(Settings.Get().gTotalPuzzles, 2);
}

TEST_F(TableCommands, RunningChallengeIsSavedWithItsTimeLeft)
{
    StartGame(scores::gt15Min);
    Model->ActionAnswer(3);
    Seconds(100);
    const std::string file = Path("running.vtx");
    Dialogs.PlayerNames.push_back(QStringLiteral("Ann"));
    Dialogs.SaveNames.push_back(QString::fromStdString(file));
    Model->ActionSave();
    const QByteArray saved = ReadFile(file);
    // A 199-byte header plus 24 bytes for the one hand. At offset 9 a little-endian 64-bit value
    // holds the time left: 900 - 100 = 800.
    ASSERT_EQ(saved.size(), 199 + 24);
    EXPECT_EQ(qFromLittleEndian<qint64>(saved.constData() + 9), 800);

    Dialogs.ConfirmAnswers = {true};
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(file)), 1);
    // 800 s reads as 13:20; one more second after Start gives 13:19.
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:13:20"));
    EXPECT_TRUE(Model->ActionEnabled(TAction::GameGo));
    Model->ActionStart();
    Drain();
    Seconds(1);
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:13:19"));
}

TEST_F(TableCommands, TimedOutChallengeReopensFinished)
{
    StartGame(scores::gt15Min);
    Model->ActionAnswer(3);
    // 905 s passes the 900 s limit, so the challenge times out and ranks.
    Seconds(905);
    ASSERT_FALSE(Model->Running());
    ASSERT_EQ(Mng->HiScoreRank(), 1);
    const std::string file = Path("finished.vtx");
    Dialogs.SaveNames.push_back(QString::fromStdString(file));
    Model->ActionSave();

    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    ASSERT_TRUE(Model->ActionEnabled(TAction::GameGo));
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(file)), 1);
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:00:00"));
    // Only Review and Save As are left for a game whose clock is at zero.
    EXPECT_EQ(GameActions(), (A {false, false, false, true, false, true})) << "review only";
    // Whoever sends it, Start does not run the game on a clock at zero.
    EXPECT_EQ(Model->Send(gcStartGame, 0), 0);
    Drain();
    EXPECT_FALSE(Model->Running());
    EXPECT_FALSE(Timer.Enabled());
    EXPECT_EQ(Model->Send(gcStopGame, 0), 1);
    EXPECT_EQ(Mng->GetHiScore(scores::gt15Min, 0).InUse, 1);
    // The stop after reopening does not enter the score a second time.
    EXPECT_EQ(Mng->GetHiScore(scores::gt15Min, 1).InUse, 0) << "entered once";
}

TEST_F(TableCommands, FailedHiScoreWriteStillEndsTheGame)
{
    StartGame(scores::gt15Min);
    Model->ActionAnswer(3);
    {
        // The limit of 1000 bytes is below the 23880 bytes of score.dat, so the write fails while
        // the challenge times out.
        scores::test::FileSizeLimit full(1000); // score.dat (23880 bytes) cannot be written
        Seconds(905);
    }
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].startsWith(QStringLiteral("Cannot write file")))
        << Dialogs.Errors[0].toStdString();
    EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("score.dat")));
    EXPECT_FALSE(Model->Running());
    EXPECT_FALSE(Timer.Enabled());
    EXPECT_EQ(Model->TimeText(), QStringLiteral(" 00:00:00"));
    EXPECT_EQ(GameActions(), (A {false, false, false, true, true, true})) << "as after a normal stop";
    EXPECT_TRUE(Dialogs.HiScoreDialogs.empty());
    EXPECT_EQ(Settings.Get().gTotalPuzzles, 1);

    // With room again: a further stop adds nothing, and closing only asks
    // to save.
    EXPECT_EQ(Model->Send(gcStopGame, 0), 1);
    EXPECT_EQ(Settings.Get().gTotalPuzzles, 1);
    EXPECT_EQ(Mng->HiScores().Count(), 1);
    Dialogs.Questions.clear();
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    EXPECT_TRUE(Model->CanClose());
    ASSERT_EQ(Dialogs.Questions.size(), 1u);
    EXPECT_EQ(Dialogs.Questions[0], QStringLiteral("The active game is not saved, save it now?"));
}

TEST_F(TableCommands, NameWrittenOnWindowsShowsInTheTitle)
{
    StartGame();
    Model->ActionAnswer(3);
    Model->ActionStop();
    const std::string file = Path("cp1252.vtx");
    Dialogs.PlayerNames.push_back(QStringLiteral("X"));
    Dialogs.SaveNames.push_back(QString::fromStdString(file));
    Model->ActionSave();
    QByteArray bytes = ReadFile(file);
    // Twelve bytes at offset 50 become a name with two non-ASCII letters stored as single bytes
    // and ending in a NUL. The expected title shows those letters decoded.
    bytes.replace(50, 12, QByteArray("Jos\xE9 M\xFCller\0", 12));
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(file)), 1);
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Jos\u00e9 M\u00fcller]"));
}

TEST_F(TableCommands, OverallGameEntersTheTableUnderThePrefilledNameOnCancel)
{
    Cards.Script({Code(0, 6), Code(0, 2), Code(1, 1), Code(1, 3)});
    StartGame();
    Build("*--", {2, 4});
    Model->ActionAnswer(1);
    Dialogs.PlayerNames.push_back(std::nullopt); // Cancel
    Model->ActionStop();
    // Cancel on the name dialog keeps the prefilled Anonymous, and the win is still ranked under
    // it.
    EXPECT_EQ(Mng->HiScoreRank(), 1);
    EXPECT_EQ(Dialogs.NameDialogs.at(0).first, QStringLiteral("Anonymous"));
    EXPECT_EQ(scores::FieldText(Mng->GetHiScore(0, 0).PlayerName), "Anonymous");
    EXPECT_EQ(Mng->GetHiScore(0, 0).Wins, 1);
    EXPECT_EQ(Model->Send(gcStopGame), 1) << "stop when nothing runs";
}

TEST_F(TableCommands, SaveAndReopenAreByteExact)
{
    StartGame();
    Model->ActionAnswer(3);
    Model->ActionAnswer(0); // the next hand
    Model->ActionAnswer(3);
    const std::string first = Path("first.vtx");
    Dialogs.PlayerNames.push_back(QStringLiteral("Cleo"));
    Dialogs.SaveNames.push_back(QString::fromStdString(first));
    Model->ActionSave();
    EXPECT_EQ(Dialogs.NameDialogs.size(), 1u) << "no name yet: asked before the file";
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Cleo]"));
    const QByteArray saved = ReadFile(first);
    // Two hands of 24 bytes each after the 199-byte header make 247 bytes.
    EXPECT_EQ(saved.size(), 199 + 2 * 24);
    EXPECT_EQ(saved, Stream());
    Model->ActionStop();
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    ASSERT_EQ(Model->Send(gcNewGame, 2), 1);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(first)), 1);
    EXPECT_EQ(Mng->GameStream().size(), static_cast<std::size_t>(saved.size()));
    // The score of its hands, not the figure stored before they were played.
    EXPECT_EQ(Model->Score(), -10);
    EXPECT_EQ(Model->GameTime(), Mng->Header().Clock);
    const std::string second = Path("second.vtx");
    Dialogs.SaveNames.push_back(QString::fromStdString(second));
    Model->ActionSaveAs();
    // Save As writes the same bytes as the first save.
    EXPECT_EQ(ReadFile(second), ReadFile(first));
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Cleo]"));
}

TEST_F(TableCommands, SaveOfANewGameWritesTheHeaderOnly)
{
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    const std::string file = Path("empty.vtx");
    Dialogs.SaveNames.push_back(QString::fromStdString(file));
    EXPECT_EQ(Model->Send(gcSaveGameAs, 0), 1);
    EXPECT_EQ(ReadFile(file).size(), 199);
    // Cancelling the file dialog answers 0 and writes nothing.
    EXPECT_EQ(Model->Send(gcSaveGameAs, 0), 0);
}

TEST_F(TableCommands, OpenFailureShowsTheErrorAndChangesNothing)
{
    StartGame();
    Model->ActionAnswer(3);
    const QString title = View.Title;
    const auto actions = GameActions();
    Dialogs.ConfirmAnswers = {true};
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    const QString missing = QString::fromStdString(Path("missing.vtx"));
    EXPECT_EQ(Model->Send(gcOpenGame, 0, missing), 0);
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Dialogs.Errors[0].startsWith(QStringLiteral("Error occurred in loading game.\n")));
    EXPECT_TRUE(Dialogs.Errors[0].contains(QStringLiteral("not found"))) << Dialogs.Errors[0].toStdString();
    EXPECT_EQ(View.Title, title);
    EXPECT_EQ(GameActions(), actions);
    EXPECT_EQ(Mng->Header().Puzzles, 1);
    EXPECT_TRUE(Model->Running());
    // A failed open puts everything back, including the clock that was stopped for the questions.
    EXPECT_TRUE(Timer.Enabled()) << "the clock resumes";
}

TEST_F(TableCommands, CloseQuery)
{
    StartGame();
    Model->ActionAnswer(3);
    Dialogs.ConfirmAnswers = {false};
    // No to ending keeps the window open and the clock running.
    EXPECT_FALSE(Model->CanClose());
    EXPECT_TRUE(Timer.Enabled()) << "the clock runs on";
    Dialogs.ConfirmAnswers = {true};
    Dialogs.YesNoCancelAnswers = {TAnswer::Cancel};
    EXPECT_FALSE(Model->CanClose());
    Dialogs.ConfirmAnswers = {true};
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    EXPECT_TRUE(Model->CanClose());
    EXPECT_FALSE(Model->Running());
    // Closing stops the game but does not end it, so nothing is ranked.
    EXPECT_EQ(Mng->HiScoreRank(), 0) << "a closed game is not ended";
}

TEST_F(TableCommands, RandomThemesQueueTheirRefreshes)
{
    Theme.Background = Theme.Cards = Theme.Decks = true;
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    EXPECT_EQ(Theme.BackgroundCalls + Theme.CardsCalls + Theme.DecksCalls, 3);
    Drain(); // each refresh asks its theme again
    // Each new game asks every random theme once, and each queued refresh asks it once more: 2
    // calls each.
    EXPECT_EQ(Theme.BackgroundCalls, 2);
    EXPECT_EQ(Theme.CardsCalls, 2);
    EXPECT_EQ(Theme.DecksCalls, 2);
    Theme.Background = Theme.Cards = Theme.Decks = false;
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    Drain();
    // With random themes off, the new game adds its one direct call and no refresh follows.
    EXPECT_EQ(Theme.BackgroundCalls, 3);
}

TEST_F(TableCommands, FirstRunPromptAsksOnlyWhenTheSettingSaysSo)
{
    Settings.Change([](TSettings& s) { s.gTutorialOffer = false; });
    // With the offer off, nothing is asked and the command answers 0.
    EXPECT_EQ(Model->Send(gcFirstRunPrompt), 0);
    EXPECT_TRUE(Dialogs.Questions.empty());
    Settings.Change([](TSettings& s) { s.gTutorialOffer = true; });
    Model->Send(gcFirstRunPrompt);
    EXPECT_EQ(Dialogs.Questions.size(), 1u);
}

} // namespace
} // namespace zx::table::test

namespace zx::table::test {
namespace {

TEST_F(TableCommands, TimeUpShowsASummaryBeforeTheHiScoreEntry)
{
    StartGame(scores::gt15Min);
    Model->ActionAnswer(3); // given up: -5
    Model->ActionAnswer(0);
    Model->ActionAnswer(1); // lost: -10
    const std::size_t before = Dialogs.Messages.size();
    Seconds(901);
    ASSERT_FALSE(Model->Running());
    ASSERT_EQ(Dialogs.Messages.size(), before + 1);
    const QString summary = Dialogs.Messages.back();
    // Two hands, -5 and -10, give -15; the place line appears because the game ranked.
    EXPECT_EQ(summary,
        QStringLiteral("Time is up!\n\nHands played: 2\nWins: 0\nScore: -15\nPlace 1 in the hi-score table"));
    // The summary came first: the name and the table followed it.
    ASSERT_EQ(Dialogs.NameDialogs.size(), 1u);
    EXPECT_EQ(Dialogs.HiScoreDialogs.size(), 1u);
    // The summary comes first, then the name dialog, then the hi-score table.
    EXPECT_EQ(Dialogs.EventOrder, (std::vector<std::string> {"message", "name", "hiscores"}));
    // Stopped by the player, a challenge shows no summary.
    Dialogs.EventOrder.clear();
    ASSERT_EQ(Model->Send(gcNewGame, scores::gt15Min), 1);
    Model->Send(gcStartGame, 0);
    Drain();
    Model->ActionAnswer(3);
    Model->ActionStop();
    EXPECT_TRUE(Dialogs.EventOrder.empty());
}

TEST_F(TableCommands, TimeUpWithoutARankSaysNoPlace)
{
    StartGame(scores::gt15Min); // no hand played: nothing ranks
    Seconds(901);
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    // With no hand played nothing ranks, so the summary has no place line and no name is asked
    // for.
    EXPECT_EQ(Dialogs.Messages.back(), QStringLiteral("Time is up!\n\nHands played: 0\nWins: 0\nScore: 0"));
    EXPECT_TRUE(Dialogs.NameDialogs.empty());
}

TEST_F(TableCommands, TheReadoutScoreIsTheRankedScoreLiveAndReopened)
{
    Cards.Script({Code(0, 6), Code(0, 2), Code(1, 1), Code(1, 3)});
    StartGame();
    Build("*--", {2, 4});
    Model->ActionAnswer(1); // won: +10
    EXPECT_EQ(Model->Score(), 10);
    Model->ActionAnswer(0);
    Model->ActionAnswer(3); // given up: -5
    // +10 - 5 = 5, and the lost hand then brings it to -5.
    EXPECT_EQ(Model->Score(), 5);
    Model->ActionAnswer(0);
    Model->ActionAnswer(1); // lost: -10
    EXPECT_EQ(Model->Score(), -5);
    EXPECT_EQ(Mng->Header().Score, 0) << "the record's figure is made at the end";
    // What the readout said is what the table ranks.
    Model->ActionStop();
    EXPECT_EQ(Mng->Header().Score, -5);
    EXPECT_EQ(Mng->GetHiScore(0, 0).Score, -5);
    EXPECT_EQ(Model->Score(), -5);
    // A game saved after more hands stores the figure of its last end:
    // opened, it shows its hands' score.
    Model->ActionStart();
    Drain();
    Model->ActionAnswer(1);
    const std::string file = Path("kept.vtx");
    Mng->SaveToFile(file, Mng->PlayerName());
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    Model->ActionStop();
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    EXPECT_EQ(Model->Score(), 0);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(file)), 1);
    // The three hands plus the lost one after the restart: -5 - 10 = -15, with one win out of
    // three.
    EXPECT_EQ(Model->Score(), -15);
    EXPECT_EQ(Model->WinLoseText(), QStringLiteral(" 1/3"));
}

TEST_F(TableCommands, ANewGameBelongsToTheLastNamedPlayer)
{
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Anonymous]"));
    Dialogs.PlayerNames.push_back(QStringLiteral("Alice"));
    Model->ActionSelectPlayer();
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Alice]"));
    // Selecting a player stores the name in the settings, which every later new game takes up.
    EXPECT_EQ(Settings.Get().gPlayerName, "Alice");
    // Every new game after that is Alice's, and is saved without asking.
    for (int type : {1, 0}) {
        ASSERT_EQ(Model->Send(gcNewGame, type), 1);
        EXPECT_EQ(Mng->PlayerName(), "Alice");
        EXPECT_TRUE(View.Title.endsWith(QStringLiteral(" [Alice]"))) << View.Title.toStdString();
    }
    StartGame();
    Model->ActionAnswer(3);
    const std::size_t asked = Dialogs.NameDialogs.size();
    Dialogs.SaveNames.push_back(QString::fromStdString(Path("alice.vtx")));
    Model->ActionSave();
    // The game already has a player, so saving asks no name.
    EXPECT_EQ(Dialogs.NameDialogs.size(), asked);
    // The congratulation's name is remembered too.
    Dialogs.PlayerNames.push_back(QStringLiteral("Bob"));
    Model->ActionStop();
    EXPECT_EQ(Settings.Get().gPlayerName, "Bob");
    // Choosing Anonymous forgets the name: the next game is nobody's.
    Dialogs.PlayerNames.push_back(QStringLiteral("anonymous"));
    Model->ActionSelectPlayer();
    // Choosing anonymous, in any case, clears the stored name, so the next game has no player and
    // its title shows Anonymous.
    EXPECT_EQ(Settings.Get().gPlayerName, "");
    Dialogs.YesNoCancelAnswers = {TAnswer::No};
    ASSERT_EQ(Model->Send(gcNewGame, 0), 1);
    EXPECT_EQ(Mng->PlayerName(), "");
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Anonymous]"));
}

TEST_F(TableCommands, AnOpenedGameKeepsItsPlayerAndNamesTheAnonymousOne)
{
    StartGame();
    Model->ActionAnswer(3);
    const std::string nameless = Path("nameless.vtx");
    Mng->SaveToFile(nameless, "");
    Mng->SetPlayerName("Carol");
    const std::string carols = Path("carol.vtx");
    Mng->SaveToFile(carols, "Carol");
    Model->ActionStop();
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(carols)), 1);
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Carol]"));
    ASSERT_EQ(Model->Send(gcOpenGame, 0, QString::fromStdString(nameless)), 1);
    // Each opened file keeps the player saved in it, and one saved without a name shows as
    // Anonymous.
    EXPECT_EQ(View.Title, QStringLiteral("Zentorix - Overall Game [Anonymous]"));
}

TEST_F(TableCommands, AGameAwayPausesAndResumesOnReturn)
{
    StartGame(scores::gt15Min);
    Seconds(2);
    // 2 seconds of the 900 have run.
    ASSERT_EQ(Model->GameTime(), 898);
    EXPECT_TRUE(Model->PauseWhileAway());
    EXPECT_TRUE(Model->Paused());
    EXPECT_EQ(View.PauseShown, 1);
    Seconds(30);
    EXPECT_EQ(Model->GameTime(), 898) << "the clock stands still while the player is away";
    // A game already paused while away is not paused again.
    EXPECT_FALSE(Model->PauseWhileAway()) << "once";
    EXPECT_TRUE(Model->ResumeOnReturn());
    EXPECT_FALSE(Model->Paused());
    Seconds(1);
    EXPECT_EQ(Model->GameTime(), 897);
    // A game the player paused stays paused on return.
    Model->ActionPause();
    // A pause the player made is neither counted as away nor ended by the return.
    EXPECT_FALSE(Model->PauseWhileAway());
    EXPECT_FALSE(Model->ResumeOnReturn());
    EXPECT_TRUE(Model->Paused());
    // Resumed by the player while away: the return changes nothing.
    Model->Send(gcResume);
    // Once the player resumes, the away pause is gone, so being away can pause the game again.
    EXPECT_TRUE(Model->PauseWhileAway());
    Model->Send(gcResume);
    Model->ActionPause();
    EXPECT_FALSE(Model->ResumeOnReturn());
    EXPECT_TRUE(Model->Paused());
    // Nothing to pause when no game runs.
    Model->Send(gcResume);
    Model->ActionStop();
    EXPECT_FALSE(Model->PauseWhileAway());
}

TEST_F(TableCommands, StopAskingTheQuestionKeepsTheGameOnNo)
{
    StartGame();
    Model->ActionAnswer(3);
    Seconds(3);
    Dialogs.ConfirmAnswers = {false};
    bool clockRanDuringQuestion = true;
    Dialogs.OnQuestion = [&] { clockRanDuringQuestion = Timer.Enabled(); };
    // The argument 1 << 16 makes Stop ask the end question first; the clock is stopped while it is
    // open.
    EXPECT_EQ(Model->Send(gcStopGame, std::intptr_t {1} << 16), 0);
    EXPECT_FALSE(clockRanDuringQuestion) << "the clock stands still while the player answers";
    EXPECT_EQ(Dialogs.Questions, (std::vector<QString> {QStringLiteral("Do you want to end the game?")}));
    EXPECT_TRUE(Model->Running());
    EXPECT_TRUE(Timer.Enabled());
    EXPECT_TRUE(Dialogs.NameDialogs.empty());
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    Dialogs.ConfirmAnswers = {true};
    EXPECT_EQ(Model->Send(gcStopGame, std::intptr_t {1} << 16), 1);
    EXPECT_FALSE(Model->Running());
}

TEST_F(TableCommands, APauseMadeAgainWhileAwayStillResumesOnReturn)
{
    StartGame(scores::gt15Min);
    ASSERT_TRUE(Model->PauseWhileAway());
    // The window's resize handler re-applies the pause to re-centre it.
    Model->Send(gcPause);
    EXPECT_TRUE(Model->PausedWhileAway());
    EXPECT_TRUE(Model->ResumeOnReturn());
    EXPECT_FALSE(Model->Paused());
}

} // namespace
} // namespace zx::table::test

// Pause and the clock: what the table shows around a pause, and which
// dialogs keep the clock running.
#include "window_fixture.h"

namespace zx::table::test {
namespace {

class WindowPause : public TManualClockWindow { };

TEST_F(WindowPause, AStepQueuedAsTheGameResumesLeavesTheShoeInPlace)
{
    StartWithManualClock();
    const QRect resting = Board().Shoe()->geometry();
    Trigger(Acts().ActionGamePause);
    for (int i = 0; i < 5; ++i) Tick(); // the upper picture slides off its start
    ASSERT_NE(Board().Shoe()->x(), Board().MoveBox()->x()) << "the upper picture is off its start";
    // A step is queued; the click resumes before it runs.
    Model().OnClockTimer();
    Click(Board().Table());
    ASSERT_FALSE(Model().Paused());
    Settle();
    EXPECT_EQ(Board().Shoe()->geometry(), resting);
    EXPECT_TRUE(Board().Shoe()->isVisible());
    Shot("resumed-after-queued-pause-step");
}

TEST_F(WindowPause, NewGameChosenWhilePausedLeavesAnEmptyTable)
{
    StartWithManualClock();
    Trigger(Acts().ActionGamePause);
    Tick();
    Seam.AnswerMessage(QMessageBox::Yes); // end the running game
    Trigger(Acts().Action_Game30); // the drop-down's items do not resume first
    ASSERT_EQ(Objects.Scores->GameType(), scores::gt30Min);
    EXPECT_FALSE(Model().Paused());
    EXPECT_FALSE(Board().Shoe()->isVisible()) << "a lone shoe on the empty table";
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    Shot("new-game-chosen-while-paused");
    // Its start shows the shoe again, no longer as the pause picture.
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    EXPECT_TRUE(Board().Shoe()->isVisible());
    EXPECT_NE(Board().Shoe()->size(),
        QSize(Objects.Pictures.Width(picPauseUpper), Objects.Pictures.Height(picPauseUpper)));
}

TEST_F(WindowPause, GameInformationKeepsTheClockRunning)
{
    StartWithManualClock();
    const int before = ReadoutSeconds();
    bool runningWhileOpen = false;
    Seam.AnswerDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("TFormInfo"));
        runningWhileOpen = Clock.Enabled();
        for (int i = 0; i < 20; ++i) Tick(); // two seconds
        return int(QDialog::Accepted);
    });
    Trigger(Acts().ActionGameInfo);
    EXPECT_TRUE(Seam.AllAnswered());
    EXPECT_TRUE(runningWhileOpen);
    EXPECT_EQ(ReadoutSeconds(), before + 2);
    EXPECT_TRUE(Board().CardBox(0)->isVisible()) << "the hand stays in view";
}

} // namespace
} // namespace zx::table::test

namespace zx::table::test {
namespace {

TEST_F(WindowPause, MinimisingPausesAChallengeAndRestoringResumesIt)
{
    Settle();
    Form->Model().SetTimer(Clock);
    Trigger(Acts().Action_Game15);
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    for (int i = 0; i < 20; ++i) Tick();
    ASSERT_EQ(Model().GameTime(), 898);
    Form->setWindowState(Form->windowState() | Qt::WindowMinimized);
    Settle();
    EXPECT_TRUE(Model().Paused());
    for (int i = 0; i < 100; ++i) Tick();
    EXPECT_EQ(Model().GameTime(), 898) << "the clock stands still while minimised";
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    Form->setWindowState(Form->windowState() & ~Qt::WindowMinimized);
    Form->activateWindow(); // as the desktop does with a window restored
    ASSERT_TRUE(WaitFor([&] { return !Model().Paused(); }, 5000));
    EXPECT_TRUE(Board().CardBox(0)->isVisible());
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(Model().GameTime(), 897);
}

TEST_F(WindowPause, LeavingTheProgramPausesAfterAMomentAndComingBackResumes)
{
    StartWithManualClock();
    // Focus passing between the program's windows is no absence.
    Form->ApplicationStateChanged(Qt::ApplicationInactive);
    Form->ApplicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(2000);
    EXPECT_FALSE(Model().Paused());
    // Another program active, or the screen locked: the game pauses.
    Form->ApplicationStateChanged(Qt::ApplicationInactive);
    ASSERT_TRUE(WaitFor([&] { return Model().Paused(); }, 5000));
    const auto time = Model().GameTime();
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(Model().GameTime(), time);
    Shot("paused-while-away");
    Form->ApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(Model().Paused());
    // A game the player paused before leaving stays paused on return.
    Trigger(Acts().ActionGamePause);
    Form->ApplicationStateChanged(Qt::ApplicationHidden);
    QTest::qWait(2000);
    Form->ApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Model().Paused());
}

} // namespace
} // namespace zx::table::test

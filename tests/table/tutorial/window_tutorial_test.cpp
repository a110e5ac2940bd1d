// The tutorial on the real window, headless: the steps, their tasks and near
// misses, the demonstrations, what the window swallows meanwhile, and the
// ways out.
#include "window_fixture.h"

#include <zx/table/kept_game.h>
#include <zx/table/startup_splash.h>
#include <zx/table/tutorial_feature.h>
#include <zx/table/tutorial_script.h>
#include <zx/ui/strings.h>

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QToolBar>

namespace zx::table::test {
namespace {

// TWindowFixture with a TTutorialFeature installed. Its helpers drive the tutorial the way a
// player would: with actions, clicks on board boxes, and keys sent to the focused widget.
class WindowTutorial : public TWindowFixture {
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        // The raw pointer is taken before the move on the next line, because feature is empty once
        // moved into InstallFeature.
        auto feature = std::make_unique<TTutorialFeature>();
        FTutorial = feature.get();
        ASSERT_TRUE(Form->InstallFeature(std::move(feature)));
        // The demonstrations' waits at a twentieth of their length.
        FTutorial->Controller()->SetWaitPercent(5);
        // Lets pending events run, so each test starts from a window that has processed the
        // install.
        Settle();
    }

    void TearDown() override
    {
        // ForceDrawnPointer is a static call, so its setting is class-wide. Turning it off here
        // keeps one test's choice from reaching the next.
        TTutorialFeature::ForceDrawnPointer(false);
        TWindowFixture::TearDown();
    }

    TTutorialFeature& Tutorial() { return *FTutorial; }
    int Step() const { return FTutorial->Controller()->Step(); }
    // Panel() is null until the panel first shows (see
    // TheStepBarsShowTheirPicturesFromTheFirstShowing), so it is checked before isVisible.
    bool PanelShown() const { return FTutorial->Panel() && FTutorial->Panel()->isVisible(); }
    QString ShownTitle() const { return FTutorial->TitleLabel()->text(); }
    QString ShownText() const { return FTutorial->TextLabel()->text(); }

    void Start()
    {
        // Shortcuts reach the window while it is active (a dialog may have been).
        Form->activateWindow();
        // A failed ASSERT here returns from Start only; the calling test carries on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F2);
        // F2 opens the tutorial. The wait allows up to 5000 ms for the panel to appear.
        ASSERT_TRUE(WaitFor([this] { return PanelShown(); }, 5000));
    }
    void Next() { Trigger(Acts().ActionTutorNext); }
    void Prev() { Trigger(Acts().ActionTutorPrev); }
    void ClickBox(QWidget* box) { Click(box); }
    // The closing box of a pair (boxes 5, 7, 8, 9, 10 from the left).
    QWidget* ClosingBox(int pair) const
    {
        for (int i = 0; i < PairCount; ++i)
            if (ClosingBoxPair[i] == pair) return Board().ParenBox(PairCount + i);
        return nullptr;
    }
    void ClickOperatorUntil(int k, char sign)
    {
        // Clicks operator box k until it shows sign, at most five times. This is enough for the
        // five values the replay test sees the first sign cycle through (+ - * / ?). If the sign
        // is never reached, nothing fails here; the later step checks catch it.
        for (int i = 0; i < 5 && Model().Board().Operators[k] != sign; ++i) Click(Board().OperatorBox(k));
    }

    // Does the task of the current step the way a player would.
    void DoTask()
    {
        // Each case is the player's move for that step. Steps without a board task take the
        // default, which presses Next.
        switch (Step()) {
        case 3:
            // F4 starts the game. This deals the tutorial hand, which is step 3's task.
            QTest::keyClick(Form.get(), Qt::Key_F4);
            break;
        case 6:
            // Clicking two card boxes swaps them. Here that is the third and fourth cards, as step
            // 6 asks.
            Click(Board().CardBox(2));
            Click(Board().CardBox(3));
            break;
        case 7:
            Click(Board().CardBox(0));
            Click(Board().CardBox(2));
            break;
        case 11:
            ClickOperatorUntil(0, '*');
            break;
        case 12:
            ClickOperatorUntil(1, '-');
            ClickOperatorUntil(2, '-');
            break;
        case 20:
            Click(Board().ParenBox(4));
            break;
        case 21:
            Click(Board().ParenBox(2));
            break;
        case 23:
            // From the order left by steps 6 and 7 (6, 2, A, 3), swapping boxes 2 and 3 gives 6,
            // 2, 3, A, the order SecondOrder in the script test describes.
            Click(Board().CardBox(2));
            Click(Board().CardBox(3));
            ClickOperatorUntil(1, '*');
            ClickOperatorUntil(2, '*');
            ClickOperatorUntil(0, '+');
            Click(Board().ParenBox(2)); // steps 21 and 20's pairs off
            Click(Board().ParenBox(4));
            Click(Board().ParenBox(1));
            break;
        case 24:
            // F6 gives the OK that step 24 waits for.
            QTest::keyClick(Form.get(), Qt::Key_F6);
            break;
        default:
            Next();
            return;
        }
    }

    // The board's keys, sent where the keyboard sends them: to the focus.
    void Key(int key, Qt::Key code = Qt::Key_unknown)
    {
        // Keys go to whatever has the focus, as real keyboard input would. A null focus fails the
        // helper and names the step.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "the board has no keyboard focus at step " << Step();
        if (code != Qt::Key_unknown)
            QTest::keyClick(focus, code);
        else
            QTest::keyClick(focus, char(key));
        // Settling after every key lets the board react before the next key is sent.
        Settle();
    }
    // Right until the box has the focus, as a player would.
    void FocusOn(QWidget* box)
    {
        // At most 20 presses of Right. Failing to reach the box within them is a test failure, not
        // an endless loop.
        for (int i = 0; i < 20 && QApplication::focusWidget() != box; ++i) Key(0, Qt::Key_Right);
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
    // Does the task of the current step with the keys alone; false at a step
    // without a task on the board.
    bool DoTaskByKeys()
    {
        // Card keys count from 1 while CardBox counts from 0. At step 6, '3' then '4' swaps
        // CardBox(2) and CardBox(3), just as the clicks in DoTask do. At step 7, '1' then '3'
        // swaps boxes 0 and 2.
        switch (Step()) {
        case 6:
            Key('3');
            Key('4');
            return true;
        case 7:
            Key('1');
            Key('3');
            return true;
        case 11:
            FocusOn(Board().OperatorBox(0));
            Key('x');
            return true;
        case 12:
            FocusOn(Board().OperatorBox(1));
            Key('-');
            // One minus of the two leaves step 12 unmet, so the step must not move yet.
            EXPECT_EQ(Step(), 12) << "one sign of two";
            FocusOn(Board().OperatorBox(2));
            Key('-');
            return true;
        case 20:
            FocusOn(Board().ParenBox(4));
            // Space toggles the focused pair box, here pair 4, as the click at step 20 does.
            Key(0, Qt::Key_Space);
            return true;
        case 21:
            FocusOn(Board().ParenBox(2));
            // '(' on the focused box toggles pair 2 for step 21.
            Key('(');
            return true;
        case 23:
            Key('3');
            Key('4');
            FocusOn(Board().OperatorBox(1));
            Key('*');
            FocusOn(Board().OperatorBox(2));
            Key('*');
            FocusOn(Board().OperatorBox(0));
            Key('+');
            for (int box : {2, 4, 1}) { // steps 21 and 20's pairs off, then the asked one
                FocusOn(Board().ParenBox(box));
                // Return toggles each focused pair box in turn: pairs 2 and 4 go off, then pair 1
                // comes on.
                Key(0, Qt::Key_Return);
            }
            return true;
        default:
            // No task on the board at this step; the caller then presses Next instead.
            return false;
        }
    }

    // Starts the tutorial and plays on to Step.
    void ReachStep(int step)
    {
        Start();
        // The guard of 40 rounds bounds the loop if a step never advances. Each round waits up to
        // 10 s for the step to pass the one it started from.
        for (int guard = 0; Step() < step && guard < 40; ++guard) {
            const int before = Step();
            DoTask();
            ASSERT_TRUE(WaitFor([&] { return Step() > before; }, 10000)) << "held at step " << before;
        }
        // Landing past the wanted step fails too, so the caller gets exactly that step.
        ASSERT_EQ(Step(), step);
    }

    TTutorialFeature* FTutorial = nullptr;
};

TEST_F(WindowTutorial, TheAccentsOfCapitalsOnTheFirstLineShowInEveryFont)
{
    Start();
    QLabel* title = Tutorial().TitleLabel();
    QLabel* text = Tutorial().TextLabel();
    // Qt falls back to a matching font when a family is missing, so each family yields some font
    // even on machines without it.
    for (const char* family : {"Tahoma", "DejaVu Sans", "DejaVu Serif", "WenQuanYi Micro Hei"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSize(9);
        Form->setFont(font);
        // The panel is laid out again for the new font before anything is measured.
        Tutorial().LayoutTutorialPanel();
        // Drawn with and without the accents: what they add must show in the
        // label as much as on a canvas with room all round.
        auto differing = [](const QImage& a, const QImage& b) {
            // Counts the pixels that differ over the area both images share.
            int n = 0;
            for (int y = 0; y < std::min(a.height(), b.height()); ++y)
                for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
            return n;
        };
        auto inLabel = [](QLabel* label, const QString& line) {
            label->setText(line);
            // adjustSize fits the label to its text, so any accent pixels lost in the grab are cut
            // by the label itself.
            label->adjustSize();
            return label->grab().toImage();
        };
        auto onCanvas = [](const QFont& f, const QString& line) {
            // A 600 x 120 canvas with the baseline at y = 60 leaves room above for the accents.
            // Its difference count is therefore the full amount the accents add.
            QImage canvas(600, 120, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter painter(&canvas);
            painter.setFont(f);
            painter.setPen(Qt::black);
            painter.drawText(10, 60, line);
            return canvas;
        };
        const QString accented = QString::fromUtf8("\u00c0 noter \u00c9changez");
        const QString plain = QStringLiteral("A noter Echangez");
        for (QLabel* label : {title, text}) {
            const int whole = differing(onCanvas(label->font(), accented), onCanvas(label->font(), plain));
            const int shown = differing(inLabel(label, accented), inLabel(label, plain));
            // At least nine tenths of the accents must show. For example, with whole = 1000 the
            // label must differ by 900 pixels or more, since 900 * 10 >= 1000 * 9.
            EXPECT_GE(shown * 10, whole * 9) << family << " " << label->objectName().toStdString()
                                            << ": the accents are cut (" << shown << " of " << whole << ")";
        }
    }
    // Puts back the application font so later tests see the usual one.
    Form->setFont(QApplication::font());
}

TEST_F(WindowTutorial, F2ShowsTheFirstStepAboveTheBoard)
{
    Start();
    EXPECT_EQ(Step(), 0);
    // Step 0's title and text use ids 65092 and 65093 directly, not TutorialTitleId.
    EXPECT_EQ(ShownTitle(), ui::LoadStr(65092));
    EXPECT_EQ(ShownText(), ui::LoadStr(65093));
    EXPECT_FALSE(Acts().ActionTutorFirst->isEnabled());
    EXPECT_FALSE(Acts().ActionTutorPrev->isEnabled());
    EXPECT_TRUE(Acts().ActionTutorNext->isEnabled());
    EXPECT_TRUE(Tutorial().StepBar()->isVisible());
    const QRect panel = Tutorial().Panel()->geometry();
    // The panel must end at or above the board's origin, so it never covers the board.
    EXPECT_LE(panel.bottom(), Board().Layout().Origin().y()) << "above the board";
    EXPECT_FALSE(Model().Running());
    Shot("tutorial-step-0");
}

// The panel and its pictures are made when it first shows, not by every
// start: its step and close buttons then show their pictures.
TEST_F(WindowTutorial, TheStepBarsShowTheirPicturesFromTheFirstShowing)
{
    // Before any F2 the Next action has no icon and neither the panel nor its toolbar exist. A
    // resize must not build them either.
    EXPECT_TRUE(Acts().ActionTutorNext->icon().isNull()) << "loaded before the panel was wanted";
    EXPECT_EQ(Tutorial().Panel(), nullptr) << "built before the panel was wanted";
    EXPECT_EQ(Form->findChild<QToolBar*>(QStringLiteral("ToolBarTutorial")), nullptr);
    Form->resize(Form->size() + QSize(40, 30));
    Settle();
    EXPECT_EQ(Tutorial().Panel(), nullptr) << "a resize built it";
    Start();
    EXPECT_EQ(Form->findChild<QToolBar*>(QStringLiteral("ToolBarTutorial")), Tutorial().StepBar());
    for (QAction* step : {Acts().ActionTutorFirst, Acts().ActionTutorPrev, Acts().ActionTutorNext,
             Acts().ActionTutorLast, Acts().ActionTutorReplay, Acts().ActionTutorClose}) {
        SCOPED_TRACE(step->objectName().toStdString());
        // Each of the six step and close actions is drawn at 20 x 20 and scale 1. Its opaque
        // pixels are then counted out of 400.
        const QImage picture = step->icon().pixmap(QSize(20, 20), 1.0).toImage();
        ASSERT_EQ(picture.size(), QSize(20, 20));
        int opaque = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) opaque += qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 20) << "an empty picture";
        // All 400 opaque would mean the picture's corner colour was drawn instead of made
        // transparent.
        EXPECT_LT(opaque, 400) << "the transparent corner colour is drawn";
    }
}

TEST_F(WindowTutorial, PlayerGoesThroughEveryStepAndEveryTaskMovesOnByItself)
{
    ReachStep(3);
    // From step 3 to LastTutorialStep - 1, each step must show its own title and text, and its
    // task alone must move it on by exactly one.
    for (int step = 3; step < LastTutorialStep; ++step) {
        ASSERT_EQ(Step(), step);
        EXPECT_EQ(ShownTitle(), ui::LoadStr(TutorialTitleId(step)));
        EXPECT_EQ(ShownText(), ui::LoadStr(TutorialTextId(step)));
        DoTask();
        ASSERT_TRUE(WaitFor([&] { return Step() == step + 1; }, 10000)) << "held at step " << step;
    }
    EXPECT_FALSE(Acts().ActionTutorNext->isEnabled());
    EXPECT_FALSE(Acts().ActionTutorLast->isEnabled());
    // The tutorial hand, nothing scored, no clock.
    EXPECT_EQ(Model().Board().CardCodes, TutorialCodes);
    EXPECT_EQ(Model().Score(), 0);
    EXPECT_EQ(Model().Scores().Header().Puzzles, 0);
    // -1 is taken here to mean the clock was never started; the failure message says so.
    EXPECT_EQ(Model().Clock().SuspendCount, -1) << "the clock never started";
}

TEST_F(WindowTutorial, NextAndLastAreHeldWhileTheTaskIsUnmetAndSayWhatIsStillToDo)
{
    Start();
    // Steps 0 to 2 have no held task, so three Next presses reach step 3.
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(Step(), 3);
    EXPECT_FALSE(Tutorial().NoteLabel()->isVisible());
    for (QAction* held : {Acts().ActionTutorNext, Acts().ActionTutorLast}) {
        // Next and Last both stay at step 3 while the hand is undealt. Each shows the note saying
        // what is still to do.
        Trigger(held);
        EXPECT_EQ(Step(), 3) << held->objectName().toStdString();
        EXPECT_TRUE(Tutorial().NoteLabel()->isVisible());
        EXPECT_EQ(Tutorial().NoteLabel()->text(),
            QStringLiteral("Still to do: Press F4 (Game, Start) to deal the cards."));
    }
    // Back always goes; the note goes with the step.
    Prev();
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(Tutorial().NoteLabel()->isVisible());
    Next();
    Trigger(Acts().ActionTutorFirst);
    EXPECT_EQ(Step(), 0);
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(Step(), 3);
    // F4 deals the tutorial hand; the step moves on by itself.
    QTest::keyClick(Form.get(), Qt::Key_F4);
    ASSERT_TRUE(WaitFor([&] { return Step() == 4; }, 5000));
    EXPECT_EQ(Model().Board().CardCodes, TutorialCodes);
}

TEST_F(WindowTutorial, EveryStepReachedByAJumpHasItsHandAndBoardAndBackAlwaysGoes)
{
    Start();
    // Last from step 0 jumps straight to the end, as step 0 has no task, and sets the board up as
    // the skipped steps would.
    Trigger(Acts().ActionTutorLast);
    ASSERT_EQ(Step(), LastTutorialStep) << "step 0 has no task";
    // The hand is dealt and the board shows what the steps passed over built.
    EXPECT_TRUE(Model().Running());
    EXPECT_EQ(Model().Board().CardCodes, TutorialCodes);
    EXPECT_TRUE(Board().CardBox(0)->isVisible());
    EXPECT_EQ(Model().Board().ResultText, "24");
    EXPECT_TRUE(Board().MoveBox()->isVisible()) << "OK's win picture";
    Shot("tutorial-last-by-jump");
    // Back from the last step to the first, one step at a time.
    for (int step = LastTutorialStep; step > 0; --step) {
        Prev();
        ASSERT_EQ(Step(), step - 1);
        // Prev stays enabled on the way back except at step 0, which is reached in the round where
        // step == 1.
        EXPECT_TRUE(Acts().ActionTutorPrev->isEnabled() || step == 1);
        // Only steps after DealStep are checked for the tutorial hand.
        if (step - 1 > DealStep) {
            EXPECT_EQ(Model().Board().CardCodes, TutorialCodes) << "step " << step - 1;
            EXPECT_TRUE(Board().CardBox(0)->isVisible()) << "step " << step - 1;
        }
        if (step - 1 == 23) {
            // The step that was stuck: its task is done, Next goes on.
            Next();
            EXPECT_EQ(Step(), 24);
            Prev();
            ASSERT_EQ(Step(), 23);
            EXPECT_FALSE(Board().MoveBox()->isVisible()) << "back before OK: no win picture";
        }
    }
    // Forward again: step 6's task is undone by the later ones; Next says so.
    for (int i = 0; i < 6; ++i) Next();
    ASSERT_EQ(Step(), 6);
    Next();
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(Tutorial().NoteLabel()->text(), QStringLiteral("Still to do: Swap the third and the fourth card."));
    // Last from a step with its task done skips the rest and sets them up too.
    Click(Board().CardBox(0));
    Click(Board().CardBox(2));
    Click(Board().CardBox(0));
    Click(Board().CardBox(3));
    ASSERT_TRUE(WaitFor([&] { return Step() == 7; }, 5000));
    Trigger(Acts().ActionTutorPrev);
    ASSERT_EQ(Step(), 6);
    // Last from a step whose task is done skips to the end and builds the final board again,
    // result 24 included.
    Trigger(Acts().ActionTutorLast);
    EXPECT_EQ(Step(), LastTutorialStep);
    EXPECT_EQ(Model().Board().ResultText, "24");
}

TEST_F(WindowTutorial, TheStepsGoByKeysAndTheButtonsNameTheirKeys)
{
    Start();
    // Start leaves the keyboard focus on the panel, so the first keys of the walk reach the
    // panel's own handling.
    ASSERT_EQ(QApplication::focusWidget(), Tutorial().Panel()) << "the panel takes the keyboard";
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "step " << Step();
        QTest::keyClick(QApplication::focusWidget(), k, mods);
        Settle();
    };
    const struct {
        Qt::Key Key;
        int Step;
    } walk[] = {{Qt::Key_Return, 1}, {Qt::Key_Space, 2}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2},
        {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_Home, 0}};
    for (const auto& w : walk) {
        key(w.Key);
        EXPECT_EQ(Step(), w.Step) << QKeySequence(w.Key).toString().toStdString();
    }
    // From the board too: the window-wide keys step, the board keeps its own.
    for (int i = 0; i < 3; ++i) key(Qt::Key_PageDown);
    ASSERT_EQ(Step(), 3);
    QTest::keyClick(Form.get(), Qt::Key_F4);
    ASSERT_TRUE(WaitFor([&] { return Step() == 4; }, 5000));
    Settle();
    // After F4 deals the hand the focus has left the panel. The PageDown and PageUp below
    // therefore test the window-wide shortcuts.
    ASSERT_TRUE(qobject_cast<QWidget*>(QApplication::focusWidget()) != Tutorial().Panel());
    key(Qt::Key_PageDown);
    EXPECT_EQ(Step(), 5);
    key(Qt::Key_PageUp);
    EXPECT_EQ(Step(), 4);
    // Tab reaches the panel and its buttons; Space presses the one with the ring.
    QWidget* next = Tutorial().StepBar()->widgetForAction(Acts().ActionTutorNext);
    // Tab moves the focus at most 40 times until it lands on the Next button, which Space then
    // presses.
    for (int i = 0; i < 40 && QApplication::focusWidget() != next; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    key(Qt::Key_Space);
    EXPECT_EQ(Step(), 5);
    key(Qt::Key_End);
    EXPECT_EQ(Step(), LastTutorialStep);
    key(Qt::Key_Home);
    EXPECT_EQ(Step(), 0);
    // Each button names its keys.
    const std::pair<QAction*, Qt::Key> tips[] = {{Acts().ActionTutorFirst, Qt::Key_Home},
        {Acts().ActionTutorPrev, Qt::Key_PageUp}, {Acts().ActionTutorNext, Qt::Key_PageDown},
        {Acts().ActionTutorLast, Qt::Key_End}, {Acts().ActionTutorClose, Qt::Key_Escape}};
    // Each tooltip must contain its key in the platform's native text, as QKeySequence formats it.
    for (auto [action, k] : tips)
        EXPECT_TRUE(action->toolTip().contains(QKeySequence(k).toString(QKeySequence::NativeText)))
            << action->toolTip().toStdString();
    // Closed, the keys are the table's again.
    Trigger(Acts().ActionTutorClose);
    // Closing the tutorial clears its shortcuts, so the keys go back to the table.
    EXPECT_TRUE(Acts().ActionTutorNext->shortcut().isEmpty());
}

TEST_F(WindowTutorial, WrongSwapAtStepSixHoldsAndTheRightOneMovesOn)
{
    ReachStep(6);
    // Boxes 0 and 2 are the wrong pair at step 6. Neither the swap nor Next moves the step on.
    Click(Board().CardBox(0));
    Click(Board().CardBox(2));
    Settle();
    EXPECT_EQ(Step(), 6);
    Next();
    EXPECT_EQ(Step(), 6) << "Next stays without effect";
    // Back as dealt, then the three and the six.
    Click(Board().CardBox(0));
    Click(Board().CardBox(2));
    Click(Board().CardBox(2));
    Click(Board().CardBox(3));
    EXPECT_TRUE(WaitFor([&] { return Step() == 7; }, 5000));
    Shot("tutorial-step-7");
}

TEST_F(WindowTutorial, OnlyTheSecondSignAtStepTwelveHolds)
{
    ReachStep(12);
    // Only the second sign becomes minus, so step 12 holds even against Next until the third one
    // follows.
    ClickOperatorUntil(1, '-');
    Settle();
    EXPECT_EQ(Step(), 12);
    Next();
    EXPECT_EQ(Step(), 12);
    ClickOperatorUntil(2, '-');
    EXPECT_TRUE(WaitFor([&] { return Step() == 13; }, 5000));
}

TEST_F(WindowTutorial, ClosingBoxAtStepTwentySetsThePairButOnlyNextMovesOn)
{
    ReachStep(20);
    // The closing box sets the pair, but only the opening box makes the step move on by itself.
    // Here Next is needed.
    Click(ClosingBox(4)); // box 9
    Settle();
    EXPECT_TRUE(Model().Board().ParenOn[4]);
    EXPECT_EQ(Step(), 20);
    Next();
    EXPECT_EQ(Step(), 21);
    // The opening box (box 6) moves on by itself.
    Trigger(Acts().ActionTutorClose);
    // Closing the tutorial clears the table, so pair 4 is off again when step 20 is reached a
    // second time.
    ReachStep(20);
    ASSERT_FALSE(Model().Board().ParenOn[4]);
    Click(Board().ParenBox(4));
    EXPECT_TRUE(WaitFor([&] { return Step() == 21; }, 5000));
}

TEST_F(WindowTutorial, ReplayAtStepTenCyclesTheFirstSignAndLeavesItEmpty)
{
    ReachStep(10);
    ASSERT_EQ(Model().Board().Operators[0], '?');
    QString seen;
    // Notes the first sign at each board change, skipping repeats. The string therefore lists the
    // signs in the order the demonstration showed them.
    const auto watch = QObject::connect(&Model(), &TTableModel::BoardChanged, [&] {
        const char sign = Model().Board().Operators[0];
        if (seen.isEmpty() || seen.back() != QLatin1Char(sign)) seen += QLatin1Char(sign);
    });
    // The seen string is read right after Trigger returns, so the replay is expected to have
    // finished by then.
    Trigger(Acts().ActionTutorReplay);
    QObject::disconnect(watch);
    EXPECT_EQ(seen, QStringLiteral("+-*/?"));
    EXPECT_EQ(Model().Board().Operators[0], '?');
    EXPECT_EQ(Step(), 10);
}

TEST_F(WindowTutorial, DemonstrationGlidesTheRealPointerAndPutsItBack)
{
    ReachStep(9);
    const QPoint home = Form->mapToGlobal(QPoint(5, 5));
    QCursor::setPos(home);
    // Some platforms ignore QCursor::setPos. There the pointer test cannot run and is skipped.
    if (QCursor::pos() != home) GTEST_SKIP() << "this platform does not move the pointer";
    QPoint seen;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // Samples every millisecond while Next plays step 10's demonstration. Seen ends as the
        // last position away from home, which must be the operator box.
        if (QCursor::pos() != home) seen = QCursor::pos();
    });
    probe.start(1);
    Next(); // step 10's demonstration
    probe.stop();
    // The point 20, 20 inside operator box 0, in screen coordinates, is where the pointer must
    // rest.
    const QPoint box = Board().OperatorBox(0)->mapToGlobal(QPoint(20, 20));
    EXPECT_EQ(seen, box) << "the pointer rested on operator box 1";
    EXPECT_EQ(QCursor::pos(), home);
}

TEST_F(WindowTutorial, WherePointerCannotMoveADrawnOneGlidesAndClicks)
{
    ReachStep(9);
    TTutorialFeature::ForceDrawnPointer(true);
    const QPoint home = QCursor::pos();
    QWidget* drawn = nullptr;
    QPoint at;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The drawn pointer is a child of the window named DemoPointer. Its last visible position
        // is kept.
        auto* pointer = Form->findChild<QWidget*>(QStringLiteral("DemoPointer"));
        if (pointer && pointer->isVisible()) {
            drawn = pointer;
            at = pointer->pos();
        }
    });
    probe.start(1);
    QString seen;
    const auto watch = QObject::connect(
        &Model(), &TTableModel::BoardChanged, [&] { seen += QLatin1Char(Model().Board().Operators[0]); });
    Next();
    probe.stop();
    QObject::disconnect(watch);
    ASSERT_NE(drawn, nullptr);
    // The drawn pointer's position is in window coordinates. The box's target point is therefore
    // mapped from the box to screen to window before comparing.
    EXPECT_EQ(at, Form->mapFromGlobal(Board().OperatorBox(0)->mapToGlobal(QPoint(20, 20))));
    EXPECT_TRUE(seen.startsWith(QStringLiteral("+-*/"))) << seen.toStdString();
    EXPECT_FALSE(drawn->isVisible()) << "hidden again when the demonstration ends";
    EXPECT_EQ(QCursor::pos(), home) << "the real pointer stays";
}

TEST_F(WindowTutorial, OkAtStepTwentyFourShowsTheWinPictureAndGoingBackToTwentyThreeFreesTheAnswers)
{
    ReachStep(24);
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    // The sound log is cleared so its first entry is the one made by the OK below.
    Sounds.Calls.clear();
    QTest::keyClick(Form.get(), Qt::Key_F6);
    ASSERT_TRUE(WaitFor([&] { return Step() == 25; }, 5000));
    EXPECT_TRUE(Board().MoveBox()->isVisible()) << "the win picture";
    ASSERT_FALSE(Sounds.Calls.empty());
    EXPECT_EQ(Sounds.Calls.front().Event, seWin);
    EXPECT_FALSE(Acts().Action_Ok->isEnabled());
    EXPECT_TRUE(Acts().Action_Deal->isEnabled());
    // The tutorial's OK wins the hand without recording a puzzle in the scores.
    EXPECT_EQ(Model().Scores().Header().Puzzles, 0) << "nothing recorded";
    Shot("tutorial-step-25");
    Prev();
    ASSERT_EQ(Step(), 24);
    // Back to step 24 keeps the win picture. Only going back before the OK, to step 23, removes it
    // and frees OK and Calculate again.
    EXPECT_TRUE(Board().MoveBox()->isVisible());
    Prev();
    ASSERT_EQ(Step(), 23);
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    EXPECT_TRUE(Acts().Action_Ok->isEnabled());
    EXPECT_TRUE(Button("Btn_Calculate")->isEnabled());
}

TEST_F(WindowTutorial, EveryTaskOnTheBoardCanBeDoneWithTheKeys)
{
    ReachStep(6);
    // The answer keys, pressed on a focused box, stay swallowed.
    FocusOn(Board().CardBox(1));
    // The answer keys F5 to F8, sent to a focused card box, must neither answer the hand nor move
    // the step.
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) Key(0, key);
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(Model().HandsAnswered(), 0);
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    for (int step = 6; step < OkStep; ++step) {
        ASSERT_EQ(Step(), step);
        // Steps without a board task are passed with Next, as in DoTask.
        if (!DoTaskByKeys()) Next();
        ASSERT_TRUE(WaitFor([&] { return Step() == step + 1; }, 10000)) << "held at step " << step;
    }
    // Return acts on the focused box, never as the OK the step waits for.
    FocusOn(Board().CardBox(0));
    // Return goes to the focused box twice, and must not count as the OK that step OkStep waits
    // for.
    Key(0, Qt::Key_Return);
    Key(0, Qt::Key_Return);
    EXPECT_EQ(Step(), OkStep);
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    // Only F6 to the window gives the OK and moves past OkStep.
    QTest::keyClick(Form.get(), Qt::Key_F6);
    EXPECT_TRUE(WaitFor([&] { return Step() == OkStep + 1; }, 5000));
}

TEST_F(WindowTutorial, AnswersAndOtherActionsAreSwallowed)
{
    ReachStep(4);
    // The board as it stands at step 4; the hand must still be the same after the answer keys.
    const auto board = Model().Board();
    for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8}) QTest::keyClick(Form.get(), key);
    Settle();
    EXPECT_EQ(Model().HandsAnswered(), 0);
    EXPECT_FALSE(Board().MoveBox()->isVisible());
    EXPECT_EQ(Model().Board().CardCodes, board.CardCodes);
    // The number of dialog requests so far; none of the actions below may open one.
    const auto asked = Seam.Requests().size();
    Trigger(Acts().ActionGamePause);
    Trigger(Acts().FileNew1);
    Trigger(Acts().ActionGameScoreTable);
    Trigger(Acts().ActionHelp_Turtor);
    Settle();
    EXPECT_EQ(Seam.Requests().size(), asked) << "no dialog opened";
    EXPECT_EQ(Step(), 4) << "F2 does not start the tutorial again";
    EXPECT_FALSE(Model().Paused());
    EXPECT_TRUE(Model().Running());
    EXPECT_TRUE(PanelShown());
    // End Game stays disabled while the tutorial runs.
    EXPECT_FALSE(Acts().ActionGameEnd->isEnabled());
}

TEST_F(WindowTutorial, F2DuringAGameAsksAndNoLeavesTheGameAsItWas)
{
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    // The given-up hand leaves the game with a score and one hand answered, so ending it is worth
    // a question.
    QTest::keyClick(Form.get(), Qt::Key_F8); // a hand given up: -5
    ASSERT_TRUE(WaitFor([&] { return Model().HandsAnswered() == 1; }, 5000));
    Trigger(Acts().Action_Deal);
    ASSERT_TRUE(WaitHand());
    const auto cards = Model().Board().CardCodes;
    const auto asked = Seam.Requests().size();
    // The No is queued before F2 so the question is answered as soon as it is asked.
    Seam.AnswerMessage(QMessageBox::No);
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_F2);
    Settle();
    // Exactly one request: the question, and nothing after it, since the game did not end.
    ASSERT_EQ(Seam.Requests().size(), asked + 1) << "one question, no congratulation";
    EXPECT_EQ(Seam.Requests()[asked].Text, QStringLiteral("Do you want to end the game?"));
    EXPECT_EQ(Seam.Requests()[asked].Icon, ui::TMsgKind::Question);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Model().Running());
    EXPECT_TRUE(Model().HandOpen());
    EXPECT_EQ(Model().Board().CardCodes, cards);
    EXPECT_TRUE(Board().CardBox(0)->isVisible());
    // With No, no high-score rank was given and the table's first entry is still unused.
    EXPECT_EQ(Model().Scores().HiScoreRank(), 0);
    EXPECT_EQ(Model().Scores().GetHiScore(0, 0).InUse, 0) << "nothing entered the table";
    EXPECT_TRUE(Acts().ActionGameEnd->isEnabled());
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
}

TEST_F(WindowTutorial, CloseClearsTheTableAndKeepsThePreviousRecordForReview)
{
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    QTest::keyClick(Form.get(), Qt::Key_F7);
    ASSERT_TRUE(WaitFor([&] { return Model().HandsAnswered() == 1; }, 5000));
    // The name and close answers are queued for the dialogs that ending a game brings up. The Yes
    // after them is for F2's question.
    AnswerName(QStringLiteral("Tutee"));
    AnswerClose();
    const auto asked = Seam.Requests().size();
    Seam.AnswerMessage(QMessageBox::Yes);
    Start();
    // The game ended once the player agreed, and only then ranked.
    ASSERT_GT(Seam.Requests().size(), asked);
    EXPECT_EQ(Seam.Requests()[asked].Text, QStringLiteral("Do you want to end the game?"));
    EXPECT_EQ(Seam.Requests()[asked].Icon, ui::TMsgKind::Question);
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
    // After Yes the ended game is recorded as one puzzle before the tutorial starts.
    ASSERT_EQ(Model().Scores().Header().Puzzles, 1);
    for (int i = 0; i < 3; ++i) Next();
    ASSERT_EQ(Step(), 3);
    ASSERT_TRUE(Acts().ActionGameGo->isEnabled());
    ASSERT_TRUE(Model().ActionEnabled(TAction::GameGo));
    // At step 3, GameGo must deal the tutorial hand just as F4 does. The step then moves on to 4.
    Trigger(Acts().ActionGameGo);
    Settle();
    EXPECT_TRUE(Model().Running());
    ASSERT_TRUE(WaitFor([&] { return Step() == 4; }, 5000)) << "the tutorial hand was not dealt";
    Trigger(Acts().ActionTutorClose);
    Settle();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Model().Running());
    EXPECT_FALSE(Board().CardBox(0)->isVisible());
    EXPECT_EQ(Model().Board().CardCodes, (std::array<int, 4> {}));
    // Closing the tutorial clears the table and stops the game, yet keeps the puzzle recorded
    // before it.
    EXPECT_EQ(Model().Scores().Header().Puzzles, 1) << "the previous record is kept";
    ASSERT_TRUE(Acts().ActionToolsLearn->isEnabled());
    Trigger(Acts().ActionToolsLearn);
    Settle();
    EXPECT_TRUE(Model().ReviewMode());
    // F2 from review leaves it.
    Start();
    EXPECT_FALSE(Model().ReviewMode());
    EXPECT_EQ(Step(), 0);
}

TEST_F(WindowTutorial, EscClosesOnlyWithoutShift)
{
    Start();
    // Shift+Esc must not close the panel; plain Esc does.
    QTest::keyClick(Form.get(), Qt::Key_Escape, Qt::ShiftModifier);
    Settle();
    EXPECT_TRUE(PanelShown());
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(PanelShown());
}

TEST_F(WindowTutorial, ClosingDuringADemonstrationEndsItAndPutsThePointerBack)
{
    ReachStep(4);
    const QPoint home = QCursor::pos();
    // The timer fires 60 ms into step 5's demonstration, while Next is still playing it. Next
    // returns once the close has ended the demonstration.
    QTimer::singleShot(60, Form.get(), [this] { Trigger(Acts().ActionTutorClose); });
    Next(); // step 5 plays the card swap; Close comes in the middle
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(QCursor::pos(), home);
    EXPECT_FALSE(Model().Running());
    // The window closed in the middle of a demonstration: nothing waits on.
    ReachStep(4);
    // Closing the whole window mid-demonstration must end it too. The form reports itself
    // finished, and the pointer is back.
    QTimer::singleShot(60, Form.get(), [this] { Form->close(); });
    Next();
    EXPECT_TRUE(Form->IsFinished());
    EXPECT_EQ(QCursor::pos(), home);
}

TEST_F(WindowTutorial, PanelIsLaidOutAgainOnResizeAndStaysOnScreenAt640x480)
{
    Start();
    const QRect wide = Tutorial().Panel()->geometry();
    Form->resize(640, 480);
    // The panel must move or resize after the window shrinks. The test waits up to 5000 ms for
    // that.
    ASSERT_TRUE(WaitFor([&] { return Tutorial().Panel()->geometry() != wide; }, 5000));
    Settle();
    const QRect panel = Tutorial().Panel()->geometry();
    const QRect table = Board().Table()->rect();
    EXPECT_TRUE(table.contains(panel)) << panel.x() << "," << panel.y() << " " << panel.width() << "x"
                                       << panel.height() << " in " << table.width() << "x" << table.height();
    // The panel stays inside the table at 640 x 480 and centred across it.
    EXPECT_EQ(panel.center().x(), table.center().x());
    const QRect text = Tutorial().TextLabel()->geometry();
    const QRect bar = Tutorial().StepBar()->geometry();
    // The label and bar geometries are relative to the panel, so they are shifted by the panel's
    // top-left before the check.
    EXPECT_TRUE(panel.contains(text.translated(panel.topLeft())));
    EXPECT_TRUE(panel.contains(bar.translated(panel.topLeft())));
    Shot("tutorial-640x480");
}

// The start of a run: the splash, then the offer of the tutorial.
struct TStartCase {
    const char* Name;
    // Whether the start-up splash is turned on in the settings for this run.
    bool ShowSplash;
    // Whether the settings still ask to offer the tutorial.
    bool Offer;
    // The answer queued for any question asked during start-up.
    QMessageBox::StandardButton Answer;
    // Whether any message request is expected.
    bool Asked;
    // Whether the tutorial panel must end up shown.
    bool TutorialRuns;
    friend void PrintTo(const TStartCase& c, std::ostream* out) { *out << c.Name; }
};

class WindowStartup : public WindowTutorial, public ::testing::WithParamInterface<TStartCase> {
protected:
    void ConfigureSettings() override
    {
        // Writes this case's splash and offer choices into the fixture's settings.
        Objects.Settings.Change([](TSettings& s) {
            s.gShowSplash = GetParam().ShowSplash;
            s.gTutorialOffer = GetParam().Offer;
        });
    }
};

TEST_P(WindowStartup, SplashGoesAndTheFirstRunOffersTheTutorial)
{
    const TStartCase& c = GetParam();
    // The answer is queued before start-up, and the request count taken, so any question asked can
    // be counted.
    Seam.AnswerMessage(c.Answer);
    const auto before = Seam.Requests().size();
    // Shown for as little as one turn of the event loop (the prompt follows
    // at once): its showing is caught as it happens, not polled for.
    struct TShowWatch : QObject {
        bool Shown = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // Every child added to a watched object is watched too. The splash is created after
            // the filter goes on, so its Show event is still caught, however briefly it appears.
            if (event->type() == QEvent::ChildAdded)
                static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("StartupSplash"))
                Shown = true;
            // Returning false lets every event go on to its object, so watching changes nothing.
            return false;
        }
    } watch;
    Form->installEventFilter(&watch);
    PostStartupSplash(*Form, 0);
    if (c.ShowSplash) {
        // Only when the splash is turned on must it be seen to show.
        ASSERT_TRUE(WaitFor([&] { return watch.Shown; }, 5000));
    }
    // In every case the splash is gone in the end, whether it showed or not.
    EXPECT_TRUE(WaitFor([&] { return !Form->findChild<QWidget*>(QStringLiteral("StartupSplash")); }, 5000))
        << "the prompt closes the splash";
    Settle();
    // A question was asked exactly when the case expects one.
    EXPECT_EQ(Seam.Requests().size() > before, c.Asked);
    EXPECT_EQ(PanelShown(), c.TutorialRuns);
    // The filter comes off the window before watch, a local, goes out of scope.
    Form->removeEventFilter(&watch);
}

INSTANTIATE_TEST_SUITE_P(Runs, WindowStartup,
    ::testing::Values(TStartCase {"SplashThenYes", true, true, QMessageBox::Yes, true, true},
        TStartCase {"SplashThenNo", true, true, QMessageBox::No, true, false},
        TStartCase {"NoSplashStillOffers", false, true, QMessageBox::Yes, true, true},
        TStartCase {"NotTheFirstRun", true, false, QMessageBox::Yes, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WindowTutorial, BlinkingCoversTheBoxesInvertedThenPlain)
{
    ReachStep(13);
    QWidget* box = Board().ParenBox(0);
    const QImage plain = box->grab().toImage();
    int inverted = 0, passes = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* cover = box->findChild<QLabel*>(QStringLiteral("BlinkCover"));
        if (!cover || !cover->isVisible()) return;
        ++passes;
        const QImage now = box->grab().toImage();
        const QPoint mid(box->width() / 2, box->height() / 2);
        if (now.pixel(mid) != plain.pixel(mid)) ++inverted;
    });
    probe.start(1);
    Trigger(Acts().ActionTutorReplay);
    probe.stop();
    EXPECT_GT(passes, 0) << "the boxes were covered";
    EXPECT_GT(inverted, 0) << "and shown inverted";
    EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("BlinkCover")), nullptr) << "the covers go afterwards";
}

// Notes, for every message, whether the start-up splash was on screen and
// whether it still existed; with WaitMs, after waiting that long in a modal
// loop of its own, as a real question waits for the player.
class TSplashWatchingSeam : public ui::TScriptedDialogSeam {
public:
    // The window searched for the splash, by name, at each message.
    QWidget* Window = nullptr;
    // How long each message waits in its own event loop before recording, in milliseconds; 0 skips
    // the wait.
    int WaitMs = 0;
    // One entry per message, in call order: whether the splash was visible.
    std::vector<bool> SplashShown;
    // One entry per message, in call order: whether the splash still existed at all.
    std::vector<bool> SplashExists;

    QMessageBox::StandardButton MessageBox(QWidget* parent, ui::TMsgKind icon, const QString& caption,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override
    {
        if (WaitMs > 0) {
            // The loop runs other events for WaitMs, as a modal question would while the player
            // reads. Anything the splash still has pending can happen before the record is taken.
            QEventLoop loop;
            QTimer::singleShot(WaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        auto* splash = Window ? Window->findChild<QWidget*>(QStringLiteral("StartupSplash")) : nullptr;
        SplashExists.push_back(splash != nullptr);
        SplashShown.push_back(splash && splash->isVisible());
        // After noting the splash, the question is answered from the scripted answers queued on
        // the seam.
        return TScriptedDialogSeam::MessageBox(parent, icon, caption, text, buttons, defaultButton);
    }
};

TEST_F(WindowTutorial, TheSplashClosesBeforeTheKeptGameAndTheTutorialAreOffered)
{
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().Action_GiveUp);
    // Giving up mid-game leaves a game that KeepUnsavedGame keeps, so the next start finds it.
    ASSERT_FALSE(KeepUnsavedGame(*Objects.Scores, Model().GameTime()).isEmpty());
    // The old form is destroyed before the settings change and a new one is built, standing for a
    // fresh start of the program.
    Form.reset();
    Objects.Settings.Change([](TSettings& s) {
        s.gShowSplash = true;
        s.gTutorialOffer = true;
    });

    // A first start that finds a kept game; each question waits a while, as
    // a player would let it.
    TSplashWatchingSeam seam;
    seam.WaitMs = 200;
    // The scoped seam is declared after seam, so it is destroyed first and never outlives it.
    ui::TScopedDialogSeam scoped(seam);
    // Answers are used in the order questions come: first the kept game, then the tutorial offer.
    seam.AnswerMessage(QMessageBox::No); // the kept game: not now
    seam.AnswerMessage(QMessageBox::No); // the tutorial: no
    Form = std::make_unique<TFormMain>(Objects);
    // Set once the form exists, so each message can look for the splash under it.
    seam.Window = Form.get();
    ASSERT_TRUE(Form->InstallFeature(std::make_unique<TTutorialFeature>()));
    // As the program starts: nothing runs between these three.
    Form->StartTable();
    Form->show();
    PostStartupSplash(*Form, 1);
    ASSERT_TRUE(WaitFor(
        [&] {
            auto* splash = Form->findChild<QWidget*>(QStringLiteral("StartupSplash"));
            return splash && splash->isVisible();
        },
        5000));
    // While the splash is showing, neither question may have been asked yet.
    EXPECT_TRUE(seam.Requests().empty()) << "no question while the splash shows";
    ASSERT_TRUE(WaitFor([&] { return seam.Requests().size() == 2; }, 10000));
    EXPECT_TRUE(seam.Requests()[0].Text.contains(QStringLiteral("was not saved")))
        << seam.Requests()[0].Text.toStdString();
    EXPECT_EQ(seam.Requests()[1].Text,
        QStringLiteral("This seems to be the first time you run Zentorix. Do you want to start the tutorial?"));
    // Each question came after the splash was hidden and also after it was destroyed. Both records
    // hold false for both questions.
    EXPECT_EQ(seam.SplashShown, (std::vector<bool> {false, false})) << "the splash is gone before each";
    EXPECT_EQ(seam.SplashExists, (std::vector<bool> {false, false}))
        << "the splash and its pictures are freed, not kept behind the questions";
    for (const auto& r : seam.Requests()) EXPECT_EQ(r.Icon, ui::TMsgKind::Question);
    EXPECT_EQ(seam.UnexpectedCount(), 0);
}

} // namespace
} // namespace zx::table::test

// The tutorial's controller on the table model, without widgets: the walk
// through the step table with the player's moves, the holds and notes of
// unmet tasks, jumps that set up what they pass over, the demonstrations as
// the view sees them, and the ways out.
#include "../table_fakes.h"

#include <zx/table/tutorial_controller.h>

#include <QTimer>

#include <functional>
#include <map>

namespace zx::table::test {
namespace {

// Records what the controller shows and does; clicks reach the model as the
// board's own clicks would.
class TFakeTutorialView : public ITutorialView {
public:
    // Where ClickBox sends the clicks, as the board's own clicks would go.
    TTableModel* Model = nullptr;
    // The fixture's table view; its OutcomeShowing answers OutcomeShown.
    TTestView* Table = nullptr;
    bool Panel = false;
    // Each step in the order the controller showed it.
    std::vector<int> Shown;
    // Cleared each time a step is shown, so a note lasts only as long as its step.
    QString Note;
    // The start position that every test expects back once a demonstration is over.
    QPoint Pointer {7, 7};
    std::vector<QPoint> Moves;
    std::vector<TTutorBox> Clicks;
    // One flag for each cover pass, in order.
    std::vector<bool> Covers; // inverted or plain, per pass
    TTutorialBlink CoveredKind = TTutorialBlink::None;
    // Set by CoverBoxes and cleared by Uncover, so a cover left on stays visible here.
    bool Covered = false;

    void ShowPanel(bool shown) override { Panel = shown; }
    void ShowStep(int step) override
    {
        Shown.push_back(step);
        Note.clear();
    }
    void ShowNote(const QString& note) override { Note = note; }
    bool OutcomeShown() const override { return Table->OutcomeShowing; }
    QPoint PointerPos() const override { return Pointer; }
    void MovePointer(QPoint screen) override
    {
        Pointer = screen;
        Moves.push_back(screen);
    }
    void RestorePointer(QPoint screen) override { Pointer = screen; }
    // A spot for each box: x = 100 × (kind + 1) + 10 × index, y = 300; card 2 lands at (120, 300)
    // and pair 0's opening box at (300, 300), as the demo cases check.
    QPoint BoxSpot(TTutorBox box) const override { return {100 * (box.Kind + 1) + 10 * box.Index, 300}; }
    void ClickBox(TTutorBox box) override
    {
        Clicks.push_back(box);
        switch (box.Kind) {
        case TTutorBox::Card:
            Model->ClickCard(FirstCardTag + box.Index);
            break;
        case TTutorBox::Operator:
            Model->ClickOperator(box.Index);
            break;
        case TTutorBox::Paren:
            // Paren boxes below PairCount are the pairs' opening boxes; the boxes after them are
            // closing ones, mapped back to their pair through ClosingBoxPair.
            if (box.Index < PairCount)
                Model->ClickOpenParen(box.Index);
            else
                Model->ClickCloseParen(ClosingBoxPair[box.Index - PairCount]);
            break;
        }
    }
    void CoverBoxes(TTutorialBlink boxes, bool inverted) override
    {
        CoveredKind = boxes;
        Covers.push_back(inverted);
        Covered = true;
    }
    void Uncover() override { Covered = false; }
};

class TutorialController : public TTableFixture {
protected:
    // The controller works on the fixture's model and reports to the fake view.
    TutorialController()
    {
        Seen.Model = Model.get();
        Seen.Table = &View;
        Tutorial = std::make_unique<TTutorialController>(*Model, Seen);
        // With a zero wait, a replayed demonstration is finished when Execute returns, which is
        // what the demo tests check.
        Tutorial->SetWaitPercent(0);
    }

    int Step() const { return Tutorial->Step(); }
    void Next() { Tutorial->Execute(ttNext); }
    void Prev() { Tutorial->Execute(ttPrev); }
    void Click(int slot) { Model->ClickCard(FirstCardTag + slot); }
    std::string Note() const { return Seen.Note.toStdString(); }

    // The player's moves that do the task of each step that has one.
    const std::map<int, std::function<void()>> PlayerMoves {
        {3, [this] { Model->Send(gcStartGame, 0); }},
        {6, [this] { Click(2), Click(3); }},
        {7, [this] { Click(0), Click(2); }},
        {11, [this] { SetSign(0, '*'); }},
        {12,
            [this] {
                SetSign(1, '-');
                // One sign of the two does not meet the step's task.
                EXPECT_EQ(Step(), 12) << "one sign of two";
                SetSign(2, '-');
            }},
        {20, [this] { Model->ClickOpenParen(4); }},
        {21, [this] { Model->ClickOpenParen(2); }},
        {23,
            [this] {
                Click(2), Click(3);
                SetSign(1, '*'), SetSign(2, '*'), SetSign(0, '+');
                // The clicks below turn off the pairs that steps 21 and 20 turned on and turn on
                // pair 1; with the swap and the signs this gives the board that OK answers at the
                // next step.
                Model->ClickOpenParen(2); // steps 21 and 20's pairs off
                Model->ClickOpenParen(4);
                Model->ClickOpenParen(1);
            }},
        {OkStep, [this] { Model->ActionAnswer(1); }},
    };

    // Starts and plays on to a step as the player would.
    void ReachStep(int step)
    {
        // Starts from step 0 each time.
        Tutorial->Start(true);
        while (Step() < step) {
            const int before = Step();
            // A step with a task is passed by doing the task; every other step by Next.
            const auto moves = PlayerMoves.find(before);
            if (moves == PlayerMoves.end())
                Next();
            else
                moves->second();
            // Runs what the step queued before the step is read.
            Drain();
            // On a held step the failed ASSERT returns from this helper, which ends the loop
            // instead of spinning forever.
            ASSERT_GT(Step(), before) << "held at step " << before;
        }
    }

    TFakeTutorialView Seen;
    std::unique_ptr<TTutorialController> Tutorial;
};

TEST_F(TutorialController, PlayerWalksTheTableAndEveryTaskHoldsThenMovesOnByItself)
{
    // Passing true appears to start from the first step; every test here does so.
    Tutorial->Start(true);
    EXPECT_TRUE(Seen.Panel);
    EXPECT_TRUE(Model->TutorialRunning()) << "the model asks the controller";
    ASSERT_EQ(Step(), 0);
    EXPECT_EQ(Seen.Shown, std::vector<int> {0});
    EXPECT_FALSE(Tutorial->CanGoBack());
    // Every step up to the last one is visited in order.
    for (int step = 0; step < LastTutorialStep; ++step) {
        ASSERT_EQ(Step(), step);
        const TTutorialStep& row = TutorialStepAt(step);
        const auto moves = PlayerMoves.find(step);
        // Before the task is done, Next and Last must both be refused, and the note must name what
        // is still to do.
        if (AdvancesOnTask(step)) {
            Next();
            EXPECT_EQ(Step(), step) << "Next is held";
            EXPECT_EQ(Note(), "Still to do: " + std::string(row.StillToDo)) << step;
            Tutorial->Execute(ttLast);
            EXPECT_EQ(Step(), step) << "Last is held too";
        }
        if (moves == PlayerMoves.end()) {
            Next();
        } else {
            moves->second();
            Drain();
        }
        ASSERT_EQ(Step(), step + 1) << "held at step " << step;
        EXPECT_EQ(Seen.Shown.back(), step + 1);
        // The note goes with its step: ShowStep clears it.
        EXPECT_TRUE(Seen.Note.isEmpty()) << "the note goes with its step";
    }
    EXPECT_FALSE(Tutorial->CanGoOn());
    EXPECT_TRUE(Tutorial->CanGoBack());
    // The tutorial hand on the board, OK's win shown, nothing scored.
    EXPECT_EQ(Model->Board().CardCodes, TutorialCodes);
    EXPECT_EQ(Seen.Table->Outcomes, std::vector<bool> {true});
    // The tutorial hand is played but scores nothing and records nothing.
    EXPECT_EQ(Model->Score(), 0);
    EXPECT_EQ(Model->Scores().Header().Puzzles, 0);
    EXPECT_FALSE(Model->ActionEnabled(TAction::Ok));
    EXPECT_TRUE(Model->ActionEnabled(TAction::Deal));
    // Close: the table is cleared and idle, the panel gone.
    Tutorial->Execute(ttClose);
    // Close hides the panel, stops the tutorial and the game, and clears the cards.
    EXPECT_FALSE(Seen.Panel);
    EXPECT_FALSE(Tutorial->Running());
    EXPECT_FALSE(Model->Running());
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {}));
}

TEST_F(TutorialController, LastSetsUpEveryTaskItPassesOverAndBackBeforeOkFreesTheAnswers)
{
    Tutorial->Start(true);
    // Last from step 0 must do every task on the way, since no step before it is held.
    Tutorial->Execute(ttLast);
    ASSERT_EQ(Step(), LastTutorialStep) << "step 0 has no task";
    EXPECT_TRUE(Model->Running());
    EXPECT_EQ(Model->Board().CardCodes, TutorialCodes);
    EXPECT_EQ(SlotCodes(), (std::array<int, 4> {45, 2, 16, 27}));
    EXPECT_EQ(Model->Board().Operators, (std::array<char, 3> {'+', '*', '*'}));
    EXPECT_EQ(Model->Board().ParenOn, (std::array<bool, 5> {false, true, false, false, false}));
    EXPECT_EQ(Model->Board().ResultText, "24");
    EXPECT_TRUE(Seen.Table->OutcomeShowing) << "OK's win picture";
    // Only the start and the end were shown; the steps passed over set the table up but never
    // showed.
    EXPECT_EQ(Seen.Shown, (std::vector<int> {0, LastTutorialStep})) << "the steps between are not shown";
    // Every task met on the way back; before OK the picture goes.
    for (int step = LastTutorialStep - 1; step >= OkStep; --step) {
        Prev();
        ASSERT_EQ(Step(), step);
        EXPECT_TRUE(Seen.Table->OutcomeShowing);
    }
    // One step more, before OK: the picture goes and the answer actions come back.
    Prev();
    ASSERT_EQ(Step(), 23);
    EXPECT_FALSE(Seen.Table->OutcomeShowing);
    EXPECT_TRUE(Model->ActionEnabled(TAction::Ok));
    // Forward again, to the step whose task the later ones undid.
    Tutorial->Execute(ttFirst);
    // Steps 0 to 5 let Next through here, the game being already running.
    for (int i = 0; i < 6; ++i) Next();
    ASSERT_EQ(Step(), 6);
    Next();
    EXPECT_EQ(Step(), 6);
    // Step 23 swapped slots 2 and 3 back, which undid step 6's swap, so step 6 holds again.
    EXPECT_EQ(Note(), "Still to do: Swap the third and the fourth card.");
}

// What the view sees of each step's demonstration (replayed at its step).
struct TDemoCase {
    // The test name gtest prints, through PrintTo.
    const char* Name;
    // The step that is reached and then replayed.
    int Step;
    // Gets the fake view and the changes operator 0 went through during the replay, with repeats
    // dropped.
    std::function<void(const TFakeTutorialView&, const QString& seenSigns)> Check;
    friend void PrintTo(const TDemoCase& c, std::ostream* out) { *out << c.Name; }
};

class TutorialDemo : public TutorialController, public ::testing::WithParamInterface<TDemoCase> { };

TEST_P(TutorialDemo, PlaysThroughTheViewAndLeavesTheBoardAndPointerAsTheyWere)
{
    const TDemoCase& c = GetParam();
    ReachStep(c.Step);
    ASSERT_EQ(Step(), c.Step);
    const TExpressionBoard before = Model->Board();
    Seen.Moves.clear();
    Seen.Clicks.clear();
    Seen.Covers.clear();
    QString signs;
    // Keeps a sign only when it differs from the last one kept, so a run of changes that leave
    // operator 0 alone adds nothing.
    QObject::connect(Model.get(), &TTableModel::BoardChanged, [&] {
        const char sign = Model->Board().Operators[0];
        if (signs.isEmpty() || signs.back() != QLatin1Char(sign)) signs += QLatin1Char(sign);
    });
    int pairSwitches = 0;
    // -1 when the step blinks no pair.
    const int pair = TutorialStepAt(c.Step).BlinkPair;
    bool pairOn = pair >= 0 && before.ParenOn[pair];
    QObject::connect(Model.get(), &TTableModel::BoardChanged, [&] {
        // Counts every flip of the blinked pair's flag against the state the board had before the
        // replay.
        if (pair >= 0 && Model->Board().ParenOn[pair] != pairOn) ++pairSwitches, pairOn = !pairOn;
    });
    Tutorial->Execute(ttReplay);
    EXPECT_EQ(Step(), c.Step);
    // The replay leaves the step where it was and counts as done.
    EXPECT_TRUE(Tutorial->StepDone());
    c.Check(Seen, signs);
    if (pair >= 0) {
        EXPECT_EQ(pairSwitches, 6) << "on and off three times";
    }
    EXPECT_EQ(Seen.Pointer, QPoint(7, 7)) << "the pointer is put back";
    EXPECT_FALSE(Seen.Covered) << "no cover stays";
    // A demonstration may swap cards, set signs and turn pairs on, but it must put the board back
    // as it found it.
    EXPECT_EQ(SlotCodes(), (std::array<int, 4> {before.SlotCode(0), before.SlotCode(1), before.SlotCode(2),
                               before.SlotCode(3)}));
    EXPECT_EQ(Model->Board().ParenOn, before.ParenOn);
    EXPECT_EQ(Model->Board().Operators, before.Operators);
}

// Boxes that the demo cases expect to be clicked.
const TTutorBox Card0 {TTutorBox::Card, 0}, Card2 {TTutorBox::Card, 2}, Sign0 {TTutorBox::Operator, 0};

INSTANTIATE_TEST_SUITE_P(Steps, TutorialDemo,
    ::testing::Values(
        TDemoCase {"CardSwap", 5,
            [](const TFakeTutorialView& v, const QString&) {
                // Card 0 and card 2 are swapped, then swapped back.
                EXPECT_EQ(v.Clicks, (std::vector<TTutorBox> {Card0, Card2, Card0, Card2}));
                // Fifteen steps to each card; the last lands on its spot.
                ASSERT_EQ(v.Moves.size(), 60u);
                EXPECT_EQ(v.Moves[14], QPoint(100, 300));
                EXPECT_EQ(v.Moves[29], QPoint(120, 300));
            }},
        TDemoCase {"BlinkOperatorBoxes", 8,
            [](const TFakeTutorialView& v, const QString&) {
                EXPECT_EQ(v.CoveredKind, TTutorialBlink::OperatorBoxes);
                // Six passes that alternate between inverted and plain, with no pointer moves.
                EXPECT_EQ(v.Covers, (std::vector<bool> {true, false, true, false, true, false}));
                EXPECT_TRUE(v.Moves.empty());
            }},
        TDemoCase {"SignCycling", 10,
            [](const TFakeTutorialView& v, const QString& signs) {
                EXPECT_EQ(v.Clicks, (std::vector<TTutorBox>(4, Sign0)));
                // Four clicks take '?' to +, -, * and /; putting the board back shows '?' again,
                // which makes five.
                EXPECT_EQ(signs, QStringLiteral("+-*/?"));
            }},
        TDemoCase {"BlinkParenBoxes", 13,
            [](const TFakeTutorialView& v, const QString&) {
                EXPECT_EQ(v.CoveredKind, TTutorialBlink::ParenBoxes);
                EXPECT_EQ(v.Covers.size(), 6u);
            }},
        TDemoCase {"BlinkPairZero", 14, [](const TFakeTutorialView& v, const QString&) { EXPECT_TRUE(v.Covers.empty()); }},
        TDemoCase {"BlinkPairFour", 18, [](const TFakeTutorialView& v, const QString&) { EXPECT_TRUE(v.Clicks.empty()); }},
        TDemoCase {"PairClicking", 19,
            [](const TFakeTutorialView& v, const QString&) {
                // To each pair's opening box, then to its closing box.
                ASSERT_EQ(v.Moves.size(), 150u);
                const int closing[PairCount] = {7, 5, 9, 6, 8}; // boxes 8, 5, 10, 7, 9
                for (int pair = 0; pair < PairCount; ++pair) {
                    // Each pair's opening box is its index, at 300 + 10 × pair.
                    EXPECT_EQ(v.Moves[30 * pair + 14], QPoint(300 + 10 * pair, 300)) << pair;
                    EXPECT_EQ(v.Moves[30 * pair + 29], QPoint(300 + 10 * closing[pair], 300)) << pair;
                }
            }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TutorialController, CloseDuringADemonstrationEndsItAndPutsThePointerBack)
{
    ReachStep(4);
    // A small wait keeps the demonstration running long enough for the timer below to fire inside
    // it.
    Tutorial->SetWaitPercent(2);
    // This timer fires while Next is still in step 5's demonstration, so the close arrives in the
    // middle of it.
    QTimer::singleShot(30, Model.get(), [this] { Tutorial->Execute(ttClose); });
    Next(); // step 5's card swap, cut short
    EXPECT_FALSE(Tutorial->Running());
    EXPECT_FALSE(Seen.Panel);
    EXPECT_FALSE(Seen.Moves.empty()) << "it had begun";
    // Cut short, so fewer than the four clicks of a full swap.
    EXPECT_LT(Seen.Clicks.size(), 4u);
    // The pointer is put back even though the demonstration never finished.
    EXPECT_EQ(Seen.Pointer, QPoint(7, 7));
    EXPECT_FALSE(Model->Running());
    // A restart begins at the first step.
    Tutorial->Start(true);
    EXPECT_EQ(Step(), 0);
}

TEST_F(TutorialController, NothingPlaysOnceTheWindowIsDone)
{
    ReachStep(10);
    Seen.Moves.clear();
    Tutorial->Execute(ttReplay);
    ASSERT_FALSE(Seen.Moves.empty());
    // From here on, replays must not move the pointer or click.
    Tutorial->WindowFinished();
    Seen.Moves.clear();
    Seen.Clicks.clear();
    Tutorial->Execute(ttReplay);
    EXPECT_TRUE(Seen.Moves.empty());
    EXPECT_TRUE(Seen.Clicks.empty());
    // No sign click reached the board.
    EXPECT_EQ(Model->Board().Operators[0], '?');
}

TEST_F(TutorialController, OnlyTheDealStepLetsStartThroughAndOnlyOkAtItsStepCounts)
{
    // Not started yet, so nothing is asked for.
    EXPECT_FALSE(Tutorial->WantsStart()) << "not running";
    Tutorial->Start(true);
    for (int step = 0; step < 5; ++step) {
        // Only the deal step asks for a game start; there a real StartGame is the task that moves
        // the step on.
        EXPECT_EQ(Tutorial->WantsStart(), step == DealStep) << step;
        if (step == DealStep) {
            Model->Send(gcStartGame, 0);
            Drain();
        } else {
            Next();
        }
    }
    ASSERT_EQ(Step(), 5);
    // OK at step 5 comes before the OK step and must be ignored: no outcome is shown and the step
    // stays.
    Model->ActionAnswer(1);
    EXPECT_TRUE(Seen.Table->Outcomes.empty()) << "OK before its step does nothing";
    EXPECT_EQ(Step(), 5);
}

} // namespace
} // namespace zx::table::test

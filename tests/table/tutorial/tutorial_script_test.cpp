// The tutorial's task tests on board states: the states that pass and the
// near misses that must not.
#include <zx/table/tutorial_script.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace zx::table {
namespace {

// The tutorial hand as dealt: heart A, club 2, diamond 3, spade 6.
TExpressionBoard Dealt()
{
    // Only CardCodes is set, so every case starts from a default-constructed board holding the
    // tutorial hand, and changes just what its Arrange lambda touches.
    TExpressionBoard b;
    b.CardCodes = TutorialCodes;
    return b;
}

// Exchanges two entries of CardOrder, by slot from 0. CardCodes stays as it is, so the hand keeps
// the same four cards and only the order they show in changes. For example, Swap(b, 2, 3)
// exchanges the third and fourth slots, which is what the case ThreeAndSixSwapped does.
void Swap(TExpressionBoard& b, int s, int t)
{
    std::swap(b.CardOrder[s], b.CardOrder[t]);
}

// One table row. Step is the tutorial step under test, Arrange changes the dealt board, Running is
// passed with the board to TutorialTaskMet, and Met is the answer expected back.
struct TTaskCase {
    std::string Name;
    int Step;
    std::function<void(TExpressionBoard&)> Arrange;
    bool Running;
    bool Met;
    // Lets gtest print a failing case by its name, not as raw bytes of the struct.
    friend void PrintTo(const TTaskCase& c, std::ostream* out) { *out << c.Name; }
};

class TutorialTask : public ::testing::TestWithParam<TTaskCase> { };

// Each case runs the same way: deal the tutorial hand, let Arrange change it, then ask
// TutorialTaskMet whether the step's task is met with that board and running flag.
TEST_P(TutorialTask, IsMetExactlyByItsBoardState)
{
    const TTaskCase& c = GetParam();
    TExpressionBoard board = Dealt();
    // Arrange must run before the state is built on the next line, so that the check sees the
    // changed board.
    c.Arrange(board);
    EXPECT_EQ(TutorialTaskMet(c.Step, {board, c.Running}), c.Met);
}

// Used both for a pass (step 3 with the hand dealt and running) and for a near miss (step 6 with
// nothing swapped).
const auto Nothing = [](TExpressionBoard&) {};
// Slots 1..4 show spade 6, club 2, diamond 3, heart A.
const auto SecondOrder = [](TExpressionBoard& b) { b.CardOrder = {3, 1, 2, 0}; };

// Passing cases are mostly followed by near misses that differ in one detail. The last lambda
// names each generated test after its Name field, so every Name must be unique and a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Steps, TutorialTask,
    ::testing::Values(TTaskCase {"DealtAndRunning", 3, Nothing, true, true},
        TTaskCase {"DealtButIdle", 3, Nothing, false, false},
        TTaskCase {"SwappedSlotsStillTheDealtHand", 3, [](auto& b) { Swap(b, 0, 3); }, true, true},
        TTaskCase {"OtherHand", 3,
            [](auto& b) {
                // Four codes that are not TutorialCodes: any other hand fails step 3, even while
                // the game runs.
                b.CardCodes = {1, 2, 16, 45};
            },
            true, false},
        TTaskCase {"NoHand", 3, [](auto& b) { b.CardCodes = {}; }, true, false},
        TTaskCase {"ThreeAndSixSwapped", 6, [](auto& b) { Swap(b, 2, 3); }, true, true},
        TTaskCase {"WrongCardsSwapped", 6, [](auto& b) { Swap(b, 0, 2); }, true, false},
        TTaskCase {"NothingSwapped", 6, Nothing, true, false},
        TTaskCase {"AceAndSixSwapped", 7, [](auto& b) { Swap(b, 2, 3), Swap(b, 0, 2); }, true, true},
        TTaskCase {"AceAndSixOnlyHalfDone", 7, [](auto& b) { Swap(b, 2, 3); }, true, false},
        TTaskCase {"FirstSignTimes", 11, [](auto& b) { b.Operators[0] = '*'; }, true, true},
        TTaskCase {"FirstSignPlus", 11, [](auto& b) { b.Operators[0] = '+'; }, true, false},
        TTaskCase {"OtherSignTimes", 11, [](auto& b) { b.Operators[1] = '*'; }, true, false},
        TTaskCase {"BothMinus", 12,
            [](auto& b) {
                // Step 12 needs both the second and the third sign set to minus. The first is left
                // as '*' from step 11.
                b.Operators = {'*', '-', '-'};
            },
            true, true},
        TTaskCase {"OnlySecondMinus", 12,
            [](auto& b) {
                // Only the second sign is minus and the third is still '?', so the task is unmet.
                b.Operators = {'*', '-', '?'};
            },
            true, false},
        TTaskCase {"OnlyThirdMinus", 12,
            [](auto& b) {
                // Only the third sign is minus and the second is plus, so the task is unmet as
                // well.
                b.Operators = {'*', '+', '-'};
            },
            true, false},
        TTaskCase {"PairFourSet", 20, [](auto& b) { b.ParenOn[4] = true; }, true, true},
        TTaskCase {"PairTwoInsteadOfFour", 20, [](auto& b) { b.ParenOn[2] = true; }, true, false},
        TTaskCase {"PairTwoSet", 21, [](auto& b) { b.ParenOn[2] = true; }, true, true},
        TTaskCase {"PairFourInsteadOfTwo", 21, [](auto& b) { b.ParenOn[4] = true; }, true, false},
        TTaskCase {"SecondExpression", 23,
            [](auto& b) {
                // The cards show 6, 2, 3, A with signs + * * and pair 1 on. Worked out, 6 + 2 * 3
                // * 1 makes 24 only when the sum is taken first: (6 + 2) * 3 * 1 = 24, the result
                // text given.
                SecondOrder(b);
                b.Operators = {'+', '*', '*'};
                b.ParenOn[1] = true;
                b.ResultText = "24";
            },
            true, true},
        TTaskCase {"SecondExpressionWithMorePairs", 23,
            [](auto& b) {
                SecondOrder(b);
                b.Operators = {'+', '*', '*'};
                // Pairs 0 and 4 are on as well as pair 1, and the result stays 24. Those extra
                // pairs still pass step 23.
                b.ParenOn = {true, true, false, false, true};
                b.ResultText = "24";
            },
            true, true},
        // Step 21's pair left on: 6 + (2 * 3 * 1) = 12.
        TTaskCase {"SecondExpressionWithAPairThatMakesTwelve", 23,
            [](auto& b) {
                SecondOrder(b);
                b.Operators = {'+', '*', '*'};
                b.ParenOn = {false, true, true, false, true};
                // The pairs and the result text agree with each other here. The case still fails:
                // a result of 12 is not the 24 the step asks for.
                b.ResultText = "12";
            },
            true, false},
        TTaskCase {"SecondExpressionWithoutItsPair", 23,
            [](auto& b) {
                // Only pair 4 is on, not pair 1, and ResultText keeps its default, so the task is
                // unmet.
                SecondOrder(b);
                b.Operators = {'+', '*', '*'};
                b.ParenOn[4] = true;
            },
            true, false},
        TTaskCase {"SecondExpressionSignsInOtherOrder", 23,
            [](auto& b) {
                // The same signs in the order * + *, so the expression is not the one asked for.
                SecondOrder(b);
                b.Operators = {'*', '+', '*'};
                b.ParenOn[1] = true;
            },
            true, false},
        TTaskCase {"SecondExpressionCardsInOtherOrder", 23,
            [](auto& b) {
                // Trace of this order through the dealt hand (heart A, club 2, diamond 3, spade
                // 6): 3 gives spade 6, 1 gives club 2, 0 gives heart A, 2 gives diamond 3. The
                // cards show 6, 2, A, 3, so the ace and the three stand swapped against
                // SecondOrder.
                b.CardOrder = {3, 1, 0, 2};
                b.Operators = {'+', '*', '*'};
                b.ParenOn[1] = true;
            },
            true, false},
        TTaskCase {"StepWithoutTask", 4, [](auto& b) { b.CardCodes = {}; }, false, true}),
    [](const auto& info) { return info.param.Name; });

// Every step from 0 to TutorialStepCount - 1 must have a title id and a text id of at least 65056.
// A few ids are pinned exactly, and one past the last step yields 0.
TEST(TutorialScript, EveryStepHasItsTitleAndText)
{
    for (int step = 0; step < TutorialStepCount; ++step) {
        EXPECT_GE(TutorialTitleId(step), 65056) << step;
        EXPECT_GE(TutorialTextId(step), 65056) << step;
    }
    // Step 21's text has the lowest id the loop accepts.
    EXPECT_EQ(TutorialTextId(21), 65056);
    // Text ids are not step + constant: step 15's text skips over 65081.
    EXPECT_EQ(TutorialTextId(15), 65082) << "65081 is not a step";
    // Asking for the title of a step past the end gives 0 rather than an id.
    EXPECT_EQ(TutorialTitleId(TutorialStepCount), 0);
}

} // namespace
} // namespace zx::table

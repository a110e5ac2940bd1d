// The hint ladder: every solvable hand, in exact fractions, and hints that
// follow what the player built.
#include "vorlatex/core/difficulty.h"
#include "vorlatex/core/expression.h"
#include "vorlatex/core/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace vorlatex;

namespace {

std::string text(const Hand& h)
{
    return std::to_string(h[0]) + ' ' + std::to_string(h[1]) + ' ' + std::to_string(h[2]) + ' '
        + std::to_string(h[3]);
}

Rational apply(char op, const Rational& a, const Rational& b)
{
    Rational out;
    EvalStatus status = EvalStatus::Ok;
    switch (op) {
    case '+':
        status = Rational::add(a, b, out);
        break;
    case '-':
        status = Rational::subtract(a, b, out);
        break;
    case '*':
        status = Rational::multiply(a, b, out);
        break;
    default:
        status = Rational::divide(a, b, out);
        break;
    }
    EXPECT_EQ(status, EvalStatus::Ok);
    return out;
}

// Checks one plan against its hand: the steps use each card once, earlier
// results only after they exist, compute what they claim and end in 24,
// and the board text the last hint shows is a solution of the hand.
void expectSound(const Hand& hand, const HintPlan& plan)
{
    SlotValues sorted = plan.solution.values;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, hand) << text(hand);
    const SolutionSteps& steps = plan.steps;
    EXPECT_GE(steps[0].left.slot, 0) << text(hand); // the first hint names two cards
    EXPECT_GE(steps[0].right.slot, 0) << text(hand);
    int slotsUsed = 0;
    int stepsUsed = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const Operand* o : {&steps[i].left, &steps[i].right}) {
            if (o->slot >= 0) {
                EXPECT_EQ(o->value, Rational(plan.solution.values[size_t(o->slot)])) << text(hand);
                EXPECT_FALSE(slotsUsed >> o->slot & 1) << text(hand);
                slotsUsed |= 1 << o->slot;
            } else {
                ASSERT_TRUE(o->step >= 0 && size_t(o->step) < i) << text(hand);
                EXPECT_EQ(o->value, steps[size_t(o->step)].result) << text(hand);
                EXPECT_FALSE(stepsUsed >> o->step & 1) << text(hand);
                stepsUsed |= 1 << o->step;
            }
        }
        EXPECT_EQ(apply(steps[i].op, steps[i].left.value, steps[i].right.value), steps[i].result)
            << text(hand);
    }
    EXPECT_EQ(slotsUsed, 0xF) << text(hand);
    EXPECT_EQ(steps.back().result, Rational(kTarget)) << text(hand);
    const auto tree = parseExpression(boardText(plan.solution.pattern, plan.solution.values));
    ASSERT_TRUE(tree) << text(hand);
    const EvalResult board = evaluate(*tree);
    EXPECT_EQ(board.status, EvalStatus::Ok) << text(hand);
    EXPECT_EQ(board.value, Rational(kTarget)) << text(hand);
}

} // namespace

TEST(SolverHint, LadderIsRightOnEverySolvableHand)
{
    int solvable = 0;
    for (const Hand& hand : kAllHands) {
        const auto solutions = solveHand(hand);
        const auto plan = planHint(solutions);
        if (solutions.empty()) {
            EXPECT_FALSE(plan) << text(hand);
            continue;
        }
        ++solvable;
        ASSERT_TRUE(plan) << text(hand);
        expectSound(hand, *plan);
        // It follows the cheapest way, by the grade's own cost.
        double cheapest = solutionCost(solutions[0]);
        for (const Solution& s : solutions) cheapest = std::min(cheapest, solutionCost(s));
        EXPECT_EQ(solutionCost(plan->solution), cheapest) << text(hand);
        // The first line is the first operation over two cards, and means it.
        const auto lines = hintLines(*plan);
        ASSERT_EQ(lines.size(), size_t(kHintLevels)) << text(hand);
        const auto first = parseExpression(lines[0]);
        ASSERT_TRUE(first) << lines[0];
        EXPECT_EQ(evaluate(*first).value, plan->steps[0].result) << lines[0];
    }
    EXPECT_EQ(solvable, 1362);
}

TEST(SolverHint, KnownHandsGiveTheirKnownWay)
{
    const auto plan = planHint(solveHand({3, 3, 8, 8}));
    ASSERT_TRUE(plan);
    EXPECT_EQ(hintLines(*plan), (std::vector<std::string> {"8/3", "3-(8/3)", "8/(1/3)"}));
    EXPECT_EQ(compactText(plan->solution.pattern, plan->solution.values), "8/(3-8/3)");
}

TEST(SolverHint, FollowsWhatThePlayerBuilt)
{
    struct Case {
        Hand hand;
        BoardState board;
        bool follows; // a solution is reachable from the board
    };
    const int plus = 0, minus = 1, times = 2, divide = 3;
    const Case cases[] = {
        {{1, 2, 3, 4}, {{1, 2, 3, 4}, {plus, -1, -1}, 0}, true},
        {{1, 2, 3, 4}, {{4, 3, 2, 1}, {-1, -1, times}, 0}, true},
        {{1, 2, 3, 4}, {{1, 2, 3, 4}, {-1, -1, -1}, 0b00001}, true}, // (A+B+C) on
        {{3, 3, 8, 8}, {{8, 3, 8, 3}, {divide, -1, -1}, 0}, true},
        {{3, 3, 8, 8}, {{8, 3, 8, 3}, {plus, plus, plus}, 0}, false}, // nothing to reach
        {{3, 3, 8, 8}, {{3, 3, 8, 8}, {minus, minus, -1}, 0}, false},
    };
    for (const Case& c : cases) {
        const auto solutions = solveHand(c.hand);
        const auto plan = planHint(solutions, c.board);
        ASSERT_TRUE(plan) << text(c.hand);
        expectSound(c.hand, *plan);
        EXPECT_EQ(plan->followsBoard, c.follows) << text(c.hand);
        EXPECT_EQ(reachableFrom(c.board, plan->solution), c.follows) << text(c.hand);
        if (!c.follows) {
            // Else the cheapest way of the hand.
            const auto fresh = planHint(solutions);
            EXPECT_EQ(solutionCost(plan->solution), solutionCost(fresh->solution)) << text(c.hand);
            continue;
        }
        // No completion of the board that makes 24 is cheaper.
        SlotValues values = c.hand;
        do {
            for (uint32_t p = 0; p < kPatternCount; ++p) {
                const Solution other {values, static_cast<uint16_t>(p)};
                if (!reachableFrom(c.board, other)) continue;
                const auto steps = stepsOf(other);
                if (steps && steps->back().result == Rational(kTarget))
                    EXPECT_LE(solutionCost(plan->solution), solutionCost(other)) << text(c.hand);
            }
        } while (std::next_permutation(values.begin(), values.end()));
    }
}

TEST(SolverHint, KeepsTheBoardsCardOrderWhenItCan)
{
    // 6 6 6 6 is the same in any order; 1 2 3 4 in the dealt order has a
    // cheapest way without swapping.
    BoardState board;
    board.values = {4, 1, 3, 2};
    const auto plan = planHint(solveHand({1, 2, 3, 4}), board);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->solution.values, board.values);
}

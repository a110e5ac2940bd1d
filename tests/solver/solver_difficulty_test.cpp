// Grades of hands players know, and the costs behind them.
#include "vorlatex/core/difficulty.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlatex;

namespace {

int gradeOf(Hand hand)
{
    return difficultyOf(solveHand(hand));
}

std::string text(Hand h)
{
    return std::to_string(h[0]) + ' ' + std::to_string(h[1]) + ' ' + std::to_string(h[2]) + ' '
        + std::to_string(h[3]);
}

} // namespace

TEST(SolverDifficulty, NotoriousHandsAreHardest)
{
    for (const Hand hand : {Hand {3, 3, 8, 8}, Hand {1, 5, 5, 5}, Hand {3, 3, 7, 7}, Hand {4, 4, 10, 10},
             Hand {1, 3, 4, 6}, Hand {2, 5, 5, 10}})
        EXPECT_EQ(gradeOf(hand), kHardestGrade) << text(hand);
}

TEST(SolverDifficulty, HandsWithManyEasyWaysAreEasy)
{
    for (const Hand hand : {Hand {1, 2, 3, 4}, Hand {2, 3, 4, 6}, Hand {1, 1, 1, 8}, Hand {6, 6, 6, 6},
             Hand {2, 2, 2, 3}}) {
        const int grade = gradeOf(hand);
        EXPECT_GE(grade, kEasiestGrade) << text(hand);
        EXPECT_LE(grade, 2) << text(hand);
    }
}

TEST(SolverDifficulty, UnsolvableHandsHaveTheirOwnGrade)
{
    EXPECT_EQ(gradeOf({1, 1, 1, 1}), kUnsolvableGrade);
    EXPECT_EQ(difficultyOf({}), kUnsolvableGrade);
}

TEST(SolverDifficulty, CostCountsEachHardStep)
{
    struct Case {
        SlotValues values; // slots A..D
        const char* text; // the board's text without blanks
        int cost;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, "1*2*3*4", 0}, // products only
        {{8, 3, 8, 3}, "8/(3-8/3)", 4 + 1}, // a fraction, a division
        {{10, 10, 4, 4}, "(10*10-4)/4", 2 + 1}, // 100 and 96, a division
        {{12, 12, 12, 12}, "12+12+12-12", 1}, // 36 on the way
        {{1, 5, 4, 7}, "1-5+4*7", 2 + 1}, // below zero, and 28, on the way
        {{1, 2, 4, 2}, "((1+2)*4)*2", 1}, // parentheses inside parentheses
        {{2, 3, 4, 1}, "2*3*4/1", 0}, // dividing by 1 is no division
    };
    for (const Case& c : cases) {
        bool found = false;
        for (uint32_t pattern = 0; pattern < kPatternCount && !found; ++pattern) {
            if (compactText(static_cast<uint16_t>(pattern), c.values) != c.text) continue;
            found = true;
            EXPECT_EQ(solutionCost({c.values, static_cast<uint16_t>(pattern)}), c.cost) << c.text;
        }
        EXPECT_TRUE(found) << "no pattern writes " << c.text;
    }
}

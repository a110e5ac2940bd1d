// How hard a hand is for a player, judged from the structure of its
// solutions. The weights are fitted to people's mean solve times (the log of
// the time, by least squares, on every other hand of a public table of
// 4nums.com players; solver/core/tools/fit_grade.py refits them and prints
// the cross-validated rank correlation).
//
// A solution is worked out in three steps (steps.h). Its cost adds:
//   2.239  a step whose result is not a whole number (8/(3-8/3))
//   0.196  a step whose result is below zero
//   0.239  a step whose result is 25 or more
//   0.153  a division by anything but 1
//   0.259  the last step is not a card times the other three's result
//          (8*(...) and (...)*3 are quick; (a+b)*(c+d) and sums are not)
// A hand's score is the cost of its cheapest solution plus
//  -0.173  x ln(1 + its easy ways: no fraction, nothing below 0 or above 24)
//   0.235  x the number of different values among its four cards
//  -0.248  x the number of aces (a 1 can be multiplied away)
//  -0.199  x the sum of the squares of the card values / 169
// and its grade cuts the score at 0.230, 0.394, 0.542 and 0.797 into 1..5
// (each a fifth of the fitted hands).
//
// A hand without a solution has a grade of its own, from how hard it is to
// see that there is none:
//   1  the four cards cannot even reach 24 (1 1 1 1, 1 1 2 3);
//   otherwise its score counts the values within 2 of 24 the four cards
//   make (near misses) plus 2 for each set of two or three of its values
//   that makes 24 by itself (2 7 11 13: 11+13, leaving 2 and 7 to vanish);
//   2  score 0..2,  3  score 3..6,  4  score 7..11,  5  score 12 or more.
#pragma once

#include "vorlatex/core/hand.h"
#include "vorlatex/core/solve.h"
#include "vorlatex/core/steps.h"

#include <span>

namespace vorlatex {

inline constexpr int kEasiestGrade = 1;
inline constexpr int kHardestGrade = 5;

// What makes one solution hard, as the cost above counts it.
struct SolutionTraits {
    bool fraction = false;
    bool negative = false;
    bool over24 = false;
    bool division = false;
    bool cardTimesResult = false;
};

SolutionTraits traitsOf(const SolutionSteps& steps);

// The cost above of one solution; a large value for a pattern that cannot be
// evaluated.
double solutionCost(const Solution& solution);

// The score above of a solvable hand (every solution of the hand).
double scoreOf(std::span<const Solution> solutions);

// The grade 1..5 of a hand with these solutions (every solution of the
// hand); for a hand without a solution, its own grade below.
int difficultyOf(const Hand& hand, std::span<const Solution> solutions);

// How hard it is to see that a hand has no solution, 1..5 (the rule above);
// meant for hands without a solution.
int noSolutionGrade(const Hand& hand);

} // namespace vorlatex

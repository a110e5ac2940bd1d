// How hard a hand is for a player, judged from its solutions alone.
//
// Each solution gets a cost for the steps players find hard:
//   4  an intermediate value that is not a whole number (8/(3-8/3))
//   2  an intermediate value below zero
//   2  an intermediate value of 50 or more; 1 for 25..49
//   1  a division by anything but 1
//   1  parentheses nested inside parentheses
// The hand's grade starts from its cheapest solution:
//   cost 0 -> 1, 1 -> 2, 2 -> 3, 3 -> 4, 4 or more -> 5;
// then a hand whose plain ways are fewer than three is one grade harder
// (one must find them), a hand whose cheapest way costs something is one
// grade harder when that way is the only one of its cost among at most two
// solutions, and one grade easier when six or more ways share that cost.
// The result stays within 1..5.
// A hand without a solution is grade 3: no trick is needed, but proving
// there is none means trying everything.
#pragma once

#include "vorlatex/core/solve.h"

#include <span>

namespace vorlatex {

inline constexpr int kEasiestGrade = 1;
inline constexpr int kHardestGrade = 5;
inline constexpr int kUnsolvableGrade = 3;

// The cost above of one solution.
int solutionCost(const Solution& solution);

// The grade 1..5 of a hand with these solutions (every solution of the hand).
int difficultyOf(std::span<const Solution> solutions);

} // namespace vorlatex

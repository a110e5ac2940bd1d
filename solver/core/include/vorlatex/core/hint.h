// Hints that nudge: which two cards to combine first, then that first
// operation, then the whole solution. A hint follows the cheapest solution
// (by the grade's cost, difficulty.h) that the player can still reach from
// the board: by swapping cards, filling the operators left empty and
// switching more parentheses on; the operators and parentheses already set
// stay (an empty board reaches every solution). When no solution is
// reachable so, or no board is given, it follows the cheapest of the
// hand's solutions as the solver lists them. Ties go to the board's own
// card order (fewest cards moved), then to the solver's listing order.
#pragma once

#include "vorlatex/core/board.h"
#include "vorlatex/core/solve.h"
#include "vorlatex/core/steps.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorlatex {

inline constexpr int kHintLevels = 3;

// What the player has built: the cards in slots A..D, each operator (-1 for
// an empty box, else an index into kOperatorSigns) and the pairs switched on.
struct BoardState {
    SlotValues values {};
    std::array<int, kOperatorCount> operators {-1, -1, -1};
    uint8_t pairs = 0;
};

struct HintPlan {
    Solution solution; // as the board would show it
    SolutionSteps steps;
    bool followsBoard = false; // found among the board's completions
};

// The plan of the hint for a hand with these solutions (every solution of
// the hand) and the board holding its cards (a board holding other cards,
// such as the default one, counts as none); nullopt for a hand without a
// solution.
std::optional<HintPlan> planHint(std::span<const Solution> solutions, const BoardState& board = {});

// The hint's texts over values: the first step ("8/3"), then the second and
// third ("3-(8/3)", "8/(1/3)").
std::vector<std::string> hintLines(const HintPlan& plan);

// True when `board` can still become `solution`: same cards, every operator
// set and every pair on matching.
bool reachableFrom(const BoardState& board, const Solution& solution);

} // namespace vorlatex

// A solution as a player works it out: three operations, each on two cards
// or earlier results, in the order the board's text allows them to be done
// (operands before the operation that uses them, left before right).
#pragma once

#include "vorlatex/core/rational.h"
#include "vorlatex/core/solve.h"

#include <array>
#include <optional>
#include <string>

namespace vorlatex {

struct Operand {
    Rational value;
    int slot = -1; // a card: its slot 0..3 in the solution
    int step = -1; // an earlier result: its step index
};

struct Step {
    Operand left;
    Operand right;
    char op = 0; // '+', '-', '*', '/'
    Rational result;
};

using SolutionSteps = std::array<Step, kSlotCount - 1>;

// The three steps of a solution; nullopt when its board text cannot be
// evaluated (never for a solution the solver found).
std::optional<SolutionSteps> stepsOf(const Solution& solution);

// "8/3": a step with its operands written as values, a fraction as "(8/3)".
std::string stepText(const Step& step);

} // namespace vorlatex

// Finding every solution of a hand.
//
// A candidate is an ordering of the hand's values into slots A..D together
// with a board pattern (board.h). Its value is that of its board text read
// as the board reads it, in exact fractions; a division by zero discards
// it. It is a solution when the value is exactly 24. Solutions with the same
// normal form (expression.h) are one solution.
//
// Representative and listing order: of all candidates of one normal form
// the one that comes first in the following order represents it, and the
// solutions of a hand are listed in the same order:
//   1. fewer parenthesis pairs switched on;
//   2. the operators from left to right, each in the order + - * /;
//   3. the parenthesis pairs as a five-bit number (pair p = bit p), smaller
//      first;
//   4. the values in slots A..D, compared from A on, smaller first.
#pragma once

#include "vorlatex/core/board.h"
#include "vorlatex/core/hand.h"

#include <cstdint>
#include <vector>

namespace vorlatex {

inline constexpr int kTarget = 24;

struct Solution {
    SlotValues values; // point values in slots A..D
    uint16_t pattern; // board pattern number

    friend bool operator==(const Solution&, const Solution&) = default;
};

// True when `a` comes before `b` in the documented order above.
bool precedes(const Solution& a, const Solution& b);

// All solutions of a hand (values 1..13 in any order), one representative
// per normal form, in the documented order. Throws std::overflow_error if
// an evaluation overflows, which would mean a candidate was silently lost.
std::vector<Solution> solveHand(const Hand& hand);

} // namespace vorlatex

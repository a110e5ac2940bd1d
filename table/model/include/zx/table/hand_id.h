// From a hand's card codes to what the solver knows of it: each card's
// points, then the hand's set id (the same for every order and suit of
// those points). The one place that rule is written.
#pragma once

#include "zx/table/services.h"

#include <array>
#include <cstdint>

namespace zx::table {

// Points 1..13 of each code; an empty slot (code 0) has none (0).
std::array<int, 4> PointsOfCodes(const std::array<int, 4>& codes, ICardService& cards);
// The solver's set id of four points, in the 16 bits records and filters keep.
std::uint16_t SetIdOfPoints(const std::array<int, 4>& points, ISolverService& solver);
std::uint16_t SetIdOfCodes(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver);

} // namespace zx::table

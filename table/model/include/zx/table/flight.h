// The path of a flying card: at most 40 pixels a step, every step but the
// last the same, the last one clamped onto the target.
#pragma once

#include <QPoint>

#include <vector>

namespace zx::table {

inline constexpr int FlightMaxStep = 40;

// The positions after each step, ending at To (empty when From is To). An
// axis whose rounded step is 0 while it still has distance moves 1 pixel a
// step, so every flight reaches its target.
std::vector<QPoint> FlightPath(QPoint from, QPoint to);

} // namespace zx::table

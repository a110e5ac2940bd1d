#include "zx/table/flight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zx::table {

namespace {

// One axis: moves by Step, clamps onto To when it passes it, and stops.
void Advance(int& at, int to, int& step)
{
    if (step == 0 && at != to) step = at < to ? 1 : -1;
    if (step == 0) return;
    at += step;
    if ((step > 0 && at >= to) || (step < 0 && at <= to)) {
        at = to;
        step = 0;
    }
}

} // namespace

std::vector<QPoint> FlightPath(QPoint from, QPoint to)
{
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    const int steps = static_cast<int>(std::max(
                          std::abs(dx) / double(FlightMaxStep), std::abs(dy) / double(FlightMaxStep)))
        + 1;
    // Rounded to the nearest, halves to the even neighbour.
    int stepX = static_cast<int>(std::nearbyint(static_cast<double>(dx) / steps));
    int stepY = static_cast<int>(std::nearbyint(static_cast<double>(dy) / steps));
    std::vector<QPoint> path;
    QPoint at = from;
    while (at != to) {
        Advance(at.rx(), to.x(), stepX);
        Advance(at.ry(), to.y(), stepY);
        path.push_back(at);
    }
    return path;
}

} // namespace zx::table

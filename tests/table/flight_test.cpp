// The path of a flying card.
#include <zx/table/flight.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace zx::table::test {
namespace {

// Checks FlightPath, which turns a start and a target point into the points a flying card passes
// through. Each step may move at most 40 pixels on either axis, the last point is always the
// target, and a path has at most one point more than the longer axis distance.
TEST(Flight, NeighbouringSlotsTakeFourStepsClampedOnTheLast)
{
    // Slot 0 to slot 1: 159 pixels.
    const auto path = FlightPath({40, 200}, {199, 200});
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[0], QPoint(80, 200));
    EXPECT_EQ(path[2], QPoint(160, 200));
    // The 159 pixels split as 40, 40, 40 and 39: three full steps reach 160, and the fourth stops
    // on 199 instead of going past it.
    EXPECT_EQ(path[3], QPoint(199, 200)); // 40, 40, 40, 39
}

TEST(Flight, EveryFlightEndsOnItsTargetInStepsOfAtMost40)
{
    const std::pair<QPoint, QPoint> flights[]
        = {{{0, 0}, {0, 0}}, {{10, 10}, {10, 11}}, {{0, 0}, {400, 3}}, {{0, 0}, {-400, 3}},
            {{465, 64}, {45, 204}}, {{0, 0}, {3, -400}}, {{0, 0}, {40, 40}}, {{0, 0}, {-1, 1000}}};
    for (auto [from, to] : flights) {
        const auto path = FlightPath(from, to);
        QPoint at = from;
        for (QPoint next : path) {
            EXPECT_LE(std::abs(next.x() - at.x()), 40);
            EXPECT_LE(std::abs(next.y() - at.y()), 40);
            at = next;
        }
        EXPECT_EQ(at, to) << from.x() << "," << from.y() << " -> " << to.x() << "," << to.y();
        // The bound of the longer axis distance plus one still allows one point for a zero-length
        // flight.
        EXPECT_LE(path.size(), 1u + std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())));
    }
}

TEST(Flight, AnAxisRoundedToZeroStillArrives)
{
    // 3 pixels over 11 steps rounds to 0 a step; the short axis creeps.
    const auto path = FlightPath({0, 0}, {400, 3});
    ASSERT_FALSE(path.empty());
    // The first step moves 36 on x and 1 on y, even though 3 pixels spread over the steps would
    // round to 0 a step.
    EXPECT_EQ(path.front(), QPoint(36, 1));
    EXPECT_EQ(path.back(), QPoint(400, 3));
}

} // namespace
} // namespace zx::table::test

/*
 * Turns four card codes into the solver's set id. Each nonzero code becomes its point value
 * through the card service, a 0 code stays 0, and the solver's id is cut to its low 16 bits.
 */
#include "zx/table/hand_id.h"

namespace zx::table {

std::array<int, 4> PointsOfCodes(const std::array<int, 4>& codes, ICardService& cards)
{
    std::array<int, 4> points {};
    for (std::size_t i = 0; i < codes.size(); ++i) points[i] = codes[i] != 0 ? cards.PointOf(codes[i]) : 0;
    return points;
}

std::uint16_t SetIdOfPoints(const std::array<int, 4>& points, ISolverService& solver)
{
    return static_cast<std::uint16_t>(solver.GetSetId(points) & 0xFFFF);
}

std::uint16_t SetIdOfCodes(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver)
{
    return SetIdOfPoints(PointsOfCodes(codes, cards), solver);
}

} // namespace zx::table

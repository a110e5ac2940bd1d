#include "zx/table/solvable_shoe.h"

#include "zx/table/hand_id.h"

#include <algorithm>

namespace zx::table {

namespace {

bool Accepts(const std::array<int, 4>& values, ISolverService& solver, const THandFilter& accept)
{
    const std::uint16_t id = SetIdOfPoints(values, solver);
    return accept ? accept(id) : solver.SolutionCount(id) > 0;
}

} // namespace

bool HasSolution(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver)
{
    return Accepts(PointsOfCodes(codes, cards), solver, {});
}

std::optional<std::array<int, 4>> TSolvableShoe::TakeSolvable(
    ICardService& cards, ISolverService& solver, const THandFilter& accept)
{
    // The first four in kept order (lexicographic over positions) that are
    // accepted: the oldest cards come back first. A hand's best positions
    // are the earliest kept cards of its points, so the search runs over
    // the multisets of points the kept cards can make, not over every four
    // kept cards (a refusing filter keeps back hundreds at five packs).
    std::array<std::vector<int>, 14> at; // kept positions of each point
    for (int i = 0; i < Kept(); ++i) {
        const int point = cards.PointOf(FKept[i]);
        if (point >= 1 && point <= 13) at[point].push_back(i);
    }
    std::optional<std::array<int, 4>> best; // positions, ascending
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    const std::array<int, 4> points {a, b, c, d};
                    std::array<int, 4> positions {};
                    bool available = true;
                    for (int i = 0; i < 4 && available; ++i) {
                        const auto taken = static_cast<std::size_t>(
                            std::count(points.begin(), points.begin() + i, points[i]));
                        const std::vector<int>& free = at[points[i]];
                        available = taken < free.size();
                        if (available) positions[i] = free[taken];
                    }
                    if (!available) continue;
                    std::sort(positions.begin(), positions.end());
                    if (best && !(positions < *best)) continue;
                    if (Accepts(points, solver, accept)) best = positions;
                }
    if (!best) return std::nullopt;
    const std::array<int, 4> hand {
        FKept[(*best)[0]], FKept[(*best)[1]], FKept[(*best)[2]], FKept[(*best)[3]]};
    for (int i : {(*best)[3], (*best)[2], (*best)[1], (*best)[0]}) FKept.erase(FKept.begin() + i);
    return hand;
}

std::optional<std::array<int, 4>> TSolvableShoe::Next(
    ICardService& cards, ISolverService& solver, const THandFilter& accept)
{
    for (;;) {
        if (Kept() >= 4)
            if (auto hand = TakeSolvable(cards, solver, accept)) return hand;
        if (cards.Count() < 4) return std::nullopt;
        const std::array<int, 4> dealt = cards.Deal4();
        // Most hands solve: a fresh hand with nothing kept back is shown as dealt.
        if (FKept.empty() && Accepts(PointsOfCodes(dealt, cards), solver, accept)) return dealt;
        FKept.insert(FKept.end(), dealt.begin(), dealt.end());
    }
}

} // namespace zx::table

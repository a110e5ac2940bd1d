#include "zx/table/solvable_shoe.h"

#include <algorithm>

namespace zx::table {

bool HasSolution(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver)
{
    std::array<int, 4> values {};
    for (int i = 0; i < 4; ++i) values[i] = cards.PointOf(codes[i]);
    return solver.SolutionCount(static_cast<std::uint16_t>(solver.GetSetId(values) & 0xFFFF)) > 0;
}

int TSolvableShoe::Point(int code, ICardService& cards)
{
    if (code < 0 || code >= static_cast<int>(FPoints.size())) return cards.PointOf(code);
    if (FPoints[code] == 0) FPoints[code] = static_cast<std::int8_t>(cards.PointOf(code));
    return FPoints[code];
}

bool TSolvableShoe::Solves(std::array<int, 4> values, ISolverService& solver)
{
    std::sort(values.begin(), values.end());
    if (values[0] < 1 || values[3] > kPointCount) return SolverSolves(values, solver);
    std::int8_t& known
        = FSolvable[((values[0] * (kPointCount + 1) + values[1]) * (kPointCount + 1) + values[2])
                * (kPointCount + 1)
            + values[3]];
    if (known == 0) known = SolverSolves(values, solver) ? 1 : -1;
    return known > 0;
}

bool TSolvableShoe::SolverSolves(const std::array<int, 4>& values, ISolverService& solver)
{
    return solver.SolutionCount(static_cast<std::uint16_t>(solver.GetSetId(values) & 0xFFFF)) > 0;
}

std::optional<std::array<int, 4>> TSolvableShoe::TakeSolvable(ICardService& cards, ISolverService& solver)
{
    // The first four in kept order (lexicographic over positions) that solve:
    // the oldest cards come back first. Whether four cards solve depends on
    // their values only, so the search runs over the value multisets the
    // kept cards allow (at most 1820), not over the sets of kept cards: for
    // a multiset, the earliest kept card of each value (as many as it
    // needs) is the first choice in kept order.
    std::array<std::vector<int>, kPointCount + 1> byValue; // kept positions, oldest first
    for (int i = 0; i < Kept(); ++i) {
        const int value = Point(FKept[i], cards);
        if (value < 1 || value > kPointCount) continue; // not a card that solves
        byValue[value].push_back(i);
    }
    std::array<int, kPointCount> present {}; // the values kept, ascending
    int values = 0;
    for (int value = 1; value <= kPointCount; ++value)
        if (!byValue[value].empty()) present[values++] = value;
    std::optional<std::array<int, 4>> best;
    std::array<int, 4> at {}; // indices into present, ascending
    for (at[0] = 0; at[0] < values; ++at[0])
        for (at[1] = at[0]; at[1] < values; ++at[1])
            for (at[2] = at[1]; at[2] < values; ++at[2])
                for (at[3] = at[2]; at[3] < values; ++at[3]) {
                    const std::array<int, 4> v {
                        present[at[0]], present[at[1]], present[at[2]], present[at[3]]};
                    std::array<int, 4> positions {};
                    bool available = true;
                    for (int k = 0; k < 4 && available; ++k) {
                        // The k-th card of a value repeated before it takes its next kept card.
                        int nth = 0;
                        while (nth < k && v[k - 1 - nth] == v[k]) ++nth;
                        const auto& kept = byValue[v[k]];
                        available = nth < static_cast<int>(kept.size());
                        if (available) positions[k] = kept[nth];
                    }
                    if (!available) continue;
                    std::sort(positions.begin(), positions.end());
                    if (best && !(positions < *best)) continue;
                    if (Solves(v, solver)) best = positions;
                }
    if (!best) return std::nullopt;
    const std::array<int, 4> hand {
        FKept[(*best)[0]], FKept[(*best)[1]], FKept[(*best)[2]], FKept[(*best)[3]]};
    for (int k = 3; k >= 0; --k) FKept.erase(FKept.begin() + (*best)[k]);
    return hand;
}

std::optional<std::array<int, 4>> TSolvableShoe::Next(ICardService& cards, ISolverService& solver)
{
    for (;;) {
        if (Kept() >= 4)
            if (auto hand = TakeSolvable(cards, solver)) return hand;
        if (cards.Count() < 4) return std::nullopt;
        const std::array<int, 4> dealt = cards.Deal4();
        // Most hands solve: a fresh hand with nothing kept back is shown as dealt.
        if (FKept.empty()
            && Solves({Point(dealt[0], cards), Point(dealt[1], cards), Point(dealt[2], cards),
                          Point(dealt[3], cards)},
                solver))
            return dealt;
        FKept.insert(FKept.end(), dealt.begin(), dealt.end());
    }
}

} // namespace zx::table

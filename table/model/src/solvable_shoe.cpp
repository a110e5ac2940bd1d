#include "zx/table/solvable_shoe.h"

namespace zx::table {

bool HasSolution(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver)
{
    std::array<int, 4> values {};
    for (int i = 0; i < 4; ++i) values[i] = cards.PointOf(codes[i]);
    return solver.SolutionCount(static_cast<std::uint16_t>(solver.GetSetId(values) & 0xFFFF)) > 0;
}

std::optional<std::array<int, 4>> TSolvableShoe::TakeSolvable(ICardService& cards, ISolverService& solver)
{
    // The first four in kept order (lexicographic over positions) that solve:
    // the oldest cards come back first.
    const int n = Kept();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d) {
                    const std::array<int, 4> hand {FKept[a], FKept[b], FKept[c], FKept[d]};
                    if (!HasSolution(hand, cards, solver)) continue;
                    for (int i : {d, c, b, a}) FKept.erase(FKept.begin() + i);
                    return hand;
                }
    return std::nullopt;
}

std::optional<std::array<int, 4>> TSolvableShoe::Next(ICardService& cards, ISolverService& solver)
{
    for (;;) {
        if (Kept() >= 4)
            if (auto hand = TakeSolvable(cards, solver)) return hand;
        if (cards.Count() < 4) return std::nullopt;
        const std::array<int, 4> dealt = cards.Deal4();
        // Most hands solve: a fresh hand with nothing kept back is shown as dealt.
        if (FKept.empty() && HasSolution(dealt, cards, solver)) return dealt;
        FKept.insert(FKept.end(), dealt.begin(), dealt.end());
    }
}

} // namespace zx::table

// Dealing only hands that have a solution. The card banker deals as always;
// a hand without a solution goes back into the shoe unseen (kept here, in
// the order it was dealt) and its cards come out again with later ones, so
// every card of a pack is dealt at most once and the shoe's count stays
// the banker's count plus the cards kept back.
#pragma once

#include "zx/table/services.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zx::table {

class TSolvableShoe {
public:
    // A new pack: the cards kept back belonged to the old one.
    void Clear() { FKept.clear(); }
    // Cards dealt by the banker but not yet shown.
    int Kept() const { return static_cast<int>(FKept.size()); }

    // The next hand with a solution, the cards kept back longest first; none
    // when the cards left in this pack cannot make one.
    std::optional<std::array<int, 4>> Next(ICardService& cards, ISolverService& solver);

private:
    static constexpr int kPointCount = 13;

    std::optional<std::array<int, 4>> TakeSolvable(ICardService& cards, ISolverService& solver);
    // A card's point, asked of the banker once per code.
    int Point(int code, ICardService& cards);
    // Whether four values solve, asked of the solver once per multiset.
    bool Solves(std::array<int, 4> values, ISolverService& solver);
    static bool SolverSolves(const std::array<int, 4>& values, ISolverService& solver);

    std::vector<int> FKept;
    std::array<std::int8_t, 64> FPoints {}; // by card code; 0: not asked yet
    // By sorted values a <= b <= c <= d (base 14): 0 not asked, 1 solves, -1 not.
    std::array<std::int8_t, (kPointCount + 1) * (kPointCount + 1) * (kPointCount + 1) * (kPointCount + 1)>
        FSolvable {};
};

bool HasSolution(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver);

} // namespace zx::table

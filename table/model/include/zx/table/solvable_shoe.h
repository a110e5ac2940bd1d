// Dealing only hands that have a solution, or only hands a filter accepts
// (a range of grades). The card banker deals as always; a hand the filter
// refuses goes back into the shoe unseen (kept here, in the order it was
// dealt) and its cards come out again with later ones, so every card of a
// pack is dealt at most once and the shoe's count stays the banker's count
// plus the cards kept back.
#pragma once

#include "zx/table/services.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zx::table {

// Whether a hand, given by its solver set id, may be dealt.
using THandFilter = std::function<bool(std::uint16_t setId)>;

class TSolvableShoe {
public:
    // A new pack: the cards kept back belonged to the old one.
    void Clear() { FKept.clear(); }
    // Cards dealt by the banker but not yet shown.
    int Kept() const { return static_cast<int>(FKept.size()); }

    // The next hand the filter accepts (without one: a hand with a
    // solution), the cards kept back longest first; none when the cards
    // left in this pack cannot make one.
    std::optional<std::array<int, 4>> Next(
        ICardService& cards, ISolverService& solver, const THandFilter& accept = {});

private:
    std::optional<std::array<int, 4>> TakeSolvable(
        ICardService& cards, ISolverService& solver, const THandFilter& accept);

    std::vector<int> FKept;
};

bool HasSolution(const std::array<int, 4>& codes, ICardService& cards, ISolverService& solver);

} // namespace zx::table

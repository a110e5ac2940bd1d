// The shoes a game with a deal is dealt from, in order: a numbered deal's
// seeded shoes without end, or the daily deal's one shoe of ten hands.
// Hand k of the game is hand k of the plan, so a game stopped, saved or
// reopened goes on where it was: at the hand after the ones recorded.
#pragma once

#include "zx/deals/seeded_shoe.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zx::deals {

class TDealPlan {
public:
    // The deal must be numbered or daily.
    explicit TDealPlan(const TDealMark& deal);

    const TDealMark& Deal() const { return FDeal; }
    int HandsPerShoe() const;
    // The daily deal ends after its ten hands; a numbered one never ends.
    std::optional<int> HandLimit() const;
    bool Complete(int handsPlayed) const;
    // Shoe `index` in dealing order; empty when the plan has no such shoe.
    std::vector<std::uint8_t> Shoe(int index) const;

private:
    TDealMark FDeal;
    std::vector<std::uint8_t> FDailyShoe;
};

} // namespace zx::deals

// The daily deal: ten hands with solutions, the same for every player on the
// same date, two easy, five middle and three hard by the solver's grade.
//
// Drawing: the generator of the daily deal (kind 2, the daily number, one
// pack; seeded_shoe.h) shuffles one pack after another; each pack is cut into
// thirteen hands of four in order. A hand is taken when it has a solution,
// no hand with the same four values was taken before, and its band (below)
// still wants a hand. Play order: the easy hands, then the middle, then the
// hard ones, each band in the order drawn. Should a band stay short after
// DailyPackLimit packs (no grade rule in use leaves one so thin), the
// remaining places take the next solvable hands of any band.
#pragma once

#include "zx/deals/seeded_shoe.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zx::deals {

enum class TGradeBand { Easy, Middle, Hard };

inline constexpr int DailyHandCount = 10;
inline constexpr std::array<int, 3> DailyBandQuota {2, 5, 3}; // easy, middle, hard
inline constexpr int DailyPackLimit = 400;

// The one mapping of the solver's grade (1 easiest .. 5 hardest) to a band:
// 1 and 2 easy, 3 middle, 4 and 5 hard.
TGradeBand BandOfGrade(int grade);

struct TGradedHand {
    std::array<std::uint8_t, 4> Codes {};
    int Grade = 0;
    TGradeBand Band = TGradeBand::Middle;
};

// The solver's grade of four card codes, or 0 when they have no solution.
int GradeOfCards(const std::array<std::uint8_t, 4>& codes);

// The deal of a daily number, as the header keeps it.
TDealMark DailyMark(std::int32_t dailyNumber);

// The ten hands of a daily number in play order.
std::vector<TGradedHand> DailyHands(std::int32_t dailyNumber);

// Their forty codes in dealing order: the daily deal's one shoe.
std::vector<std::uint8_t> DailyShoe(std::int32_t dailyNumber);

} // namespace zx::deals

/*
 * Builds the daily deal's hands by grading hands drawn from the daily generator's packs with the
 * solver and sorting them into easy, middle and hard bands. GradeOfCards caches each grade, so a
 * repeated hand costs one search in all. DailyHands applies the band quotas and the fill from
 * spare hands. DailyShoe flattens the result into the codes a game deals.
 */
#include "zx/deals/daily_deal.h"

#include <vorlatex/core/difficulty.h>
#include <vorlatex/core/hand.h>
#include <vorlatex/core/solve.h>

#include <algorithm>
#include <set>

namespace zx::deals {

TGradeBand BandOfGrade(int grade)
{
    if (grade <= 2) return TGradeBand::Easy;
    if (grade == 3) return TGradeBand::Middle;
    return TGradeBand::Hard;
}

int GradeOfCards(const std::array<std::uint8_t, 4>& codes)
{
    // Grades per hand, worked out once each: the solver's search is the cost.
    static std::array<std::int8_t, vorlatex::kHandCount> grades {};
    const auto setId = vorlatex::setIdOfCards({codes[0], codes[1], codes[2], codes[3]});
    if (!setId) return 0;
    // Indexed by set id: 0 means not graded yet and -1 means no solution, so no hand is solved
    // twice. Cards without a set id grade 0.
    std::int8_t& grade = grades[*setId];
    if (grade == 0) {
        const vorlatex::Hand hand = *vorlatex::handOfSet(*setId);
        const std::vector<vorlatex::Solution> solutions = vorlatex::solveHand(hand);
        grade = static_cast<std::int8_t>(solutions.empty() ? -1 : vorlatex::difficultyOf(hand, solutions));
    }
    return grade < 0 ? 0 : grade;
}

TDealMark DailyMark(std::int32_t dailyNumber)
{
    return {scores::dkDaily, 1, dailyNumber, false};
}

std::vector<TGradedHand> DailyHands(std::int32_t dailyNumber)
{
    TDealShoes shoes(DailyMark(dailyNumber));
    std::array<std::vector<TGradedHand>, 3> bands;
    std::vector<TGradedHand> spare; // solvable hands a full band did not want
    std::set<std::uint32_t> taken; // set ids of the hands taken
    auto full = [&](int band) { return static_cast<int>(bands[band].size()) >= DailyBandQuota[band]; };
    // Each Next() is one shuffled pack of 52 codes, cut into 13 hands. Drawing ends once all three
    // bands are full.
    for (int pack = 0; pack < DailyPackLimit && !(full(0) && full(1) && full(2)); ++pack) {
        const std::vector<std::uint8_t> shoe = shoes.Next();
        for (std::size_t i = 0; i + 4 <= shoe.size(); i += 4) {
            TGradedHand hand;
            hand.Codes = {shoe[i], shoe[i + 1], shoe[i + 2], shoe[i + 3]};
            hand.Grade = GradeOfCards(hand.Codes);
            if (hand.Grade == 0) continue;
            const std::uint32_t setId
                = *vorlatex::setIdOfCards({hand.Codes[0], hand.Codes[1], hand.Codes[2], hand.Codes[3]});
            // A taken set id means the same four values again; the hand is skipped even if its
            // band still has room.
            if (taken.count(setId)) continue;
            hand.Band = BandOfGrade(hand.Grade);
            const int band = static_cast<int>(hand.Band);
            if (full(band)) {
                // Spares are not marked taken, so they may repeat each other or a later band hand.
                // The fill below checks again, and at most ten are kept.
                if (spare.size() < DailyHandCount) spare.push_back(hand);
                continue;
            }
            taken.insert(setId);
            bands[band].push_back(hand);
        }
    }
    std::vector<TGradedHand> hands;
    for (const auto& band : bands) hands.insert(hands.end(), band.begin(), band.end());
    // Should the spares run out or repeat, the result stays under ten hands.
    for (const TGradedHand& hand : spare) {
        if (static_cast<int>(hands.size()) >= DailyHandCount) break;
        const std::uint32_t setId
            = *vorlatex::setIdOfCards({hand.Codes[0], hand.Codes[1], hand.Codes[2], hand.Codes[3]});
        if (taken.insert(setId).second) hands.push_back(hand);
    }
    return hands;
}

std::vector<std::uint8_t> DailyShoe(std::int32_t dailyNumber)
{
    std::vector<std::uint8_t> shoe;
    for (const TGradedHand& hand : DailyHands(dailyNumber)) shoe.insert(shoe.end(), hand.Codes.begin(), hand.Codes.end());
    return shoe;
}

} // namespace zx::deals

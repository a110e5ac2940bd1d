/*
 * Gives the shoe each part of a game deals: a daily deal computes its one shoe once, in the
 * constructor, while a numbered deal asks NumberedShoe for each index.
 */
#include "zx/deals/deal_plan.h"

#include "zx/deals/daily_deal.h"

namespace zx::deals {

TDealPlan::TDealPlan(const TDealMark& deal)
    : FDeal(deal)
{
    if (deal.Kind == scores::dkDaily) FDailyShoe = DailyShoe(deal.Number);
}

int TDealPlan::HandsPerShoe() const
{
    // A numbered shoe cuts all its packs into hands of four: two packs give 26.
    return FDeal.Kind == scores::dkDaily ? DailyHandCount : FDeal.Packs * CardsPerPack / 4;
}

std::optional<int> TDealPlan::HandLimit() const
{
    if (FDeal.Kind == scores::dkDaily) return static_cast<int>(FDailyShoe.size() / 4);
    return std::nullopt;
}

bool TDealPlan::Complete(int handsPlayed) const
{
    const auto limit = HandLimit();
    return limit && handsPlayed >= *limit;
}

std::vector<std::uint8_t> TDealPlan::Shoe(int index) const
{
    if (index < 0) return {};
    // A kind other than daily or numbered, or a numbered deal without packs, has no shoes.
    if (FDeal.Kind == scores::dkDaily) return index == 0 ? FDailyShoe : std::vector<std::uint8_t> {};
    if (FDeal.Kind != scores::dkNumbered || FDeal.Packs < 1) return {};
    return NumberedShoe(FDeal, index);
}

} // namespace zx::deals

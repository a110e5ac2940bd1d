/*
 * Compares the settings before and after each committed change, one group of fields at a time, and
 * sends the table model one command for each group that needs redrawing. A flag held during the
 * sends makes a change raised while they run return at once, and so does a change the OwnChange
 * callback reports. Groups the table does not draw are never compared.
 */
#include "settings_follower.h"

#include "zx/table/game_cmd.h"
#include "zx/table/table_model.h"

#include <tuple>

namespace zx::table {

namespace {

auto BackgroundOf(const TSettings& s)
{
    return std::tie(s.gFadeBackground, s.gRandomBackgrounds, s.gBackgroundId, s.gBackgroundColor);
}

auto CardsOf(const TSettings& s)
{
    return std::tie(s.gCardsId, s.gRandomCards);
}

auto DecksOf(const TSettings& s)
{
    return std::tie(s.gDecksId, s.gRandomDecks);
}

// What the table shows or deals by: the general options.
auto OptionsOf(const TSettings& s)
{
    return std::tie(s.gExpressionHint, s.gAutoDeal, s.gToolbarHints, s.gFlatButtons, s.gShowSplash,
        s.gSolvableOnly, s.gDealGradeFirst, s.gDealGradeLast, s.gDeckCount, s.gExpressionFont);
}

} // namespace

TSettingsFollower::TSettingsFollower(
    TCurrentSettings& settings, TTableModel& model, std::function<bool()> ownChange, QObject* parent)
    : QObject(parent)
    , FModel(model)
    , FOwnChange(std::move(ownChange))
{
    connect(&settings, &TCurrentSettings::Changed, this, &TSettingsFollower::Follow);
}

void TSettingsFollower::Follow(const TSettings& old, const TSettings& now)
{
    if (FRefreshing || (FOwnChange && FOwnChange())) return;
    // Tuples of references compare field by field, so one differing field marks its group. For
    // example, only gBackgroundColor changes: background is true, the others false, and only
    // gcBackgroundChanged goes out, plus gcCardsChanged or gcDeckChanged when their random flag is
    // on.
    const bool background = BackgroundOf(old) != BackgroundOf(now);
    const bool cards = CardsOf(old) != CardsOf(now);
    const bool decks = DecksOf(old) != DecksOf(now);
    const bool options = OptionsOf(old) != OptionsOf(now);
    // Totals, the player's name, the language: nothing the table draws anew.
    if (!background && !cards && !decks && !options) return;
    // Set for the sends below: a Changed that reaches Follow while they run stops at the first
    // test.
    FRefreshing = true;
    // The player's choice, and a random theme drawn afresh with it.
    if (background || now.gRandomBackgrounds) FModel.Send(gcBackgroundChanged);
    if (cards || now.gRandomCards) FModel.Send(gcCardsChanged);
    if (decks || now.gRandomDecks) FModel.Send(gcDeckChanged);
    if (options) FModel.Send(gcApplyOptions);
    FRefreshing = false;
}

} // namespace zx::table

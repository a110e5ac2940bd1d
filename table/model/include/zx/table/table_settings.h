// The options the table reads and the all-time totals it adds to. The
// program fills them from the settings store at start-up and writes them
// back at shutdown; the preferences change them between runs of the
// gcApplyOptions command.
#pragma once

namespace zx::table {

struct TTableSettings {
    bool AutoDeal = false;
    bool ExpressionHint = true;
    bool RandomDecks = false;
    bool ToolbarHints = true;
    bool FlatButtons = true;
    bool TutorialOffer = true;
    int Decks = 1;
    double TotalPuzzles = 0;
    double TotalWins = 0;
};

} // namespace zx::table

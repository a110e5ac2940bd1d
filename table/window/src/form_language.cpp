// TFormMain after a change of the interface language. Re-translating leaves
// every run-time state as it was (game, clock, board, pictures); what needs
// doing is what follows from texts of other widths and from texts that code
// composed in the previous language.
#include "form_parts.h"

#include "zx/table/board_view.h"

#include <QToolBar>

namespace zx::table {

void TFormMain::RepairAfterLanguageSwitch()
{
    // The action texts, game types, sign texts and the expression came with
    // the window's LanguageChange (changeEvent), which every switch sends
    // before this runs.
    ApplyActionStates();
    // The buttons' sizes, the boxes' names and keys, the site's address.
    FBoard->LanguageChanged();
    // The tutorial's panel and step, review's list and shown hand.
    for (auto& feature : FFeatures)
        if (feature) feature->LanguageChanged();
    FParts->PlaceReadout();
    FParts->ToolBar->update();
    QString player = QString::fromStdString(FServices.Scores->PlayerName());
    if (player.isEmpty()) player = FServices.Texts->Anonymous();
    FModel->UpdateTitle(player);
    // As after a resize (the background stays): the answer buttons, the
    // labels and the site label.
    FBoard->PlaceControls();
    FBoard->PlaceSiteLabel();
}

} // namespace zx::table

// The hint ladder of the open hand: the first press names the two cards to
// combine first, the second gives that operation, the third puts the whole
// solution on the board (later presses show it again). Each press follows
// the cheapest solution still reachable from the board as it is then
// (vorlatex/core/hint.h), so a hint never undoes what the player built when
// it can help it. Taking a hint makes the game practice.
#pragma once

#include "zx/table/table_model.h"

#include <QString>

namespace zx::table {

class THintController {
public:
    explicit THintController(TTableModel& model)
        : FModel(model)
    {
    }

    // One press: shows the next hint in the hint label and returns its
    // text; empty (nothing shown, nothing counted) when no hint can be
    // taken now.
    QString Press();

private:
    TTableModel& FModel;
};

} // namespace zx::table

// A feature of the main window (review, tutorial, preferences, languages):
// a small object installed into the window. It receives the host (what it
// may use of the window), the model, the table's services (their Dialogs is
// the dialog seam of the game commands) and the actions it handles, and runs
// when one of them is triggered.
#pragma once

#include "zx/table/main_actions.h"
#include "zx/table/table_host.h"
#include "zx/table/table_model.h"

#include <vector>

class QAction;

namespace zx::table {

struct TFeatureContext {
    ITableHost& Host;
    TTableModel& Model;
    const TTableServices& Services;
    // This feature's actions in the order of the window's table; the entry
    // action (menu, toolbar) first.
    std::vector<QAction*> Actions;
};

class ITableFeature {
public:
    virtual ~ITableFeature() = default;
    virtual TFeatureKind Kind() const = 0;
    // Once, when installed; the actions are shown in their declared state.
    virtual void Install(TFeatureContext& context) = 0;
    // One of its actions ran (a paused game was resumed instead, so this is
    // not called then), with the command of its row: the feature's own kind.
    virtual void Execute(QAction& action, const TFeatureCommand& command) = 0;
    // The interface language changed: re-read every text the feature shows.
    virtual void LanguageChanged() { }
};

} // namespace zx::table

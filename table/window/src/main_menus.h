// The main window's menu bar, New Game drop-down and tool bar, filled with
// the window's actions in their fixed order.
#pragma once

#include "zx/table/main_actions.h"

#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace zx::table {

struct TMainMenus {
    QMenu* File = nullptr;
    QMenu* Tools = nullptr;
    QMenu* GameType = nullptr; // PopupMenuGameType, the New Game button's drop-down
    QAction* HistoryAfter = nullptr; // the recent games follow it
    std::array<QMenu*, 4> Top {}; // File, Game, Tools, Help
};

TMainMenus CreateMainMenus(QMainWindow& window, const TMainActions& actions);
QToolBar* CreateMainToolBar(QMainWindow& window, const TMainActions& actions, QMenu* gameTypeMenu);

} // namespace zx::table

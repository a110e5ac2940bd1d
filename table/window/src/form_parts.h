// The main window's own parts, out of its header: the menus, tool bar and
// readout, the services it makes itself, recent games, speech, presence,
// the start sequence and help. The window's sources and its board view
// reach them; nothing else does.
#pragma once

#include "zx/table/form_main.h"

#include <QPointer>

class QAction;
class QMenu;
class QToolBar;

namespace zx::table {

class TPresence;
class TRecentGames;
class TReadoutWidget;
class TStartSequence;
class TTableSpeech;
class TWindowDialogs;

struct TFormMain::TParts {
    explicit TParts(TFormMain& window);
    ~TParts();

    // The menu bar, the tool bar and the readout over the menu bar.
    void CreateMenus();
    void CreateToolBar();
    void LoadToolbarImages();
    void PlaceReadout();
    // What the model asks of the window itself, through the board view.
    void ApplyToolbarOptions();
    void GameFileOpened(const QString& fileName);
    void NewGameHintChanged(const QString& hint);
    void CloseSplash();

    TFormMain& Window;
    // The services the window makes for the fields its caller left null.
    std::unique_ptr<TWindowDialogs> Dialogs;
    std::unique_ptr<ITimerSource> TimerSource;
    std::unique_ptr<ITableTexts> Texts;

    std::unique_ptr<TRecentGames> Recent;
    std::unique_ptr<TTableSpeech> Speech;
    // Children of the window.
    TPresence* Presence = nullptr;
    TStartSequence* Start = nullptr;
    QPointer<control::THelpWindow> Help;
    TReadoutWidget* Readout = nullptr;
    QToolBar* ToolBar = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* ToolsMenu = nullptr;
    QMenu* GameTypeMenu = nullptr; // PopupMenuGameType
    QAction* HistoryAfter = nullptr; // MenuItemHistoryAfter

    std::function<QString()> GameInfoNote;
    std::function<QString()> ClosingSave;
};

} // namespace zx::table

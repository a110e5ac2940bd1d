/*
 * Builds the main window's menu bar (File with its New submenu, then Game, Tools and Help), a
 * separate game-type popup and the fixed main tool bar, all from actions already created in
 * TMainActions. One QAction can sit in several of these at once, so checking, enabling or hiding
 * it shows everywhere. Menu titles are left empty here. CreateMainToolBar takes the popup that
 * CreateMainMenus returns, so the menus must be built first.
 */
#include "main_menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace zx::table {

TMainMenus CreateMainMenus(QMainWindow& window, const TMainActions& a)
{
    TMainMenus menus;
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("ToolBarMenu"));
    QMenu* file = menus.File = bar->addMenu(QString());
    file->setObjectName(QStringLiteral("MenuFile"));
    QMenu* newMenu = file->addMenu(QString());
    newMenu->setObjectName(QStringLiteral("MenuNew"));
    // Indexes 0 to 4 are the timed types. Index 5, the net game, is added on its own after the
    // deals.
    for (int t = 0; t < 5; ++t) newMenu->addAction(a.GameType(t));
    newMenu->addSeparator();
    newMenu->addActions({a.ActionNumberedDeal, a.ActionDailyDeal});
    newMenu->addSeparator();
    newMenu->addAction(a.Action_GameNet);
    file->addActions({a.FileOpen1, a.FileSave1, a.FileSaveAs1});
    // The recent games go after this separator, which keeps Exit last in the File menu.
    menus.HistoryAfter = file->addSeparator();
    menus.HistoryAfter->setObjectName(QStringLiteral("MenuItemHistoryAfter"));
    file->addAction(a.FileExit1);

    QMenu* game = bar->addMenu(QString());
    game->setObjectName(QStringLiteral("MenuGame"));
    game->addActions({a.ActionGameGo, a.ActionGameEnd, a.ActionGamePause, a.ActionGameHint});
    game->addSeparator();
    game->addActions(
        {a.ActionGameScoreTable, a.ActionGameInfo, a.ActionGameStatistics, a.Action_WorldChampion});

    QMenu* tools = menus.Tools = bar->addMenu(QString());
    tools->setObjectName(QStringLiteral("MenuTools"));
    tools->addActions({a.ActionToolsOptions, a.ActionToolsLearn, a.ActionToolsSetPlayer});

    QMenu* help = bar->addMenu(QString());
    help->setObjectName(QStringLiteral("MenuHelp"));
    help->addActions({a.HelpRules1, a.HelpContents1, a.ActionHelp_Turtor});
    // A hidden separator, so help topics and web items run together in the Help menu.
    help->addSeparator()->setVisible(false);
    help->addActions({a.ActionInternetWeb, a.ActionInternetSendMail});
    help->addSeparator();
    help->addAction(a.HelpAbout1);
    menus.Top = {file, game, tools, help};

    // Owned by the window and not on the bar. It repeats the types and deals but leaves out the
    // net game.
    QMenu* types = menus.GameType = new QMenu(&window);
    types->setObjectName(QStringLiteral("PopupMenuGameType"));
    for (int t = 0; t < 5; ++t) types->addAction(a.GameType(t));
    types->addSeparator();
    types->addActions({a.ActionNumberedDeal, a.ActionDailyDeal});
    return menus;
}

QToolBar* CreateMainToolBar(QMainWindow& window, const TMainActions& a, QMenu* gameTypeMenu)
{
    QToolBar* bar = window.addToolBar(QString());
    bar->setObjectName(QStringLiteral("ToolBarMain"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->addAction(a.FileNew1);
    // With MenuButtonPopup, clicking the button runs New Game, while its arrow opens the type
    // popup.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a.FileNew1))) {
        button->setMenu(gameTypeMenu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    bar->addActions({a.FileOpen1, a.FileSave1});
    bar->addSeparator();
    bar->addActions({a.ActionGameGo, a.ActionGameEnd, a.ActionGameHint});
    bar->addSeparator();
    bar->addActions({a.ActionGameScoreTable, a.ActionToolsOptions});
    bar->addSeparator();
    bar->addActions({a.ActionToolsLearn, a.ActionHelp_Turtor});
    bar->addSeparator();
    bar->addAction(a.HelpRules1);
    return bar;
}

} // namespace zx::table

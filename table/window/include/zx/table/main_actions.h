// The main window's actions by name. One table (main_actions.cpp) makes
// them with their captions, hints, shortcuts, images and categories, and
// says what each runs: a command of the window's own or a command of its
// feature. Code reaches an action through its member, never by its name.
#pragma once

#include "zx/table/table_view.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <array>
#include <variant>

class QAction;

namespace zx::table {

class TFormMain;
// A command the window runs itself (main_commands.cpp).
using TWindowCommand = void (*)(TFormMain& window);

// Where an action shows (menus, tool bar strips) and whether a pause holds it.
enum class TActionCategory { File, Game, Tools, Help, Internet, Learn, Tutorial, GameType, Answer };

// The feature an action belongs to; its actions stay hidden and disabled
// until the feature is installed into the window.
enum class TFeatureKind { None, Review, Tutorial, Preferences, Languages, Hints, Deals, Statistics };
inline constexpr int FeatureKindCount = 8;

// What a feature's action asks of it: each feature reads its own kind.
// The one action of a feature that has no other (hints, statistics,
// preferences, languages).
enum class TEntryCommand { Open };
enum class TReviewCommand { Toggle, First, Previous, Next, Last };
enum class TTutorialCommand { Start, First, Previous, Next, Last, Replay, Close };
enum class TDealsCommand { Numbered, Daily };
using TFeatureCommand = std::variant<TEntryCommand, TReviewCommand, TTutorialCommand, TDealsCommand>;

struct TMainActions {
    // File
    QAction* FileNew1 = nullptr;
    QAction* FileOpen1 = nullptr;
    QAction* FileSave1 = nullptr;
    QAction* FileSaveAs1 = nullptr;
    QAction* FileExit1 = nullptr;
    // Game
    QAction* ActionGameGo = nullptr;
    QAction* ActionGamePause = nullptr;
    QAction* ActionGameScoreTable = nullptr;
    QAction* ActionGameEnd = nullptr;
    QAction* Action_WorldChampion = nullptr;
    QAction* ActionGameInfo = nullptr;
    QAction* ActionGameHint = nullptr;
    QAction* ActionGameStatistics = nullptr;
    // Tools
    QAction* ActionToolsOptions = nullptr;
    QAction* ActionToolsLearn = nullptr;
    QAction* ActionToolsSetPlayer = nullptr;
    QAction* ActionTools_Languages = nullptr;
    // Help and web
    QAction* HelpRules1 = nullptr;
    QAction* HelpContents1 = nullptr;
    QAction* ActionHelp_Turtor = nullptr;
    QAction* ActionInternetWeb = nullptr;
    QAction* ActionInternetSendMail = nullptr;
    QAction* HelpAbout1 = nullptr;
    // Review's navigation
    QAction* ActionLearnFirst = nullptr;
    QAction* ActionLearnPrev = nullptr;
    QAction* ActionLearnNext = nullptr;
    QAction* ActionLearnLast = nullptr;
    // The tutorial's steps
    QAction* ActionTutorFirst = nullptr;
    QAction* ActionTutorPrev = nullptr;
    QAction* ActionTutorNext = nullptr;
    QAction* ActionTutorLast = nullptr;
    QAction* ActionTutorReplay = nullptr;
    QAction* ActionTutorClose = nullptr;
    // Game types (their own list), by TGameType
    QAction* Action_GameOverall = nullptr;
    QAction* Action_Game15 = nullptr;
    QAction* Action_Game30 = nullptr;
    QAction* Action_Game60 = nullptr;
    QAction* Action_Game120 = nullptr;
    QAction* Action_GameNet = nullptr;
    // Deals: a numbered deal, today's deal
    QAction* ActionNumberedDeal = nullptr;
    QAction* ActionDailyDeal = nullptr;
    // Answers, in the model's order
    QAction* Action_Deal = nullptr;
    QAction* Action_Ok = nullptr;
    QAction* Action_NoAnswer = nullptr;
    QAction* Action_GiveUp = nullptr;

    // The game-type action of a type (0..5).
    QAction* GameType(int type) const;
    // The answer action of an index (0 Deal .. 3 Give up).
    QAction* Answer(int index) const;
    // The action whose enabled state the model keeps.
    QAction* ForModel(TAction action) const;
};

// One row of the table. Hints are "Short|Long": the short part is the
// tooltip, the long one the status tip. A row runs either the window's
// command (Run) or its feature's (Feature, Command); neither: inert.
struct TActionRow {
    QAction* TMainActions::*Member = nullptr;
    const char* Name = nullptr; // object name
    const char* Text = nullptr; // caption; nullptr: set elsewhere (game types) or none
    const char* Hint = nullptr;
    const char* Shortcut = nullptr; // portable key text
    int Image = -1; // index in its category's image strips, -1 none
    TActionCategory Category = TActionCategory::File;
    TWindowCommand Run = nullptr;
    TFeatureKind Feature = TFeatureKind::None;
    TFeatureCommand Command {};
    bool Hidden = false;
    bool Disabled = false;
    bool Checkable = false;
};

// A tooltip that names its keys: "Next (Ctrl+Right)".
QString TipWithKeys(const QString& tip, const QList<QKeySequence>& keys);

// The actions of the main list (all but the game types and the answers):
// while paused, running one only resumes the game.
inline bool InMainList(TActionCategory category)
{
    return category != TActionCategory::GameType && category != TActionCategory::Answer;
}

} // namespace zx::table

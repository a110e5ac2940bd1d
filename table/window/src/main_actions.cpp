// TFormMain: the table of its actions, their creation and running, and the
// installation of features.
#include "zx/table/form_main.h"

#include "form_host.h"
#include "main_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

namespace zx::table {

namespace {

using C = TActionCategory;
using F = TFeatureKind;
using M = TMainActions;

} // namespace

// Maps an index to a game type action through a table of member pointers: 0 Overall, 1 15 minutes,
// 2 30, 3 60, 4 120, 5 Net. Any other index gives nullptr. `this->*` reads the member from this
// instance, so one static table serves every TMainActions.
QAction* TMainActions::GameType(int type) const
{
    static constexpr QAction* M::*Types[6] = {&M::Action_GameOverall, &M::Action_Game15, &M::Action_Game30,
        &M::Action_Game60, &M::Action_Game120, &M::Action_GameNet};
    return type >= 0 && type < 6 ? this->*Types[type] : nullptr;
}

// Same scheme as GameType, in the answer order 0 Deal, 1 OK, 2 No Solution, 3 Give up.
// TCommands::Answer uses the same indexes, and so do the board's answer buttons.
QAction* TMainActions::Answer(int index) const
{
    static constexpr QAction* M::*Answers[4]
        = {&M::Action_Deal, &M::Action_Ok, &M::Action_NoAnswer, &M::Action_GiveUp};
    return index >= 0 && index < 4 ? this->*Answers[index] : nullptr;
}

// Translates a model action into the window's QAction, so the model can name actions without
// knowing the members.
QAction* TMainActions::ForModel(TAction action) const
{
    switch (action) {
    case TAction::Deal:
    case TAction::Ok:
    case TAction::NoAnswer:
    case TAction::GiveUp:
        // The four answers map by their offset from TAction::Deal. For example, NoAnswer is two
        // after Deal, which gives Answer(2) and so Action_NoAnswer. This holds only while those
        // enumerators stay consecutive and in Answer's order.
        return Answer(static_cast<int>(action) - static_cast<int>(TAction::Deal));
    case TAction::GameGo:
        return ActionGameGo;
    case TAction::GamePause:
        return ActionGamePause;
    case TAction::GameEnd:
        return ActionGameEnd;
    case TAction::WorldChampion:
        return Action_WorldChampion;
    case TAction::ToolsLearn:
        return ActionToolsLearn;
    case TAction::FileSave:
        return FileSave1;
    case TAction::FileSaveAs:
        return FileSaveAs1;
    }
    // Reached by any TAction value that no case lists.
    return nullptr;
}

// Captions and hints are translated in the window's context.
#define ZX_TR(text) QT_TRANSLATE_NOOP("zx::table::TFormMain", text)

// Built once on first call and kept in static storage, so the span and every row stay valid for
// the program's life. CreateActions and InstallFeature rely on that when their lambdas capture a
// row by reference.
std::span<const TActionRow> TFormMain::ActionTable()
{
    using Cmd = TCommands;
    using R = TReviewCommand;
    using T = TTutorialCommand;
    // Each row binds a TMainActions member to its object name, translatable caption and hint,
    // shortcut and category. A row then either carries Run, the window's own command, or carries
    // Feature plus Command, which that feature executes once installed. Action_WorldChampion and
    // Action_GameNet have neither, so nothing here reacts to them.
    static const TActionRow Rows[] = {
        // clang-format off
        {.Member = &M::FileNew1, .Name = "FileNew1", .Text = ZX_TR("&New Game"), .Image = 1, .Category = C::File, .Run = &Cmd::NewGame},
        {.Member = &M::FileOpen1, .Name = "FileOpen1", .Text = ZX_TR("&Open..."), .Shortcut = "Ctrl+O", .Image = 2, .Category = C::File, .Run = &Cmd::Open},
        {.Member = &M::FileSave1, .Name = "FileSave1", .Text = ZX_TR("&Save"), .Shortcut = "Ctrl+S", .Image = 3, .Category = C::File, .Run = &Cmd::Save},
        {.Member = &M::FileSaveAs1, .Name = "FileSaveAs1", .Text = ZX_TR("Save &As..."), .Category = C::File, .Run = &Cmd::SaveAs},
        {.Member = &M::FileExit1, .Name = "FileExit1", .Text = ZX_TR("E&xit"), .Category = C::File, .Run = &Cmd::Exit},
        {.Member = &M::ActionGameGo, .Name = "ActionGameGo", .Text = ZX_TR("&Start"), .Shortcut = "F4", .Image = 0, .Category = C::Game, .Run = &Cmd::Start},
        {.Member = &M::ActionGamePause, .Name = "ActionGamePause", .Text = ZX_TR("&Pause"), .Shortcut = "Ctrl+P", .Category = C::Game, .Run = &Cmd::Pause},
        {.Member = &M::ActionGameScoreTable, .Name = "ActionGameScoreTable", .Text = ZX_TR("&Hi-Scores..."), .Hint = ZX_TR("Hi-Scores"), .Image = 6, .Category = C::Game, .Run = &Cmd::HiScores},
        {.Member = &M::ActionGameEnd, .Name = "ActionGameEnd", .Text = ZX_TR("S&top"), .Shortcut = "Ctrl+F4", .Image = 4, .Category = C::Game, .Run = &Cmd::Stop},
        {.Member = &M::Action_WorldChampion, .Name = "Action_WorldChampion", .Text = ZX_TR("&Send to World"), .Category = C::Game, .Hidden = true},
        {.Member = &M::ActionGameInfo, .Name = "ActionGameInfo", .Text = ZX_TR("Game &Information..."), .Category = C::Game, .Run = &Cmd::GameInfo},
        {.Member = &M::ActionGameHint, .Name = "ActionGameHint", .Text = ZX_TR("Hi&nt"), .Hint = ZX_TR("Hint|Which cards to combine first, then the first step, then the whole solution (the game becomes practice)"), .Shortcut = "F9", .Category = C::Game, .Feature = F::Hints},
        {.Member = &M::ActionGameStatistics, .Name = "ActionGameStatistics", .Text = ZX_TR("St&atistics..."), .Hint = ZX_TR("Statistics|Charts of every hand played: win rate, times per grade, streaks"), .Category = C::Game, .Feature = F::Statistics},
        {.Member = &M::ActionToolsOptions, .Name = "ActionToolsOptions", .Text = ZX_TR("&Preferences..."), .Hint = ZX_TR("Preferences...|Select background, card image, deck image and config program options"), .Image = 7, .Category = C::Tools, .Feature = F::Preferences},
        {.Member = &M::ActionToolsLearn, .Name = "ActionToolsLearn", .Text = ZX_TR("&Review..."), .Hint = ZX_TR("Review|Review the played puzzles"), .Shortcut = "Ctrl+L", .Image = 5, .Category = C::Tools, .Feature = F::Review, .Command = R::Toggle, .Checkable = true},
        {.Member = &M::ActionToolsSetPlayer, .Name = "ActionToolsSetPlayer", .Text = ZX_TR("&Select Player..."), .Hint = ZX_TR("Select player|Select a player from the saved players list"), .Category = C::Tools, .Run = &Cmd::SelectPlayer},
        {.Member = &M::ActionTools_Languages, .Name = "ActionTools_Languages", .Text = ZX_TR("&Languages"), .Hint = ZX_TR("Languages|Select program language"), .Category = C::Tools, .Feature = F::Languages},
        {.Member = &M::HelpRules1, .Name = "HelpRules1", .Text = ZX_TR("&Rules"), .Hint = ZX_TR("Game rules|Displays help of game rule"), .Shortcut = "F1", .Image = 8, .Category = C::Help, .Run = &Cmd::Rules},
        {.Member = &M::HelpContents1, .Name = "HelpContents1", .Text = ZX_TR("&Contents"), .Hint = ZX_TR("Help Contents|Displays the table of contents for the online documentation"), .Category = C::Help, .Run = &Cmd::Contents},
        {.Member = &M::ActionHelp_Turtor, .Name = "ActionHelp_Turtor", .Text = ZX_TR("Start &Tutorial..."), .Hint = ZX_TR("How to play...|Start the tutorial to show how to play the game"), .Shortcut = "F2", .Image = 9, .Category = C::Help, .Feature = F::Tutorial, .Command = T::Start},
        {.Member = &M::ActionInternetWeb, .Name = "ActionInternetWeb", .Text = ZX_TR("Zentorix On the &Web..."), .Hint = ZX_TR("Vorlatex website|Visit the vorlatex website"), .Category = C::Internet, .Run = &Cmd::Web},
        {.Member = &M::ActionInternetSendMail, .Name = "ActionInternetSendMail", .Text = ZX_TR("&Send Mail..."), .Hint = ZX_TR("Send mail|Send mail to the author"), .Category = C::Internet, .Run = &Cmd::SendMail},
        {.Member = &M::HelpAbout1, .Name = "HelpAbout1", .Text = ZX_TR("&About..."), .Hint = ZX_TR("About|About this application"), .Category = C::Help, .Run = &Cmd::About},
        {.Member = &M::ActionLearnFirst, .Name = "ActionLearnFirst", .Hint = ZX_TR("First|Show the first solution"), .Shortcut = "Ctrl+Home", .Image = 0, .Category = C::Learn, .Feature = F::Review, .Command = R::First, .Disabled = true},
        {.Member = &M::ActionLearnPrev, .Name = "ActionLearnPrev", .Hint = ZX_TR("Previous|Show the previous solution"), .Shortcut = "Ctrl+Left", .Image = 1, .Category = C::Learn, .Feature = F::Review, .Command = R::Previous, .Disabled = true},
        {.Member = &M::ActionLearnNext, .Name = "ActionLearnNext", .Hint = ZX_TR("Next|Show the next solution"), .Shortcut = "Ctrl+Right", .Image = 2, .Category = C::Learn, .Feature = F::Review, .Command = R::Next, .Disabled = true},
        {.Member = &M::ActionLearnLast, .Name = "ActionLearnLast", .Hint = ZX_TR("Last|Show the last solution"), .Shortcut = "Ctrl+End", .Image = 3, .Category = C::Learn, .Feature = F::Review, .Command = R::Last, .Disabled = true},
        {.Member = &M::ActionTutorFirst, .Name = "ActionTutorFirst", .Hint = ZX_TR("First|Goto the first step of tutorial"), .Image = 0, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::First, .Disabled = true},
        {.Member = &M::ActionTutorPrev, .Name = "ActionTutorPrev", .Hint = ZX_TR("Previous|Goto the previous step of tutorial"), .Image = 1, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::Previous, .Disabled = true},
        {.Member = &M::ActionTutorNext, .Name = "ActionTutorNext", .Hint = ZX_TR("Next|Goto the next step of tutorial"), .Image = 2, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::Next},
        {.Member = &M::ActionTutorLast, .Name = "ActionTutorLast", .Hint = ZX_TR("Last|Goto the last step of tutorial"), .Image = 3, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::Last},
        {.Member = &M::ActionTutorReplay, .Name = "ActionTutorReplay", .Hint = ZX_TR("Replay|Repeat the current step of tutorial"), .Image = 4, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::Replay},
        {.Member = &M::ActionTutorClose, .Name = "ActionTutorClose", .Hint = ZX_TR("Close|Close tutorial"), .Image = 5, .Category = C::Tutorial, .Feature = F::Tutorial, .Command = T::Close},
        // The game types: captions and hints from the string table.
        {.Member = &M::Action_GameOverall, .Name = "Action_GameOverall", .Category = C::GameType, .Run = &Cmd::NewGameOfType<scores::gtOverall>, .Checkable = true},
        {.Member = &M::Action_Game15, .Name = "Action_Game15", .Category = C::GameType, .Run = &Cmd::NewGameOfType<scores::gt15Min>, .Checkable = true},
        {.Member = &M::Action_Game30, .Name = "Action_Game30", .Category = C::GameType, .Run = &Cmd::NewGameOfType<scores::gt30Min>, .Checkable = true},
        {.Member = &M::Action_Game60, .Name = "Action_Game60", .Category = C::GameType, .Run = &Cmd::NewGameOfType<scores::gt60Min>, .Checkable = true},
        {.Member = &M::Action_Game120, .Name = "Action_Game120", .Category = C::GameType, .Run = &Cmd::NewGameOfType<scores::gt120Min>, .Checkable = true},
        // Deals: games dealt from a number or from the date.
        {.Member = &M::ActionNumberedDeal, .Name = "ActionNumberedDeal", .Text = ZX_TR("Numbered &Deal..."), .Hint = ZX_TR("Numbered deal|Play a deal by its number: the same hands for everyone who plays that number"), .Category = C::GameType, .Feature = F::Deals, .Command = TDealsCommand::Numbered},
        {.Member = &M::ActionDailyDeal, .Name = "ActionDailyDeal", .Text = ZX_TR("&Today's Deal"), .Hint = ZX_TR("Today's deal|Ten hands of today, the same for every player, two easy, five middle, three hard"), .Category = C::GameType, .Feature = F::Deals, .Command = TDealsCommand::Daily},
        // A net game cannot be started.
        {.Member = &M::Action_GameNet, .Name = "Action_GameNet", .Category = C::GameType, .Hidden = true},
        // The answers, each with its button under the board.
        {.Member = &M::Action_Deal, .Name = "Action_Deal", .Text = ZX_TR("&Deal"), .Shortcut = "F5", .Category = C::Answer, .Run = &Cmd::Deal},
        {.Member = &M::Action_Ok, .Name = "Action_Ok", .Text = ZX_TR("&OK"), .Shortcut = "F6", .Category = C::Answer, .Run = &Cmd::Ok},
        {.Member = &M::Action_NoAnswer, .Name = "Action_NoAnswer", .Text = ZX_TR("&No Solution"), .Shortcut = "F7", .Category = C::Answer, .Run = &Cmd::NoSolution},
        {.Member = &M::Action_GiveUp, .Name = "Action_GiveUp", .Text = ZX_TR("Give &up"), .Shortcut = "F8", .Category = C::Answer, .Run = &Cmd::GiveUp},
        // clang-format on
    };
    return Rows;
}

#undef ZX_TR

// Must run before any feature is installed, since InstallFeature reads the actions stored here
// through the same member pointers. Every row gets one QAction owned by the window. Only Run rows
// are connected here.
void TFormMain::CreateActions()
{
    // A new QActionGroup is exclusive, so checking one game type unchecks the rest.
    auto* typeGroup = new QActionGroup(this);
    for (const TActionRow& row : ActionTable()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(row.Name));
        // A null Shortcut means no key at all. The text is parsed in QKeySequence's portable form,
        // such as "Ctrl+O".
        if (row.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
        action->setCheckable(row.Checkable);
        // A feature's actions wait for it.
        action->setVisible(!row.Hidden && row.Feature == TFeatureKind::None);
        // A feature's rows start hidden and disabled. InstallFeature applies their own Hidden and
        // Disabled flags once the feature arrives. For example, ActionGameHint stays hidden until
        // a Hints feature is installed.
        action->setEnabled(!row.Disabled && row.Feature == TFeatureKind::None);
        addAction(action); // shortcuts work without a menu
        // Only the five timed types are checkable GameType rows. The deal rows and Action_GameNet
        // are not, so they stay out of the exclusive group.
        if (row.Category == TActionCategory::GameType && row.Checkable) typeGroup->addAction(action);
        if (row.Run)
            connect(action, &QAction::triggered, this, [this, &row] {
                if (!SwallowsMainAction(row)) row.Run(*this);
            });
        // Stores the action in the member the row names, so the rest of the window reaches it by
        // name.
        FActions.*row.Member = action;
    }
    // Overall is the marked type at start. Only the group's exclusivity keeps a single type
    // checked after that.
    FActions.Action_GameOverall->setChecked(true);
}

// Returns true when a triggered action must be ignored. Categories outside the main list always
// pass. The pause check comes before the tutorial check, so while paused even tutorial rows only
// resume the game.
bool TFormMain::SwallowsMainAction(const TActionRow& row)
{
    if (!InMainList(row.Category)) return false;
    // While paused every action of the main list only resumes the game.
    if (FModel->InterceptMainAction()) return true;
    // While the tutorial runs only its own actions get through, and Start
    // when the step asks for a deal.
    const ITutorialHooks* tutorial = FModel->Services().Tutorial;
    // Without a tutorial service, or with the tutorial stopped, nothing is blocked. The tutorial's
    // own navigation rows always pass.
    if (!tutorial || !tutorial->Running() || row.Category == TActionCategory::Tutorial) return false;
    // During the tutorial the only other action that passes is Start, and only while the current
    // step wants a deal. For example, F1 for Rules is swallowed, and F4 runs only when
    // WantsStart() is true.
    return !(row.Member == &TMainActions::ActionGameGo && tutorial->WantsStart());
}

// Appends the non-empty shortcuts in the platform's native text, joined by ", ". For example,
// "Hint" with {F9} gives "Hint (F9)". With no usable key, the tip comes back unchanged.
QString TipWithKeys(const QString& tip, const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty()) texts.append(key.toString(QKeySequence::NativeText));
    return texts.isEmpty() ? tip : QStringLiteral("%1 (%2)").arg(tip, texts.join(QStringLiteral(", ")));
}

// Allows one feature per kind, with FFeatures indexed by the kind's value. A null feature, kind
// None or an already filled slot returns false, and the rejected feature is destroyed with its
// unique_ptr argument.
bool TFormMain::InstallFeature(std::unique_ptr<ITableFeature> feature)
{
    if (!feature) return false;
    std::unique_ptr<ITableFeature>& slot = FFeatures[static_cast<int>(feature->Kind())];
    if (slot || feature->Kind() == TFeatureKind::None) return false;
    slot = std::move(feature);
    ITableFeature* installed = slot.get();
    // The Actions list starts empty and gathers the actions of this feature's rows in table order.
    TFeatureContext context {*FHost, *FModel, FServices, {}};
    for (const TActionRow& row : ActionTable()) {
        if (row.Feature != installed->Kind()) continue;
        QAction* action = FActions.*row.Member;
        context.Actions.push_back(action);
        // Now the row's own flags decide, so a hidden or disabled row stays that way after
        // install.
        action->setVisible(!row.Hidden);
        action->setEnabled(!row.Disabled);
        // The lambda passes the row's Command, for example TReviewCommand::Next, so the feature's
        // single Execute can tell its actions apart. The same swallow rules as the window's own
        // commands apply.
        connect(action, &QAction::triggered, this, [this, installed, action, &row] {
            if (SwallowsMainAction(row)) return;
            installed->Execute(*action, row.Command);
        });
    }
    // The model keeps the enabled state of the actions it knows.
    ApplyActionStates();
    // Install runs last, after the actions are visible and their model-kept states are applied, so
    // the feature starts from its actions' final state.
    installed->Install(context);
    return true;
}

// Returns nullptr for a kind with no installed feature.
ITableFeature* TFormMain::Feature(TFeatureKind kind) const
{
    return FFeatures[static_cast<int>(kind)].get();
}

} // namespace zx::table

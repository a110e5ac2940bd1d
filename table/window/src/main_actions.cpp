// TFormMain: the table of its actions, their creation, the execute handler
// of each group and the installation of features.
#include "zx/table/form_main.h"

#include "form_host.h"

#include <zx/control/help_window.h>
#include <zx/control/web_links.h>
#include <zx/ui/gameinfo.h>
#include <zx/ui/splash.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

namespace zx::table {

namespace {

using C = TActionCategory;
using F = TFeatureKind;
using M = TMainActions;

} // namespace

QAction* TMainActions::GameType(int type) const
{
    static constexpr QAction* M::*Types[6] = {&M::Action_GameOverall, &M::Action_Game15, &M::Action_Game30,
        &M::Action_Game60, &M::Action_Game120, &M::Action_GameNet};
    return type >= 0 && type < 6 ? this->*Types[type] : nullptr;
}

QAction* TMainActions::Answer(int tag) const
{
    static constexpr QAction* M::*Answers[4]
        = {&M::Action_Deal, &M::Action_Ok, &M::Action_NoAnswer, &M::Action_GiveUp};
    return tag >= 0 && tag < 4 ? this->*Answers[tag] : nullptr;
}

QAction* TMainActions::ForModel(TAction action) const
{
    switch (action) {
    case TAction::Deal:
    case TAction::Ok:
    case TAction::NoAnswer:
    case TAction::GiveUp:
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
    return nullptr;
}

// Captions and hints are translated in the window's context.
#define ZX_TR(text) QT_TRANSLATE_NOOP("zx::table::TFormMain", text)

std::span<const TActionRow> TFormMain::ActionTable()
{
    static const TActionRow Rows[] = {
        // clang-format off
        {&M::FileNew1, "FileNew1", ZX_TR("&New Game"), nullptr, nullptr, 1, C::File, 0, &TFormMain::OnFileExecute},
        {&M::FileOpen1, "FileOpen1", ZX_TR("&Open..."), nullptr, "Ctrl+O", 2, C::File, 1, &TFormMain::OnFileExecute},
        {&M::FileSave1, "FileSave1", ZX_TR("&Save"), nullptr, "Ctrl+S", 3, C::File, 2, &TFormMain::OnFileExecute},
        {&M::FileSaveAs1, "FileSaveAs1", ZX_TR("Save &As..."), nullptr, nullptr, -1, C::File, 3, &TFormMain::OnFileExecute},
        {&M::FileExit1, "FileExit1", ZX_TR("E&xit"), nullptr, nullptr, -1, C::File, 4, &TFormMain::OnFileExecute},
        {&M::ActionGameGo, "ActionGameGo", ZX_TR("&Start"), nullptr, "F4", 0, C::Game, 0, &TFormMain::OnGameExecute},
        {&M::ActionGamePause, "ActionGamePause", ZX_TR("&Pause"), nullptr, "Ctrl+P", -1, C::Game, 1, &TFormMain::OnGameExecute},
        {&M::ActionGameScoreTable, "ActionGameScoreTable", ZX_TR("&Hi-Scores..."), ZX_TR("Hi-Scores"), nullptr, 6, C::Game, 2, &TFormMain::OnGameExecute},
        {&M::ActionGameEnd, "ActionGameEnd", ZX_TR("S&top"), nullptr, "Ctrl+F4", 4, C::Game, 3, &TFormMain::OnGameExecute},
        {&M::Action_WorldChampion, "Action_WorldChampion", ZX_TR("&Send to World"), nullptr, nullptr, -1, C::Game, 4, nullptr, F::None, true},
        {&M::ActionGameInfo, "ActionGameInfo", ZX_TR("Game &Information..."), nullptr, nullptr, -1, C::Game, 5, &TFormMain::OnGameExecute},
        {&M::ActionGameHint, "ActionGameHint", ZX_TR("Hi&nt"), ZX_TR("Hint|Which cards to combine first, then the first step, then the whole solution (the game becomes practice)"), "F9", -1, C::Game, 6, nullptr, F::Hints},
        {&M::ActionGameStatistics, "ActionGameStatistics", ZX_TR("St&atistics..."), ZX_TR("Statistics|Charts of every hand played: win rate, times per grade, streaks"), nullptr, -1, C::Game, 6, nullptr, F::Statistics},
        {&M::ActionToolsOptions, "ActionToolsOptions", ZX_TR("&Preferences..."), ZX_TR("Preferences...|Select background, card image, deck image and config program options"), nullptr, 7, C::Tools, 0, nullptr, F::Preferences},
        {&M::ActionToolsLearn, "ActionToolsLearn", ZX_TR("&Review..."), ZX_TR("Review|Review the played puzzles"), "Ctrl+L", 5, C::Tools, 2, nullptr, F::Review, false, false, true},
        {&M::ActionToolsSetPlayer, "ActionToolsSetPlayer", ZX_TR("&Select Player..."), ZX_TR("Select player|Select a player from the saved players list"), nullptr, -1, C::Tools, 3, &TFormMain::OnToolsExecute},
        {&M::ActionTools_Languages, "ActionTools_Languages", ZX_TR("&Languages"), ZX_TR("Languages|Select program language"), nullptr, -1, C::Tools, 4, nullptr, F::Languages},
        {&M::HelpRules1, "HelpRules1", ZX_TR("&Rules"), ZX_TR("Game rules|Displays help of game rule"), "F1", 8, C::Help, 1, &TFormMain::OnHelpExecute},
        {&M::HelpContents1, "HelpContents1", ZX_TR("&Contents"), ZX_TR("Help Contents|Displays the table of contents for the online documentation"), nullptr, -1, C::Help, 0, &TFormMain::OnHelpExecute},
        {&M::ActionHelp_Turtor, "ActionHelp_Turtor", ZX_TR("Start &Tutorial..."), ZX_TR("How to play...|Start the tutorial to show how to play the game"), "F2", 9, C::Help, 2, nullptr, F::Tutorial},
        {&M::ActionInternetWeb, "ActionInternetWeb", ZX_TR("Zentorix On the &Web..."), ZX_TR("Vorlatex website|Visit the vorlatex website"), nullptr, -1, C::Internet, 1, &TFormMain::OnInternetExecute},
        {&M::ActionInternetSendMail, "ActionInternetSendMail", ZX_TR("&Send Mail..."), ZX_TR("Send mail|Send mail to the author"), nullptr, -1, C::Internet, 0, &TFormMain::OnInternetExecute},
        {&M::HelpAbout1, "HelpAbout1", ZX_TR("&About..."), ZX_TR("About|About this application"), nullptr, -1, C::Help, 3, &TFormMain::OnHelpExecute},
        {&M::ActionLearnFirst, "ActionLearnFirst", nullptr, ZX_TR("First|Show the first solution"), "Ctrl+Home", 0, C::Learn, 0, nullptr, F::Review, false, true},
        {&M::ActionLearnPrev, "ActionLearnPrev", nullptr, ZX_TR("Previous|Show the previous solution"), "Ctrl+Left", 1, C::Learn, 1, nullptr, F::Review, false, true},
        {&M::ActionLearnNext, "ActionLearnNext", nullptr, ZX_TR("Next|Show the next solution"), "Ctrl+Right", 2, C::Learn, 2, nullptr, F::Review, false, true},
        {&M::ActionLearnLast, "ActionLearnLast", nullptr, ZX_TR("Last|Show the last solution"), "Ctrl+End", 3, C::Learn, 3, nullptr, F::Review, false, true},
        {&M::ActionTutorFirst, "ActionTutorFirst", nullptr, ZX_TR("First|Goto the first step of tutorial"), nullptr, 0, C::Tutorial, 0, nullptr, F::Tutorial, false, true},
        {&M::ActionTutorPrev, "ActionTutorPrev", nullptr, ZX_TR("Previous|Goto the previous step of tutorial"), nullptr, 1, C::Tutorial, 1, nullptr, F::Tutorial, false, true},
        {&M::ActionTutorNext, "ActionTutorNext", nullptr, ZX_TR("Next|Goto the next step of tutorial"), nullptr, 2, C::Tutorial, 2, nullptr, F::Tutorial},
        {&M::ActionTutorLast, "ActionTutorLast", nullptr, ZX_TR("Last|Goto the last step of tutorial"), nullptr, 3, C::Tutorial, 3, nullptr, F::Tutorial},
        {&M::ActionTutorReplay, "ActionTutorReplay", nullptr, ZX_TR("Replay|Repeat the current step of tutorial"), nullptr, 4, C::Tutorial, 4, nullptr, F::Tutorial},
        {&M::ActionTutorClose, "ActionTutorClose", nullptr, ZX_TR("Close|Close tutorial"), nullptr, 5, C::Tutorial, 5, nullptr, F::Tutorial},
        // The game types: captions and hints from the string table.
        {&M::Action_GameOverall, "Action_GameOverall", nullptr, nullptr, nullptr, -1, C::GameType, 0, &TFormMain::OnGameTypeExecute, F::None, false, false, true},
        {&M::Action_Game15, "Action_Game15", nullptr, nullptr, nullptr, -1, C::GameType, 1, &TFormMain::OnGameTypeExecute, F::None, false, false, true},
        {&M::Action_Game30, "Action_Game30", nullptr, nullptr, nullptr, -1, C::GameType, 2, &TFormMain::OnGameTypeExecute, F::None, false, false, true},
        {&M::Action_Game60, "Action_Game60", nullptr, nullptr, nullptr, -1, C::GameType, 3, &TFormMain::OnGameTypeExecute, F::None, false, false, true},
        {&M::Action_Game120, "Action_Game120", nullptr, nullptr, nullptr, -1, C::GameType, 4, &TFormMain::OnGameTypeExecute, F::None, false, false, true},
        // Deals: games dealt from a number or from the date.
        {&M::ActionNumberedDeal, "ActionNumberedDeal", ZX_TR("Numbered &Deal..."), ZX_TR("Numbered deal|Play a deal by its number: the same hands for everyone who plays that number"), nullptr, -1, C::GameType, 0, nullptr, F::Deals},
        {&M::ActionDailyDeal, "ActionDailyDeal", ZX_TR("&Today's Deal"), ZX_TR("Today's deal|Ten hands of today, the same for every player, two easy, five middle, three hard"), nullptr, -1, C::GameType, 1, nullptr, F::Deals},
        // A net game cannot be started.
        {&M::Action_GameNet, "Action_GameNet", nullptr, nullptr, nullptr, -1, C::GameType, 5, nullptr, F::None, true},
        // The answers, each with its button under the board.
        {&M::Action_Deal, "Action_Deal", ZX_TR("&Deal"), nullptr, "F5", -1, C::Answer, 0, &TFormMain::OnAnswerExecute},
        {&M::Action_Ok, "Action_Ok", ZX_TR("&OK"), nullptr, "F6", -1, C::Answer, 1, &TFormMain::OnAnswerExecute},
        {&M::Action_NoAnswer, "Action_NoAnswer", ZX_TR("&No Solution"), nullptr, "F7", -1, C::Answer, 2, &TFormMain::OnAnswerExecute},
        {&M::Action_GiveUp, "Action_GiveUp", ZX_TR("Give &up"), nullptr, "F8", -1, C::Answer, 3, &TFormMain::OnAnswerExecute},
        // clang-format on
    };
    return Rows;
}

#undef ZX_TR

void TFormMain::CreateActions()
{
    FTypeGroup = new QActionGroup(this);
    for (const TActionRow& row : ActionTable()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(row.Name));
        if (row.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
        action->setCheckable(row.Checkable);
        // A feature's actions wait for it.
        action->setVisible(!row.Hidden && row.Feature == TFeatureKind::None);
        action->setEnabled(!row.Disabled && row.Feature == TFeatureKind::None);
        addAction(action); // shortcuts work without a menu
        if (row.Category == TActionCategory::GameType && row.Checkable) FTypeGroup->addAction(action);
        if (row.Handler) connect(action, &QAction::triggered, this, [this, &row] { RunAction(row); });
        FActions.*row.Member = action;
    }
    FActions.Action_GameOverall->setChecked(true);
}

void TFormMain::RunAction(const TActionRow& row)
{
    if (SwallowsMainAction(row)) return;
    (this->*row.Handler)(row.Tag);
}

bool TFormMain::SwallowsMainAction(const TActionRow& row)
{
    if (!InMainList(row.Category)) return false;
    // While paused every action of the main list only resumes the game.
    if (FModel->InterceptMainAction()) return true;
    // While the tutorial runs only its own actions get through, and Start
    // when the step asks for a deal.
    const ITutorialHooks* tutorial = FModel->Services().Tutorial;
    if (!tutorial || !tutorial->Running() || row.Category == TActionCategory::Tutorial) return false;
    return !(row.Member == &TMainActions::ActionGameGo && tutorial->WantsStart());
}

void TFormMain::OnFileExecute(int tag)
{
    switch (tag) {
    case 0:
        FModel->ActionNewGame();
        break;
    case 1:
        FModel->ActionOpen();
        break;
    case 2:
        FModel->ActionSave();
        break;
    case 3:
        FModel->ActionSaveAs();
        break;
    case 4:
        if (FHelp) FHelp->close();
        close();
        break;
    }
}

void TFormMain::OnGameExecute(int tag)
{
    switch (tag) {
    case 0:
        FModel->ActionStart();
        break;
    case 1:
        FModel->ActionPause();
        break;
    case 2:
        FModel->ActionHiScores();
        break;
    case 3:
        FModel->ActionStop();
        break;
    case 5:
        OnGameInfo();
        break;
    }
}

void TFormMain::OnToolsExecute(int tag)
{
    if (tag == 3) FModel->ActionSelectPlayer();
}

void TFormMain::OnHelpExecute(int tag)
{
    if (tag == 0) {
        OnHelpTopic(control::HelpIndexTopic);
    } else if (tag == 1) {
        OnHelpTopic(control::HelpRulesTopic);
    } else if (tag == 3) {
        FModel->SuspendClock();
        ui::ShowAbout(this);
        FModel->ResumeClock();
    }
}

void TFormMain::OnInternetExecute(int tag)
{
    if (tag == 0)
        OnSendMail();
    else
        OnOpenWeb();
}

void TFormMain::OnGameTypeExecute(int tag)
{
    FModel->ActionNewGameType(tag);
}

void TFormMain::OnAnswerExecute(int tag)
{
    const QPointer<QPushButton> pressed = FAnswerButtons[tag];
    const bool fromButton = pressed && pressed->hasFocus();
    FModel->ActionAnswer(tag);
    // Answered from its button by the keyboard: the ring goes on to Deal,
    // the next thing to press (a new hand takes it to the board).
    QPushButton* deal = FAnswerButtons[0];
    if (fromButton && tag != 0 && !FModel->HandOpen() && deal->isVisible() && deal->isEnabled()) deal->setFocus();
}

QString TipWithKeys(const QString& tip, const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        if (!key.isEmpty()) texts.append(key.toString(QKeySequence::NativeText));
    return texts.isEmpty() ? tip : QStringLiteral("%1 (%2)").arg(tip, texts.join(QStringLiteral(", ")));
}

bool TFormMain::InstallFeature(std::unique_ptr<ITableFeature> feature)
{
    if (!feature) return false;
    std::unique_ptr<ITableFeature>& slot = FFeatures[static_cast<int>(feature->Kind())];
    if (slot || feature->Kind() == TFeatureKind::None) return false;
    slot = std::move(feature);
    ITableFeature* installed = slot.get();
    TFeatureContext context {*FHost, *FModel, FServices, {}};
    for (const TActionRow& row : ActionTable()) {
        if (row.Feature != installed->Kind()) continue;
        QAction* action = FActions.*row.Member;
        context.Actions.push_back(action);
        action->setVisible(!row.Hidden);
        action->setEnabled(!row.Disabled);
        connect(action, &QAction::triggered, this, [this, installed, action, &row] {
            if (SwallowsMainAction(row)) return;
            installed->Execute(*action, row.Tag);
        });
    }
    // The model keeps the enabled state of the actions it knows.
    ApplyActionStates();
    installed->Install(context);
    return true;
}

ITableFeature* TFormMain::Feature(TFeatureKind kind) const
{
    return FFeatures[static_cast<int>(kind)].get();
}

} // namespace zx::table

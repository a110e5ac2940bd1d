// The life cycle of a game: new, start, stop, open, save, pause, resume, the
// close query, the actions that send these commands and the rules that
// decide which of them are enabled.
#include "zx/table/table_model.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <bit>
#include <exception>
#include <optional>
#include <string>

namespace zx::table {

// Returns true without asking when no game is running or the tutorial is running; otherwise the
// player's answer to the end-game question decides.
bool TTableModel::ConfirmEndGame()
{
    if (!FRunning || TutorialRunning()) return true;
    return FServices.Dialogs->Confirm(FServices.Texts->AskEndGame());
}

// Only types that scores::IsChallenge accepts can time out, and they do so once GameTime is zero
// or below.
bool TTableModel::ChallengeTimedOut() const
{
    return scores::IsChallenge(FServices.Scores->GameType()) && FClock.GameTime <= 0;
}

// Sets the enabled actions for a running or stopped game. RunningChanged is emitted only when the
// state really changes. Entering the running state leaves review mode first.
void TTableModel::SetRunning(bool value)
{
    if (value && FReviewMode) SetReviewMode(false);
    SetEnabled(TAction::GamePause, value);
    // A challenge whose clock has run out cannot be continued.
    const bool timedOut = FServices.Scores->GameType() != scores::gtOverall && FClock.GameTime <= 0;
    // When the time has run out or the deal is complete, Start keeps whatever state it had;
    // otherwise it is enabled only while the game is stopped.
    if (!timedOut && !DealComplete()) SetEnabled(TAction::GameGo, !value);
    SetEnabled(TAction::WorldChampion, !value);
    SetEnabled(TAction::GameEnd, value && !TutorialRunning());
    const bool changed = FRunning != value;
    FRunning = value;
    if (!value) {
        FHandOpen = false;
        // Stopping closes the hand and disables the answer actions.
        SetAnswerActionsEnabled(false);
        // A paused game that ends is no longer paused.
        FAwayPaused = false;
        if (FPaused) {
            FPaused = false;
            FView->HidePausePicture();
        }
    }
    if (changed) emit RunningChanged(value);
}

// The clock stops first, then the board hides and the game stops running. Learn is enabled only if
// hands were recorded, and the board is cleared last.
void TTableModel::CloseTutorialTable()
{
    FClock.Stop();
    ShowBoard(false);
    SetRunning(false);
    SetEnabled(TAction::ToolsLearn, FServices.Scores->Header().Puzzles > 0);
    ClearBoard();
}

// The review service is told only of a real change, and it may be absent.
void TTableModel::SetReviewMode(bool on)
{
    if (FReviewMode == on) return;
    FReviewMode = on;
    if (FServices.Review) FServices.Review->ReviewModeChanged(on);
}

// The title is the game type's window title for the player. When the header names a deal, " - "
// and that name are appended.
void TTableModel::UpdateTitle(const QString& playerName)
{
    FTitlePlayer = playerName;
    FTitle = FServices.Texts->WindowTitle(FServices.Scores->GameType(), playerName);
    const QString deal = FServices.Texts->DealName(FServices.Scores->Header());
    if (!deal.isEmpty()) FTitle += QStringLiteral(" - ") + deal;
    emit TitleChanged(FTitle);
}

// Each theme part the service reports as changed posts its own command. With no theme service,
// nothing happens.
void TTableModel::RefreshRandomThemes()
{
    IThemeService* theme = FServices.Theme;
    if (!theme) return;
    if (theme->ApplyBackground()) Post(gcBackgroundChanged);
    if (theme->ApplyCards()) Post(gcCardsChanged);
    if (theme->ApplyDecks()) Post(gcDeckChanged);
}

// The low byte of arg is the game type, so 0x102 gives type 2. A type at or above GameTypeCount
// returns 0 at once. The clock is suspended for the dialogs, and the guard resumes it on every
// return. The method returns 0 if the player keeps the running game or the offered save does not
// return 1; otherwise it returns 1.
std::intptr_t TTableModel::NewGame(std::intptr_t arg)
{
    const int type = static_cast<int>(arg & 0xFF);
    if (type >= scores::GameTypeCount) return 0;
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    if (!ConfirmEndGame()) return 0;
    if (!FServices.Scores->Saved() && Send(gcSaveGame, 1) != 1) return 0;
    SetReviewMode(false);
    ShowBoard(false);
    // A new game belongs to the player who last gave a name.
    const std::string player = FServices.Settings->Get().gPlayerName;
    FServices.Scores->NewGame(static_cast<std::uint8_t>(type), player, "", 0, 0, 1);
    FClock.GameTime = scores::ChallengeSeconds[type];
    RefreshRandomThemes();
    UpdateReadout();
    SetRunning(false);
    UpdateTitle(ShownPlayer(QString::fromStdString(FServices.Scores->PlayerName())));
    // Stop sets the suspend count to -1, so the guard's Resume on return leaves the timer off
    // until StartGame.
    FClock.Stop();
    SetEnabled(TAction::ToolsLearn, false);
    SetEnabled(TAction::FileSave, false);
    SetEnabled(TAction::FileSaveAs, false);
    return 1;
}

// Always returns 0. It does nothing when the game is running, when a challenge has run out outside
// the tutorial, or when a deal plan has every hand played. Otherwise it prepares the shoe and
// marks the game running; outside the tutorial it also starts scoring and the clock. Then it posts
// the first deal.
std::intptr_t TTableModel::StartGame(std::intptr_t arg)
{
    if (FRunning) return 0;
    // A finished challenge is only reviewed: with no time left its clock
    // would stand still and it would rank again at its stop.
    if (ChallengeTimedOut() && !TutorialRunning()) return 0;
    ICardService& cards = *FServices.Cards;
    const deals::TDealPlan* plan = TutorialRunning() ? nullptr : DealPlan();
    if (plan) {
        // A deal goes on at the hand after those recorded.
        const int played = FServices.Scores->Header().Puzzles;
        if (plan->Complete(played)) return 0;
        SetReviewMode(false);
        PositionDeal(played);
        // The shoe count is the cards left in the deal, capped at 104.
        FShoeCount = std::min(cards.Count(), 104);
    } else {
        // A deck that holds a deal's shoe is rebuilt for any other game.
        if (arg == 0 || FDeckHoldsDeal) {
            cards.SetDecks(FServices.Settings->Get().gDeckCount);
            cards.InitDeck();
            FDeckHoldsDeal = false;
        }
        FShoeCount = cards.Capacity();
        SetReviewMode(false);
        Play(seShuffle, true);
        cards.ShuffleDeck();
    }
    FSolvableShoe.Clear();
    SetRunning(true);
    ShowBoard(true);
    FView->RepaintShoe();
    SetEnabled(TAction::ToolsLearn, false);
    FHandsAnswered = 0;
    if (!TutorialRunning()) {
        FServices.Scores->StartGame();
        FClock.Start();
    }
    Post(gcDeal);
    return 0;
}

// The high 16 bits of arg ask for confirmation, and the low 16 bits go to EndGame, so 0x10003 asks
// first and passes 3. Returns 1 when the game is stopped or already was, and 0 when the player
// keeps playing.
std::intptr_t TTableModel::StopGame(std::intptr_t arg)
{
    if (!FRunning) return 1;
    const auto ask = (static_cast<std::uintptr_t>(arg) >> 16) & 0xFFFF;
    if (ask != 0) {
        // The clock stands still while the player answers.
        FClock.Suspend();
        const auto resume = qScopeGuard([this] { FClock.Resume(); });
        if (!ConfirmEndGame()) return 0;
    }
    scores::TGameScoreMng& mng = *FServices.Scores;
    FClock.Stop();
    // A hi-score file that cannot be read or written does not keep the game
    // running: it ends as after any stop, and the error is shown then.
    std::optional<std::string> failure;
    try {
        EndAndRank(arg);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    const auto& header = mng.Header();
    // Totals are counted even when ranking threw, so the hands played still reach the settings.
    CountTotals(header);
    ShowBoard(false);
    SetRunning(false);
    SetEnabled(TAction::ToolsLearn, header.Puzzles > 0);
    ClearBoard();
    SetEnabled(TAction::FileSave, !mng.Saved());
    SetEnabled(TAction::FileSaveAs, header.Puzzles > 0);
    UpdateReadout();
    // The error is reported only after the table has been reset.
    if (failure) ReportError(gcStopGame, failure->c_str());
    return 1;
}

// Can throw from the score manager, and StopGame catches it. A name is asked for only when a hand
// was answered and the game placed in the hi-score table. The name is remembered in settings only
// when the dialog returns true, but it is always set on the manager before the hi-scores are
// saved, so the saved entry carries it.
void TTableModel::EndAndRank(std::intptr_t arg)
{
    scores::TGameScoreMng& mng = *FServices.Scores;
    mng.EndGame(static_cast<std::int32_t>(arg & 0xFFFF), FClock.GameTime);
    const auto& header = mng.Header();
    // A challenge that ran out says how it went before anything else.
    if (ChallengeTimedOut()) FServices.Dialogs->ShowInformation(TimeUpSummary());
    if (FHandsAnswered == 0 || mng.HiScoreRank() == 0) return;
    QString name = QString::fromStdString(mng.PlayerName());
    if (name.isEmpty()) name = FServices.Texts->Anonymous();
    if (FServices.Dialogs->AskPlayerName(name, true, header.GameType)) RememberPlayer(name);
    mng.SetPlayerName(name.toStdString());
    UpdateTitle(ShownPlayer(name));
    mng.SaveHiScores();
    FServices.Dialogs->ShowHiScores(header.GameType, mng.HiScoreRank());
}

QString TTableModel::TimeUpSummary() const
{
    const scores::TGameScoreMng& mng = *FServices.Scores;
    const auto& header = mng.Header();
    QString text = QCoreApplication::translate("zx::table::TFormMain",
        "Time is up!\n\nHands played: %1\nWins: %2\nScore: %3")
                       .arg(header.Puzzles)
                       .arg(header.Wins)
                       .arg(scores::GameScore(header));
    // A rank of 0 adds no placement line.
    if (mng.HiScoreRank() > 0)
        text += QLatin1Char('\n')
            + QCoreApplication::translate("zx::table::TFormMain", "Place %1 in the hi-score table").arg(mng.HiScoreRank());
    return text;
}

void TTableModel::RememberPlayer(const QString& name)
{
    // Choosing "Anonymous" forgets the name.
    const QString trimmed = name.trimmed();
    // The comparison with the Anonymous text ignores case. Any other name is stored as entered,
    // untrimmed.
    const bool anonymous = trimmed.isEmpty() || trimmed.compare(FServices.Texts->Anonymous(), Qt::CaseInsensitive) == 0;
    const std::string kept = anonymous ? std::string() : name.toStdString();
    FServices.Settings->Change([&kept](TSettings& s) { s.gPlayerName = kept; });
}

QString TTableModel::ShownPlayer(const QString& name) const
{
    return name.isEmpty() ? FServices.Texts->Anonymous() : name;
}

void TTableModel::CountTotals(const scores::TGameHeader& header)
{
    if (header.GameType == scores::gtNet) return;
    // Only hands and wins not yet counted for this game are added. The game is keyed by its start
    // time's bit pattern and its type, so stopping it twice never counts a hand twice. For
    // example, counted 5 hands and 2 wins against a header of 8 and 3 adds 3 and 1, then records 8
    // and 3. Net games are skipped.
    TCounted& counted = FCountedHands[{std::bit_cast<std::uint64_t>(header.StartTime), header.GameType}];
    FServices.Settings->AddTotals(
        std::max(header.Puzzles - counted.Puzzles, 0), std::max(header.Wins - counted.Wins, 0));
    counted.Puzzles = std::max(counted.Puzzles, header.Puzzles);
    counted.Wins = std::max(counted.Wins, header.Wins);
}

// An empty fileName asks the player for one, and an empty choice returns 0. The readout, title and
// action states follow the loaded header. The clock takes the header's stored time but is left
// stopped.
std::intptr_t TTableModel::OpenGame(const QString& fileName)
{
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    if (!ConfirmEndGame()) return 0;
    scores::TGameScoreMng& mng = *FServices.Scores;
    if (!mng.Saved() && Send(gcSaveGame, 1) != 1) return 0;
    SetReviewMode(false);
    QString name = fileName;
    if (name.isEmpty())
        name = FServices.Dialogs->OpenFileName(
            FServices.Texts->GameFileFilter(), FServices.Texts->GameFileExt());
    if (name.isEmpty()) return 0;
    mng.LoadFromFile(name.toStdString());
    FView->GameFileOpened(name);
    const auto& header = mng.Header();
    FView->PlayedHandsChanged(header.Puzzles);
    SetEnabled(TAction::FileSave, false);
    SetEnabled(TAction::ToolsLearn, header.Puzzles > 0);
    SetEnabled(TAction::FileSaveAs, header.Puzzles > 0);
    RefreshRandomThemes();
    FClock.GameTime = header.Clock;
    UpdateReadout();
    SetRunning(false);
    // Whatever Start showed before, a finished challenge cannot go on.
    if (ChallengeTimedOut() || DealComplete()) SetEnabled(TAction::GameGo, false);
    QString player;
    // For a net game the title names the side the header marks: side 1 the player name, side 2 the
    // second name, any other Anonymous.
    if (header.GameType < scores::gtNet)
        player = QString::fromStdString(mng.PlayerName());
    else if (header.NetSide == 1)
        player = QString::fromStdString(mng.PlayerName());
    else if (header.NetSide == 2)
        player = QString::fromStdString(mng.SecondName());
    else
        player = FServices.Texts->Anonymous();
    UpdateTitle(ShownPlayer(player));
    if (header.GameType < scores::gtNet)
        FView->NewGameHintChanged(FServices.Texts->NewGameHint(header.GameType));
    FClock.Stop();
    return 1;
}

// arg 1 is the question asked before a game is discarded. An already saved game returns 1, Yes
// saves under the current name, No returns 1 without saving, and Cancel returns 0. Any other arg
// saves at once under the current name. An empty current name makes SaveGameAs ask for one.
std::intptr_t TTableModel::SaveGame(std::intptr_t arg)
{
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    scores::TGameScoreMng& mng = *FServices.Scores;
    const QString current = QString::fromStdString(mng.FileName());
    if (arg == 1) {
        if (mng.Saved()) return 1;
        switch (FServices.Dialogs->AskYesNoCancel(FServices.Texts->AskSaveGame())) {
        case TAnswer::Yes:
            return Send(gcSaveGameAs, 0, current);
        case TAnswer::No:
            return 1;
        case TAnswer::Cancel:
            return 0;
        }
        return 0;
    }
    return Send(gcSaveGameAs, 0, current);
}

std::intptr_t TTableModel::SaveGameAs(const QString& fileName)
{
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    scores::TGameScoreMng& mng = *FServices.Scores;
    QString name = fileName;
    // With no file name, a game that has no player name first asks for one, starting from
    // Anonymous, and then asks where to save.
    if (name.isEmpty()) {
        if (mng.PlayerName().empty()) {
            QString player = FServices.Texts->Anonymous();
            if (FServices.Dialogs->AskPlayerName(player, false, mng.GameType())) RememberPlayer(player);
            mng.SetPlayerName(player.toStdString());
            UpdateTitle(ShownPlayer(player));
        }
        name = FServices.Dialogs->SaveFileName(
            FServices.Texts->GameFileFilter(), FServices.Texts->GameFileExt());
    }
    if (name.isEmpty()) return 0;
    // The header's clock is otherwise only as of the last pause or stop.
    mng.StoreClock(FClock.GameTime);
    mng.SaveToFile(name.toStdString(), mng.PlayerName());
    return 1;
}

std::intptr_t TTableModel::Pause(std::intptr_t arg)
{
    // Only arg 0 pauses, and only a running game. Returns 1 in every case.
    if (arg != 0 || !FRunning) return 1;
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    // A pause made again (the resize handler re-centres the picture) keeps
    // what made it; a fresh one is the player's.
    if (!FPaused) FAwayPaused = false;
    FPaused = true;
    // The scores' clock is updated so the header holds the time at the pause.
    FServices.Scores->UpdateClock(FClock.GameTime);
    ShowBoard(false);
    FView->ShowPausePicture();
    return 1;
}

std::intptr_t TTableModel::Resume(std::intptr_t arg)
{
    if (arg != 0 || !FPaused) return 1;
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    FPaused = false;
    // Both flags are cleared so that a later return from away does not resume again.
    FAwayPaused = false;
    FView->HidePausePicture();
    ShowBoard(true);
    return 1;
}

bool TTableModel::PauseWhileAway()
{
    // Returns true only when a pause really happened and is recorded as an away pause. Dealing,
    // swapping, the tutorial, or a stopped or already paused game leave it unpaused.
    if (!FRunning || FPaused || FDealing || FSwapping || TutorialRunning()) return false;
    // A deal is on its way (the first one, or the one "Auto Deal" queued
    // behind an answer's outcome): the pause waits for that hand.
    if (!FHandOpen && (FHandsAnswered == 0 || FServices.Settings->Get().gAutoDeal)) return false;
    Send(gcPause);
    // Pause clears FAwayPaused for a fresh pause, so the flag is set only after the send.
    FAwayPaused = FPaused;
    return FAwayPaused;
}

bool TTableModel::ResumeOnReturn()
{
    // Resumes only a pause that PauseWhileAway made.
    if (!FAwayPaused) return false;
    FAwayPaused = false;
    if (!FPaused) return false;
    Send(gcResume);
    return true;
}

bool TTableModel::ResumeIfPaused()
{
    if (!FPaused) return false;
    Send(gcResume);
    return true;
}

bool TTableModel::InterceptMainAction()
{
    // True means a paused game was resumed and the caller should go no further.
    return ResumeIfPaused();
}

// ---- Actions ----------------------------------------------------------------

void TTableModel::ActionAnswer(int tag)
{
    if (tag < 0 || tag > 3 || !FRunning || FReviewMode) return;
    // tag 0 to 3 checks the flag of Deal, Ok, NoAnswer or GiveUp, which the enum numbers from 0 in
    // that order.
    if (!FEnabled[static_cast<int>(TAction::Deal) + tag]) return;
    // The board is hidden while paused: a key resumes instead of answering.
    if (ResumeIfPaused()) return;
    if (TutorialRunning()) {
        FServices.Tutorial->AnswerAction(tag);
        return;
    }
    Send(gcAnswer, tag);
    // After answering, Deal is enabled again only if the game is still running.
    SetEnabled(TAction::Deal, FRunning);
}

void TTableModel::ActionNewGame()
{
    Post(gcNewGame, FCheckedGameType);
}

void TTableModel::ActionNewGameType(int type)
{
    // Only types below gtNet can be chosen. The choice is kept for the New Game action, and with
    // Auto Deal on the new game starts at once.
    if (type < 0 || type >= scores::gtNet) return;
    FCheckedGameType = type;
    FView->NewGameHintChanged(FServices.Texts->NewGameHint(type));
    if (Send(gcNewGame, type) == 1 && FServices.Settings->Get().gAutoDeal) Send(gcStartGame, type);
}

bool TTableModel::NewDealGame(const scores::TDealMark& deal)
{
    // Returns false when there is no deal or the new overall game was refused. The deal mark is
    // set after NewGame, so the new game keeps it.
    if (deal.Kind == scores::dkNone || Send(gcNewGame, scores::gtOverall) != 1) return false;
    FServices.Scores->SetDeal(deal);
    UpdateTitle(FServices.Texts->Anonymous());
    return true;
}

void TTableModel::ActionOpen()
{
    Send(gcOpenGame, 0);
}

void TTableModel::ActionSave()
{
    if (!ActionEnabled(TAction::FileSave)) return;
    // The Save flag is cleared only when the save returned 1.
    if (Send(gcSaveGame, 0) == 1) SetEnabled(TAction::FileSave, false);
}

void TTableModel::ActionSaveAs()
{
    if (!ActionEnabled(TAction::FileSaveAs)) return;
    if (Send(gcSaveGameAs, 0) == 1) SetEnabled(TAction::FileSave, false);
}

void TTableModel::ActionStart()
{
    if (ActionEnabled(TAction::GameGo)) Send(gcStartGame, 0);
}

void TTableModel::ActionPause()
{
    if (ActionEnabled(TAction::GamePause)) Send(gcPause, 0);
}

void TTableModel::ActionStop()
{
    if (ActionEnabled(TAction::GameEnd)) Send(gcStopGame, 0);
}

void TTableModel::ActionSelectPlayer()
{
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    scores::TGameScoreMng& mng = *FServices.Scores;
    QString name = QString::fromStdString(mng.PlayerName());
    if (!FServices.Dialogs->AskPlayerName(name, false, 0)) return;
    RememberPlayer(name);
    mng.SetPlayerName(name.toStdString());
    UpdateTitle(ShownPlayer(name));
}

void TTableModel::ActionHiScores()
{
    FClock.Suspend();
    const auto resume = qScopeGuard([this] { FClock.Resume(); });
    FServices.Dialogs->ShowHiScores(FServices.Scores->GameType(), 0);
}

bool TTableModel::CanClose()
{
    // The clock is suspended for the questions. Closing is allowed once the game is ended and any
    // unsaved game is saved or knowingly not saved. On refusal the clock resumes; on agreement the
    // game stops running and the clock stays suspended.
    FClock.Suspend();
    const bool mayClose = ConfirmEndGame() && (FServices.Scores->Saved() || Send(gcSaveGame, 1) == 1);
    if (mayClose)
        SetRunning(false);
    else
        FClock.Resume();
    return mayClose;
}

} // namespace zx::table

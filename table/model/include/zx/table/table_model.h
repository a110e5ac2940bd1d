// The game table without widgets: the state of the hand and of the game, the
// dispatcher of the private command message, the commands of play and of the
// game's life cycle, the board's click rules and the clock. The window shows
// this state and forwards input; tests drive it directly.
//
// Two ways out: the signals tell any number of watchers (the window, a review
// list, a tutorial panel) that the board, the readout, the running state, the
// enabled actions or a hand's outcome changed; the one ITableView does what
// must happen at that point of a command (card flights, waits, pictures).
#pragma once

#include "zx/table/board.h"
#include "zx/table/game_clock.h"
#include "zx/table/game_cmd.h"
#include "zx/table/grade_book.h"
#include "zx/table/services.h"
#include "zx/table/solvable_shoe.h"
#include "zx/table/table_view.h"

#include <zx/deals/deal_plan.h>
#include <zx/scores/game_record.h>
#include <zx/scores/score_mng.h>
#include <zx/settings/current_settings.h>
#include <zx/settings/sound.h>

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zx::table {

// The fixed hand every deal gives while the tutorial runs, in dealing order:
// heart A, club 2, diamond 3, spade 6.
inline constexpr std::array<int, SlotCount> TutorialCodes {27, 2, 16, 45};

struct TTableServices {
    ICardService* Cards = nullptr;
    ISolverService* Solver = nullptr;
    IExpressionEvaluator* Evaluator = nullptr;
    zx::ISoundPlayer* Sound = nullptr; // the program's player when null
    IThemeService* Theme = nullptr;
    IGameDialogs* Dialogs = nullptr;
    ITimerSource* Timer = nullptr;
    scores::TGameScoreMng* Scores = nullptr;
    ITableTexts* Texts = nullptr;
    zx::TCurrentSettings* Settings = nullptr; // read; the totals are added to it
    ITutorialHooks* Tutorial = nullptr; // optional
    IReviewHandler* Review = nullptr; // optional
};

class TTableModel : public QObject {
    Q_OBJECT

public:
    // Every service but the optional ones must be given and outlive the model.
    TTableModel(const TTableServices& services, ITableView& view, QObject* parent = nullptr);
    ~TTableModel() override;

    void SetTimer(ITimerSource& timer) { FClock.SetTimer(timer); }
    void SetTutorial(ITutorialHooks* tutorial) { FServices.Tutorial = tutorial; }
    void SetReview(IReviewHandler* review) { FServices.Review = review; }
    // The language's sign texts for "+", "-", "*", "/".
    void SetSignTexts(const std::array<QString, 4>& signs) { FSigns = signs; }
    const std::array<QString, 4>& SignTexts() const { return FSigns; }

    // Runs a command now / queues it (sent and posted to this object).
    std::intptr_t Send(std::uint32_t cmd, std::intptr_t arg = 0, const QString& text = {});
    void Post(std::uint32_t cmd, std::intptr_t arg = 0, const QString& text = {});

    // ---- Input forwarded by the window ------------------------------------
    void ClickCard(int tag);
    void ClickOperator(int index);
    void ClickOpenParen(int pair);
    void ClickCloseParen(int pair);
    // The keyboard's own moves, under the same conditions as the clicks.
    // Sets an operator box to '+', '-', '*', '/', or back to '?'.
    void SetOperatorSign(int index, char sign);
    // Takes back the last change of the board in this hand; false when
    // there is none (each deal starts a new history).
    bool UndoBoard();
    // Pairs off, operators unset, the cards in dealt order; undone as one.
    void ResetBoard();
    int UndoDepth() const { return static_cast<int>(FUndo.size()); }
    // A click on the table, the shoe or the pause picture; true when it
    // resumed a paused game (the click then does nothing else).
    bool ResumeIfPaused();
    // The player went away (window minimised, screen locked, another program
    // active): a running game pauses so its clock stands still; true when it
    // paused now. Not during the tutorial, nor while cards fly (the caller
    // tries again). The game resumes by itself on return unless the player
    // resumed or paused it meanwhile.
    bool PauseWhileAway();
    bool ResumeOnReturn();
    bool PausedWhileAway() const { return FAwayPaused; }
    // Before every action of the main list: true = swallowed.
    bool InterceptMainAction();

    // ---- Actions ------------------------------------------------------------
    void ActionAnswer(int tag); // Deal 0, OK 1, No Solution 2, Give up 3
    void ActionNewGame(); // the New Game button: posts gcNewGame
    void ActionNewGameType(int type); // the game-type menu items
    void ActionOpen();
    void ActionSave();
    void ActionSaveAs();
    void ActionStart();
    void ActionPause();
    void ActionStop();
    void ActionSelectPlayer();
    // A new Overall game dealt from a deal (the end question and the save
    // question first, as for any new game); false when the player refused.
    // Not started: the caller starts it once it has marked a replay.
    bool NewDealGame(const scores::TDealMark& deal);
    void ActionHiScores();
    // The close query: true when the window may close.
    bool CanClose();

    // ---- Timer --------------------------------------------------------------
    // One 100 ms timer event.
    void OnClockTimer();
    void SuspendClock() { FClock.Suspend(); }
    void ResumeClock() { FClock.Resume(); }

    // ---- State read by the window and the tests -----------------------------
    const TExpressionBoard& Board() const { return FBoard; }
    const TGameClock& Clock() const { return FClock; }
    bool Running() const { return FRunning; }
    bool Paused() const { return FPaused; }
    bool ReviewMode() const { return FReviewMode; }
    bool InputEnabled() const { return FInputEnabled; }
    bool HandOpen() const { return FHandOpen; }
    bool Dealing() const { return FDealing; }
    bool Swapping() const { return FSwapping; }
    bool TutorialRunning() const;
    int ShoeCount() const { return FShoeCount; }
    // The game's score as it will be ranked, from its counts as they stand.
    int Score() const { return scores::GameScore(FServices.Scores->Header()); }
    std::int64_t GameTime() const { return FClock.GameTime; }
    std::uint16_t SolutionSetId() const { return FSolutionSetId; }
    int HandsAnswered() const { return FHandsAnswered; }
    // Game seconds (tenths) the current or last hand was open: from the end
    // of its deal to its answer, pauses and suspended clock left out.
    double HandSeconds() const { return FHandTicks / 10.0; }
    const QString& TimeText() const { return FTimeText; }
    const QString& WinLoseText() const { return FWinLoseText; }
    const QString& HintText() const { return FHintText; }
    QString Title() const { return FTitle; }
    bool ActionEnabled(TAction action) const { return FEnabled[static_cast<int>(action)]; }
    int CheckedGameType() const { return FCheckedGameType; }
    scores::TGameScoreMng& Scores() const { return *FServices.Scores; }
    // The grades of the hands (practice dealing, review, hints).
    TGradeBook& Grades() { return FGrades; }
    // The grades dealt now: every hand, or a practice's range.
    TDealRange DealRange() const;
    // ---- Hints ----------------------------------------------------------------
    // Hints taken on the open hand (or on the hand decided last): 0..3.
    int HintsUsed() const { return FHintsUsed; }
    // A hint can be taken now: a hand is open in a game that is running,
    // not paused, not a net game, neither review nor tutorial.
    bool HintAvailable() const;
    // Takes the next hint: marks the game as practice and returns its level
    // 1..3 (after the third, 3 again); 0 when no hint can be taken.
    int TakeHint();
    // Shows a text in the hint label until the board changes.
    void ShowHintText(const QString& text);
    // Puts a solution on the board: the cards in the order of its point
    // values, its operators ('+', '-', '*', '/') and pairs; undone as one
    // step, never submitted by itself. Returns the expression as shown
    // with its value ("8 / (3 - 8 / 3) = 24").
    QString PutOnBoard(const std::array<int, SlotCount>& values,
        const std::array<char, OperatorCount>& operators, const std::array<bool, PairCount>& pairs);
    const TTableServices& Services() const { return FServices; }

    // ---- Operations other parts call ----------------------------------------
    void ShowBoard(bool visible);
    void ClearBoard();
    void SetCardFaceUp(int index, bool up);
    void RefreshExpression(bool autoSubmit);
    void SetReviewMode(bool on);
    void UpdateReadout();
    void UpdateTitle(const QString& playerName);
    // The title again with the player last shown (after the deal changed).
    void RefreshTitle() { UpdateTitle(FTitlePlayer); }
    // The game plays a deal that has dealt all its hands (the daily deal's
    // ten): it cannot be started again.
    bool DealComplete() const;
    // Puts a stored template or outcome mark on the board (the cards stay);
    // returns the text shown in the hint label: "%d: %s" with ShownSolution + 1
    // when Indexed, else "Your answer is: %s".
    QString ApplyTemplate(const TTemplate& stored, bool indexed, int shownSolution);
    // Shows a stored hand: its cards face up in its board order, its solution
    // set made current, and its template or outcome mark as ApplyTemplate.
    // Play is not touched; meant for a table that is not running a hand.
    QString ShowStoredHand(const scores::TPuzzleRecord& record, bool indexed = false, int shownSolution = 0);
    // The solver's set id of four card codes (0 = no card); the services'
    // errors pass through.
    std::uint16_t SetIdOfCards(const std::array<int, SlotCount>& codes) const;
    // Puts the cards on the table in the order of a solution's point values:
    // each slot takes the first card not taken yet with its value; a slot
    // without a match keeps its card.
    void ArrangeCards(const std::array<int, SlotCount>& values);
    void ShowOutcomePicture(bool won) { FView->ShowOutcomePicture(won); }
    void HideOutcomePicture() { FView->HideMove(); }

    // ---- What the tutorial does to the table ----------------------------------
    // Set one pair or one operator ('?' none) as a click would, without the
    // step hook.
    void SetParenPair(int pair, bool on);
    void SetOperator(int index, char sign);
    // The outcome picture and its sound (hidden again after a wait with
    // "Auto Deal").
    void ShowOutcome(bool won);
    void SetAnswerActionsEnabled(bool enabled);
    void SetActionEnabled(TAction action, bool enabled) { SetEnabled(action, enabled); }
    // The tutorial's end: clock stopped, board hidden and cleared, the table
    // Idle; the game record is left as it was.
    void CloseTutorialTable();

signals:
    // The cards, operators, parentheses or the selected card changed.
    void BoardChanged();
    // TimeText or WinLoseText changed.
    void ReadoutChanged();
    void RunningChanged(bool running);
    // The enabled state of one or more actions changed (ActionEnabled).
    void ActionsChanged();
    void TitleChanged(const QString& title);
    // A hand was decided and recorded: answer 1 OK, 2 No Solution, 3 Give up.
    void HandDecided(int answer, bool won);

protected:
    bool event(QEvent* e) override;

private:
    std::intptr_t Dispatch(std::uint32_t cmd, std::intptr_t arg, const QString& text);
    // The application's error box for a command that failed.
    void ReportError(std::uint32_t cmd, const char* message);

    // Table commands.
    std::intptr_t ClockTick(std::intptr_t arg);
    std::intptr_t Deal();
    std::intptr_t Answer(std::intptr_t arg);
    std::intptr_t CardsChanged();
    std::intptr_t DeckChanged();
    std::intptr_t BackgroundChanged();
    std::intptr_t ApplyOptions();
    std::intptr_t FirstRunPrompt();
    // Game commands.
    std::intptr_t NewGame(std::intptr_t arg);
    std::intptr_t StartGame(std::intptr_t arg);
    std::intptr_t StopGame(std::intptr_t arg);
    std::intptr_t OpenGame(const QString& fileName);
    std::intptr_t SaveGame(std::intptr_t arg);
    std::intptr_t SaveGameAs(const QString& fileName);
    std::intptr_t Pause(std::intptr_t arg);
    std::intptr_t Resume(std::intptr_t arg);

    // A decided hand, and the solution shown for it, is not edited: only the
    // hand waiting for its answer (or the tutorial's) takes moves.
    bool BoardEditable() const
    {
        return FInputEnabled && FRunning && !FSwapping && (FHandOpen || TutorialRunning());
    }
    void RememberBoard();
    struct TBoardState;
    void RestoreBoard(const TBoardState& state);
    void SelectOrSwap(int tag);
    void SetRunning(bool value);
    bool ConfirmEndGame();
    bool ChallengeTimedOut() const;
    void EndAndRank(std::intptr_t arg);
    // What a challenge that ran out shows before its hi-score entry.
    QString TimeUpSummary() const;
    // The name the player last gave; empty for an anonymous player.
    void RememberPlayer(const QString& name);
    QString ShownPlayer(const QString& name) const;
    void CountTotals(const scores::TGameHeader& header);
    void RefreshRandomThemes();
    void SetEnabled(TAction action, bool enabled);
    void AutoAdvance();
    void Play(zx::TSoundEvent event, bool wait);
    bool CountsUp() const;
    // The plan of the current game's deal; null for a shuffled game.
    const deals::TDealPlan* DealPlan();
    // Puts shoe Index of the deal into the card banker; false past its end.
    bool LoadDealShoe(int index);
    // The deck of the deal positioned at hand Hand.
    void PositionDeal(int hand);

    TTableServices FServices;
    ITableView* FView;
    TExpressionBoard FBoard;
    TGameClock FClock;
    std::array<QString, 4> FSigns {
        QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")};

    bool FInputEnabled = true;
    bool FRunning = false;
    bool FPaused = false;
    bool FReviewMode = false;
    // A dealt hand waits for its answer; cleared by the answer, so a hand is
    // scored once.
    bool FHandOpen = false;
    bool FDealing = false;
    bool FSwapping = false;
    // The pause was made by PauseWhileAway, not by the player.
    bool FAwayPaused = false;
    unsigned FDealSerial = 0;
    int FShoeCount = 52;
    std::uint16_t FSolutionSetId = 0;
    int FHandsAnswered = 0;
    std::int64_t FHandTicks = 0; // 100 ms timer events while the hand is open
    int FCheckedGameType = 0;
    QString FTimeText;
    QString FWinLoseText;
    QString FHintText;
    int FHintsUsed = 0;
    QString FTitle;
    std::array<bool, ActionCount> FEnabled {};
    // Hands and wins of each game (by start time and type) already added to
    // the all-time totals in this run, so that a game stopped again adds
    // only its new hands.
    struct TCounted {
        std::int32_t Puzzles = 0;
        std::int32_t Wins = 0;
    };
    std::map<std::pair<std::uint64_t, std::uint8_t>, TCounted> FCountedHands;
    // The board as it was before each change of this hand, oldest first.
    struct TBoardState {
        std::array<int, SlotCount> CardOrder;
        std::array<bool, PairCount> ParenOn;
        std::array<char, OperatorCount> Operators;
    };
    static constexpr std::size_t UndoLimit = 64;
    std::vector<TBoardState> FUndo;
    TSolvableShoe FSolvableShoe;
    // The plan of the deal the deck was last loaded from, the shoe loaded,
    // and whether the deck holds a deal's shoe (rebuilt before any other
    // game plays from it).
    std::optional<deals::TDealPlan> FDealPlan;
    int FDealShoe = -1;
    bool FDeckHoldsDeal = false;
    QString FTitlePlayer;
    TGradeBook FGrades;
};

} // namespace zx::table

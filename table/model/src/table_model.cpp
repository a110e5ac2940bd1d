// The dispatcher, the commands of play (clock tick, deal, answer, refreshes)
// and the board's click rules.
#include "zx/table/table_model.h"

#include "table_log.h"

#include "zx/table/hand_id.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>

// Log category for the table's commands; ReportError writes each failed command to it as a
// warning.
Q_LOGGING_CATEGORY(lcTable, "zx.table")
// Each hand dealt, for the end-to-end tests; silent unless switched on.
Q_LOGGING_CATEGORY(lcHands, "zx.table.hands", QtInfoMsg)

namespace zx::table {

namespace {

// A command's argument that names a hand or a solution by its index.
bool IndexArgument(std::intptr_t arg)
{
    // Review commands take an int index, so a negative or over-wide argument is turned away before
    // the cast rather than wrapped.
    return arg >= 0 && arg <= std::numeric_limits<int>::max();
}

} // namespace

// The constructor sets the starting action state and stops the timer; it deals nothing.
TTableModel::TTableModel(const TTableServices& services, ITableView& view, QObject* parent)
    : QObject(parent)
    , FServices(services)
    , FView(&view)
    , FClock(*services.Timer)
    , FGrades(*services.Solver)
{
    // These services are dereferenced without checks everywhere below. Review, Tutorial, Theme and
    // Sound are optional and tested before each use.
    Q_ASSERT(services.Cards && services.Solver && services.Evaluator && services.Dialogs && services.Timer
        && services.Scores && services.Texts && services.Settings);
    // As the form declares them: Pause and Stop off; the answer actions come
    // on at the end of a deal.
    FEnabled.fill(true);
    // The actions are indexed by the enum's value, so FEnabled must have one entry for every
    // TAction.
    FEnabled[static_cast<int>(TAction::GamePause)] = false;
    FEnabled[static_cast<int>(TAction::GameEnd)] = false;
    for (TAction a : {TAction::Deal, TAction::Ok, TAction::NoAnswer, TAction::GiveUp})
        FEnabled[static_cast<int>(a)] = false;
    FTitle = QStringLiteral("Zentorix");
    // The clock is stopped until a game starts: a timer left running before
    // the first game would count seconds into it.
    FServices.Timer->SetEnabled(false);
}

TTableModel::~TTableModel() = default;

// Goes through SendGameCmd, so the command runs in event() and Dispatch. The value it returns is
// the command's Result, which is 0 when the command threw.
std::intptr_t TTableModel::Send(std::uint32_t cmd, std::intptr_t arg, const QString& text)
{
    return SendGameCmd(this, cmd, arg, text);
}

// Same route as Send through PostGameCmd, but nothing is returned. Posted commands (ticks, stops,
// auto deals, auto answers) run after the current command returns.
void TTableModel::Post(std::uint32_t cmd, std::intptr_t arg, const QString& text)
{
    PostGameCmd(this, cmd, arg, text);
}

// Only game-command events are taken here; every other event goes to QObject. A game command
// counts as handled even when it failed.
bool TTableModel::event(QEvent* e)
{
    if (e->type() != GameCmdEventType) return QObject::event(e);
    auto* cmd = static_cast<TGameCmdEvent*>(e);
    try {
        // Dispatch's return value becomes the Result that Send hands back to its caller.
        cmd->Result = Dispatch(cmd->WParam, cmd->LParam, cmd->Text);
    } catch (const std::exception& error) {
        // The application's error box: the command has ended, its guards
        // have restored the flags and the clock.
        cmd->Result = 0;
        // The Result is cleared before the box shows, so a Send that failed reads 0 just like a
        // refused command.
        ReportError(cmd->WParam, error.what());
    }
    return true;
}

void TTableModel::ReportError(std::uint32_t cmd, const char* message)
{
    QString text = QString::fromUtf8(message);
    // Windows line ends are folded to "\n" before the message is logged and shown.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    qCWarning(lcTable) << "command" << cmd << "failed:" << text;
    FServices.Dialogs->ShowError(text);
}

// Maps each command number to its handler. An unknown number returns 0, and every review command
// returns 0 when no review handler is set.
std::intptr_t TTableModel::Dispatch(std::uint32_t cmd, std::intptr_t arg, const QString& text)
{
    switch (cmd) {
    case gcClockTick:
        return ClockTick(arg);
    case gcDeal:
        return Deal();
    case gcAnswer:
        return Answer(arg);
    case gcShowPlayed:
        // The && chain makes the result 0 without a handler or with a bad index, and otherwise the
        // handler's bool.
        return FServices.Review && IndexArgument(arg) && FServices.Review->ShowPlayed(static_cast<int>(arg));
    case gcLeaveReview:
        if (!FServices.Review) return 0;
        FServices.Review->LeaveReview();
        return 1;
    case gcShowSolution:
        return FServices.Review && IndexArgument(arg) && FServices.Review->ShowSolution(static_cast<int>(arg));
    case gcCardsChanged:
        return CardsChanged();
    case gcDeckChanged:
        return DeckChanged();
    case gcBackgroundChanged:
        return BackgroundChanged();
    case gcApplyOptions:
        return ApplyOptions();
    case gcNewGame:
        return NewGame(arg);
    case gcStartGame:
        return StartGame(arg);
    case gcStopGame:
        return StopGame(arg);
    case gcOpenGame:
        return OpenGame(text);
    case gcSaveGame:
        return SaveGame(arg);
    case gcSaveGameAs:
        return SaveGameAs(text);
    case gcPause:
        return Pause(arg);
    case gcResume:
        return Resume(arg);
    case gcFirstRunPrompt:
        return FirstRunPrompt();
    default:
        return 0;
    }
}

bool TTableModel::TutorialRunning() const
{
    return FServices.Tutorial && FServices.Tutorial->Running();
}

void TTableModel::AutoAdvance()
{
    if (FServices.Tutorial) FServices.Tutorial->AutoAdvance();
}

void TTableModel::Play(zx::TSoundEvent event, bool wait)
{
    // Game events never force a sound the player switched off.
    (FServices.Sound ? *FServices.Sound : zx::SoundPlayer()).Play(event, wait, false);
}

bool TTableModel::CountsUp() const
{
    const auto type = FServices.Scores->GameType();
    // Overall and net games count time up. Every other game type counts down and can time out at
    // zero.
    return type == scores::gtOverall || type == scores::gtNet;
}

// ---- Clock -----------------------------------------------------------------

void TTableModel::OnClockTimer()
{
    // FHandTicks counts raw timer ticks only while a hand waits for its answer and the game is not
    // paused.
    if (FHandOpen && !FPaused) ++FHandTicks;
    // The clock decides what this tick means. Its work is posted, so it runs later through
    // Dispatch inside event()'s error handling.
    switch (FClock.OnTimer(FPaused, CountsUp())) {
    case TGameClock::TTick::PauseStep:
        Post(gcClockTick, TickPauseStep);
        break;
    case TGameClock::TTick::Second:
        Post(gcClockTick, TickSecond);
        break;
    case TGameClock::TTick::None:
        break;
    }
}

std::intptr_t TTableModel::ClockTick(std::intptr_t arg)
{
    // A tick still queued when the game stopped does nothing.
    if (!FRunning) return 0;
    if (arg == TickSecond) {
        UpdateReadout();
        const std::int64_t t = FClock.GameTime;
        // The countdown covers only the last ten seconds of a timed game. For example, t=3 plays
        // the countdown sound. t=0 plays the time-out sound, waits for it to finish, then posts
        // the stop. Negative times stay silent.
        if (!CountsUp() && t >= 0 && t < 10) {
            if (t == 0) {
                Play(seTimeOut, true);
                // The stop is posted, so this tick returns before StopGame runs.
                Post(gcStopGame, 0);
            } else {
                Play(seCountDown, false);
            }
        }
        return 1;
    }
    if (arg == TickPauseStep) {
        // A step queued just before the game resumed must not move the shoe
        // off its resting place.
        if (!FPaused) return 0;
        FView->PauseStep();
        return 1;
    }
    return 0;
}

void TTableModel::UpdateReadout()
{
    const auto& header = FServices.Scores->Header();
    FTimeText = zx::table::TimeText(FClock.GameTime);
    FWinLoseText = zx::table::WinLoseText(header.Wins, header.Puzzles);
    emit ReadoutChanged();
}

// ---- Deal and answer --------------------------------------------------------

std::intptr_t TTableModel::Deal()
{
    // A deal inside a deal's flights, or over a hand still waiting for its
    // answer (a queued deal that another deal overtook), would lose a hand.
    if (!FRunning || FDealing || FHandOpen) return 0;
    // Input is off and FDealing guards against a nested deal. The scope guard below restores both
    // on every exit, including the early returns and a throw.
    FInputEnabled = false;
    FDealing = true;
    {
        const auto restore = qScopeGuard([this] {
            FInputEnabled = true;
            FDealing = false;
        });
        ICardService& cards = *FServices.Cards;
        // Starts a fresh shuffled pack, optionally switching the deck picture first. Hands kept by
        // the solvable shoe belong to the old pack, so they are dropped.
        auto newPack = [&] {
            if (FServices.Settings->Get().gRandomDecks && FServices.Theme && FServices.Theme->ApplyDecks())
                Send(gcDeckChanged);
            cards.ResetDealer();
            cards.InitDeck();
            cards.ShuffleDeck();
            FSolvableShoe.Clear();
            Play(seShuffle, true);
            // The count includes four cards beyond those left, one for each card still to fly.
            // Each flight takes one off, and the total is capped at 104.
            FShoeCount = std::min(cards.Count() + 4, 104);
            FView->RepaintShoe();
        };
        // A deal's hands come from its own shoes, whatever the settings say.
        const deals::TDealPlan* plan = TutorialRunning() ? nullptr : DealPlan();
        // A deal plan fixes its own hands, so the grade range from the settings is not used for
        // it.
        const TDealRange range = plan ? TDealRange {} : DealRange();
        // Any range other than the full one means hands are picked by grade through the solvable
        // shoe.
        const bool chosen = !range.Full();
        if (!chosen) FSolvableShoe.Clear();
        // Plain shuffled play starts a new pack when fewer than four cards are left. The tutorial
        // keeps the pack it has.
        if (!TutorialRunning() && !chosen && !plan && cards.Count() < 4) newPack();
        // The tutorial's fixed hand is the default. Only the tutorial branch keeps it unchanged.
        std::array<int, 4> codes = TutorialCodes;
        if (plan) {
            // The deal has no more hands (the daily deal's ten are dealt).
            if (cards.Count() < 4 && !LoadDealShoe(FDealShoe + 1)) return 0;
            codes = cards.Deal4();
        } else if (chosen) {
            // Solvable hands only is the older practice and keeps its mark.
            const bool solvableOnly = range == TDealRange {1, 5};
            THandFilter accept;
            if (solvableOnly) {
                FServices.Scores->MarkSolvableOnly();
            } else {
                FServices.Scores->MarkGradeRange({range.First, range.Last});
                accept = [this, range](std::uint16_t setId) { return FGrades.InRange(setId, range); };
            }
            // The first try takes a hand from what is left of the pack. A fresh pack gets one more
            // try, and then the deal fails with an error that event() reports.
            auto hand = FSolvableShoe.Next(cards, *FServices.Solver, accept);
            // What is left of the pack cannot make a hand of the chosen grades.
            if (!hand) {
                newPack();
                hand = FSolvableShoe.Next(cards, *FServices.Solver, accept);
            }
            if (!hand)
                throw ETableError(QCoreApplication::translate(
                    "zx::table::TFormMain", "No hand with a solution can be dealt.")
                                      .toStdString());
            codes = *hand;
        } else if (!TutorialRunning()) {
            codes = cards.Deal4();
        }
        // Hands the solvable shoe set aside still count as cards in the shoe.
        FShoeCount = std::min(cards.Count() + FSolvableShoe.Kept() + 4, 104);
        // QT_LOGGING_RULES="zx.table.hands.debug=true" shows it.
        qCDebug(lcHands).nospace() << "hand dealt: " << codes[0] << ' ' << codes[1] << ' ' << codes[2] << ' '
                                   << codes[3];
        // Each slot keeps its card code and, separately, its point value, which is what the
        // expression is built from.
        const std::array<int, SlotCount> points = PointsOfCodes(codes, cards);
        for (int i = 0; i < SlotCount; ++i) {
            FBoard.CardOrder[i] = i;
            FBoard.CardCodes[i] = codes[i];
            FBoard.CardValues[i] = points[i];
            // A slot's face is the sign of its code: a negative code is face down. Every card
            // starts face down and turns up after its flight.
            SetCardFaceUp(i, false);
            FView->RenderFace(i, codes[i]);
        }
        // The serial lets SelectOrSwap see that a new hand arrived during its flights.
        ++FDealSerial;
        FUndo.clear();
        FHintsUsed = 0;
        // The set id of the four values is used later to count solutions when the player claims
        // there is none.
        FSolutionSetId = SetIdOfPoints(points, *FServices.Solver);
        FBoard.ParenOn.fill(false);
        FBoard.Operators.fill('?');
        emit BoardChanged();
        // Each card flies in turn. The shoe count drops by one before each flight, so after four
        // flights it equals the cards left plus the kept hands.
        for (int i = 0; i < SlotCount; ++i) {
            --FShoeCount;
            FView->RepaintShoe();
            Play(seDeal, false);
            FView->FlyFromShoe(i, i);
            // The flight processed events: a queued stop may have ended the game.
            if (!FRunning) return 0;
            SetCardFaceUp(i, true);
        }
        FView->RepaintShoe();
        // The hand opens only once all four cards are up, so Deal and Answer refuse while the
        // flights are running.
        FHandOpen = true;
        FHandTicks = 0;
        // A freshly dealt board is never auto-submitted, even when its first reading is 24.
        RefreshExpression(false);
        SetAnswerActionsEnabled(true);
    }
    // Runs after the guard's scope, so the tutorial advances with input enabled again.
    AutoAdvance();
    return 1;
}

// ---- Deals ------------------------------------------------------------------

const deals::TDealPlan* TTableModel::DealPlan()
{
    // Returns the plan of the deal recorded in the score header, or null for an ordinary game.
    const scores::TDealMark deal = scores::DealOf(FServices.Scores->Header());
    if (deal.Kind == scores::dkNone) return nullptr;
    // A different kind, number or pack count builds a new plan. It then restarts at shoe -1, and
    // no deal shoe is loaded yet.
    if (!FDealPlan || FDealPlan->Deal().Kind != deal.Kind || FDealPlan->Deal().Number != deal.Number
        || FDealPlan->Deal().Packs != deal.Packs) {
        FDealPlan.emplace(deal);
        FDealShoe = -1;
        FDeckHoldsDeal = false;
    }
    return &*FDealPlan;
}

bool TTableModel::DealComplete() const
{
    const scores::TDealMark deal = scores::DealOf(FServices.Scores->Header());
    // Only a daily deal ends on its own hand count. Every other game reports false here.
    if (deal.Kind != scores::dkDaily) return false;
    // The cached plan is reused when its number and kind match the header. Otherwise a temporary
    // plan answers instead.
    if (FDealPlan && FDealPlan->Deal().Number == deal.Number && FDealPlan->Deal().Kind == deal.Kind)
        return FDealPlan->Complete(FServices.Scores->Header().Puzzles);
    return deals::TDealPlan(deal).Complete(FServices.Scores->Header().Puzzles);
}

bool TTableModel::LoadDealShoe(int index)
{
    // Without a plan, or past its last shoe, the shoe is empty and nothing is loaded.
    const std::vector<std::uint8_t> shoe = FDealPlan ? FDealPlan->Shoe(index) : std::vector<std::uint8_t> {};
    if (shoe.empty()) return false;
    ICardService& cards = *FServices.Cards;
    cards.ResetDealer();
    cards.LoadDeck(shoe);
    FDealShoe = index;
    // This flag stops ApplyOptions from reshuffling a deck whose order is the deal.
    FDeckHoldsDeal = true;
    FSolvableShoe.Clear();
    Play(seShuffle, true);
    FShoeCount = std::min(cards.Count() + 4, 104);
    FView->RepaintShoe();
    return true;
}

// Lines the deal up so that hand number `hand` (counted from 0) is the next one dealt. FDealPlan
// must already be set. Example: with 5 hands per shoe, hand 7 loads shoe 1 and burns hands 5 and
// 6.
void TTableModel::PositionDeal(int hand)
{
    const int perShoe = FDealPlan->HandsPerShoe();
    const int shoe = hand / perShoe;
    if (!LoadDealShoe(shoe)) throw ETableError("The deal has no more hands.");
    // The hands of this shoe played before come off unseen.
    for (int i = shoe * perShoe; i < hand; ++i) FServices.Cards->Deal4();
}

// Indexes outside the board are ignored. When the face is already as asked, nothing is signalled.
void TTableModel::SetCardFaceUp(int index, bool up)
{
    if (index < 0 || index >= SlotCount) return;
    int& code = FBoard.CardCodes[index];
    if ((code > 0) == up) return;
    code = -code;
    emit BoardChanged();
}

// The low byte picks the outcome. 0 means deal, or give up an open hand; 1 means the board's
// expression; 2 means no solution; 3 means give up. Values above 3 are ignored.
std::intptr_t TTableModel::Answer(std::intptr_t arg)
{
    const int outcome = static_cast<int>(arg & 0xFF);
    if (outcome == 0) {
        // Deal over an open hand gives it up, shown as any give-up: the
        // player sees the hand lost before the next one comes. An answered
        // hand is not scored again.
        if (FHandOpen) return Send(gcAnswer, 3);
        return FRunning ? Send(gcDeal) : 0;
    }
    if (outcome > 3 || !FHandOpen) return 0;

    scores::TPuzzleRecord puzzle {};
    switch (outcome) {
    case 1:
        std::copy(FBoard.Template.begin(), FBoard.Template.end(), puzzle.Board.begin());
        // Only an expression whose result text is exactly "24" wins.
        puzzle.Won = FBoard.ResultText == "24" ? 1 : 0;
        break;
    case 2:
        // A claim of no solution wins only when the solver finds zero solutions for the dealt set.
        puzzle.Won = FServices.Solver->SolutionCount(FSolutionSetId) == 0 ? 1 : 0;
        puzzle.Board[0] = static_cast<char>(scores::NoSolutionMark);
        break;
    default:
        puzzle.Won = 0;
        puzzle.Board[0] = static_cast<char>(scores::GiveUpMark);
        break;
    }
    for (int i = 0; i < SlotCount; ++i)
        puzzle.Cards[i] = static_cast<std::uint8_t>(FBoard.SlotCode(i) & 0xFF);
    scores::SetHintsUsed(puzzle, FServices.Scores->GameType(), FHintsUsed);

    // Closing the hand before the events processed below means a second answer on this hand is
    // refused at the check above.
    FHandOpen = false;
    SetAnswerActionsEnabled(false);
    const bool won = puzzle.Won != 0;
    // Recorded before the outcome's wait, which processes events: a queued
    // time-out stop must find the hand in the game it ends.
    FServices.Scores->AddPuzzle(puzzle);
    // Saving becomes possible once the record holds at least one hand.
    if (FServices.Scores->Header().Puzzles >= 1) {
        SetEnabled(TAction::FileSave, true);
        SetEnabled(TAction::FileSaveAs, true);
    }
    ++FHandsAnswered;
    UpdateReadout();
    // A claim of no solution or a give-up leaves no expression to read: the
    // hint says what was answered.
    if (outcome != 1) {
        FHintText = QCoreApplication::translate("zx::table::TFormMain", "Your answer is: %1")
                        .arg(outcome == 2 ? QCoreApplication::translate("zx::table::TFormMain", "No solution.")
                                          : QCoreApplication::translate("zx::table::TFormMain", "Give up."));
        FView->SetHintText(FHintText);
    }
    emit HandDecided(outcome, won);
    // Every decided hand shows its outcome, a give-up too; the next hand
    // comes on Deal or after the "Auto Deal" pause.
    ShowOutcome(won);
    // A deal whose last hand is decided ends its game.
    if (FRunning && DealComplete()) {
        // The game's end takes the place of the auto deal.
        Post(gcStopGame, 0);
        return 1;
    }
    if (FServices.Settings->Get().gAutoDeal && FRunning) Post(gcDeal);
    return 1;
}

// With auto deal the picture stays for 500 ms while events are pumped, then is hidden even if
// something throws. Without auto deal the picture stays up.
void TTableModel::ShowOutcome(bool won)
{
    FView->ShowOutcomePicture(won);
    Play(won ? seWin : seLose, false);
    if (FServices.Settings->Get().gAutoDeal) {
        const auto hide = qScopeGuard([this] { FView->HideMove(); });
        FView->WaitPumping(500);
    }
}

// ---- Refresh commands ---------------------------------------------------------

std::intptr_t TTableModel::CardsChanged()
{
    // Faces are rendered from the absolute code, so a face-down card keeps its sign. Empty slots
    // (code 0) are skipped.
    if (FServices.Theme) FServices.Theme->ApplyCards();
    for (int i = 0; i < SlotCount; ++i)
        if (FBoard.CardCodes[i] != 0) FView->RenderFace(i, std::abs(FBoard.CardCodes[i]));
    emit BoardChanged();
    return 1;
}

std::intptr_t TTableModel::DeckChanged()
{
    if (FServices.Theme) FServices.Theme->ApplyDecks();
    FView->RepaintShoe();
    return 1;
}

std::intptr_t TTableModel::BackgroundChanged()
{
    if (FServices.Theme) FServices.Theme->ApplyBackground();
    FView->RepaintAll();
    return 1;
}

// Re-reads the options. The expression is refreshed without submitting, and the pack is rebuilt
// with the chosen deck count unless the deck holds a deal.
std::intptr_t TTableModel::ApplyOptions()
{
    RefreshExpression(false);
    FView->ApplyOptions();
    ICardService& cards = *FServices.Cards;
    // A deal's shoe stays as it is: its order is the deal. The packs chosen
    // apply from the next shuffled game.
    if (!FDeckHoldsDeal) {
        cards.SetDecks(FServices.Settings->Get().gDeckCount);
        cards.InitDeck();
        cards.ShuffleDeck();
    }
    // Kept hands come from the old pack, so they are always dropped.
    FSolvableShoe.Clear();
    FView->LayoutShoe();
    return 1;
}

// The tutorial is offered only when the setting allows it and a tutorial exists. The command
// always returns 0.
std::intptr_t TTableModel::FirstRunPrompt()
{
    FView->CloseSplash();
    if (FServices.Settings->Get().gTutorialOffer
        && FServices.Dialogs->Confirm(QCoreApplication::translate("zx::table::TFormMain",
            "This seems to be the first time you run Zentorix. "
            "Do you want to start the tutorial?"))
        && FServices.Tutorial)
        FServices.Tutorial->Start(true);
    return 0;
}

// ---- The board ----------------------------------------------------------------

void TTableModel::ShowBoard(bool visible)
{
    FView->ShowBoard(visible);
}

void TTableModel::ClearBoard()
{
    FBoard.Clear();
    FHintText.clear();
    FView->SetHintText(FHintText);
    emit BoardChanged();
}

// Card tags are offset by FirstCardTag. Face-down or empty slots do not react.
void TTableModel::ClickCard(int tag)
{
    const int index = tag - FirstCardTag;
    if (index < 0 || index >= SlotCount) return;
    if (!BoardEditable() || FBoard.CardCodes[index] <= 0) return;
    SelectOrSwap(tag);
    emit BoardChanged();
    AutoAdvance();
}

void TTableModel::ClickOperator(int index)
{
    if (index < 0 || index >= OperatorCount) return;
    if (!BoardEditable()) return;
    SetOperator(index, NextOperator(FBoard.Operators[index]));
    AutoAdvance();
}

// Opening and closing parentheses toggle the same pair. Only the opening click advances the
// tutorial.
void TTableModel::ClickOpenParen(int pair)
{
    if (pair < 0 || pair >= PairCount) return;
    if (!BoardEditable()) return;
    SetParenPair(pair, !FBoard.ParenOn[pair]);
    AutoAdvance();
}

void TTableModel::ClickCloseParen(int pair)
{
    if (pair < 0 || pair >= PairCount) return;
    if (!BoardEditable()) return;
    SetParenPair(pair, !FBoard.ParenOn[pair]);
}

void TTableModel::SetOperatorSign(int index, char sign)
{
    if (index < 0 || index >= OperatorCount || !BoardEditable()) return;
    // Besides '?', only a sign that NextOperator moves on from is accepted. A sign that
    // NextOperator maps to itself is refused.
    if (sign != '?' && NextOperator(sign) == sign) return;
    SetOperator(index, sign);
    AutoAdvance();
}

void TTableModel::RememberBoard()
{
    // The undo history keeps at most UndoLimit boards, and the oldest is dropped first.
    if (FUndo.size() == UndoLimit) FUndo.erase(FUndo.begin());
    FUndo.push_back({FBoard.CardOrder, FBoard.ParenOn, FBoard.Operators});
}

// Steps back one board. It fails when the board is not editable or nothing is remembered.
bool TTableModel::UndoBoard()
{
    if (!BoardEditable() || FUndo.empty()) return false;
    const TBoardState was = FUndo.back();
    FUndo.pop_back();
    RestoreBoard(was);
    return true;
}

void TTableModel::RestoreBoard(const TBoardState& state)
{
    FBoard.CardOrder = state.CardOrder;
    FBoard.ParenOn = state.ParenOn;
    FBoard.Operators = state.Operators;
    FBoard.SelectedCard = -1;
    emit BoardChanged();
    // A board taken back to an earlier answer is not submitted again.
    RefreshExpression(false);
}

void TTableModel::ResetBoard()
{
    if (!BoardEditable()) return;
    // The dealt order with no parentheses and no operators. A board that is already clean pushes
    // no undo step.
    const TBoardState clean {{0, 1, 2, 3}, {}, {'?', '?', '?'}};
    if (FBoard.CardOrder == clean.CardOrder && FBoard.ParenOn == clean.ParenOn
        && FBoard.Operators == clean.Operators)
        return;
    RememberBoard();
    RestoreBoard(clean);
}

void TTableModel::SetParenPair(int pair, bool on)
{
    if (FBoard.ParenOn[pair] == on) return;
    RememberBoard();
    FBoard.ParenOn[pair] = on;
    emit BoardChanged();
    // A parenthesis change submits only when auto deal is on.
    RefreshExpression(FServices.Settings->Get().gAutoDeal);
}

void TTableModel::SetOperator(int index, char sign)
{
    if (FBoard.Operators[index] == sign) return;
    RememberBoard();
    FBoard.Operators[index] = sign;
    emit BoardChanged();
    RefreshExpression(FServices.Settings->Get().gAutoDeal);
}

void TTableModel::SelectOrSwap(int tag)
{
    // The first click selects a card, a second click on it deselects it, and a click on another
    // card swaps the two. The selection holds a tag, not an index.
    if (FBoard.SelectedCard == -1) {
        FBoard.SelectedCard = tag;
        return;
    }
    if (FBoard.SelectedCard == tag) {
        FBoard.SelectedCard = -1;
        return;
    }
    const int i = FBoard.SelectedCard - FirstCardTag;
    const int j = tag - FirstCardTag;
    const unsigned serial = FDealSerial;
    {
        // Clicks during the two flights are ignored.
        FSwapping = true;
        const auto done = qScopeGuard([this] { FSwapping = false; });
        Play(seSwitch, false);
        // Each card flies from its own slot to the other one. The flights process events, so state
        // can change before the swap below.
        FView->FlyBetweenSlots(FBoard.CardOrder[i], i, j);
        Play(seSwitch, false);
        FView->FlyBetweenSlots(FBoard.CardOrder[j], j, i);
    }
    // The flights processed events; a hand dealt or a game ended meanwhile
    // is not the one the player swapped on.
    if (serial != FDealSerial || !FRunning) return;
    // The undo step is pushed only once the swap really happens.
    RememberBoard();
    std::swap(FBoard.CardOrder[i], FBoard.CardOrder[j]);
    FBoard.SelectedCard = -1;
    emit BoardChanged();
    RefreshExpression(FServices.Settings->Get().gAutoDeal);
}

void TTableModel::RefreshExpression(bool autoSubmit)
{
    // In review mode the hint text belongs to the shown record and is left alone.
    if (FReviewMode) return;
    const TBoardTexts texts = FBoard.BuildExpression(*FServices.Evaluator, FSigns);
    // The hint and the auto-submit both depend on the expression hint setting. With it off, a
    // board reading 24 is never posted as an answer.
    if (FServices.Settings->Get().gExpressionHint && FRunning) {
        FHintText = texts.Display + QStringLiteral(" = ") + QString::fromStdString(texts.Value);
        FView->SetHintText(FHintText);
        // An answered hand is not submitted again.
        if (!TutorialRunning() && texts.Value == "24" && autoSubmit && FHandOpen) Post(gcAnswer, 1);
    }
}

// Puts a stored answer on the board and returns the hint text it shows.
QString TTableModel::ApplyTemplate(const TTemplate& stored, bool indexed, int shownSolution)
{
    // Set on the board directly: a shown template is no move of the player's
    // and must not submit itself.
    QString text;
    // A first byte below 2 is a stored mark rather than a template: 0 shows "No solution." and 1
    // shows "Give up.". The operators are cleared in both cases.
    if (static_cast<unsigned char>(stored[0]) < 2) {
        FBoard.ParenOn.fill(false);
        FBoard.Operators.fill('?');
        text = stored[0] == 0 ? QCoreApplication::translate("zx::table::TFormMain", "No solution.")
                              : QCoreApplication::translate("zx::table::TFormMain", "Give up.");
    } else {
        FBoard.LoadTemplate(stored);
        const TBoardTexts texts = FBoard.BuildExpression(*FServices.Evaluator, FSigns);
        text = texts.Display + QStringLiteral(" = ") + QString::fromStdString(texts.Value);
    }
    // Indexed solutions are numbered from 1: shownSolution 0 shows "1: …".
    FHintText = indexed ? QStringLiteral("%1: %2").arg(shownSolution + 1).arg(text)
                        : QCoreApplication::translate("zx::table::TFormMain", "Your answer is: %1").arg(text);
    FView->SetHintText(FHintText);
    emit BoardChanged();
    return FHintText;
}

std::uint16_t TTableModel::SetIdOfCards(const std::array<int, SlotCount>& codes) const
{
    return SetIdOfCodes(codes, *FServices.Cards, *FServices.Solver);
}

QString TTableModel::ShowStoredHand(const scores::TPuzzleRecord& record, bool indexed, int shownSolution)
{
    // Stored codes are taken as they stand. A zero code leaves that slot's picture unrendered.
    const std::array<int, SlotCount> codes {record.Cards[0], record.Cards[1], record.Cards[2], record.Cards[3]};
    const std::array<int, SlotCount> points = PointsOfCodes(codes, *FServices.Cards);
    for (int i = 0; i < SlotCount; ++i) {
        FBoard.CardOrder[i] = i;
        FBoard.CardCodes[i] = codes[i];
        FBoard.CardValues[i] = points[i];
        if (codes[i] != 0) FView->RenderFace(i, codes[i]);
    }
    FBoard.SelectedCard = -1;
    FSolutionSetId = SetIdOfPoints(points, *FServices.Solver);
    TTemplate stored {};
    // Copies as many bytes as the shorter of the two arrays holds. Any remaining template bytes
    // stay zero.
    std::copy_n(record.Board.begin(), std::min(record.Board.size(), stored.size()), stored.begin());
    return ApplyTemplate(stored, indexed, shownSolution);
}

// Matches each wanted value to a free card, and zeroes a used value so that repeats pick different
// cards. Example: CardValues {3,5,8,5} and values {5,5,3,8} give the order {1,3,0,2}. A value with
// no match leaves that slot's order as it was.
void TTableModel::ArrangeCards(const std::array<int, SlotCount>& values)
{
    std::array<int, SlotCount> left = FBoard.CardValues;
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (int j = 0; j < SlotCount; ++j) {
            if (left[j] != values[slot]) continue;
            FBoard.CardOrder[slot] = j;
            left[j] = 0;
            break;
        }
    }
    FBoard.SelectedCard = -1;
    emit BoardChanged();
}

// ---- Practice and hints ---------------------------------------------------------

TDealRange TTableModel::DealRange() const
{
    if (TutorialRunning()) return {};
    const auto& s = FServices.Settings->Get();
    // The first grade is 0 unless solvable-only is set, and then it is at least 1. The last grade
    // is clamped to 0..5. For example, solvable-only with settings 0..7 gives {1,5}, which Deal
    // treats as solvable-only.
    return {s.gSolvableOnly ? std::max(s.gDealGradeFirst, 1) : 0, std::clamp(s.gDealGradeLast, 0, 5)};
}

bool TTableModel::HintAvailable() const
{
    // Hints are refused outside an open, unpaused hand of a running game, in review, during the
    // tutorial, and in net games.
    return FRunning && FHandOpen && !FPaused && !FReviewMode && !TutorialRunning()
        && FServices.Scores->GameType() != scores::gtNet;
}

int TTableModel::TakeHint()
{
    if (!HintAvailable()) return 0;
    // The count stops at MaxHints, but the game is marked as hinted on every hint taken.
    if (FHintsUsed < scores::MaxHints) ++FHintsUsed;
    FServices.Scores->MarkHinted();
    return FHintsUsed;
}

void TTableModel::ShowHintText(const QString& text)
{
    FHintText = text;
    FView->SetHintText(FHintText);
}

QString TTableModel::PutOnBoard(const std::array<int, SlotCount>& values,
    const std::array<char, OperatorCount>& operators, const std::array<bool, PairCount>& pairs)
{
    // One undo step covers the whole placement. No refresh follows, so a hint put on the board
    // never submits itself.
    RememberBoard();
    ArrangeCards(values);
    FBoard.Operators = operators;
    FBoard.ParenOn = pairs;
    const TBoardTexts texts = FBoard.BuildExpression(*FServices.Evaluator, FSigns);
    emit BoardChanged();
    return texts.Display + QStringLiteral(" = ") + QString::fromStdString(texts.Value);
}

void TTableModel::SetEnabled(TAction action, bool enabled)
{
    bool& slot = FEnabled[static_cast<int>(action)];
    // ActionsChanged is emitted only when the state really changes.
    if (slot == enabled) return;
    slot = enabled;
    emit ActionsChanged();
}

void TTableModel::SetAnswerActionsEnabled(bool enabled)
{
    for (TAction a : {TAction::Deal, TAction::Ok, TAction::NoAnswer, TAction::GiveUp}) SetEnabled(a, enabled);
}

} // namespace zx::table

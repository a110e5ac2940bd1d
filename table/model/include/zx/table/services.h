// The narrow interfaces through which the table reaches the rest of the
// program: the card library, the solver, the expression parser, the theme
// store, the dialogs, the clock's timer, the texts it shows and the optional
// tutorial and review features. The real ones wrap the COM objects and the
// other subsystems; tests plug in their own.
#pragma once

#include <zx/scores/game_record.h>

#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zx::table {

// A failure of a card-library or solver call; the message is user-readable.
class ETableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The card banker: its deck, dealer and shuffle. Every failing call throws.
class ICardService {
public:
    virtual ~ICardService() = default;
    virtual void SetDecks(int packs) = 0;
    // Rebuilds the deck fresh (Init with no source deck).
    virtual void InitDeck() = 0;
    virtual int Capacity() = 0;
    // Shuffles the deck with the banker's shuffle.
    virtual void ShuffleDeck() = 0;
    // Makes the deck these codes in this order (a deal's own shoe).
    virtual void LoadDeck(const std::vector<std::uint8_t>& codes) = 0;
    // Cards left in the dealer; may be negative after the packs were lowered.
    virtual int Count() = 0;
    virtual void ResetDealer() = 0;
    virtual std::array<int, 4> Deal4() = 0;
    virtual int PointOf(int code) = 0;
    virtual int DesignOf(int code) = 0;
};

// One solution: the point values on slots A..D and the board pattern
// (bits 0..4 pairs, then two bits per operator, 0 '+' 1 '-' 2 '*' 3 '/').
struct TSolverSolution {
    std::array<int, 4> Values {};
    std::uint16_t Pattern = 0;
};

// The solver: the solution set of a hand and its solutions.
class ISolverService {
public:
    virtual ~ISolverService() = default;
    // Values are card points (1..13) or card codes; the caller keeps 16 bits.
    virtual std::uint32_t GetSetId(const std::array<int, 4>& values) = 0;
    virtual int SolutionCount(std::uint16_t setId) = 0;
    // Solution Index (0 .. SolutionCount - 1) of a hand.
    virtual TSolverSolution GetSolution(std::uint16_t setId, int index) = 0;
};

// Evaluates an expression text; throws on any parse or evaluation error and
// returns the value's text otherwise.
class IExpressionEvaluator {
public:
    virtual ~IExpressionEvaluator() = default;
    virtual std::string Evaluate(const std::string& text) = 0;
};

// The theme store. Each Apply makes its optional random choice and reports
// whether the picture changed.
class IThemeService {
public:
    virtual ~IThemeService() = default;
    virtual bool ApplyBackground() = 0;
    virtual bool ApplyCards() = 0;
    virtual bool ApplyDecks() = 0;
};

enum class TAnswer { Yes, No, Cancel };

// Every modal question, message and file dialog of the game commands.
class IGameDialogs {
public:
    virtual ~IGameDialogs() = default;
    // A question with Yes and No.
    virtual bool Confirm(const QString& text) = 0;
    // A question with Yes, No and Cancel.
    virtual TAnswer AskYesNoCancel(const QString& text) = 0;
    // The application's error box.
    virtual void ShowError(const QString& text) = 0;
    // A message the player reads and closes with OK.
    virtual void ShowInformation(const QString& text) = 0;
    // Empty when cancelled. Filter in the "Name (*.ext)|*.ext" form.
    virtual QString OpenFileName(const QString& filter, const QString& defaultExt) = 0;
    virtual QString SaveFileName(const QString& filter, const QString& defaultExt) = 0;
    virtual bool AskPlayerName(QString& name, bool congratulation, int gameType) = 0;
    virtual void ShowHiScores(int gameType, int rank) = 0;
};

// The texts of the game commands, in the current language. The model holds
// no text table of its own: the window hands it the program's string table.
class ITableTexts {
public:
    virtual ~ITableTexts() = default;
    virtual QString Anonymous() const = 0;
    virtual QString AskEndGame() const = 0;
    virtual QString AskSaveGame() const = 0;
    // The saved-game file dialogs' filter ("Name (*.ext)|*.ext") and extension.
    virtual QString GameFileFilter() const = 0;
    virtual QString GameFileExt() const = 0;
    // The hint of a game type's New Game action.
    virtual QString NewGameHint(int gameType) const = 0;
    virtual QString WindowTitle(int gameType, const QString& player) const = 0;
    // The deal a game plays ("Deal 4711, packs: 1"); empty for a shuffled game.
    virtual QString DealName(const scores::TGameHeader& header) const
    {
        (void)header;
        return {};
    }
};

// The 100 ms timer that drives the game clock.
class ITimerSource {
public:
    virtual ~ITimerSource() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

// The tutorial's hooks into play; absent means no tutorial.
class ITutorialHooks {
public:
    virtual ~ITutorialHooks() = default;
    virtual bool Running() const = 0;
    // The step hook after a deal and after board clicks.
    virtual void AutoAdvance() = 0;
    // An answer action while the tutorial runs.
    virtual void AnswerAction(int tag) = 0;
    virtual void Start(bool firstRun) = 0;
    // Whether the Start action may run now (the step that asks for a deal).
    virtual bool WantsStart() const { return false; }
};

// Review mode: what its commands ask; absent means they do nothing.
class IReviewHandler {
public:
    virtual ~IReviewHandler() = default;
    // Shows hand Index of the record under review; false when it did not
    // (not in review, no such hand, already shown, the solver failed).
    virtual bool ShowPlayed(int index) = 0;
    virtual void LeaveReview() = 0;
    // Shows solution Index of the hand on the board; false when it did not.
    virtual bool ShowSolution(int index) = 0;
    virtual void ReviewModeChanged(bool on) = 0;
};

} // namespace zx::table

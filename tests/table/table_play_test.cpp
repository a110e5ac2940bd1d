// Dealing, the board's clicks and the scoring of answers.
#include "table_fakes.h"

#include <cstring>

namespace zx::table::test {
namespace {

using TablePlay = TTableFixture;

TEST_F(TablePlay, UnknownSubCommandsDoNothing)
{
    StartGame();
    const auto before = Model->Board().CardCodes;
    const int score = Model->Score();
    // Each value is a sub-command the model does not handle, up to the largest 32-bit value; every
    // one must return 0 and leave the board, the score and the running state as the checks below
    // read them.
    for (std::uint32_t cmd : {18u, 20u, 1000u, 0xFFFFFFFFu}) {
        EXPECT_EQ(Model->Send(cmd, 1), 0) << cmd;
    }
    EXPECT_EQ(Model->Board().CardCodes, before);
    EXPECT_EQ(Model->Score(), score);
    EXPECT_TRUE(Model->Running());
}

// No StartGame here, so the model is not running: a deal must fly nothing, and a clock tick is
// refused too.
TEST_F(TablePlay, DealOnlyWhileRunning)
{
    EXPECT_EQ(Model->Send(gcDeal), 0);
    EXPECT_TRUE(View.ShoeFlights.empty());
    EXPECT_EQ(Model->Send(gcClockTick, TickSecond), 0);
}

TEST_F(TablePlay, FirstDealFliesFourCardsFromTheShoe)
{
    StartGame();
    // Each pair is a card and the slot it flies to; the fake shoe hands out codes 1 to 4 in order,
    // so the first hand is those four, face up.
    EXPECT_EQ(View.ShoeFlights, (std::vector<std::pair<int, int>> {{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4})); // all face up
    EXPECT_EQ(Model->Board().CardValues, (std::array<int, 4> {1, 2, 3, 4}));
    // One 52-card pack less the four just flown leaves 48.
    EXPECT_EQ(Model->ShoeCount(), 48);
    EXPECT_EQ(Sound.CountOf(seDeal), 4);
    EXPECT_TRUE(Model->HandOpen());
    EXPECT_TRUE(Model->InputEnabled());
    EXPECT_TRUE(Model->ActionEnabled(TAction::Ok));
    // The model keeps only the low 16 bits of the solver's id for the dealt values.
    EXPECT_EQ(Model->SolutionSetId(), Solver.GetSetId({1, 2, 3, 4}) & 0xFFFF);
    // The hint: '?' for the operators, evenly spaced, " = ?".
    EXPECT_EQ(Model->HintText(), QStringLiteral("1 ? 2 ? 3 ? 4 = ?"));
}

TEST_F(TablePlay, ThirteenHandsThenTheShoeIsRefilledAndShuffled)
{
    // One pack gives 52 / 4 = 13 hands; the first comes from StartGame and the loop deals hands 2
    // to 13.
    Settings.Change([](TSettings& s) { s.gDeckCount = 1; });
    StartGame();
    for (int hand = 2; hand <= 13; ++hand) {
        // With Auto Deal off, the first answer 0 records the open hand as given up and leaves it
        // shown; only the second deals.
        Model->Send(gcAnswer, 0); // Deal gives up the open hand (shown)
        Model->Send(gcAnswer, 0); // and deals the next
    }
    // 13 hands × 4 cards have emptied the fake shoe, so the next deal must reset and shuffle it.
    EXPECT_EQ(Cards.Count(), 0);
    const int shufflesBefore = Cards.Shuffles;
    const int shuffleSounds = Sound.CountOf(seShuffle);
    Model->Send(gcAnswer, 0);
    Model->Send(gcAnswer, 0);
    EXPECT_EQ(Cards.Resets, 1);
    EXPECT_EQ(Cards.Shuffles, shufflesBefore + 1);
    EXPECT_EQ(Sound.CountOf(seShuffle), shuffleSounds + 1);
    // The four deal sounds of the new hand follow the shuffle, which puts it fifth from the end;
    // its flag says the model waits for it to finish.
    EXPECT_TRUE(Sound.Played[Sound.Played.size() - 5].second) << "the shuffle sound is waited for";
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4}));
    EXPECT_EQ(Model->ShoeCount(), 48);
    EXPECT_EQ(Mng->Header().Puzzles, 13);
}

TEST_F(TablePlay, ShoeCountNeverShowsMoreThan104AndRefillsWhenCountIsNegative)
{
    Settings.Change([](TSettings& s) { s.gDeckCount = 5; });
    // The model picks up the new pack count only when the options are applied.
    Model->Send(gcApplyOptions);
    StartGame();
    // Five packs hold 260 cards, but the count shown stops at 104; the four cards of the first
    // hand then take it to 100.
    EXPECT_EQ(Model->ShoeCount(), 100); // capped at 104 before the four flights
    Cards.ForcedCount = -8; // the packs were lowered in the middle of a shoe
    // Give up first, so the answer 0 that follows deals; that deal finds a negative count and must
    // reset the shoe.
    Model->Send(gcAnswer, 3);
    Model->Send(gcAnswer, 0);
    EXPECT_EQ(Cards.Resets, 1);
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4}));
}

// One answered hand: the codes scripted into the shoe, the answer tag (1 OK, 2 no solution, 3 give
// up in the cases below), the signs and pairs to build before OK, and the expected won flag, first
// stored board byte (-1 means the board text itself is stored) and score.
struct TAnswerCase {
    const char* name;
    std::vector<int> hand; // codes
    int tag;
    const char* ops; // nullptr: leave the board as dealt
    std::vector<int> pairs;
    int won;
    int firstBoardByte;
    int score;
};

class AnswerCases : public TTableFixture, public ::testing::WithParamInterface<TAnswerCase> { };

TEST_P(AnswerCases, ScoresAndRecordsTheHand)
{
    const TAnswerCase& c = GetParam();
    Cards.Script(c.hand);
    StartGame();
    if (c.ops) Build(c.ops, c.pairs);
    const auto shown = SlotCodes();
    // Taken before the answer, because the record's board is compared with the text the player
    // saw.
    const std::string templ(Model->Board().Template.data());
    // An answer that is taken returns 1; the tests below show a refused one returns 0.
    ASSERT_EQ(Model->Send(gcAnswer, c.tag), 1);
    ASSERT_EQ(Mng->Header().Puzzles, 1);
    const scores::TPuzzleRecord r = Mng->GetPuzzle(0);
    EXPECT_EQ(r.Won, c.won);
    EXPECT_EQ(Model->Score(), c.score);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Cards[i], shown[i]);
    // An OK answer stores the board's text, which is 17 characters long, so byte 17 ends it; the
    // other answers store one mark byte and zeros after it.
    if (c.firstBoardByte < 0) {
        EXPECT_EQ(std::string(r.Board.data()), templ);
        EXPECT_EQ(r.Board[17], '\0');
    } else {
        EXPECT_EQ(r.Board[0], c.firstBoardByte);
        EXPECT_TRUE(std::all_of(r.Board.begin() + 1, r.Board.end(), [](char b) { return b == 0; }));
    }
    // Every answer shows its outcome, a give-up too.
    EXPECT_EQ(View.Outcomes, std::vector<bool> {c.won != 0});
    EXPECT_FALSE(Model->HandOpen());
    // Deciding a hand does not clear it: the same codes stay in the slots.
    EXPECT_EQ(SlotCodes(), shown) << "the decided hand stays on the table";
    EXPECT_EQ(Model->HandsAnswered(), 1);
    EXPECT_TRUE(Model->ActionEnabled(TAction::FileSave));
}

// 3, 3, 8, 8 of clubs and diamonds; 1, 1, 1, 1 of four suits.
const std::vector<int> Hand3388 {Code(0, 8), Code(0, 3), Code(1, 8), Code(1, 3)};
const std::vector<int> Hand1111 {Code(0, 1), Code(1, 1), Code(2, 1), Code(3, 1)};
// Values 6, 2, 1, 3: with "*--" and pairs 2 and 4 they read 6*(2-(1-3)) = 24; with no pairs,
// 6*2-1-3 = 8, the wrong value.
const std::vector<int> Hand6213 {Code(0, 6), Code(0, 2), Code(1, 1), Code(1, 3)};

// A win scores +10, a wrong answer -10 and a give-up -5; Hand1111 has no way to 24, so claiming no
// solution for it wins, while Hand3388 has one, so the same claim for it loses.
INSTANTIATE_TEST_SUITE_P(Table, AnswerCases,
    ::testing::Values(TAnswerCase {"ok_24", Hand6213, 1, "*--", {2, 4}, 1, -1, 10},
        TAnswerCase {"ok_inexact_24", Hand3388, 1, "/-/", {2, 4}, 1, -1, 10},
        TAnswerCase {"ok_wrong_value", Hand6213, 1, "*--", {}, 0, -1, -10},
        TAnswerCase {"ok_incomplete", Hand6213, 1, "*?-", {}, 0, -1, -10},
        TAnswerCase {"ok_division_by_zero", {Code(0, 2), Code(0, 3), Code(1, 3), Code(0, 1)}, 1, "/-*", {3},
            0, -1, -10},
        TAnswerCase {"no_solution_right", Hand1111, 2, nullptr, {}, 1, 0, 10},
        TAnswerCase {"no_solution_wrong", Hand3388, 2, nullptr, {}, 0, 0, -10},
        TAnswerCase {"give_up", Hand3388, 3, nullptr, {}, 0, 1, -5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablePlay, OkWithIncompleteExpressionStoresTheQuestionMark)
{
    Cards.Script(Hand6213);
    StartGame();
    // Only the first operator is set, so the other two keep their '?' and the stored text shows
    // them as it stands.
    SetSign(0, '*');
    Model->Send(gcAnswer, 1);
    EXPECT_EQ(std::string(Mng->GetPuzzle(0).Board.data()), "  A*  B ? C  ?D  ");
}

TEST_F(TablePlay, DealOnAnOpenHandIsAGiveUpShownBeforeTheNextHand)
{
    // Deal (0) and Give up (3) on an open hand must both end in the same give-up.
    for (const int tag : {0, 3}) {
        SCOPED_TRACE(tag == 0 ? "Deal" : "Give up");
        // Rewinds the fake shoe so that each pass deals codes 1 to 4 again.
        Cards.Pos = 0;
        StartGame();
        std::vector<int> decided;
        auto watch = QObject::connect(
            Model.get(), &TTableModel::HandDecided, [&](int answer, bool) { decided.push_back(answer); });
        View.Outcomes.clear();
        Model->ActionAnswer(tag);
        QObject::disconnect(watch);
        ASSERT_EQ(Mng->Header().Puzzles, 1);
        EXPECT_EQ(Mng->GetPuzzle(0).Board[0], scores::GiveUpMark);
        EXPECT_EQ(decided, std::vector<int> {3});
        // The second pass again sees one record and -5 after StopGame and a fresh StartGame, so a
        // new game starts from no records and a zero score.
        EXPECT_EQ(Model->Score(), -5);
        // The lose picture and the mark, over the hand given up.
        EXPECT_EQ(View.Outcomes, std::vector<bool> {false});
        EXPECT_EQ(Model->HintText(), QStringLiteral("Your answer is: Give up."));
        EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4}));
        EXPECT_FALSE(Model->HandOpen());
        EXPECT_TRUE(Model->ActionEnabled(TAction::Deal));
        EXPECT_FALSE(Model->ActionEnabled(TAction::GiveUp)) << "a shown hand is not given up again";
        Model->ActionAnswer(0); // now Deal deals
        EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {5, 6, 7, 8}));
        EXPECT_TRUE(Model->HandOpen());
        EXPECT_EQ(Mng->Header().Puzzles, 1);
        // Stops the game so that the next pass starts over.
        Model->Send(gcStopGame, 0);
    }
}

TEST_F(TablePlay, AGiveUpWithAutoDealDealsAfterThePause)
{
    Settings.Change([](TSettings& s) { s.gAutoDeal = true; });
    StartGame();
    Model->ActionAnswer(3);
    EXPECT_EQ(View.Outcomes, std::vector<bool> {false});
    // The outcome picture is moved away once its wait is over, before the queued deal runs.
    EXPECT_GE(View.Moves, 1) << "the picture goes after its wait";
    Drain(); // the queued deal
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {5, 6, 7, 8}));
    EXPECT_EQ(Mng->Header().Puzzles, 1);
}

TEST_F(TablePlay, AnAnsweredHandIsScoredOnce)
{
    Cards.Script(Hand6213);
    StartGame();
    Build("*--", {2, 4});
    Model->ActionAnswer(1);
    ASSERT_EQ(Mng->Header().Puzzles, 1);
    // The answer actions are off, Deal comes back on.
    EXPECT_FALSE(Model->ActionEnabled(TAction::Ok));
    EXPECT_TRUE(Model->ActionEnabled(TAction::Deal));
    // With the hand decided, both OK and No Solution are refused (return 0).
    EXPECT_EQ(Model->Send(gcAnswer, 1), 0);
    EXPECT_EQ(Model->Send(gcAnswer, 2), 0);
    Model->ActionAnswer(0); // Deal: the next hand, nothing recorded again
    EXPECT_EQ(Mng->Header().Puzzles, 1);
    EXPECT_EQ(Model->Score(), 10);
    EXPECT_TRUE(Model->HandOpen());
}

TEST_F(TablePlay, AutoSubmitOnceWithHintAndAutoDeal)
{
    Settings.Change([](TSettings& s) {
        s.gAutoDeal = true;
        s.gExpressionHint = true;
    });
    Cards.Script(Hand6213);
    StartGame();
    // Only pair 2 is on: 6*(2-1-3) = -12, not yet 24.
    Build("*--", {2});
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    // Pair 4 makes it 6*(2-(1-3)) = 24; with the hint on, the model posts the answer instead of
    // sending it at once.
    Model->ClickOpenParen(4); // reaches 24: the answer is queued, not sent
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    QCoreApplication::sendPostedEvents(); // the queued answer
    EXPECT_EQ(Mng->Header().Puzzles, 1);
    EXPECT_EQ(Mng->GetPuzzle(0).Won, 1);
    EXPECT_GE(View.Moves, 1) << "the outcome picture is hidden after its wait";
    Drain(); // the queued deal
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4}));
    EXPECT_EQ(Mng->Header().Puzzles, 1);
}

TEST_F(TablePlay, AnAnsweredBoardTakesNoMoves)
{
    Settings.Change([](TSettings& s) { s.gAutoDeal = true; });
    Cards.Script(Hand6213);
    StartGame();
    // Pair 2 alone gives 6*(2-1-3) = -12.
    Build("*--", {2}); // -12
    Model->Send(gcAnswer, 2); // answered; the next deal is queued
    const TExpressionBoard was = Model->Board();
    // Neither clicks nor keys change a decided hand (or a solution shown
    // for it): it would read as another answer.
    Model->ClickOpenParen(4);
    Model->ClickCloseParen(2);
    Model->ClickOperator(0);
    Model->ClickCard(10);
    Model->ClickCard(11);
    Model->SetOperatorSign(1, '+');
    // Undo has nothing to take back on a decided board and returns false.
    EXPECT_FALSE(Model->UndoBoard());
    Model->ResetBoard();
    EXPECT_EQ(Model->Board().ParenOn, was.ParenOn);
    EXPECT_EQ(Model->Board().Operators, was.Operators);
    EXPECT_EQ(Model->Board().CardOrder, was.CardOrder);
    // The two card clicks must not leave a card selected.
    EXPECT_EQ(Model->Board().SelectedCard, -1);
    EXPECT_EQ(Model->Board().ResultText, "-12");
    // Not one swap has started.
    EXPECT_TRUE(View.SwapFlights.empty());
    Drain();
    EXPECT_EQ(Mng->Header().Puzzles, 1);
    EXPECT_EQ(Model->Board().CardCodes, (std::array<int, 4> {1, 2, 3, 4}));
}

TEST_F(TablePlay, WithoutHintTheBoardNeverSubmits)
{
    Settings.Change([](TSettings& s) {
        s.gAutoDeal = true;
        s.gExpressionHint = false;
    });
    Cards.Script(Hand6213);
    StartGame();
    // The board reads 24, but with the hint off it is never sent by itself.
    Build("*--", {2, 4});
    Drain();
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    EXPECT_TRUE(Model->HintText().isEmpty());
}

TEST_F(TablePlay, SwapExchangesTwoCardsWithTwoSwitchSounds)
{
    Cards.Script({Code(0, 1), Code(0, 2), Code(0, 3), Code(0, 6)});
    StartGame();
    Build("*--", {2, 4});
    // The values are 1, 2, 3, 6; card tags 10 to 13 are slots 0 to 3.
    EXPECT_EQ(Model->Board().ResultText, "5"); // 1*(2-(3-6))
    Model->ClickCard(10);
    // Clicking the selected card again deselects it, and that plays no sound.
    Model->ClickCard(10); // select, deselect: no sound
    EXPECT_EQ(Sound.CountOf(seSwitch), 0);
    EXPECT_EQ(Model->Board().SelectedCard, -1);
    Model->ClickCard(12);
    Model->ClickCard(13);
    // Swapping slots 2 and 3 gives 1, 2, 6, 3: 1*(2-(6-3)) = -1.
    EXPECT_EQ(Sound.CountOf(seSwitch), 2);
    EXPECT_EQ(Model->Board().ResultText, "-1");
    Model->ClickCard(10);
    Model->ClickCard(12);
    // Swapping slots 0 and 2 gives 6, 2, 1, 3.
    EXPECT_EQ(Model->Board().ResultText, "24"); // 6*(2-(1-3))
    EXPECT_EQ(View.SwapFlights.back(), (std::array<int, 3> {3, 2, 0}));
    Model->Send(gcAnswer, 1);
    // The record keeps the values in slot order after the swaps, not in the order dealt.
    EXPECT_EQ(Mng->GetPuzzle(0).Cards, (std::array<std::uint8_t, 4> {6, 2, 1, 3}));
}

TEST_F(TablePlay, ClicksDuringFlightsAreIgnored)
{
    // During a deal's flights the board takes no clicks.
    View.DuringFlight = [this] {
        Model->ClickOperator(0);
        Model->ClickOpenParen(1);
    };
    StartGame();
    EXPECT_EQ(Model->Board().Operators[0], '?');
    EXPECT_FALSE(Model->Board().ParenOn[1]);
    // During a swap's flights a third card does not start another swap.
    View.DuringFlight = [this] { Model->ClickCard(13); };
    Model->ClickCard(10);
    Model->ClickCard(11);
    View.DuringFlight = nullptr;
    // One swap flies its two cards.
    EXPECT_EQ(View.SwapFlights.size(), 2u);
    EXPECT_EQ(Model->Board().CardOrder, (std::array<int, 4> {1, 0, 2, 3}));
    EXPECT_EQ(Model->Board().SelectedCard, -1);
}

TEST_F(TablePlay, ADealDuringADealIsRefused)
{
    // A second deal asked for in the middle of the first must return 0 and record nothing.
    View.DuringFlight = [this] { EXPECT_EQ(Model->Send(gcAnswer, 0), 0); };
    StartGame();
    View.DuringFlight = nullptr;
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    // Only the first deal's four cards have flown.
    EXPECT_EQ(View.ShoeFlights.size(), 4u);
}

TEST_F(TablePlay, ACardServiceFailureEndsTheDealWithInputBack)
{
    StartGame();
    Model->Send(gcAnswer, 3); // Auto Deal off: the hand given up stays shown
    // The shoe really holds two cards but the fake reports ten, so taking the third card of the
    // next hand fails.
    Cards.Shoe.resize(Cards.Pos + 2); // two cards left but Count says more
    Cards.ForcedCount = 10;
    // The failed deal returns 0 and shows one error; the model must leave dealing and give input
    // back, not hang.
    EXPECT_EQ(Model->Send(gcAnswer, 0), 0); // Deal: the deal fails
    EXPECT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_TRUE(Model->InputEnabled());
    EXPECT_FALSE(Model->Dealing());
}

} // namespace
} // namespace zx::table::test

// The game record: new games, hands, the end of a game with its statistics
// and its place in the hi-score table.
#include "scores_test_util.h"

#include "zx/scores/score_error.h"
#include "zx/scores/score_mng.h"

#include <cstring>

using namespace zx::scores;
using namespace zx::scores::test;

namespace {

// Builds a hand record from a Won byte and a board text copied byte for byte into the start of
// Board, so the text must fit Board. The default cards read " A, 2,10, K" under the default card
// names.
TPuzzleRecord Hand(
    std::uint8_t won, std::string_view board, std::array<std::uint8_t, 4> cards = {1, 2, 10, 13})
{
    TPuzzleRecord r;
    r.Cards = cards;
    std::copy(board.begin(), board.end(), r.Board.begin());
    r.Won = won;
    return r;
}

// The expected counts show how each hand is counted. Won adds to Wins whatever the board holds, a
// board starting with byte 1 adds to GiveUps, and any other lost hand adds only to Puzzles.
const TPuzzleRecord WonAnswer = Hand(1, "((1+((2)+(3))+4))");
const TPuzzleRecord LostAnswer = Hand(0, "((1+((2)*(3))+4))");
const TPuzzleRecord GiveUp = Hand(0, "\x01");
// The explicit length makes the view one NUL byte long; built from the bare literal it would be
// empty and copy nothing.
const TPuzzleRecord WrongNoSolution = Hand(0, std::string_view("\0", 1));
const TPuzzleRecord RightNoSolution = Hand(1, std::string_view("\0", 1));

// Each test gets a manager on a fresh score file in the temporary directory, with its clock
// replaced by the fixed value Now.
class ScoresManager : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Mng = std::make_unique<TGameScoreMng>(ScoreFile());
        // The lambda reads Now at each call, so a test that changes Now moves the manager's time
        // from then on. The constructor above has already run on the real clock.
        Mng->SetTimeSource([this] { return Now; });
    }
    // Starts a game with empty names and zero net side and timeout; the last argument lands in
    // NetDeckMode, as NewGameIsExactlyItsHeader shows.
    void NewGame(std::uint8_t type) { Mng->NewGame(type, "", "", 0, 0, 1); }
    void Play(std::initializer_list<TPuzzleRecord> hands)
    {
        for (const auto& h : hands) Mng->AddPuzzle(h);
    }

    // Fixed so that StartTime, and the eight header bytes at offset 17, are predictable.
    double Now = 45000.25;
    std::unique_ptr<TGameScoreMng> Mng;
};

// Returns the message of an EScoreError thrown by f, or "(no error)" when f returns; any other
// exception reaches the test.
std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EScoreError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// The start time is checked only loosely because the constructor stamps the real clock before the
// time source is installed.
TEST_F(ScoresManager, ConstructorCreatesTheScoreFileAndAnAnonymousOverallGame)
{
    EXPECT_EQ(ReadAll(ScoreFile()), Bytes(HiScoreFileSize, 0));
    EXPECT_EQ(Mng->GameType(), gtOverall);
    EXPECT_EQ(Mng->PlayerName(), "Anonymous");
    EXPECT_EQ(Mng->Header().NetSide, 1);
    EXPECT_EQ(Mng->Header().NetDeckMode, 0);
    EXPECT_GT(Mng->Header().StartTime, 43831.0); // the real clock: after 2020-01-01
    EXPECT_TRUE(Mng->Saved());
}

// A new game's stream is its 199-byte header image alone. Every byte not set here stays zero,
// including the empty player name.
TEST_F(ScoresManager, NewGameIsExactlyItsHeader)
{
    Mng->NewGame(gt30Min, "", "", 0, 0, 1);
    Bytes expected(HeaderSize, 0);
    Put(expected, 0, {0x01});
    PutText(expected, 1, "Vorlatex");
    Put(expected, 17, {0x00, 0x00, 0x00, 0x00, 0x08, 0xf9, 0xe5, 0x40}); // 45000.25
    Put(expected, 49, {gt30Min});
    Put(expected, 180, {0x01, 0x00}); // NetDeckMode 1
    EXPECT_EQ(Bytes(Mng->GameStream().begin(), Mng->GameStream().end()), expected);
    EXPECT_TRUE(Mng->Saved());
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->FileName(), "");
    EXPECT_EQ(ErrorOf([&] { Mng->NewGame(6, "", "", 0, 0, 1); }), "Index Out of Bounds!");
}

TEST_F(ScoresManager, HandsAreCountedAndAppended)
{
    NewGame(gtOverall);
    Play({WonAnswer, GiveUp, LostAnswer, WrongNoSolution, RightNoSolution});
    const TGameHeader& h = Mng->Header();
    EXPECT_EQ(h.Puzzles, 5);
    EXPECT_EQ(h.Wins, 2);
    EXPECT_EQ(h.GiveUps, 1);
    EXPECT_FALSE(Mng->Saved());
    // ASSERT stops the test before GetPuzzle reads hands the stream does not hold.
    ASSERT_EQ(Mng->GameStream().size(), 199u + 5 * 24);
    EXPECT_EQ(Mng->GetPuzzle(1), GiveUp);
    EXPECT_EQ(Mng->GetPuzzle(4), RightNoSolution);
    // The header image is rewritten only by the end, a pause or a save.
    EXPECT_EQ(Mng->GameStream()[33], 0);
}

TEST_F(ScoresManager, ThreeHandsGiveScoreMinusFive)
{
    NewGame(gtOverall);
    Play({WonAnswer, GiveUp, LostAnswer});
    Mng->EndGame(0, 120);
    const TGameHeader& h = Mng->Header();
    EXPECT_EQ(h.Score, 10 - 5 - 10);
    EXPECT_FLOAT_EQ(h.WinRate, 100.0f / 3);
    EXPECT_FLOAT_EQ(h.PuzzlesPerMinute, 1.5f);
    EXPECT_EQ(h.Clock, 120);
    const THeaderBytes image = HeaderBytes(h);
    // EndGame rewrites the header image at the start of the stream to match the in-memory header.
    EXPECT_TRUE(std::equal(image.begin(), image.end(), Mng->GameStream().begin()));
    EXPECT_EQ(Mng->HiScoreRank(), 1);
}

// Minutes are seconds / 60 rounded half to even, with a floor of one. So 90 s (1.5) gives 2, 150 s
// (2.5) gives 2, 210 s (3.5) gives 4 and 3630 s (60.5) gives 60, while 30, 0 and negative clocks
// give 1.
TEST_F(ScoresManager, OverallMinutesRoundHalvesToEven)
{
    struct Case {
        std::int64_t clock;
        int minutes;
    } cases[]
        = {{89, 1}, {90, 2}, {150, 2}, {210, 4}, {20, 1}, {30, 1}, {0, 1}, {-500, 1}, {3600, 60}, {3630, 60}};
    for (const auto& c : cases) {
        NewGame(gtOverall);
        // 120 divides evenly by every expected minute count, so the exact float compare holds; it
        // also requires each NewGame to restart the counts.
        for (int i = 0; i < 120; ++i) Mng->AddPuzzle(WonAnswer);
        Mng->EndGame(0, c.clock);
        EXPECT_EQ(Mng->Header().PuzzlesPerMinute, 120.0f / c.minutes) << "clock " << c.clock;
    }
}

// A challenge's clock is the time left. With 300 s left the game stays out of the table, while 0
// left ranks first with 3 wins and 1 loss, scoring 30 - 10 = 20.
TEST_F(ScoresManager, ChallengeEntersTheTableOnlyWhenPlayedToTheEnd)
{
    NewGame(gt15Min);
    Play({WonAnswer, WonAnswer, LostAnswer});
    Mng->StartGame();
    Mng->EndGame(0, 300); // stopped with five minutes left
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->GetHiScore(gt15Min, 0).InUse, 0);
    EXPECT_FLOAT_EQ(Mng->Header().PuzzlesPerMinute, 3.0f / 15); // the full length counts

    Mng->StartGame();
    Mng->AddPuzzle(WonAnswer);
    Mng->EndGame(0, 0);
    EXPECT_EQ(Mng->HiScoreRank(), 1);
    EXPECT_FLOAT_EQ(Mng->Header().PuzzlesPerMinute, 4.0f / 15);
    EXPECT_EQ(Mng->GetHiScore(gt15Min, 0).Score, 30 - 10);
}

// A net game's EndGame records the winner but leaves Score and WinRate at 0 and makes no table
// entry. With no hands it leaves the image untouched; offset 174 holds NetWinner.
TEST_F(ScoresManager, NetGameOnlyStoresTheWinner)
{
    Mng->NewGame(gtNet, "Ann", "Bob", 2, 30, 1);
    Mng->EndGame(2, 77);
    EXPECT_EQ(Mng->Header().NetWinner, 2);
    EXPECT_EQ(Mng->GameStream()[174], 0); // no hands: the image is not rewritten

    Play({WonAnswer, WonAnswer});
    Mng->EndGame(1, 99);
    const TGameHeader& h = Mng->Header();
    EXPECT_EQ(h.NetWinner, 1);
    EXPECT_EQ(h.Score, 0);
    EXPECT_EQ(h.WinRate, 0.0f);
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->GameStream()[174], 1);
    EXPECT_EQ(Mng->SecondName(), "Bob");
}

// The clock reaches the in-memory header only; offset 9 is the Clock field of the image.
TEST_F(ScoresManager, EndWithoutHandsComputesNothing)
{
    NewGame(gtOverall);
    Mng->EndGame(0, 500);
    EXPECT_EQ(Mng->Header().Clock, 500);
    EXPECT_EQ(Mng->GameStream()[9], 0); // the image keeps its old clock
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 0).InUse, 0);
}

// UpdateClock ignores an overall game's clock. In a challenge with a hand played, it stores the
// clock and rewrites the image, read back as the little-endian 64-bit Clock at offset 9.
TEST_F(ScoresManager, UpdateClockStoresOnlyChallengeClocks)
{
    NewGame(gtOverall);
    Mng->UpdateClock(42);
    EXPECT_EQ(Mng->Header().Clock, 0);
    NewGame(gt60Min);
    Mng->AddPuzzle(WonAnswer);
    Mng->UpdateClock(3000);
    EXPECT_EQ(Mng->Header().Clock, 3000);
    std::int64_t imageClock = 0;
    for (int i = 0; i < 8; ++i) imageClock |= std::int64_t {Mng->GameStream()[9 + i]} << (8 * i);
    EXPECT_EQ(imageClock, 3000);
    EXPECT_EQ(Mng->GameStream()[33], 1); // Puzzles in the rewritten image
}

// Index 2 is one past the two hands. PuzzleCardsText takes its names from the point source, so one
// returning 12 for any card shows every card as Q.
TEST_F(ScoresManager, PuzzleIndexOutOfBounds)
{
    NewGame(gtOverall);
    Play({WonAnswer, GiveUp});
    for (int index : {-1, 2, 1000})
        EXPECT_EQ(ErrorOf([&] { Mng->GetPuzzle(index); }), "Index Out of Bounds!") << index;
    EXPECT_EQ(Mng->PuzzleCardsText(0), " A, 2,10, K");
    Mng->SetPointSource([](int) { return 12; });
    EXPECT_EQ(Mng->PuzzleCardsText(1), " Q, Q, Q, Q");
}

// The table is filled to its slot count with Score 100 entries, each with its own Clock. A
// one-loss game at -10 ranks below all of them, so it gets rank 0 and the last slot keeps every
// byte.
TEST_F(ScoresManager, GameBelowAFullTableTakesNoPlace)
{
    TGameHeader strong;
    strong.InUse = 1;
    strong.Score = 100;
    for (int i = 0; i < HiScoreSlots; ++i) {
        strong.Clock = i;
        Mng->HiScores().Add(strong);
    }
    const THeaderBytes before = HeaderBytes(Mng->GetHiScore(gtOverall, 19));
    NewGame(gtOverall);
    Play({LostAnswer});
    Mng->EndGame(0, 60);
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->HiScores().Count(), 20);
    EXPECT_EQ(HeaderBytes(Mng->GetHiScore(gtOverall, 19)), before);
}

// Slot 19, past the three entries, reads as an empty header; only indices outside 0..19 raise the
// error.
TEST_F(ScoresManager, GetHiScoreReadsEmptySlotsAndRejectsBadIndices)
{
    TGameHeader entry;
    entry.InUse = 1;
    for (int i = 0; i < 3; ++i) Mng->HiScores().Add(entry);
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 2).InUse, 1);
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 19).InUse, 0);
    EXPECT_EQ(ErrorOf([&] { Mng->GetHiScore(gtOverall, 20); }), "Score Index Out of Bounds!");
    EXPECT_EQ(ErrorOf([&] { Mng->GetHiScore(gtOverall, -1); }), "Score Index Out of Bounds!");
}

TEST_F(ScoresManager, PlayerNameReachesTheTableEntry)
{
    NewGame(gtOverall);
    Play({WonAnswer});
    Mng->EndGame(0, 60);
    ASSERT_EQ(Mng->HiScoreRank(), 1);
    Mng->SetPlayerName("Bea");
    EXPECT_EQ(FieldText(Mng->GetHiScore(gtOverall, 0).PlayerName), "Bea");

    // The same name again leaves the entry alone.
    TGameHeader marker = Mng->GetHiScore(gtOverall, 0);
    marker.Score = 777;
    // The replaced entry still carries the name Bea, so Score 777 surviving shows that the
    // repeated name wrote nothing.
    Mng->HiScores().ReplaceItem(0, marker);
    Mng->SetPlayerName("Bea");
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 0).Score, 777);

    // Another type's table on show: that table is not touched.
    TGameHeader other;
    other.InUse = 1;
    other.GameType = gt30Min;
    Mng->HiScores().Add(other);
    Mng->SetPlayerName("Cid");
    EXPECT_EQ(FieldText(Mng->GetHiScore(gt30Min, 0).PlayerName), "");
}

// StartGame clears the rank but keeps the first StartTime even after Now moves.
TEST_F(ScoresManager, StartGameClearsTheRank)
{
    NewGame(gtOverall);
    Play({WonAnswer});
    Mng->EndGame(0, 60);
    ASSERT_EQ(Mng->HiScoreRank(), 1);
    const double start = Mng->Header().StartTime;
    Now = 46000;
    Mng->StartGame();
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_EQ(Mng->Header().StartTime, start); // already stamped
}

// Ending a resumed game replaces its own entry, leaving the overall game in one slot with 3 wins
// and Score 30. A challenge ended twice at time up likewise keeps one entry.
TEST_F(ScoresManager, AGameEndedAgainKeepsOneEntry)
{
    NewGame(gtOverall);
    Play({WonAnswer});
    Mng->EndGame(0, 60);
    Mng->SetPlayerName("Bea");
    Mng->SaveHiScores();
    // Played on after the stop and stopped again: its entry is replaced.
    Mng->StartGame();
    Play({WonAnswer, WonAnswer});
    Mng->EndGame(0, 120);
    EXPECT_EQ(Mng->HiScoreRank(), 1);
    Mng->SaveHiScores();
    // A challenge stopped twice at its end.
    NewGame(gt15Min);
    Mng->SetPlayerName("Bea");
    Play({LostAnswer});
    Mng->EndGame(0, 0);
    Mng->EndGame(0, 0);
    Mng->SaveHiScores();
    // Another game of the same player is a game of its own.
    Now += 1;
    NewGame(gtOverall);
    Mng->SetPlayerName("Bea");
    Play({LostAnswer});
    Mng->EndGame(0, 30);
    Mng->SaveHiScores();

    // A fresh list loaded from the file checks what SaveHiScores wrote, not the manager's memory.
    TScoreList file;
    file.SetFileName(ScoreFile());
    file.Load();
    ASSERT_EQ(file.Count(), 2);
    EXPECT_EQ(file.Items(0).Wins, 3);
    EXPECT_EQ(file.Items(0).Score, 30);
    EXPECT_EQ(file.Items(1).Wins, 0);
    file.SetGameType(gt15Min);
    EXPECT_EQ(file.Count(), 1);
}

// The marks are flags in header byte 182, and the range takes byte 183. Hints used per hand go
// into that hand's OpponentWon byte, capped at MaxHints.
TEST_F(ScoresManager, HintsAndGradeRangesMarkPracticeAndEachHandKeepsItsHints)
{
    NewGame(gtOverall);
    EXPECT_FALSE(IsPractice(Mng->Header()));
    Mng->MarkSolvableOnly();
    Mng->MarkHinted();
    Mng->MarkGradeRange({0, 3});
    // The marks share one byte without losing each other; the range its own.
    EXPECT_EQ(Mng->GameStream()[182], SolvableOnlyFlag | HintedFlag | GradeRangeFlag);
    EXPECT_EQ(Mng->GameStream()[183], 0x30);
    EXPECT_TRUE(IsSolvableOnly(Mng->Header()));
    EXPECT_EQ(DealtGradeRange(Mng->Header()), (TGradeRange {0, 3}));
    TPuzzleRecord hinted = WonAnswer;
    SetHintsUsed(hinted, gtOverall, 2);
    Mng->AddPuzzle(hinted);
    TPuzzleRecord plain = LostAnswer;
    SetHintsUsed(plain, gtOverall, 9); // more than the ladder has
    Mng->AddPuzzle(plain);
    // HintsUsedOf returns 0 for an index past the hands, where GetPuzzle would raise the index
    // error.
    EXPECT_EQ(Mng->HintsUsedOf(0), 2);
    EXPECT_EQ(Mng->HintsUsedOf(1), MaxHints);
    EXPECT_EQ(Mng->HintsUsedOf(2), 0) << "no such hand";
    EXPECT_EQ(Mng->GameStream()[HeaderSize + 22], 2) << "the OpponentWon byte";
    Mng->EndGame(0, 0);
    // The won hand still gets no rank, because the marks make this a practice game.
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    // Through a saved game.
    const std::string file = (Dir() / "hinted.vtx").string();
    Mng->SaveToFile(file, "Ann");
    NewGame(gtOverall);
    // Loading over a fresh game restores both the header flags and each hand's hints.
    Mng->LoadFromFile(file);
    EXPECT_TRUE(IsHinted(Mng->Header()));
    EXPECT_EQ(Mng->HintsUsedOf(0), 2);
    // A net game's byte is the opponent's win, never hints.
    TPuzzleRecord net {};
    net.OpponentWon = 1;
    SetHintsUsed(net, gtNet, 3);
    EXPECT_EQ(net.OpponentWon, 1);
    EXPECT_EQ(HintsUsed(net, gtNet), 0);
}

// For an overall game and a challenge alike, the mark keeps the game out of its table. The game is
// still scored normally, and marking adds no bytes to the stream.
TEST_F(ScoresManager, ASolvableOnlyGameIsMarkedAndKeptOutOfTheTables)
{
    for (std::uint8_t type : {std::uint8_t(gtOverall), std::uint8_t(gt15Min)}) {
        NewGame(type);
        EXPECT_FALSE(IsSolvableOnly(Mng->Header()));
        Mng->MarkSolvableOnly();
        Play({WonAnswer, WonAnswer});
        Mng->EndGame(0, 0);
        EXPECT_EQ(Mng->HiScoreRank(), 0) << int(type);
        EXPECT_EQ(Mng->GetHiScore(type, 0).InUse, 0) << int(type);
        // Scored as any game; the mark is one byte of the stored header.
        EXPECT_EQ(Mng->Header().Score, 20);
        EXPECT_EQ(Mng->GameStream()[182], 1);
        EXPECT_EQ(Mng->GameStream().size(), HeaderSize + 2 * PuzzleRecordSize);
    }
    // The mark survives a saved game's round trip; a new game starts clean.
    const std::string file = (Dir() / "practice.vtx").string();
    Mng->SaveToFile(file, "Ann");
    NewGame(gtOverall);
    EXPECT_FALSE(IsSolvableOnly(Mng->Header()));
    Mng->LoadFromFile(file);
    EXPECT_TRUE(IsSolvableOnly(Mng->Header()));
    // The loaded game is the 15-minute one; resuming it and ending it at time up still enters
    // nothing.
    Mng->StartGame();
    Mng->EndGame(0, 0);
    EXPECT_EQ(Mng->GetHiScore(gt15Min, 0).InUse, 0);
}

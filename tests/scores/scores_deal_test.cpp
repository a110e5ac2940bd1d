// The deal a game plays, kept in spare header bytes: where the bytes are,
// that a saved game reopens with its deal, that files written before and
// after read alike in every other field, and that replays never rank.
#include "scores_test_util.h"

#include "zx/scores/score_mng.h"

using namespace zx::scores;
using namespace zx::scores::test;

namespace {

TPuzzleRecord WonHand()
{
    TPuzzleRecord r;
    r.Cards = {3, 16, 47, 21};
    const std::string_view board = "((A*((B)+(C))+D))";
    std::copy(board.begin(), board.end(), r.Board.begin());
    r.Won = 1;
    return r;
}

class ScoresDeal : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Mng = std::make_unique<TGameScoreMng>(ScoreFile());
        Mng->SetTimeSource([] { return 46371.5; });
    }
    std::string PathOf(const std::string& name) const { return (Dir() / name).string(); }
    // An Overall game of one won hand, with or without a deal, saved.
    Bytes SavedGame(const std::string& name, std::optional<TDealMark> deal)
    {
        Mng->NewGame(gtOverall, "", "", 0, 0, 1);
        if (deal) Mng->SetDeal(*deal);
        Mng->StartGame();
        Mng->AddPuzzle(WonHand());
        Mng->StoreClock(75);
        Mng->SaveToFile(PathOf(name), "Ann");
        return ReadAll(PathOf(name));
    }

    std::unique_ptr<TGameScoreMng> Mng;
};

} // namespace

TEST(DealMark, BytesAtTheDocumentedPlace)
{
    TGameHeader h;
    SetDeal(h, {dkNumbered, 2, 0x01020304, true});
    const THeaderBytes bytes = HeaderBytes(h);
    EXPECT_EQ(bytes[192], 0x81);
    EXPECT_EQ(bytes[193], 2);
    EXPECT_EQ((std::array<std::uint8_t, 4> {bytes[194], bytes[195], bytes[196], bytes[197]}),
        (std::array<std::uint8_t, 4> {4, 3, 2, 1}));
    EXPECT_EQ(bytes[198], 0);
    EXPECT_EQ(DealOf(h), (TDealMark {dkNumbered, 2, 0x01020304, true}));
    SetDeal(h, {});
    EXPECT_EQ(HeaderBytes(h), HeaderBytes(TGameHeader {}));
}

TEST(DealMark, BytesNoDealHasReadAsAShuffledGame)
{
    struct TCase {
        std::uint8_t Kind, Packs;
        std::uint32_t Number;
    };
    const TCase bad[] = {{3, 1, 5}, {0x80, 1, 5}, {1, 0, 5}, {1, 6, 5}, {1, 1, 0}, {2, 1, 0x80000000u}};
    for (const TCase& c : bad) {
        TGameHeader h;
        h.Reserved[DealKindByte] = c.Kind;
        h.Reserved[DealPacksByte] = c.Packs;
        for (int i = 0; i < 4; ++i) h.Reserved[DealNumberByte + i] = static_cast<std::uint8_t>(c.Number >> (8 * i));
        EXPECT_EQ(DealOf(h).Kind, dkNone) << int(c.Kind) << " " << int(c.Packs) << " " << c.Number;
    }
}

TEST_F(ScoresDeal, SavedNumberedGameReopensWithItsDeal)
{
    const TDealMark deal {dkNumbered, 3, 4711, false};
    const Bytes file = SavedGame("deal.vtx", deal);
    EXPECT_EQ(file.size(), HeaderSize + PuzzleRecordSize);
    TGameScoreMng other(Dir() / "other-score.dat");
    other.LoadFromFile(PathOf("deal.vtx"));
    EXPECT_EQ(DealOf(other.Header()), deal);
    EXPECT_EQ(other.Header().Puzzles, 1);
    // Saved again unchanged, byte for byte.
    other.SaveToFile(PathOf("again.vtx"), "Ann");
    EXPECT_EQ(ReadAll(PathOf("again.vtx")), file);
}

// Both ways between programs that know deals and those that do not: a file
// without a deal (every file written before) opens as a shuffled game; a
// file with one differs from the same game without it only in bytes 192 to
// 197, which older programs read as reserved and keep, so they open it as
// the same game (the bytes before 192 stay zero: the solvable-only mark an
// older program knows is not set).
TEST_F(ScoresDeal, FilesWithAndWithoutDealsReadAlikeElsewhere)
{
    const Bytes plain = SavedGame("plain.vtx", std::nullopt);
    const Bytes dealt = SavedGame("dealt.vtx", TDealMark {dkDaily, 1, 9846, true});
    ASSERT_EQ(plain.size(), dealt.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i >= 192 && i <= 197) continue;
        EXPECT_EQ(plain[i], dealt[i]) << "byte " << i;
    }
    for (std::size_t i = 182; i < 192; ++i) EXPECT_EQ(dealt[i], 0) << i;
    Mng->LoadFromFile(PathOf("plain.vtx"));
    EXPECT_EQ(DealOf(Mng->Header()).Kind, dkNone);
    Mng->LoadFromFile(PathOf("dealt.vtx"));
    EXPECT_EQ(DealOf(Mng->Header()), (TDealMark {dkDaily, 1, 9846, true}));
    EXPECT_EQ(Mng->PlayerName(), "Ann");
    EXPECT_EQ(Mng->Header().Clock, 75);
}

TEST_F(ScoresDeal, OnlyAFirstNumberedPlayRanks)
{
    struct TCase {
        std::optional<TDealMark> Deal;
        bool Ranks;
    };
    const TCase cases[] = {
        {std::nullopt, true},
        {TDealMark {dkNumbered, 1, 4711, false}, true},
        {TDealMark {dkNumbered, 1, 4711, true}, false},
        {TDealMark {dkDaily, 1, 9846, false}, false},
    };
    for (const TCase& c : cases) {
        Mng->NewGame(gtOverall, "", "", 0, 0, 1);
        if (c.Deal) Mng->SetDeal(*c.Deal);
        Mng->StartGame();
        Mng->AddPuzzle(WonHand());
        Mng->EndGame(0, 60);
        EXPECT_EQ(Mng->HiScoreRank() > 0, c.Ranks) << (c.Deal ? int(c.Deal->Kind) : 0);
    }
}

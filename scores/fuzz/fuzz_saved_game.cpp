// Opens arbitrary bytes as a saved game, then reads every hand and its card
// text, adds a hand and ends the game. Opening must either fail with the
// load error or give a record whose stream is exactly its hands and whose
// header and hands reproduce the input bytes.
#include "fuzz_files.h"

#include "zx/scores/score_error.h"
#include "zx/scores/score_mng.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace zx::scores;

namespace {

TGameScoreMng& Manager()
{
    static auto mng = std::make_unique<TGameScoreMng>(zx::fuzz::WorkDir() / "score.dat");
    return *mng;
}

void Check(bool ok)
{
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string file = (zx::fuzz::WorkDir() / "game.vtx").string();
    zx::fuzz::WriteInput(file, data, size);
    TGameScoreMng& mng = Manager();
    try {
        mng.LoadFromFile(file);
    } catch (const EScoreError&) {
        return 0;
    }
    const TGameHeader& h = mng.Header();
    Check(h.Puzzles >= 0 && h.GameType < GameTypeCount);
    Check(mng.GameStream().size() == HeaderSize + PuzzleRecordSize * static_cast<std::size_t>(h.Puzzles));
    Check(size >= mng.GameStream().size());
    Check(std::equal(mng.GameStream().begin(), mng.GameStream().end(), data));
    const THeaderBytes head = HeaderBytes(h);
    Check(std::equal(head.begin(), head.end(), data));
    for (std::int32_t i = 0; i < h.Puzzles; ++i) {
        const TPuzzleBytes bytes = PuzzleBytes(mng.GetPuzzle(i));
        Check(std::equal(bytes.begin(), bytes.end(), data + HeaderSize + PuzzleRecordSize * i));
        Check(mng.PuzzleCardsText(i).size() == 11);
    }
    try {
        mng.GetPuzzle(h.Puzzles);
        std::abort();
    } catch (const EScoreError&) {
    }
    (void)mng.PlayerName();
    (void)mng.SecondName();

    TPuzzleRecord hand;
    hand.Cards = {1, 2, 10, 13};
    hand.Won = static_cast<std::uint8_t>(size & 1);
    mng.AddPuzzle(hand);
    Check(mng.GetPuzzle(h.Puzzles - 1) == hand);
    mng.EndGame(0, h.Clock);
    Check(mng.HiScoreRank() >= 0 && mng.HiScoreRank() <= HiScoreSlots);
    mng.SetPlayerName("fuzz");
    return 0;
}

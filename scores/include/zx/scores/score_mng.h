// The record of the game being played, its statistics, its entry into the
// hi-score tables, and the saved-game file.
//
// The record is kept as one byte stream that is, byte for byte, the image of
// the saved-game file: the 199-byte header followed by one 24-byte record
// per hand in play order.
#pragma once

#include "zx/scores/data_paths.h"
#include "zx/scores/game_record.h"
#include "zx/scores/score_list.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx::scores {

// Point value (1..13) of a card code, as the card library reports it.
using TPointSource = std::function<int(int cardCode)>;
// The current local time as an OLE Automation date.
using TTimeSource = std::function<double()>;

// Point of a card code by the card library's rule: (code - 1) mod 13 + 1 for
// 1..52, the code itself above (the two magic cards), 0 for 0.
int DefaultPointOf(int cardCode);

// The four ranks of a hand as text, " A", " 2" ... "10", " J", " Q", " K",
// joined by ","; a point outside 1..13 reads " ?".
std::string CardsText(const TPuzzleRecord& record, const TPointSource& pointOf);

class TGameScoreMng {
public:
    // Opens (creating when missing) the hi-score file, loads the Overall
    // table and starts an Overall record for "Anonymous".
    explicit TGameScoreMng(const std::filesystem::path& hiScoreFile = ScoreFilePath());
    TGameScoreMng(const TGameScoreMng&) = delete;
    TGameScoreMng& operator=(const TGameScoreMng&) = delete;

    void NewGame(std::uint8_t gameType, std::string_view playerName, std::string_view secondName,
        std::int32_t netSide, std::int16_t netTimeOut, std::int16_t netDeckMode);
    void StartGame();
    void AddPuzzle(const TPuzzleRecord& record);
    // Stores the clock, computes the statistics and enters the table of the
    // game's type; an entry the same game made before is replaced, so a
    // game is never in its table twice.
    void EndGame(std::int32_t netWinner, std::int64_t clock);
    // Stores the clock of a challenge (not of an Overall game) at a pause.
    void UpdateClock(std::int64_t clock);
    // Stores the clock whatever the type, before the game is written to a
    // file: the file then carries the time left or played.
    void StoreClock(std::int64_t clock);
    // Marks the game as dealt only solvable hands; it stays marked.
    void MarkSolvableOnly();
    // Names the deal the game plays (kept in the header and its file); a
    // replay or a daily deal never enters a table.
    void SetDeal(const TDealMark& deal);
    // Marks the game as one where a hint was taken; it stays marked.
    void MarkHinted();
    // Marks the game as dealt only hands of this range of grades (the last
    // range dealt from is kept).
    void MarkGradeRange(const TGradeRange& range);
    // Hints taken on hand `index` (0..3; 0 for a hand the record lacks).
    int HintsUsedOf(std::int32_t index) const;

    TPuzzleRecord GetPuzzle(std::int32_t index) const;
    std::string PuzzleCardsText(std::int32_t index) const;
    const TGameHeader& GetHiScore(std::uint8_t gameType, std::int32_t index);

    std::uint8_t GameType() const { return FHeader.GameType; }
    std::string PlayerName() const { return FieldText(FHeader.PlayerName); }
    std::string SecondName() const { return FieldText(FHeader.SecondName); }
    void SetPlayerName(std::string_view name);
    void SaveHiScores();

    // Replaces the record by a saved game; on any error the record is left
    // as it was. A file whose Wins or GiveUps differ from what its hands
    // count, or whose clock no game of its type can show, is refused as not
    // game data.
    void LoadFromFile(const std::string& fileName);
    // Writes the record to fileName, or to FileName() when it is empty.
    void SaveToFile(const std::string& fileName, std::string_view playerName);

    const TGameHeader& Header() const { return FHeader; }
    bool Saved() const { return FSaved; }
    std::int32_t HiScoreRank() const { return FHiScoreRank; }
    const std::string& FileName() const { return FFileName; }
    std::span<const std::uint8_t> GameStream() const { return FGameStream; }
    TScoreList& HiScores() { return FHiScores; }

    void SetPointSource(TPointSource pointOf);
    void SetTimeSource(TTimeSource now);

private:
    void RewriteHeaderImage();
    void ComputeStats();

    TGameHeader FHeader;
    TScoreList FHiScores;
    bool FSaved = true;
    std::int32_t FHiScoreRank = 0;
    std::string FFileName;
    std::vector<std::uint8_t> FGameStream;
    TPointSource FPointOf;
    TTimeSource FNow;
};

} // namespace zx::scores

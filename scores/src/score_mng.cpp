/*
 * Keeps the game being played and its place in the high-score tables. FHeader holds the live
 * counters, and FGameStream holds the saved-game image: the header image followed by one
 * PuzzleRecordSize record per hand, in play order. NewGame resets both, and AddPuzzle counts each
 * hand and appends it. EndGame computes the stats and enters eligible games into FHiScores, and
 * SaveHiScores writes the list and finds the game's rank again. Header changes reach FGameStream
 * only through RewriteHeaderImage.
 */
#include "zx/scores/score_mng.h"

#include "zx/scores/score_error.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zx::scores {

namespace {

// Indexed by point - 1; each name is two characters wide, so the columns line up.
constexpr std::array<std::string_view, 13> RankNames {
    " A", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", " J", " Q", " K"};

// Whole minutes of seconds, halves rounded to even.
std::int64_t RoundedMinutes(std::int64_t seconds)
{
    if (seconds < 0) return 0; // only compared against the minimum of 1
    const std::int64_t q = seconds / 60;
    const std::int64_t r = seconds % 60;
    // 90 s (q 1, r 30) rounds up to 2, 150 s (q 2, r 30) stays 2, and 151 s gives 3.
    if (r > 30 || (r == 30 && q % 2 != 0)) return q + 1;
    return q;
}

std::int32_t ClampToInt32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

int DefaultPointOf(int cardCode)
{
    if (cardCode <= 0) return 0;
    // Codes 1..52 cycle through the points 1..13: 1, 14 and 27 give 1, and 52 gives 13. Codes
    // above 52 come back as at most 54, which CardsText shows as " ?".
    if (cardCode <= 52) return (cardCode - 1) % 13 + 1;
    return std::min(cardCode, 54);
}

std::string CardsText(const TPuzzleRecord& record, const TPointSource& pointOf)
{
    std::string text;
    for (std::size_t i = 0; i < record.Cards.size(); ++i) {
        // An injected point source replaces the default mapping. Points outside 1..13 print " ?",
        // so points 1, 10 and 13 read " A,10, K".
        const int point = pointOf ? pointOf(record.Cards[i]) : DefaultPointOf(record.Cards[i]);
        if (i > 0) text += ',';
        text += (point >= 1 && point <= 13) ? RankNames[static_cast<std::size_t>(point - 1)] : " ?";
    }
    return text;
}

TGameScoreMng::TGameScoreMng(const std::filesystem::path& hiScoreFile)
{
    FHiScores.SetFileName(hiScoreFile);
    FHiScores.Load();
    // Starts with an overall game so that the manager always has a valid header and stream.
    NewGame(gtOverall, "Anonymous", "", 1, 0, 0);
}

void TGameScoreMng::SetPointSource(TPointSource pointOf)
{
    FPointOf = std::move(pointOf);
}

void TGameScoreMng::SetTimeSource(TTimeSource now)
{
    FNow = std::move(now);
}

void TGameScoreMng::NewGame(std::uint8_t gameType, std::string_view playerName, std::string_view secondName,
    std::int32_t netSide, std::int16_t netTimeOut, std::int16_t netDeckMode)
{
    // The check comes before any state is changed, so a bad type leaves the current game intact.
    if (gameType >= GameTypeCount) throw EScoreError("Index Out of Bounds!");
    TGameHeader h;
    h.GameType = gameType;
    h.InUse = 1;
    h.StartTime = FNow ? FNow() : OleDateNow();
    h.Signature = GameSignature;
    SetFieldText(h.PlayerName, playerName);
    SetFieldText(h.SecondName, secondName);
    h.NetSide = netSide;
    h.NetTimeOut = netTimeOut;
    h.NetDeckMode = netDeckMode;
    FHeader = h;
    FSaved = true;
    FHiScoreRank = 0;
    FFileName.clear();
    // The stream is reset to just a header, which leaves the previous game's hands behind.
    FGameStream.assign(HeaderSize, 0);
    RewriteHeaderImage();
}

void TGameScoreMng::StartGame()
{
    // An existing start time is kept, so a game reopened from its file keeps the identity SameGame
    // matches on.
    if (FHeader.StartTime == 0) FHeader.StartTime = FNow ? FNow() : OleDateNow();
    FHiScoreRank = 0;
}

void TGameScoreMng::AddPuzzle(const TPuzzleRecord& record)
{
    // The check runs before anything is changed, so Puzzles never overflows.
    if (FHeader.Puzzles == std::numeric_limits<std::int32_t>::max())
        throw EScoreError("Index Out of Bounds!");
    FSaved = false;
    FHeader.Puzzles += 1;
    if (record.Won == 1)
        FHeader.Wins = ClampToInt32(std::int64_t {FHeader.Wins} + 1);
    else if (static_cast<std::uint8_t>(record.Board[0]) == GiveUpMark)
        FHeader.GiveUps = ClampToInt32(std::int64_t {FHeader.GiveUps} + 1);
    // The hand's place is fixed by its index: HeaderSize + 24 x index.
    const std::size_t end = HeaderSize + PuzzleRecordSize * static_cast<std::size_t>(FHeader.Puzzles - 1);
    // resize keeps the earlier hands. The header image is not rewritten here, so the stream's
    // header lags until the next RewriteHeaderImage.
    FGameStream.resize(end + PuzzleRecordSize);
    WritePuzzleRecord(record, std::span(FGameStream).subspan(end).first<PuzzleRecordSize>());
}

void TGameScoreMng::EndGame(std::int32_t netWinner, std::int64_t clock)
{
    FHeader.Clock = clock;
    if (FHeader.GameType == gtNet) {
        FHeader.NetWinner = netWinner;
        // Net games keep the Score already stored and get no high-score entry.
        if (FHeader.Puzzles > 0) RewriteHeaderImage();
        return;
    }
    // A non-net game with no hands gets no stats and no entry.
    if (FHeader.Puzzles == 0) return;
    ComputeStats();
    RewriteHeaderImage();
    // Practice (chosen hands, hints), a deal played again and the daily
    // deal's picked hands are no match for the tables' games.
    const TDealMark deal = DealOf(FHeader);
    if (IsPractice(FHeader) || deal.Replay || deal.Kind == dkDaily) {
        FHiScoreRank = 0;
        return;
    }
    // A challenge's clock is the time left, so a challenge is entered only once its clock has
    // reached 0, meaning it was played to its end.
    if (FHeader.GameType == gtOverall || clock == 0) {
        // A game played on after a stop, reopened from its file, or stopped
        // again after its entry could not be written replaces its entry.
        FHiScores.SetGameType(FHeader.GameType);
        FHiScores.RemoveGame(FHeader);
        // Add returns -1 when the game did not place, which makes the rank 0, meaning unranked.
        FHiScoreRank = FHiScores.Add(FHeader) + 1;
    }
}

void TGameScoreMng::ComputeStats()
{
    if (FHeader.GameType == gtNet || FHeader.GameType >= GameTypeCount) return;
    // 12 puzzles, 9 wins and an overall clock of 300 s give 5 minutes, a WinRate of 75 and 2.4
    // puzzles per minute. Challenges always use their full length.
    std::int64_t minutes = FHeader.GameType == gtOverall ? RoundedMinutes(FHeader.Clock)
                                                         : ChallengeSeconds[FHeader.GameType] / 60;
    // The floor of 1 keeps the division below from dividing by zero.
    minutes = std::max<std::int64_t>(1, minutes);
    if (FHeader.Puzzles == 0) {
        FHeader.Score = 0;
        FHeader.WinRate = 0;
        FHeader.PuzzlesPerMinute = 0;
        return;
    }
    const std::int64_t puzzles = FHeader.Puzzles;
    const std::int64_t wins = FHeader.Wins;
    FHeader.Score = GameScore(FHeader);
    FHeader.WinRate = static_cast<float>(static_cast<double>(wins * 100) / static_cast<double>(puzzles));
    FHeader.PuzzlesPerMinute
        = static_cast<float>(static_cast<double>(puzzles) / static_cast<double>(minutes));
}

void TGameScoreMng::UpdateClock(std::int64_t clock)
{
    // The overall game's clock is not updated here; StoreClock updates it for every type.
    if (FHeader.GameType != gtOverall) FHeader.Clock = clock;
    RewriteHeaderImage();
}

void TGameScoreMng::StoreClock(std::int64_t clock)
{
    FHeader.Clock = clock;
    RewriteHeaderImage();
}

void TGameScoreMng::MarkSolvableOnly()
{
    if (IsSolvableOnly(FHeader)) return;
    FHeader.Reserved[PracticeByte] |= SolvableOnlyFlag;
    RewriteHeaderImage();
}

void TGameScoreMng::SetDeal(const TDealMark& deal)
{
    scores::SetDeal(FHeader, deal);
    RewriteHeaderImage();
}

void TGameScoreMng::MarkHinted()
{
    if (IsHinted(FHeader)) return;
    FHeader.Reserved[PracticeByte] |= HintedFlag;
    RewriteHeaderImage();
}

void TGameScoreMng::MarkGradeRange(const TGradeRange& range)
{
    // The same nibble order DealtGradeRange unpacks: First {2}, Last {5} gives 0x52. Nothing is
    // rewritten when the flag and byte already match.
    const auto packed = static_cast<std::uint8_t>((range.First & 0xF) | (range.Last & 0xF) << 4);
    if ((FHeader.Reserved[PracticeByte] & GradeRangeFlag) && FHeader.Reserved[GradeRangeByte] == packed)
        return;
    FHeader.Reserved[PracticeByte] |= GradeRangeFlag;
    FHeader.Reserved[GradeRangeByte] = packed;
    RewriteHeaderImage();
}

int TGameScoreMng::HintsUsedOf(std::int32_t index) const
{
    if (index < 0 || index >= FHeader.Puzzles) return 0;
    return HintsUsed(GetPuzzle(index), FHeader.GameType);
}

void TGameScoreMng::RewriteHeaderImage()
{
    // This only grows the stream, so the hands behind the header are kept.
    if (FGameStream.size() < HeaderSize) FGameStream.resize(HeaderSize);
    WriteGameHeader(FHeader, std::span(FGameStream).first<HeaderSize>());
}

TPuzzleRecord TGameScoreMng::GetPuzzle(std::int32_t index) const
{
    // The index is checked against the counted hands first, and then against the buffer itself.
    if (index < 0 || index > FHeader.Puzzles - 1) throw EScoreError("Index Out of Bounds!");
    const std::size_t offset = HeaderSize + PuzzleRecordSize * static_cast<std::size_t>(index);
    // The stream always holds every counted hand (LoadFromFile refuses files
    // that do not); this guard only keeps a broken invariant from reading
    // outside the buffer.
    if (offset + PuzzleRecordSize > FGameStream.size()) throw EScoreError("Index Out of Bounds!");
    return ReadPuzzleRecord(std::span(FGameStream).subspan(offset).first<PuzzleRecordSize>());
}

std::string TGameScoreMng::PuzzleCardsText(std::int32_t index) const
{
    return CardsText(GetPuzzle(index), FPointOf);
}

const TGameHeader& TGameScoreMng::GetHiScore(std::uint8_t gameType, std::int32_t index)
{
    // Switching the list's type reloads it from the file, which discards unsaved entries of the
    // previous type.
    if (index < 0 || index >= HiScoreSlots) throw EScoreError("Score Index Out of Bounds!");
    FHiScores.SetGameType(gameType);
    return FHiScores.Items(index);
}

void TGameScoreMng::SetPlayerName(std::string_view name)
{
    // The header image is not rewritten here; SaveToFile calls RewriteHeaderImage after setting
    // the name.
    if (name == PlayerName()) return;
    SetFieldText(FHeader.PlayerName, name);
    // The entry this game made is only in the list while the list shows the
    // game's own type.
    if (FHiScoreRank > 0 && FHiScores.GameType() == FHeader.GameType)
        FHiScores.ReplaceItem(FHiScoreRank - 1, FHeader);
}

void TGameScoreMng::SaveHiScores()
{
    const bool ranked = FHiScoreRank > 0 && FHiScores.GameType() == FHeader.GameType;
    // The entry is copied before Save, because the merge may reorder the list or drop it. It is
    // then found again by byte equality.
    const TGameHeader entry = ranked ? FHiScores.Items(FHiScoreRank - 1) : TGameHeader {};
    FHiScores.Save();
    if (!ranked) return;
    // Entries another program saved meanwhile may have moved this game's place.
    FHiScoreRank = 0;
    // When another program's entries pushed this game out of the trimmed list, no match is found
    // and the rank stays 0.
    for (int i = 0; i < FHiScores.Count(); ++i)
        if (SameHeader(FHiScores.Items(i), entry)) {
            FHiScoreRank = i + 1;
            break;
        }
}

} // namespace zx::scores

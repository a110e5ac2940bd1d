// The game record's two fixed-size binary records: the 199-byte game header
// (head of a saved game and entry of the hi-score file) and the 24-byte
// record of one decided hand. Both are packed little-endian on disk; they
// are converted field by field, so the in-memory structs carry no layout.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zx::scores {

inline constexpr std::size_t HeaderSize = 199;
inline constexpr std::size_t PuzzleRecordSize = 24;
inline constexpr int HiScoreSlots = 20;
inline constexpr int GameTypeCount = 6;
inline constexpr std::size_t HiScoreBlockSize = HiScoreSlots * HeaderSize; // 3980
inline constexpr std::size_t HiScoreFileSize = GameTypeCount * HiScoreBlockSize; // 23880
inline constexpr std::size_t NameFieldSize = 60;
inline constexpr std::size_t BoardFieldSize = 18;

enum TGameType : std::uint8_t {
    gtOverall = 0,
    gt15Min = 1,
    gt30Min = 2,
    gt60Min = 3,
    gt120Min = 4,
    gtNet = 5,
};

// Length of each game type in seconds; 0 = no time limit.
inline constexpr std::array<std::int64_t, GameTypeCount> ChallengeSeconds {0, 900, 1800, 3600, 7200, 0};

// First byte of Board when the hand was not answered with an expression.
inline constexpr std::uint8_t NoSolutionMark = 0;
inline constexpr std::uint8_t GiveUpMark = 1;

// A practice game carries its marks in the first reserved byte of its
// header (0 in every other game, so older files read as normal games): 1
// dealt only hands that have a solution, 2 a hint was taken, 4 dealt only
// hands of a range of grades, kept in the second reserved byte (low four
// bits the first grade, high four bits the last; 0 stands for hands without
// a solution, 1..5 for the grades of solvable hands). Such a game is scored
// but never enters a hi-score table.
inline constexpr std::size_t SolvableOnlyByte = 0;
inline constexpr std::size_t PracticeByte = 0;
inline constexpr std::size_t GradeRangeByte = 1;
inline constexpr std::uint8_t SolvableOnlyFlag = 1;
inline constexpr std::uint8_t HintedFlag = 2;
inline constexpr std::uint8_t GradeRangeFlag = 4;
// The lowest and highest grade of a range: 0 no solution, 1..5 solvable.
inline constexpr int NoSolutionGrade = 0;
inline constexpr int HardestGrade = 5;

// In every game but a net game the record's OpponentWon byte is free: it
// holds the number of hints the player took on that hand (0 in older files).
inline constexpr int MaxHints = 3;

// A game dealt from a numbered or a daily deal names its deal in reserved
// bytes 10 to 15 (file offsets 192 to 197): the kind (1 numbered, 2 daily;
// bit 7 set when the game replays a deal this player has played before),
// the number of packs, then the deal number as a little-endian int32. They
// are zero in every other game, so older files read as shuffled games, and
// the layout is the one every loader of the format reads.
inline constexpr std::size_t DealKindByte = 10;
inline constexpr std::size_t DealPacksByte = 11;
inline constexpr std::size_t DealNumberByte = 12;
inline constexpr std::uint8_t DealReplayBit = 0x80;
inline constexpr int MaxDealPacks = 5;

enum TDealKind : std::uint8_t {
    dkNone = 0,
    dkNumbered = 1,
    dkDaily = 2,
};

// Which deal a game plays. A replay is practice: it never enters a table.
struct TDealMark {
    std::uint8_t Kind = dkNone;
    std::uint8_t Packs = 0; // 1..MaxDealPacks
    std::int32_t Number = 0; // 1..2147483647
    bool Replay = false;

    bool operator==(const TDealMark&) const = default;
};

inline constexpr std::array<char, 8> GameSignature {'V', 'o', 'r', 'l', 'a', 't', 'e', 'x'};

struct TPuzzleRecord {
    std::array<std::uint8_t, 4> Cards {}; // low byte of each card code, board order
    std::array<char, BoardFieldSize> Board {}; // template text + NUL, or an outcome mark
    std::uint8_t OpponentWon = 0;
    std::uint8_t Won = 0;

    bool operator==(const TPuzzleRecord&) const = default;
};

struct TGameHeader {
    std::uint8_t InUse = 0;
    std::array<char, 8> Signature {};
    std::int64_t Clock = 0; // seconds: elapsed (Overall, net) or remaining (challenges)
    double StartTime = 0; // OLE Automation date, local time
    float WinRate = 0;
    float PuzzlesPerMinute = 0;
    std::int32_t Puzzles = 0;
    std::int32_t Wins = 0;
    std::int32_t Score = 0;
    std::int32_t GiveUps = 0;
    std::uint8_t GameType = 0;
    std::array<char, NameFieldSize> PlayerName {};
    std::array<char, NameFieldSize> SecondName {};
    std::int32_t NetSide = 0;
    std::int32_t NetWinner = 0;
    std::int16_t NetTimeOut = 0;
    std::int16_t NetDeckMode = 0;
    std::array<std::uint8_t, 17> Reserved {};
};

using THeaderBytes = std::array<std::uint8_t, HeaderSize>;
using TPuzzleBytes = std::array<std::uint8_t, PuzzleRecordSize>;

// The one conversion pair of each record.
void WriteGameHeader(const TGameHeader& header, std::span<std::uint8_t, HeaderSize> out);
TGameHeader ReadGameHeader(std::span<const std::uint8_t, HeaderSize> in);
void WritePuzzleRecord(const TPuzzleRecord& record, std::span<std::uint8_t, PuzzleRecordSize> out);
TPuzzleRecord ReadPuzzleRecord(std::span<const std::uint8_t, PuzzleRecordSize> in);

THeaderBytes HeaderBytes(const TGameHeader& header);
TPuzzleBytes PuzzleBytes(const TPuzzleRecord& record);

// Byte-for-byte equality of the stored images (NaN-safe, unlike comparing doubles).
bool SameHeader(const TGameHeader& a, const TGameHeader& b);

// Both headers record the same game: same type, start time (bit for bit)
// and player name.
bool SameGame(const TGameHeader& a, const TGameHeader& b);

// Bytes of a fixed, NUL-terminated field: up to the first NUL, or the whole
// field when a damaged record has none.
std::string FieldBytes(std::span<const char> field);

// The field's text as UTF-8: FieldBytes as they are when they are valid
// UTF-8, else read as Windows-1252 (records written on Windows).
std::string FieldText(std::span<const char> field);

// Strict UTF-8: no overlong forms, surrogates or code points above U+10FFFF.
bool IsValidUtf8(std::string_view text);
// Every byte has a reading: the five bytes the code page leaves undefined
// become the C1 controls of the same value.
std::string Windows1252ToUtf8(std::string_view bytes);
// UTF-8 text as it is; anything else read as Windows-1252.
std::string DecodeRecordText(std::string_view bytes);

// Stores text into a fixed field: zero-filled, at most field.size() - 1 bytes
// so that a NUL always follows, cut before a UTF-8 character that would not
// fit whole.
void SetFieldText(std::span<char> field, std::string_view text);

// Length of the longest prefix of text that is at most maxBytes long and
// does not end inside a UTF-8 sequence.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

// The current local time as an OLE Automation date (days since 1899-12-30).
double OleDateNow();

bool IsChallenge(std::uint8_t gameType);

// The game's score by the one formula that ranks it: +10 a win, -5 a
// give-up, -10 any other lost hand. A net game keeps the second player's
// wins in Score, which is returned as it is.
std::int32_t GameScore(const TGameHeader& header);

// Seconds of play in a game whose clock reads Clock: a challenge's clock is
// the time left, every other clock the time played. Never negative.
std::int64_t SecondsPlayed(std::uint8_t gameType, std::int64_t clock);

inline bool IsSolvableOnly(const TGameHeader& header)
{
    return (header.Reserved[PracticeByte] & SolvableOnlyFlag) != 0;
}

// The deal a header names; kind dkNone for a shuffled game and for bytes no
// deal has (an unknown kind, a number below 1, packs outside 1..5).
TDealMark DealOf(const TGameHeader& header);
// Writes the deal into the header; dkNone clears the bytes.
void SetDeal(TGameHeader& header, const TDealMark& deal);
inline bool IsHinted(const TGameHeader& header)
{
    return (header.Reserved[PracticeByte] & HintedFlag) != 0;
}

// Scored, never ranked.
inline bool IsPractice(const TGameHeader& header)
{
    return header.Reserved[PracticeByte] != 0;
}

struct TGradeRange {
    int First = NoSolutionGrade;
    int Last = HardestGrade;
    bool operator==(const TGradeRange&) const = default;
};

// The range a game was dealt from; nullopt for a game not dealt by grade
// (or a damaged range).
std::optional<TGradeRange> DealtGradeRange(const TGameHeader& header);

// Hints taken on a hand of a game of this type (0..3).
int HintsUsed(const TPuzzleRecord& record, std::uint8_t gameType);
void SetHintsUsed(TPuzzleRecord& record, std::uint8_t gameType, int hints);

} // namespace zx::scores

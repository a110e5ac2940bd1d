/*
 * Converts game headers and hand records to and from their fixed-size byte images, and derives
 * values from a header: the deal mark and grade range packed into Reserved, the score, seconds
 * played and hints used. Each Write/Read pair walks the same fields in the same order through
 * TByteWriter and TByteReader, so a layout change must be made in both. HeaderBytes and
 * PuzzleBytes wrap the writers into arrays, and SameHeader compares those arrays byte for byte.
 * Name fields are NUL-padded char arrays: SetFieldText cuts text at a UTF-8 character boundary,
 * and FieldText decodes stored bytes through DecodeRecordText.
 */
#include "zx/scores/game_record.h"

#include "byte_stream.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <limits>

namespace zx::scores {

using detail::TByteReader;
using detail::TByteWriter;

// The order of these calls is the header layout on disk and in score files; ReadGameHeader must
// read the fields in exactly this order.
void WriteGameHeader(const TGameHeader& h, std::span<std::uint8_t, HeaderSize> out)
{
    TByteWriter w(out);
    w.U8(h.InUse);
    w.Bytes(std::span(h.Signature));
    w.I64(h.Clock);
    w.F64(h.StartTime);
    w.F32(h.WinRate);
    w.F32(h.PuzzlesPerMinute);
    w.I32(h.Puzzles);
    w.I32(h.Wins);
    w.I32(h.Score);
    w.I32(h.GiveUps);
    w.U8(h.GameType);
    w.Bytes(std::span(h.PlayerName));
    w.Bytes(std::span(h.SecondName));
    w.I32(h.NetSide);
    w.I32(h.NetWinner);
    w.I16(h.NetTimeOut);
    w.I16(h.NetDeckMode);
    w.Bytes(std::span(h.Reserved));
}

TGameHeader ReadGameHeader(std::span<const std::uint8_t, HeaderSize> in)
{
    TByteReader r(in);
    TGameHeader h;
    h.InUse = r.U8();
    r.Bytes(std::span(h.Signature));
    h.Clock = r.I64();
    h.StartTime = r.F64();
    h.WinRate = r.F32();
    h.PuzzlesPerMinute = r.F32();
    h.Puzzles = r.I32();
    h.Wins = r.I32();
    h.Score = r.I32();
    h.GiveUps = r.I32();
    h.GameType = r.U8();
    r.Bytes(std::span(h.PlayerName));
    r.Bytes(std::span(h.SecondName));
    h.NetSide = r.I32();
    h.NetWinner = r.I32();
    h.NetTimeOut = r.I16();
    h.NetDeckMode = r.I16();
    r.Bytes(std::span(h.Reserved));
    return h;
}

// Reassembles the little-endian number, so bytes 2A 00 00 00 give 42. A kind other than dkNumbered
// or dkDaily, a number of 0 or above 0x7FFFFFFF, or packs outside 1..MaxDealPacks makes it return
// the default TDealMark. Zeroed or stray Reserved bytes therefore read as no deal.
TDealMark DealOf(const TGameHeader& h)
{
    const auto& r = h.Reserved;
    TDealMark deal;
    const std::uint8_t kind = r[DealKindByte] & ~DealReplayBit;
    const std::uint32_t number = std::uint32_t {r[DealNumberByte]} | std::uint32_t {r[DealNumberByte + 1]} << 8
        | std::uint32_t {r[DealNumberByte + 2]} << 16 | std::uint32_t {r[DealNumberByte + 3]} << 24;
    const std::uint8_t packs = r[DealPacksByte];
    if ((kind != dkNumbered && kind != dkDaily) || number == 0 || number > 0x7FFFFFFFu || packs < 1
        || packs > MaxDealPacks)
        return deal;
    deal.Kind = kind;
    deal.Packs = packs;
    deal.Number = static_cast<std::int32_t>(number);
    // The replay flag is read from the raw byte, because kind had it masked off.
    deal.Replay = (r[DealKindByte] & DealReplayBit) != 0;
    return deal;
}

// The clearing comes first, so dkNone leaves the kind and number bytes zero, which DealOf reads
// back as no deal.
void SetDeal(TGameHeader& h, const TDealMark& deal)
{
    auto& r = h.Reserved;
    std::fill(r.begin() + DealKindByte, r.begin() + DealNumberByte + 4, std::uint8_t {0});
    if (deal.Kind == dkNone) return;
    r[DealKindByte] = static_cast<std::uint8_t>(deal.Kind | (deal.Replay ? DealReplayBit : 0));
    r[DealPacksByte] = deal.Packs;
    const auto number = static_cast<std::uint32_t>(deal.Number);
    // Least significant byte first, the order DealOf reassembles: 300 (0x12C) is stored as 2C 01
    // 00 00. A negative Number becomes a value above 0x7FFFFFFF, which DealOf rejects.
    for (int i = 0; i < 4; ++i) r[DealNumberByte + i] = static_cast<std::uint8_t>(number >> (8 * i));
}

void WritePuzzleRecord(const TPuzzleRecord& p, std::span<std::uint8_t, PuzzleRecordSize> out)
{
    TByteWriter w(out);
    w.Bytes(std::span(p.Cards));
    w.Bytes(std::span(p.Board));
    w.U8(p.OpponentWon);
    w.U8(p.Won);
}

TPuzzleRecord ReadPuzzleRecord(std::span<const std::uint8_t, PuzzleRecordSize> in)
{
    TByteReader r(in);
    TPuzzleRecord p;
    r.Bytes(std::span(p.Cards));
    r.Bytes(std::span(p.Board));
    p.OpponentWon = r.U8();
    p.Won = r.U8();
    return p;
}

THeaderBytes HeaderBytes(const TGameHeader& header)
{
    THeaderBytes bytes {};
    WriteGameHeader(header, bytes);
    return bytes;
}

TPuzzleBytes PuzzleBytes(const TPuzzleRecord& record)
{
    TPuzzleBytes bytes {};
    WritePuzzleRecord(record, bytes);
    return bytes;
}

// Every byte counts, including Reserved and the padding behind the names. Two headers that decode
// alike can still differ here.
bool SameHeader(const TGameHeader& a, const TGameHeader& b)
{
    return HeaderBytes(a) == HeaderBytes(b);
}

// bit_cast compares the exact start-time bits, so a NaN matches itself and 0.0 differs from -0.0,
// unlike ==. Names are compared after decoding, so legacy and UTF-8 spellings of the same name
// match.
bool SameGame(const TGameHeader& a, const TGameHeader& b)
{
    return a.GameType == b.GameType
        && std::bit_cast<std::uint64_t>(a.StartTime) == std::bit_cast<std::uint64_t>(b.StartTime)
        && FieldText(a.PlayerName) == FieldText(b.PlayerName);
}

// Without a NUL, the whole field is taken.
std::string FieldBytes(std::span<const char> field)
{
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string(field.begin(), end);
}

std::string FieldText(std::span<const char> field)
{
    return DecodeRecordText(FieldBytes(field));
}

std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes)
{
    // An embedded NUL would end the stored text anyway.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    // From here text.size() > maxBytes, so text[maxBytes] is in range. For "aé" (61 C3 A9) with
    // maxBytes 2, text[2] is the continuation A9, cut steps back to 1 and 1 is returned.
    if (text.size() <= maxBytes) return text.size();
    std::size_t cut = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the
    // character that does not fit; at most three of them belong to it.
    std::size_t steps = 0;
    while (cut > 0 && steps < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
        ++steps;
    }
    // Not valid UTF-8 at this point: keep the bytes as they are.
    if ((static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) return maxBytes;
    return cut;
}

// The whole field is zeroed first and at most size-1 bytes are copied, so the stored text always
// ends in NUL. Unused bytes stay zero, which keeps SameHeader comparisons stable.
void SetFieldText(std::span<char> field, std::string_view text)
{
    std::fill(field.begin(), field.end(), '\0');
    if (field.empty()) return;
    const std::size_t n = Utf8PrefixLength(text, field.size() - 1);
    std::copy_n(text.begin(), n, field.begin());
}

// Days since the OLE epoch in local time, with the time of day as the fraction: local noon on
// 1970-01-01 gives 25569.5. localtime_r and tm_gmtoff are POSIX/glibc.
double OleDateNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    // Local milliseconds since 1970-01-01; the OLE epoch is 25569 days earlier.
    const double localMs = static_cast<double>(ms) + static_cast<double>(local.tm_gmtoff) * 1000.0;
    return 25569.0 + localMs / 86400000.0;
}

bool IsChallenge(std::uint8_t gameType)
{
    // This depends on the challenge types being numbered consecutively from gt15Min to gt120Min.
    return gameType >= gt15Min && gameType <= gt120Min;
}

// The low nibble is First and the high nibble is Last, as MarkGradeRange packs them: 0x52 gives
// 2..5. A reversed range, or a Last above HardestGrade, yields nullopt.
std::optional<TGradeRange> DealtGradeRange(const TGameHeader& header)
{
    if (!(header.Reserved[PracticeByte] & GradeRangeFlag)) return std::nullopt;
    const int packed = header.Reserved[GradeRangeByte];
    const TGradeRange range {packed & 0xF, packed >> 4};
    if (range.Last > HardestGrade || range.First > range.Last) return std::nullopt;
    return range;
}

int HintsUsed(const TPuzzleRecord& record, std::uint8_t gameType)
{
    // Always 0 for gtNet; otherwise the OpponentWon byte, capped at MaxHints.
    return gameType == gtNet ? 0 : std::min<int>(record.OpponentWon, MaxHints);
}

void SetHintsUsed(TPuzzleRecord& record, std::uint8_t gameType, int hints)
{
    if (gameType != gtNet) record.OpponentWon = static_cast<std::uint8_t>(std::clamp(hints, 0, MaxHints));
}

std::int32_t GameScore(const TGameHeader& header)
{
    if (header.GameType == gtNet) return header.Score;
    // For 10 puzzles, 6 wins and 2 give-ups: 120 + 10 - 100 = 30. The sum is taken in 64 bits and
    // then clamped to the int32 range.
    const std::int64_t score = 20 * std::int64_t {header.Wins} + 5 * std::int64_t {header.GiveUps}
        - 10 * std::int64_t {header.Puzzles};
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t SecondsPlayed(std::uint8_t gameType, std::int64_t clock)
{
    // A challenge's clock is the time left, so 900 - 300 gives 600 seconds played; other types
    // store elapsed time. A negative result becomes 0.
    const std::int64_t played = IsChallenge(gameType) ? ChallengeSeconds[gameType] - clock : clock;
    return std::max<std::int64_t>(played, 0);
}

} // namespace zx::scores

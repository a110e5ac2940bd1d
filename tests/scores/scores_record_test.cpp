// Byte layout of the game header and the hand record, and the fixed text
// fields inside them.
#include "scores_test_util.h"

#include "zx/scores/game_record.h"
#include "zx/scores/score_mng.h"

#include <cmath>
#include <limits>

using namespace zx::scores;
using zx::scores::test::Bytes;
using zx::scores::test::Put;
using zx::scores::test::PutText;

namespace {

// Every field of a header with a value of its own, placed by hand at the
// field's offset, so that a field read from or written to the wrong place
// or with the wrong width shows up.
Bytes HandMadeHeader()
{
    Bytes b(HeaderSize, 0);
    Put(b, 0, {0x01}); // InUse
    PutText(b, 1, "Vorlatex"); // Signature
    Put(b, 9, {0x38, 0x01, 0, 0, 0, 0, 0, 0}); // Clock 312
    Put(b, 17, {0x00, 0x00, 0x00, 0x00, 0x08, 0xf9, 0xe5, 0x40}); // StartTime 45000.25
    Put(b, 25, {0x00, 0x00, 0x20, 0x42}); // WinRate 40.0
    Put(b, 29, {0x9a, 0x99, 0x19, 0x3f}); // PuzzlesPerMinute 0.6
    Put(b, 33, {0x05, 0, 0, 0}); // Puzzles 5
    Put(b, 37, {0x02, 0, 0, 0}); // Wins 2
    Put(b, 41, {0xfb, 0xff, 0xff, 0xff}); // Score -5
    Put(b, 45, {0x02, 0, 0, 0}); // GiveUps 2
    Put(b, 49, {0x03}); // GameType 60 minutes
    PutText(b, 50, "Zo\xC3\xAB"); // PlayerName "Zoë"
    PutText(b, 110, "Second"); // SecondName
    Put(b, 170, {0x02, 0, 0, 0}); // NetSide 2
    Put(b, 174, {0xff, 0xff, 0xff, 0xff}); // NetWinner -1
    Put(b, 178, {0x1e, 0x00}); // NetTimeOut 30
    Put(b, 180, {0xff, 0xff}); // NetDeckMode -1
    Put(b, 198, {0x7f}); // last reserved byte
    return b;
}

} // namespace

TEST(ScoresRecord, HeaderFieldsSitAtTheirOffsets)
{
    const Bytes bytes = HandMadeHeader();
    const TGameHeader h = ReadGameHeader(std::span<const std::uint8_t, HeaderSize>(bytes.data(), HeaderSize));
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Signature, GameSignature);
    EXPECT_EQ(h.Clock, 312);
    EXPECT_EQ(h.StartTime, 45000.25);
    EXPECT_EQ(h.WinRate, 40.0f);
    EXPECT_EQ(h.PuzzlesPerMinute, 0.6f);
    EXPECT_EQ(h.Puzzles, 5);
    EXPECT_EQ(h.Wins, 2);
    EXPECT_EQ(h.Score, -5);
    EXPECT_EQ(h.GiveUps, 2);
    EXPECT_EQ(h.GameType, gt60Min);
    EXPECT_EQ(FieldText(h.PlayerName), "Zo\xC3\xAB");
    EXPECT_EQ(FieldText(h.SecondName), "Second");
    EXPECT_EQ(h.NetSide, 2);
    EXPECT_EQ(h.NetWinner, -1);
    EXPECT_EQ(h.NetTimeOut, 30);
    EXPECT_EQ(h.NetDeckMode, -1);
    EXPECT_EQ(h.Reserved[16], 0x7f);

    const THeaderBytes written = HeaderBytes(h);
    EXPECT_EQ(Bytes(written.begin(), written.end()), bytes);
}

TEST(ScoresRecord, HeaderRoundTripKeepsEveryByte)
{
    // Arbitrary bytes, including a NaN start time and text after the NUL of
    // a name, come back unchanged.
    Bytes bytes(HeaderSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    Put(bytes, 17, {0x01, 0, 0, 0, 0, 0, 0xf8, 0x7f}); // a NaN with payload
    Put(bytes, 60, {0x00}); // NUL in the middle of PlayerName
    const TGameHeader h = ReadGameHeader(std::span<const std::uint8_t, HeaderSize>(bytes.data(), HeaderSize));
    EXPECT_TRUE(std::isnan(h.StartTime));
    const THeaderBytes written = HeaderBytes(h);
    EXPECT_EQ(Bytes(written.begin(), written.end()), bytes);
}

TEST(ScoresRecord, PuzzleRecordLayout)
{
    Bytes bytes;
    Put(bytes, 0, {1, 15, 36, 52});
    PutText(bytes, 4, "((A+((B)+(C))+D))");
    Put(bytes, 21, {0x00, 0x00, 0x01}); // NUL, OpponentWon 0, Won 1
    ASSERT_EQ(bytes.size(), PuzzleRecordSize);

    const TPuzzleRecord r
        = ReadPuzzleRecord(std::span<const std::uint8_t, PuzzleRecordSize>(bytes.data(), 24));
    EXPECT_EQ(r.Cards, (std::array<std::uint8_t, 4> {1, 15, 36, 52}));
    EXPECT_EQ(FieldText(r.Board), "((A+((B)+(C))+D))");
    EXPECT_EQ(r.OpponentWon, 0);
    EXPECT_EQ(r.Won, 1);
    const TPuzzleBytes written = PuzzleBytes(r);
    EXPECT_EQ(Bytes(written.begin(), written.end()), bytes);
}

TEST(ScoresRecord, NamesAreCutAtCharacterBoundaries)
{
    const std::string a57(57, 'a');
    struct Case {
        std::string input;
        std::string stored;
    } cases[] = {
        {std::string(59, 'x'), std::string(59, 'x')},
        {std::string(70, 'x'), std::string(59, 'x')},
        {a57 + "\xC3\xA9", a57 + "\xC3\xA9"}, // 59 bytes: fits whole
        {a57 + "b\xC3\xA9", a57 + "b"}, // é would end at byte 60
        {a57 + "\xE2\x82\xAC", a57}, // € would end at byte 60
        {std::string(56, 'a') + "\xF0\x9F\x98\x80z", std::string(56, 'a')}, // 4-byte emoji
        {std::string(70, '\x80'), std::string(59, '\x80')}, // not UTF-8: bytes kept
        {std::string("Ann\0Bob", 7), "Ann"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::array<char, NameFieldSize> field;
        field.fill('#');
        SetFieldText(field, c.input);
        EXPECT_EQ(FieldBytes(field), c.stored) << c.input;
        EXPECT_EQ(field[NameFieldSize - 1], '\0');
        // Everything behind the text is zero.
        for (std::size_t i = c.stored.size(); i < field.size(); ++i) EXPECT_EQ(field[i], '\0');
    }
}

TEST(ScoresRecord, NameWithoutTerminatorReadsTheWholeField)
{
    std::array<char, NameFieldSize> field;
    field.fill('n');
    EXPECT_EQ(FieldText(field), std::string(60, 'n'));
}

TEST(ScoresRecord, NamesThatAreNotUtf8ReadAsWindows1252)
{
    struct Case {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"Jos\xE9 M\xFCller", "Jos\xC3\xA9 M\xC3\xBCller"}, // José Müller written on Windows
        {"Jos\xC3\xA9", "Jos\xC3\xA9"}, // UTF-8 stays as it is
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80"}, // 3- and 4-byte UTF-8
        {"Ann", "Ann"}, {"\x80 \x8A\x9F", "\xE2\x82\xAC \xC5\xA0\xC5\xB8"}, // € Š Ÿ from the 0x80..0x9F block
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined: C1
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"}, // overlong UTF-8 is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // nor is a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}, // nor beyond U+10FFFF
        {"Zo\xC3", "Zo\xC3\x83"}, // a sequence cut short
    };
    for (const auto& c : cases) {
        std::array<char, NameFieldSize> field {};
        std::copy(c.stored.begin(), c.stored.end(), field.begin());
        EXPECT_EQ(FieldText(field), c.shown) << c.stored;
        EXPECT_EQ(FieldBytes(field), c.stored);
    }
    // Every byte value has a reading, and it is valid UTF-8.
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string decoded = Windows1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(decoded));
    EXPECT_EQ(decoded.find("\xEF\xBF\xBD"), std::string::npos) << "no replacement character";
}

TEST(ScoresRecord, CardsText)
{
    struct Case {
        std::array<std::uint8_t, 4> cards;
        std::string text;
    } cases[] = {
        {{1, 2, 10, 13}, " A, 2,10, K"}, {{14, 24, 38, 52}, " A, J, Q, K"},
        {{0, 53, 54, 200}, " ?, ?, ?, ?"}, // no card, magic cards, damaged byte
    };
    for (const auto& c : cases) {
        TPuzzleRecord r;
        r.Cards = c.cards;
        EXPECT_EQ(CardsText(r, nullptr), c.text);
    }
    // The card library's answer is what counts.
    TPuzzleRecord r;
    r.Cards = {1, 2, 3, 4};
    EXPECT_EQ(CardsText(r, [](int code) { return 14 - code; }), " K, Q, J,10");
}

// The one score formula (shown live, stored at the end, ranked) and the time
// a clock stands for.
TEST(ScoresRecord, GameScoreAndSecondsPlayed)
{
    struct TCase {
        std::uint8_t Type;
        int Puzzles, Wins, GiveUps;
        std::int32_t Score;
    } cases[] = {
        {gtOverall, 0, 0, 0, 0},
        {gtOverall, 1, 0, 1, -5},
        {gtOverall, 3, 1, 1, -5},
        {gt15Min, 14, 7, 0, 0},
        {gt120Min, 2, 2, 0, 20},
        {gtOverall, std::numeric_limits<std::int32_t>::max(), 0, 0, std::numeric_limits<std::int32_t>::min()},
        {gtNet, 9, 5, 0, 4}, // a net game's Score is the second player's wins, kept as it is
    };
    for (const auto& c : cases) {
        TGameHeader h;
        h.GameType = c.Type;
        h.Puzzles = c.Puzzles;
        h.Wins = c.Wins;
        h.GiveUps = c.GiveUps;
        h.Score = 4;
        EXPECT_EQ(GameScore(h), c.Score) << c.Puzzles << " " << c.Wins << " " << c.GiveUps;
    }
    EXPECT_EQ(SecondsPlayed(gtOverall, 754), 754);
    EXPECT_EQ(SecondsPlayed(gt15Min, 782), 118); // the clock of a challenge is the time left
    EXPECT_EQ(SecondsPlayed(gt60Min, 0), 3600);
    EXPECT_EQ(SecondsPlayed(gt15Min, 5000), 0) << "never negative";
    EXPECT_EQ(SecondsPlayed(gtNet, 61), 61);
}

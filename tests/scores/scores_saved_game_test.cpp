// Saved-game files: their bytes, opening with every load error, and saving
// that never loses the previous file.
#include "scores_test_util.h"

#include "zx/scores/score_error.h"
#include "zx/scores/score_mng.h"
#include "zx/scores/score_texts.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace zx::scores;
using namespace zx::scores::test;

namespace {

// A hand-made saved game of five hands: 199 + 5 x 24 = 319 bytes.
Bytes FiveHandGame()
{
    // The image starts as HeaderSize zero bytes, so every header and record byte that no Put below
    // touches stays zero.
    Bytes b(HeaderSize, 0);
    Put(b, 0, {0x01});
    PutText(b, 1, "Vorlatex");
    // Multi-byte fields are little-endian, so 0x38 + 0x01 * 256 gives the 312 of the clock.
    Put(b, 9, {0x38, 0x01, 0, 0, 0, 0, 0, 0}); // Clock 312
    Put(b, 17, {0x00, 0x00, 0x00, 0x00, 0x08, 0xf9, 0xe5, 0x40}); // StartTime 45000.25
    Put(b, 25, {0x00, 0x00, 0x20, 0x42}); // WinRate 40
    Put(b, 33, {0x05, 0, 0, 0}); // Puzzles 5
    Put(b, 37, {0x02, 0, 0, 0}); // Wins 2
    Put(b, 41, {0xfb, 0xff, 0xff, 0xff}); // Score -5
    Put(b, 45, {0x02, 0, 0, 0}); // GiveUps 2
    PutText(b, 50, "Ann");
    Put(b, 180, {0x01, 0x00}); // NetDeckMode 1
    // Hands follow the header at 24 bytes each: four card bytes at 0, the board text from 4, and
    // the won byte at 23.
    const std::size_t r = HeaderSize;
    Put(b, r + 0, {1, 2, 10, 13});
    PutText(b, r + 4, "((1+((2)+(3))+4))");
    Put(b, r + 23, {0x01});
    // Hand 2 starts at r + 24. The byte after its cards is board[0], which the next test reads
    // back as GiveUpMark. Its won byte, r + 47, stays zero.
    Put(b, r + 24, {5, 18, 31, 44, 0x01}); // give-up
    // With the won byte set on the next line, hands 1 and 3 are the two wins the header claims,
    // and hands 2 and 5 are its two give-ups.
    Put(b, r + 48, {7, 8, 9, 20, 0x00}); // no-solution claim, right
    Put(b, r + 71, {0x01});
    Put(b, r + 72, {3, 3, 8, 8});
    PutText(b, r + 76, "((A+((B)*(C))+D))");
    Put(b, r + 96, {11, 12, 13, 1, 0x01}); // give-up
    // Hand 5 ends at r + 119, so the image is 199 + 120 = 319 bytes.
    Put(b, r + 119, {0x00});
    return b;
}

// Only the cards, the board and Won are set. The 343-byte test expects bytes 21 and 22 of the
// saved record to be zero.
TPuzzleRecord SixthHand()
{
    TPuzzleRecord r;
    r.Cards = {40, 41, 42, 43};
    const std::string_view board = "((1*((2)*(3))*4))";
    std::copy(board.begin(), board.end(), r.Board.begin());
    // Won is 1, so adding this hand raises the stored Wins from 2 to 3.
    r.Won = 1;
    return r;
}

class ScoresSavedGame : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Mng = std::make_unique<TGameScoreMng>(ScoreFile());
        // The fixed time source makes the StartTime bytes of a new or stamped game predictable,
        // and they match the value the hand-made image stores.
        Mng->SetTimeSource([] { return 45000.25; });
    }
    std::string PathOf(const std::string& name) const { return (Dir() / name).string(); }
    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        WriteAll(Dir() / name, bytes);
        return PathOf(name);
    }
    // Returns the exception text, or "(opened)" when the load succeeds, so a test can tell a
    // refused file from an accepted one.
    std::string LoadError(const std::string& name)
    {
        try {
            Mng->LoadFromFile(name);
        } catch (const EScoreError& e) {
            return e.what();
        }
        return "(opened)";
    }
    // Copies GameStream into a new Bytes, so the snapshot compares against images and stays as it
    // is when the game changes later.
    Bytes Stream() const { return Bytes(Mng->GameStream().begin(), Mng->GameStream().end()); }

    std::unique_ptr<TGameScoreMng> Mng;
};

// Every load failure message starts with this text, followed by the specific reason.
const std::string LoadPrefix = "Error occurred in loading game.\r\nError message: ";

} // namespace

TEST_F(ScoresSavedGame, NewGameSavesAs199Bytes)
{
    // A new game has no hands, so saving it writes the header alone.
    Mng->NewGame(gtOverall, "", "", 0, 0, 1);
    const std::string file = PathOf("new.vtx");
    Mng->SaveToFile(file, "Anonymous");
    // The expected header holds InUse 1, the signature, a zero Clock, the time source's StartTime,
    // the name passed to SaveToFile and NetDeckMode 1. Byte 49 stays zero for this overall game.
    Bytes expected(HeaderSize, 0);
    Put(expected, 0, {0x01});
    PutText(expected, 1, "Vorlatex");
    Put(expected, 17, {0x00, 0x00, 0x00, 0x00, 0x08, 0xf9, 0xe5, 0x40});
    PutText(expected, 50, "Anonymous");
    Put(expected, 180, {0x01, 0x00});
    EXPECT_EQ(ReadAll(file), expected);
    // A successful save marks the game saved and keeps the path as its file name.
    EXPECT_TRUE(Mng->Saved());
    EXPECT_EQ(Mng->FileName(), file);

    // Another game is started first, so the load must replace it completely; afterwards the stream
    // equals the file's bytes.
    Mng->NewGame(gt15Min, "", "", 0, 0, 1);
    Mng->LoadFromFile(file);
    EXPECT_EQ(Mng->Header().Puzzles, 0);
    EXPECT_EQ(Stream(), expected);
}

TEST_F(ScoresSavedGame, FiveHandsOpenAndSaveByteForByte)
{
    const Bytes game = FiveHandGame();
    ASSERT_EQ(game.size(), 319u);
    Mng->LoadFromFile(Write("five.vtx", game));
    EXPECT_EQ(Mng->Header().Puzzles, 5);
    EXPECT_EQ(Mng->Header().Clock, 312);
    EXPECT_EQ(Mng->PlayerName(), "Ann");
    // Card values 1, 2, 10 and 13 of the first hand read back as A, 2, 10 and K.
    EXPECT_EQ(Mng->PuzzleCardsText(0), " A, 2,10, K");
    EXPECT_EQ(Mng->GetPuzzle(1).Board[0], GiveUpMark);
    EXPECT_TRUE(Mng->Saved());
    EXPECT_EQ(Mng->FileName(), PathOf("five.vtx"));

    // Saving to a new name right after the load reproduces the input byte for byte.
    Mng->SaveToFile(PathOf("copy.vtx"), "Ann");
    EXPECT_EQ(ReadAll(Dir() / "copy.vtx"), game);
}

TEST_F(ScoresSavedGame, OneMoreHandSavesAs343BytesWithTheOldHandsInFront)
{
    const Bytes game = FiveHandGame();
    Mng->LoadFromFile(Write("five.vtx", game));
    // Adding a hand clears the saved state until the next save.
    Mng->AddPuzzle(SixthHand());
    EXPECT_FALSE(Mng->Saved());
    // An empty name saves to FileName, the path the game was loaded from.
    Mng->SaveToFile("", "Ann"); // to the file it came from

    const Bytes saved = ReadAll(Dir() / "five.vtx");
    ASSERT_EQ(saved.size(), 343u);
    // Header counts are rewritten in place: Puzzles goes from 5 to 6, and Wins from 2 to 3 because
    // the sixth hand is won.
    EXPECT_EQ(saved[33], 6); // Puzzles
    EXPECT_EQ(saved[37], 3); // Wins
    // The five old hands are rewritten unchanged, and the new record is appended at 319, giving
    // 343 bytes.
    EXPECT_TRUE(std::equal(game.begin() + HeaderSize, game.end(), saved.begin() + HeaderSize));
    Bytes sixth;
    Put(sixth, 0, {40, 41, 42, 43});
    PutText(sixth, 4, "((1*((2)*(3))*4))");
    Put(sixth, 21, {0, 0, 1});
    EXPECT_TRUE(std::equal(sixth.begin(), sixth.end(), saved.begin() + 319));
    EXPECT_TRUE(Mng->Saved());
}

TEST_F(ScoresSavedGame, LoadErrorsNameTheFileAndKeepTheCurrentGame)
{
    // This game has a name and one hand and has never been saved; every failed load below must
    // leave it untouched.
    Mng->NewGame(gt30Min, "Keep", "", 0, 0, 1);
    Mng->AddPuzzle(SixthHand());
    const Bytes before = Stream();

    const Bytes good = FiveHandGame();
    // Each call copies the good image and overwrites the bytes at offset, so every case differs
    // from a loadable file in one field.
    auto with = [&](std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
        Bytes b = good;
        Put(b, offset, bytes);
        return b;
    };
    // A 15-minute challenge: its clock is the time left of 900 seconds.
    auto challenge = [&](std::initializer_list<std::uint8_t> clock) {
        // Only the two low clock bytes are written; bytes 11 to 16 stay zero as FiveHandGame left
        // them.
        Bytes b = with(49, {gt15Min});
        Put(b, 9, clock);
        return b;
    };
    Bytes lowerCase = good;
    PutText(lowerCase, 1, "vorlatex");
    Bytes trailingCut(good.begin(), good.end() - 1);

    // Cases in order: 8 bytes is shorter than the signature; the signature compare is
    // case-sensitive; 100 bytes is shorter than the header; 6 is a game type the loader refuses;
    // 318 bytes is one short of the fifth hand; a negative count and 0x7fffffff hands cannot fit
    // the file; 5000 or 1 wins and 3 or negative give-ups disagree with the two won and two
    // given-up hands; all-0xff is a negative clock; and 0x85, 0x03 is 901 seconds, more than a
    // 15-minute challenge can show.
    struct Case {
        std::string name;
        Bytes bytes;
        std::string reason; // %s = the file's path
    } cases[] = {
        {"eight.vtx", Bytes(good.begin(), good.begin() + 8), "File: %s is not a game data file!"},
        {"lower.vtx", lowerCase, "File: %s is not a game data file!"},
        {"shortheader.vtx", Bytes(good.begin(), good.begin() + 100), "File: %s is not a game data file!"},
        {"type6.vtx", with(49, {6}), "File: %s is not a game data file!"},
        {"missing-hand.vtx", trailingCut, "File: %s is not a game data file!"},
        {"negative.vtx", with(33, {0xff, 0xff, 0xff, 0xff}), "File: %s is not a game data file!"},
        {"huge.vtx", with(33, {0xff, 0xff, 0xff, 0x7f}), "File: %s is not a game data file!"},
        // Counts the hands do not bear out, and clocks no game can show.
        {"wins5000.vtx", with(37, {0x88, 0x13, 0, 0}), "File: %s is not a game data file!"},
        {"wins1.vtx", with(37, {0x01, 0, 0, 0}), "File: %s is not a game data file!"},
        {"giveups3.vtx", with(45, {0x03, 0, 0, 0}), "File: %s is not a game data file!"},
        {"giveups-neg.vtx", with(45, {0xff, 0xff, 0xff, 0xff}), "File: %s is not a game data file!"},
        {"clock-neg.vtx", with(9, {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}),
            "File: %s is not a game data file!"},
        {"challenge901.vtx", challenge({0x85, 0x03}), "File: %s is not a game data file!"},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.name, c.bytes);
        // FormatText puts the path into the reason's %s, so the message names the file that
        // failed.
        EXPECT_EQ(LoadError(path), LoadPrefix + FormatText(c.reason, path)) << c.name;
    }
    const std::string missing = PathOf("nowhere.vtx");
    // A missing file has its own message.
    EXPECT_EQ(LoadError(missing), LoadPrefix + "File: " + missing + " not found!");
    // An empty path is reported as not found, with nothing between "File:" and "not found".
    EXPECT_EQ(LoadError(""), LoadPrefix + "File:  not found!");
    // A file that cannot be opened gives the system's reason.
    std::filesystem::create_directory(Dir() / "folder.vtx");
    // The reason after the quoted path is the system's error text for opening a directory.
    EXPECT_EQ(LoadError(PathOf("folder.vtx")),
        LoadPrefix + "Cannot open file \"" + PathOf("folder.vtx") + "\". Is a directory");
    // A FIFO or a device is refused, never waited on or read.
    ASSERT_EQ(::mkfifo(PathOf("fifo.vtx").c_str(), 0600), 0);
    // A symlink with a .vtx name that leads to a device is refused just like the FIFO.
    std::filesystem::create_symlink("/dev/zero", Dir() / "zero.vtx");
    for (const char* name : {"fifo.vtx", "zero.vtx"})
        EXPECT_EQ(LoadError(PathOf(name)),
            LoadPrefix + "Cannot open file \"" + PathOf(name) + "\". Not a regular file");

    // After all these failures the stream, the unsaved state, the empty file name and the player
    // name are exactly as before.
    EXPECT_EQ(Stream(), before);
    EXPECT_FALSE(Mng->Saved());
    EXPECT_EQ(Mng->FileName(), "");
    EXPECT_EQ(Mng->PlayerName(), "Keep");
}

TEST_F(ScoresSavedGame, CountsAndClocksThatCanBeTrueOpen)
{
    Bytes game = FiveHandGame();
    // For a 15-minute challenge the clock is the time left, so the values 0 to 900 load.
    Put(game, 49, {gt15Min});
    for (std::int64_t clock : {0, 1, 900}) {
        // Two bytes hold each value: 900 = 0x384 is written as 0x84, 0x03.
        Put(game, 9, {static_cast<std::uint8_t>(clock & 0xff), static_cast<std::uint8_t>(clock >> 8)});
        // The same file is rewritten each round, and each load must succeed, because a thrown
        // error would fail the test.
        Mng->LoadFromFile(Write("challenge.vtx", game));
        EXPECT_EQ(Mng->Header().Clock, clock);
    }
    // A hand marked won counts as a win even on a give-up mark, as it was
    // counted in play.
    game = FiveHandGame();
    // HeaderSize + 24 + 23 is the won byte of the second hand, whose board starts with the give-up
    // mark.
    Put(game, HeaderSize + 24 + 23, {0x01}); // the give-up of hand 2 marked won
    Put(game, 37, {0x03, 0, 0, 0}); // Wins 3
    // With that hand won, the loader accepts 3 wins and 1 give-up, so a won give-up counts as a
    // win and not as a give-up.
    Put(game, 45, {0x01, 0, 0, 0}); // GiveUps 1
    Mng->LoadFromFile(Write("wonmark.vtx", game));
    EXPECT_EQ(Mng->Header().Wins, 3);
}

TEST_F(ScoresSavedGame, InventedWinsNeverReachTheTable)
{
    // Three hands, all lost, but the header claims 5000 wins.
    Bytes forged = FiveHandGame();
    // Keeps only the first three hands: 199 + 3 * 24 = 271 bytes.
    forged.resize(HeaderSize + 3 * PuzzleRecordSize);
    // Clears each won byte, so none of the three hands is a win. Hand 2 keeps its give-up mark,
    // which is the one give-up.
    for (std::size_t i = 0; i < 3; ++i) Put(forged, HeaderSize + i * PuzzleRecordSize + 23, {0});
    Put(forged, 33, {0x03, 0, 0, 0}); // Puzzles 3
    Put(forged, 37, {0x88, 0x13, 0, 0}); // Wins 5000
    Put(forged, 45, {0x01, 0, 0, 0}); // GiveUps 1
    const std::string path = Write("forged.vtx", forged);
    EXPECT_EQ(LoadError(path), LoadPrefix + FormatText("File: %s is not a game data file!", path));
    // The refused load must leave the first overall high-score entry unused when the game ends, so
    // the 5000 forged wins were never ranked.
    Mng->EndGame(0, 60);
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 0).InUse, 0);

    // The same hands with their true counts open and rank by them.
    Put(forged, 37, {0x00, 0, 0, 0});
    // Wins 0 agrees with the hands, so this load succeeds and the game that ends is ranked on
    // these hands.
    Mng->LoadFromFile(Write("true.vtx", forged));
    Mng->EndGame(0, 60);
    EXPECT_EQ(Mng->GetHiScore(gtOverall, 0).Score, 5 - 30);
}

TEST_F(ScoresSavedGame, NamesWrittenOnWindowsReadAsWindows1252)
{
    Bytes game = FiveHandGame();
    // E9 and FC are é and ü in Windows-1252. The 11-byte name overwrites "Ann", and the header's
    // zero byte after it ends the text.
    PutText(game, 50, "Jos\xE9 M\xFCller");
    const std::string path = Write("cp1252.vtx", game);
    Mng->LoadFromFile(path);
    // The loaded name is converted to UTF-8, where é is C3 A9 and ü is C3 BC.
    EXPECT_EQ(Mng->PlayerName(), "Jos\xC3\xA9 M\xC3\xBCller");
    // Saved back under the same name the file keeps its bytes.
    Mng->SaveToFile(PathOf("back.vtx"), Mng->PlayerName());
    // Passing the converted name back writes the original Windows-1252 bytes.
    EXPECT_EQ(ReadAll(Dir() / "back.vtx"), game);
    // A name typed here is written as UTF-8.
    Mng->SaveToFile(PathOf("renamed.vtx"), "Zo\xC3\xAB");
    const Bytes renamed = ReadAll(Dir() / "renamed.vtx");
    // Zoë takes 4 bytes in UTF-8, so the 5 bytes compared cover the name and the zero after it.
    EXPECT_EQ(std::string(renamed.begin() + 50, renamed.begin() + 55), std::string("Zo\xC3\xAB\0", 5));
}

TEST_F(ScoresSavedGame, ReadOnlyGameCannotBeOpened)
{
    // Loading opens the file for writing too, which root can always do, so the expected refusal
    // could not happen as root.
    if (::geteuid() == 0) GTEST_SKIP() << "root may open any file for writing";
    const std::string path = Write("ro.vtx", FiveHandGame());
    ::chmod(path.c_str(), 0444);
    // The text after the quoted path is the system's reason for the refused open.
    EXPECT_EQ(LoadError(path), LoadPrefix + "Cannot open file \"" + path + "\". Permission denied");
}

TEST_F(ScoresSavedGame, UnusedHeaderWithSignatureOpens)
{
    Bytes game = FiveHandGame();
    // Byte 0 is InUse. Clearing it leaves the signature intact, so the file still loads with its
    // five hands.
    game[0] = 0;
    Mng->LoadFromFile(Write("unused.vtx", game));
    EXPECT_EQ(Mng->Header().InUse, 0);
    EXPECT_EQ(Mng->Header().Puzzles, 5);
}

TEST_F(ScoresSavedGame, BytesBehindTheLastHandAreLeftOut)
{
    Bytes game = FiveHandGame();
    game.insert(game.end(), 10, 0xEE);
    Mng->LoadFromFile(Write("tail.vtx", game));
    // Only the header and the five whole hands are kept: 319 bytes.
    EXPECT_EQ(Mng->GameStream().size(), 319u);
    Mng->AddPuzzle(SixthHand());
    // The sixth hand lands right after the fifth, at 319 and not after the dropped tail, and reads
    // back equal.
    EXPECT_EQ(Mng->GetPuzzle(5), SixthHand());
    EXPECT_EQ(Mng->GameStream().size(), 343u);
}

TEST_F(ScoresSavedGame, FailedOpenKeepsSavingToThePreviousFile)
{
    const std::string first = Write("first.vtx", FiveHandGame());
    Mng->LoadFromFile(first);
    Mng->AddPuzzle(SixthHand());
    // A 3-byte file is refused, and the file name from the earlier load stays in place.
    EXPECT_NE(LoadError(Write("bad.vtx", Bytes {1, 2, 3})), "(opened)");
    // So the empty name still means first.vtx, which grows to 343 bytes with the sixth hand.
    Mng->SaveToFile("", "Ann");
    EXPECT_EQ(ReadAll(first).size(), 343u);
}

TEST_F(ScoresSavedGame, SaveWithoutAnyName)
{
    // A new game has no file name to fall back on.
    Mng->NewGame(gtOverall, "", "", 0, 0, 1);
    Mng->AddPuzzle(SixthHand());
    try {
        Mng->SaveToFile("", "Ann");
        FAIL() << "saved without a name";
    } catch (const EScoreError& e) {
        // With no name and an empty argument the save throws, and the game stays unsaved.
        EXPECT_STREQ(e.what(), "No file name assigned!");
    }
    EXPECT_FALSE(Mng->Saved());
}

TEST_F(ScoresSavedGame, FailedWriteLeavesTheOldFile)
{
    const Bytes game = FiveHandGame();
    const std::string file = Write("game.vtx", game);
    Mng->LoadFromFile(file);
    Mng->AddPuzzle(SixthHand());
    {
        // While this object lives, writes past 300 bytes fail. Its destructor restores the old
        // limit at the closing brace.
        FileSizeLimit limit(300); // the new 343 bytes cannot be written
        // Both the save over the loaded file and the save to a new name fail with EFileError.
        EXPECT_THROW(Mng->SaveToFile("", "Ann"), EFileError);
        EXPECT_THROW(Mng->SaveToFile(PathOf("other.vtx"), "Ann"), EFileError);
    }
    // After the failed saves, the loaded file still has its 319 bytes, the game is unsaved, its
    // file name is unchanged, and no other.vtx exists.
    EXPECT_EQ(ReadAll(file), game);
    EXPECT_FALSE(Mng->Saved());
    EXPECT_EQ(Mng->FileName(), file);
    EXPECT_FALSE(std::filesystem::exists(Dir() / "other.vtx"));
    // No temporary file stays behind.
    int entries = 0;
    // Subdirectories are not counted, so a count of 1 means game.vtx alone.
    for (const auto& e : std::filesystem::directory_iterator(Dir())) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 1);

    // A path in a directory that does not exist also fails with EFileError.
    EXPECT_THROW(Mng->SaveToFile(PathOf("no/such/dir.vtx"), "Ann"), EFileError);
    // With the limit gone, the same game saves to its own file, now 343 bytes.
    Mng->SaveToFile("", "Ann");
    EXPECT_EQ(ReadAll(file).size(), 343u);
}

TEST_F(ScoresSavedGame, OpenedGameWithoutStartTimeIsStampedOnStart)
{
    Bytes game = FiveHandGame();
    // Zero bytes here mean the opened game carries no start time.
    Put(game, 17, {0, 0, 0, 0, 0, 0, 0, 0});
    Mng->LoadFromFile(Write("nostart.vtx", game));
    Mng->StartGame();
    // StartGame stamps the missing start with the time source's value.
    EXPECT_EQ(Mng->Header().StartTime, 45000.25);
}

TEST_F(ScoresSavedGame, MessagesComeFromTheTextSource)
{
    // Texts are looked up by id. Any other id gets an empty string from this source.
    SetTextSource([](int id, std::string_view) -> std::string {
        if (id == sidLoadGameError) return "Fehler beim Laden.\r\n%s";
        // The %% becomes a single %, while %s receives the path.
        if (id == sidFileNotFound) return "Datei %s fehlt (100%%)";
        return {};
    });
    const std::string missing = PathOf("x.vtx");
    // The not-found text is formatted first and then placed into the %s of the load-error text.
    const std::string message = LoadError(missing);
    // Resetting the source to nullptr brings back the built-in English texts, as the next check
    // shows.
    SetTextSource(nullptr);
    EXPECT_EQ(message, "Fehler beim Laden.\r\nDatei " + missing + " fehlt (100%)");
    EXPECT_EQ(LoadError(missing), LoadPrefix + "File: " + missing + " not found!");
}

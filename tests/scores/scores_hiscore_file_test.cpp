// The hi-score tables: ranking, the file's blocks, damaged files, atomic
// replacement and several programs writing at once.
#include "../child_process.h"
#include "scores_test_util.h"

#include "zx/scores/score_error.h"
#include "zx/scores/score_list.h"
#include "zx/scores/score_mng.h"

#include <cmath>
#include <limits>
#include <set>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zx::scores;
using namespace zx::scores::test;
using namespace std::chrono_literals;

namespace {

// Builds a used hi-score entry of the given type and score. The start time is fixed at 45000, so
// two entries made here tie on age, and rank is decided by what the test sets.
TGameHeader Entry(std::int32_t score, std::uint8_t type = gtOverall, std::string_view name = "P")
{
    TGameHeader h;
    h.InUse = 1;
    h.Signature = GameSignature;
    h.GameType = type;
    h.Score = score;
    h.StartTime = 45000;
    SetFieldText(h.PlayerName, name);
    return h;
}

void PutEntry(Bytes& image, std::uint8_t type, int slot, const TGameHeader& h)
{
    const THeaderBytes bytes = HeaderBytes(h);
    // Blocks are laid out by game type and slots by position inside a block, so slot 2 of type 0
    // starts at 2 * HeaderSize. Growing the image zero-fills the gap, and the tests read all-zero
    // slots as unused.
    const std::size_t offset = type * HiScoreBlockSize + slot * HeaderSize;
    if (image.size() < offset + HeaderSize) image.resize(offset + HeaderSize);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Collects the scores in the list's own order, which is the order its ranking left them in.
std::vector<std::int32_t> Scores(const TScoreList& list)
{
    std::vector<std::int32_t> scores;
    for (int i = 0; i < list.Count(); ++i) scores.push_back(list.Items(i).Score);
    return scores;
}

bool SameRange(const Bytes& a, const Bytes& b, std::size_t from, std::size_t to)
{
    // Returns false when either buffer is shorter than `to`, instead of reading past its end.
    return a.size() >= to && b.size() >= to && std::equal(a.begin() + from, a.begin() + to, b.begin() + from);
}

class ScoresHiScoreFile : public TempDirTest {
protected:
    TScoreList OpenList(std::uint8_t type = gtOverall) const
    {
        TScoreList list;
        list.SetFileName(ScoreFile());
        list.SetGameType(type);
        list.Load();
        return list;
    }
    void WriteScoreFile(const Bytes& image) const
    {
        // The folder is made first, so an image can be placed before any list has created the data
        // folder.
        std::filesystem::create_directories(ScoreFile().parent_path());
        WriteAll(ScoreFile(), image);
    }
    std::size_t FilesInDataDir() const
    {
        std::size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(ScoreFile().parent_path()))
            n += e.path().filename() == "score.dat.lock" ? 0 : 1;
        return n;
    }
};

} // namespace

TEST(ScoresRanking, CompareScores)
{
    // Every case starts from Entry(50) with 5 wins and clock 600, then changes only the fields
    // that case is about.
    auto with = [](auto change) {
        TGameHeader h = Entry(50);
        h.Wins = 5;
        h.Clock = 600;
        change(h);
        return h;
    };
    const TGameHeader base = with([](TGameHeader&) {});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        TGameHeader a;
        TGameHeader b;
        std::uint8_t table;
        int sign; // of CompareScores(a, b)
    } cases[] = {
        {"unused sorts last", with([](auto& h) {
             // Even a score of 1000 cannot lift an unused entry above a used one.
             h.InUse = 0;
             h.Score = 1000;
         }),
            base, gtOverall, 1},
        {"two unused are equal", with([](auto& h) { h.InUse = 0; }), with([](auto& h) {
             h.InUse = 0;
             h.Score = 9;
         }),
            gtOverall, 0},
        {"higher score first", with([](auto& h) { h.Score = 60; }), base, gtOverall, -1},
        {"negative scores", with([](auto& h) { h.Score = -5; }), with([](auto& h) { h.Score = -10; }),
            gtOverall, -1},
        {"more wins first", with([](auto& h) {
             // Six wins beat five even with a clock of 9000 against 600, so wins are compared
             // before the clock.
             h.Wins = 6;
             h.Clock = 9000;
         }),
            base, gtOverall, -1},
        {"smaller clock first in Overall", with([](auto& h) { h.Clock = 599; }), base, gtOverall, -1},
        {"clock ignored in challenges", with([](auto& h) {
             // In Overall the smaller clock would put `a` first. In a 15-minute table the clock is
             // skipped, so the older start time (44000 < 45000) decides and `a` ranks after
             // `base`.
             h.Clock = 599;
             h.StartTime = 44000;
         }),
            base, gt15Min, 1},
        {"newer game first", with([](auto& h) { h.StartTime = 45001; }), base, gtOverall, -1},
        {"unknown start time counts as oldest", with([=](auto& h) { h.StartTime = nan; }), base, gtOverall,
            1},
        {"names byte by byte", with([](auto& h) { SetFieldText(h.PlayerName, "Ann"); }),
            with([](auto& h) { SetFieldText(h.PlayerName, "ann"); }), gtOverall, -1},
        {"names unsigned", with([](auto& h) { SetFieldText(h.PlayerName, "Z"); }),
            with([](auto& h) { SetFieldText(h.PlayerName, "\xC3\x84"); }), gtOverall, -1},
        {"equal in all", base, base, gtOverall, 0},
    };
    // Each case is checked in both orders, so the comparison must also be antisymmetric. Only the
    // sign of the result is compared, not its size.
    for (const auto& c : cases) {
        const int ab = CompareScores(c.a, c.b, c.table);
        const int ba = CompareScores(c.b, c.a, c.table);
        EXPECT_EQ((ab > 0) - (ab < 0), c.sign) << c.what;
        EXPECT_EQ((ba > 0) - (ba < 0), -c.sign) << c.what;
    }
}

// A FIFO or a device in place of score.dat is refused with the file's name
// and the reason, never waited on (in a child, so that a wait fails the
// test instead of hanging it) and never written over.
TEST_F(ScoresHiScoreFile, AFifoOrADeviceIsRefusedNotWaitedOn)
{
    std::filesystem::create_directories(ScoreFile().parent_path());
    for (const bool fifo : {true, false}) {
        std::filesystem::remove(ScoreFile());
        // The first round puts a FIFO at the file's path, the second a symbolic link to a
        // character device.
        if (fifo)
            ASSERT_EQ(::mkfifo(ScoreFile().c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/urandom", ScoreFile());
        // The child writes the error text and a newline to `out`. If opening blocked, readLine
        // gives up after 10 seconds instead of hanging the test.
        zxtest::ChildProcess child = zxtest::ChildProcess::fork([&](int, int out) {
            std::string told;
            try {
                TGameScoreMng mng(ScoreFile());
            } catch (const EFileError& e) {
                told = e.what();
            }
            told += "\n";
            // The child exits with 0 only if the whole message reached the pipe.
            return ::write(out, told.data(), told.size()) == static_cast<ssize_t>(told.size()) ? 0 : 1;
        });
        EXPECT_EQ(
            child.readLine(10s), "Cannot open file \"" + ScoreFile().string() + "\". Not a regular file")
            << (fifo ? "FIFO" : "device");
        EXPECT_EQ(child.wait(), 0);
        // The FIFO is still at the path, not replaced by a regular file.
        EXPECT_EQ(std::filesystem::is_fifo(ScoreFile()), fifo);
    }
}

TEST_F(ScoresHiScoreFile, SetFileNameCreatesTheFileAndItsDirectory)
{
    // Precondition: not even the data folder exists yet.
    ASSERT_FALSE(std::filesystem::exists(ScoreFile().parent_path()));
    TScoreList list;
    list.SetFileName(ScoreFile());
    // A new file has the full size, all zero, so every table reads as empty.
    EXPECT_EQ(ReadAll(ScoreFile()), Bytes(HiScoreFileSize, 0));
    EXPECT_EQ(list.Count(), 0);

    // An existing file is never recreated.
    Bytes image(HiScoreFileSize, 0);
    PutEntry(image, gtOverall, 0, Entry(10));
    WriteAll(ScoreFile(), image);
    TScoreList second;
    second.SetFileName(ScoreFile());
    second.CreateFile();
    EXPECT_EQ(ReadAll(ScoreFile()), image);
    EXPECT_EQ(second.Count(), 1);
}

// Taken without creating: nothing is written until the first entry is
// saved (or a table cleared), which then makes the folders and the file.
TEST_F(ScoresHiScoreFile, AFileNameTakenWithoutCreatingIsMadeByTheFirstWrite)
{
    for (const bool clear : {false, true}) {
        std::filesystem::remove_all(Dir() / "data");
        TScoreList list;
        // With false, the name is taken without making the file or its folder.
        list.SetFileName(ScoreFile(), false);
        list.Load();
        // Missing folders are not an obstacle: they can still be made.
        EXPECT_NO_THROW(list.CheckCanCreate());
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FALSE(std::filesystem::exists(Dir() / "data"));
        if (clear) {
            list.ClearGameType(gtOverall);
        } else {
            list.Add(Entry(5));
            list.Save();
        }
        const Bytes file = ReadAll(ScoreFile());
        EXPECT_EQ(file.size(), HiScoreFileSize) << clear;
        EXPECT_EQ(ReadScoreBlock(file, gtOverall).size(), clear ? 0u : 1u);
    }
}

// The check that a missing file could be made refuses, naming the file and
// the reason, what creating it would fail on; it writes nothing.
TEST_F(ScoresHiScoreFile, CheckCanCreateTellsWhyTheFileCouldNotBeMade)
{
    const auto data = Dir() / "data";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int error; // 0: the file can be made
    };
    // A plain file at the folder's path makes creating the folder fail with ENOTDIR.
    const std::vector<Case> cases {
        {"folders still to be made", [] {}, 0},
        {"a file where a folder belongs", [&] { WriteAll(data, Bytes(1, 0)); }, ENOTDIR},
        {"a read-only folder", [&] { std::filesystem::create_directories(data);
             // Read and search rights but no write right, so the file cannot be created in it.
             std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec); }, EACCES},
        {"a file-size limit below the file's size", [] {
             // The soft limit of 3000 bytes is below the full file size, so making the file would
             // fail with EFBIG.
             const rlimit small {3000, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &small); }, EFBIG},
    };
    // Kept so that each case can restore the limit its preparation lowered.
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        c.prepare();
        // Skipped after `prepare`, so the permissions reset at the end of the loop is not needed
        // for this case.
        if (c.error == EACCES && ::geteuid() == 0) continue; // root may write anywhere
        TScoreList list;
        list.SetFileName(ScoreFile(), false);
        int error = 0;
        try {
            list.CheckCanCreate();
        } catch (const EFileError& e) {
            error = e.ErrorCode();
            EXPECT_NE(std::string(e.what()).find(ScoreFile().string()), std::string::npos) << e.what();
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_FALSE(std::filesystem::exists(ScoreFile())) << c.what;
        std::error_code ignored;
        // Write rights come back so the next remove_all can delete the folder. Errors are ignored
        // because the path may be missing or may be a file.
        std::filesystem::permissions(data, std::filesystem::perms::owner_all, ignored);
    }
    // An existing file needs no room: only reading it is checked.
    std::filesystem::remove_all(data);
    TScoreList list;
    // Made here, before the limit is lowered, so that the check below finds the file existing.
    list.SetFileName(ScoreFile());
    const rlimit small {3000, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_NO_THROW(list.CheckCanCreate());
    ::setrlimit(RLIMIT_FSIZE, &saved);
}

TEST_F(ScoresHiScoreFile, LoadReadsEachTypesBlockUpToTheFirstUnusedSlot)
{
    Bytes image(HiScoreFileSize, 0);
    PutEntry(image, gtOverall, 0, Entry(30));
    PutEntry(image, gtOverall, 1, Entry(20));
    PutEntry(image, gtOverall, 2, Entry(10));
    PutEntry(image, gtOverall, 4, Entry(5)); // behind the empty slot 3: not part of the table
    PutEntry(image, gt30Min, 0, Entry(99, gt30Min));
    PutEntry(image, gtNet, 0, Entry(1, gtNet)); // the net block is never read
    WriteScoreFile(image);

    TScoreList list = OpenList();
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t> {30, 20, 10}));
    // Indexes past the table, or negative, give an unused header rather than failing.
    EXPECT_EQ(list.Items(3).InUse, 0);
    EXPECT_EQ(list.Items(-1).InUse, 0);
    list.SetGameType(gt30Min);
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t> {99}));
    list.SetGameType(gtNet);
    EXPECT_EQ(list.Count(), 0);
    list.SetGameType(gt15Min);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ScoresHiScoreFile, AddSortsAndKeepsTheBestTwenty)
{
    TScoreList list = OpenList();
    // Add returns the rank index it placed the entry at. 30 takes index 0 and pushes 10 down, then
    // 20 lands between them at index 1.
    EXPECT_EQ(list.Add(Entry(10)), 0);
    EXPECT_EQ(list.Add(Entry(30)), 0);
    EXPECT_EQ(list.Add(Entry(20)), 1);
    // The seventeen scores 100 to 116 bring the table to exactly twenty entries, with 10 as its
    // lowest.
    for (int s = 100; s < 117; ++s) list.Add(Entry(s));
    ASSERT_EQ(list.Count(), 20);
    // 15 beats only 10, so it takes the last index, 19, and 10 falls off.
    EXPECT_EQ(list.Add(Entry(15)), 19); // pushes 10 out
    EXPECT_EQ(list.Items(19).Score, 15);
    EXPECT_EQ(list.Add(Entry(11)), -1); // below all twenty
    EXPECT_EQ(list.Count(), 20);
    EXPECT_EQ(list.Items(0).Score, 116);

    // An entry of another type switches the list to that type first.
    EXPECT_EQ(list.Add(Entry(5, gt60Min)), 0);
    EXPECT_EQ(list.GameType(), gt60Min);
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(ScoresHiScoreFile, SaveWritesOnlyItsOwnBlock)
{
    Bytes image(HiScoreFileSize);
    // A nonzero pattern, so that any byte outside the block that Save zeroes or shifts shows up as
    // a difference.
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i % 251 + 1);
    // The 15-minute block alone is made empty, so its table loads with no entries.
    for (int slot = 0; slot < HiScoreSlots; ++slot)
        PutEntry(image, gt15Min, slot, TGameHeader {}); // empty 15-min table
    WriteScoreFile(image);

    TScoreList list = OpenList(gt15Min);
    ASSERT_EQ(list.Count(), 0);
    list.Add(Entry(40, gt15Min));
    list.Add(Entry(70, gt15Min));
    list.Save();

    const Bytes saved = ReadAll(ScoreFile());
    ASSERT_EQ(saved.size(), HiScoreFileSize);
    EXPECT_TRUE(SameRange(saved, image, 0, 3980));
    EXPECT_TRUE(SameRange(saved, image, 7960, HiScoreFileSize));
    Bytes block(HiScoreBlockSize, 0);
    // The expected block is built at offset 0 and compared against the 15-minute block's place in
    // the file.
    PutEntry(block, 0, 0, Entry(70, gt15Min));
    PutEntry(block, 0, 1, Entry(40, gt15Min));
    EXPECT_TRUE(std::equal(block.begin(), block.end(), saved.begin() + 3980));
    EXPECT_EQ(FilesInDataDir(), 1u); // no temporary file left
}

TEST_F(ScoresHiScoreFile, ClearGameTypeZeroesOneBlock)
{
    Bytes image(HiScoreFileSize, 0);
    for (std::uint8_t type = 0; type < 5; ++type)
        for (int slot = 0; slot < 3; ++slot) PutEntry(image, type, slot, Entry(10 * slot, type));
    WriteScoreFile(image);

    TScoreList list = OpenList(gtOverall);
    // Clearing a type other than the list's own rewrites only that block on disk.
    list.ClearGameType(gt30Min);
    const Bytes saved = ReadAll(ScoreFile());
    EXPECT_TRUE(SameRange(saved, image, 0, 7960));
    EXPECT_TRUE(
        std::all_of(saved.begin() + 7960, saved.begin() + 11940, [](std::uint8_t b) { return b == 0; }));
    EXPECT_TRUE(SameRange(saved, image, 11940, HiScoreFileSize));
    // The list reloads its current type after clearing, so its three Overall entries stay.
    EXPECT_EQ(list.Count(), 3); // the current type, loaded again

    list.ClearGameType(gtOverall);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ScoresHiScoreFile, ShortAndOverlongFiles)
{
    // A file cut inside the third entry: that entry and everything after it is empty.
    Bytes image;
    PutEntry(image, gtOverall, 0, Entry(30));
    PutEntry(image, gtOverall, 1, Entry(20));
    PutEntry(image, gtOverall, 2, Entry(10));
    // 500 bytes holds the first two entries whole and cuts the third.
    image.resize(500);
    WriteScoreFile(image);
    TScoreList list = OpenList();
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t> {30, 20}));
    list.SetGameType(gt120Min);
    EXPECT_EQ(list.Count(), 0);

    // Writing a block gives the file its full size and keeps what was there.
    list.Add(Entry(1, gt120Min));
    list.Save();
    Bytes saved = ReadAll(ScoreFile());
    ASSERT_EQ(saved.size(), HiScoreFileSize);
    // The cut third entry is not kept: from its start to the end of the Overall block the saved
    // file holds zeros.
    EXPECT_TRUE(SameRange(saved, image, 0, 398));
    EXPECT_TRUE(
        std::all_of(saved.begin() + 398, saved.begin() + 3980, [](std::uint8_t b) { return b == 0; }));
    list.SetGameType(gtOverall);
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t> {30, 20}));

    // Bytes beyond the format are ignored and dropped by the next write.
    saved.resize(30000, 0xAB);
    WriteAll(ScoreFile(), saved);
    list.Load();
    EXPECT_EQ(list.Count(), 2);
    list.Add(Entry(25));
    list.Save();
    EXPECT_EQ(ReadAll(ScoreFile()).size(), HiScoreFileSize);
}

TEST_F(ScoresHiScoreFile, NamesWrittenOnWindowsReadAsWindows1252)
{
    Bytes image(HiScoreFileSize, 0);
    // 0xE9 and 0xFC are Windows-1252 bytes, not valid UTF-8, so they are read as é and ü and
    // returned in UTF-8.
    PutEntry(image, gt30Min, 0, Entry(50, gt30Min, "Jos\xE9 M\xFCller"));
    // A name that is already valid UTF-8 is returned unchanged.
    PutEntry(image, gt30Min, 1, Entry(40, gt30Min, "Fran\xC3\xA7ois"));
    WriteScoreFile(image);
    TGameScoreMng mng(ScoreFile());
    EXPECT_EQ(FieldText(mng.GetHiScore(gt30Min, 0).PlayerName), "Jos\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(FieldText(mng.GetHiScore(gt30Min, 1).PlayerName), "Fran\xC3\xA7ois");
    // Writing the table back keeps the stored bytes.
    mng.HiScores().Add(Entry(10, gt30Min, "Ann"));
    mng.HiScores().Save();
    const Bytes after = ReadAll(ScoreFile());
    // The new entry ranks third, so the first two slots of the 30-minute block must still hold the
    // original bytes, not re-encoded names.
    EXPECT_TRUE(SameRange(after, image, 2 * HiScoreBlockSize, 2 * HiScoreBlockSize + 2 * HeaderSize));
}

TEST_F(ScoresHiScoreFile, MissingFileReadsAsEmptyTables)
{
    TScoreList list = OpenList();
    // Removed after the list was opened, so Load itself meets the missing file.
    std::filesystem::remove(ScoreFile());
    list.Load();
    EXPECT_EQ(list.Count(), 0);
    list.Add(Entry(5));
    list.Save(); // writes a new file
    EXPECT_EQ(ReadAll(ScoreFile()).size(), HiScoreFileSize);
}

TEST_F(ScoresHiScoreFile, FailedWriteLeavesTheOldFile)
{
    Bytes image(HiScoreFileSize, 0);
    PutEntry(image, gtOverall, 0, Entry(30));
    WriteScoreFile(image);
    TScoreList list = OpenList();
    list.Add(Entry(50));
    {
        // FileSizeLimit(1000) makes writing the full-size file fail while it is in force.
        FileSizeLimit limit(1000);
        EXPECT_THROW(list.Save(), EFileError);
        EXPECT_THROW(list.ClearGameType(gtOverall), EFileError);
    }
    EXPECT_EQ(ReadAll(ScoreFile()), image);
    EXPECT_EQ(FilesInDataDir(), 1u);
}

TEST_F(ScoresHiScoreFile, TwoProgramsWritingDifferentBlocks)
{
    TScoreList overall = OpenList(gtOverall);
    TScoreList thirty = OpenList(gt30Min);
    overall.Add(Entry(10));
    thirty.Add(Entry(20, gt30Min));
    overall.Save();
    // Save reads the file again and merges into it, so the Overall entry written by the other list
    // survives.
    thirty.Save(); // read the file again: the Overall entry stays

    TScoreList check = OpenList(gtOverall);
    EXPECT_EQ(Scores(check), (std::vector<std::int32_t> {10}));
    check.SetGameType(gt30Min);
    EXPECT_EQ(Scores(check), (std::vector<std::int32_t> {20}));
}

TEST_F(ScoresHiScoreFile, TwoProgramsWritingTheSameBlock)
{
    Bytes image(HiScoreFileSize, 0);
    PutEntry(image, gtOverall, 0, Entry(30));
    WriteScoreFile(image);
    TScoreList a = OpenList();
    TScoreList b = OpenList();
    a.Add(Entry(40, gtOverall, "A"));
    b.Add(Entry(20, gtOverall, "B"));
    a.Save();
    b.Save();
    // Save also refreshes the saving list, so `b` now shows `a`'s 40 as well.
    EXPECT_EQ(Scores(b), (std::vector<std::int32_t> {40, 30, 20}));
    EXPECT_EQ(Scores(OpenList()), (std::vector<std::int32_t> {40, 30, 20}));

    // A reset made by one program is not undone by the other's next save.
    b.ClearGameType(gtOverall);
    a.Add(Entry(5, gtOverall, "A"));
    // After `b` cleared the table, `a` adds only its new entry to what the file holds now. Its
    // earlier 40 and 30 are not written back.
    a.Save();
    EXPECT_EQ(Scores(OpenList()), (std::vector<std::int32_t> {5}));
}

TEST_F(ScoresHiScoreFile, RankFollowsEntriesSavedMeanwhile)
{
    TGameScoreMng mng(ScoreFile());
    mng.NewGame(gtOverall, "Me", "", 0, 0, 1);
    mng.StartGame();
    TPuzzleRecord won;
    won.Won = 1;
    mng.AddPuzzle(won); // score 10
    mng.EndGame(0, 60);
    // Ranks are counted from 1, and the first entry in an empty table is rank 1.
    ASSERT_EQ(mng.HiScoreRank(), 1);

    TScoreList other = OpenList();
    other.Add(Entry(500, gtOverall, "Other"));
    other.Save();

    // Saving reloads the table, so the rank reflects the 500 another list saved in between.
    mng.SaveHiScores();
    EXPECT_EQ(mng.HiScoreRank(), 2);
    EXPECT_EQ(FieldText(mng.GetHiScore(gtOverall, 1).PlayerName), "Me");
}

TEST_F(ScoresHiScoreFile, ConcurrentProgramsLoseNoEntry)
{
    // The file is created once here, so the children only ever open it.
    OpenList(); // creates the file
    constexpr int Writers = 4;
    constexpr int Rounds = 5;
    std::vector<pid_t> children;
    for (int w = 0; w < Writers + 2; ++w) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int status = 0;
            try {
                // Four writers fill the Overall table, two others the 60-minute one.
                const std::uint8_t type = w < Writers ? gtOverall : gt60Min;
                TScoreList list;
                list.SetFileName(ScoreFile());
                list.SetGameType(type);
                list.Load();
                for (int r = 0; r < Rounds; ++r) {
                    // Scores w * 100 + r are all different. The four Overall writers make exactly
                    // twenty (0 to 4, 100 to 104, 200 to 204 and 300 to 304), so a full table
                    // shows no entry was lost.
                    list.Add(Entry(w * 100 + r, type));
                    list.Save();
                }
            } catch (...) {
                // Any exception becomes exit status 1, which the parent checks. _exit leaves the
                // child without running exit handlers or static destructors.
                status = 1;
            }
            ::_exit(status);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TScoreList list = OpenList(gtOverall);
    const std::vector<std::int32_t> scores = Scores(list);
    // Twenty different scores, the table's full size, means every Overall entry from every writer
    // was kept.
    EXPECT_EQ(std::set<std::int32_t>(scores.begin(), scores.end()).size(), 20u);
    EXPECT_EQ(scores.front(), 304);
    EXPECT_EQ(scores.back(), 0);
    list.SetGameType(gt60Min);
    // The two 60-minute writers saved five entries each.
    EXPECT_EQ(list.Count(), 2 * Rounds);
}

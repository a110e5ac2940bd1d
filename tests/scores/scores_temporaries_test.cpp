// Temporary files of writers killed midway: the next write to the directory
// removes them, and only them.
#include "../child_process.h"
#include "scores_test_util.h"

#include "zx/scores/score_mng.h"

#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <utime.h>

using namespace zx::scores;
using namespace zx::scores::test;

namespace {

class ScoresTemporaries : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Mng = std::make_unique<TGameScoreMng>(ScoreFile());
        Mng->NewGame(gtOverall, "", "", 0, 0, 1);
    }
    // Writes the current header-only game into the test directory with the player name Anonymous.
    void Save(const std::string& name) { Mng->SaveToFile((Dir() / name).string(), "Anonymous"); }
    std::vector<std::string> Temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Dir()))
            if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
        // Sorted, so the result compares the same whatever order the directory lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::unique_ptr<TGameScoreMng> Mng;
};

// The pid of a process that has ended.
pid_t EndedPid()
{
    // The child exits at once and is waited for, so its pid belongs to a process that has ended.
    auto child = zxtest::ChildProcess::fork([](int, int) { return 0; });
    const pid_t pid = child.pid();
    child.wait();
    return pid;
}

TEST_F(ScoresTemporaries, AWriterKilledMidwayLeavesNothingAfterTheNextWrite)
{
    // A fixed seed makes the kill delays repeat from run to run.
    std::mt19937 random(7);
    std::vector<std::string> left;
    // Up to 200 kills at random moments, stopping as soon as one leaves a temporary file behind.
    for (int attempt = 0; attempt < 200 && left.empty(); ++attempt) {
        auto writer = zxtest::ChildProcess::fork([&](int, int out) {
            Save("game.vtx");
            // The first save finishes before the parent is told, so every kill falls among the
            // repeated saves after it.
            if (::write(out, "saving\n", 7) != 7) return 1;
            while (true) Save("game.vtx");
        });
        ASSERT_EQ(writer.readLine(), "saving");
        // Waits 0 to 1999 microseconds before the kill.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        writer.kill(SIGKILL);
        left = Temporaries();
    }
    ASSERT_FALSE(left.empty()) << "no kill fell inside a write";

    // A save to another file in the same directory must remove the leftover temporary.
    Save("other.vtx");
    EXPECT_EQ(Temporaries(), std::vector<std::string>()) << "left behind: " << left.front();
    // A game without hands saves as the header alone.
    EXPECT_EQ(ReadAll(Dir() / "other.vtx").size(), HeaderSize);
}

TEST_F(ScoresTemporaries, OnlyTemporariesOfEndedOrLongGoneWritersAreRemoved)
{
    const std::string dead = std::to_string(EndedPid());
    // The test process's parent runs for the whole test, so its pid stands for a writer that may
    // still be at work.
    const std::string alive = std::to_string(::getppid());
    // A writer busy with its temporary holds an flock on it.
    const std::string busyName = ".score.dat." + dead + ".1.5.tmp";
    auto busy = zxtest::ChildProcess::fork([&](int in, int out) {
        const int fd = ::open((Dir() / busyName).c_str(), O_WRONLY | O_CREAT, 0600);
        // The child takes an exclusive flock and only then reports, and it keeps the lock until it
        // reads a byte, so the lock is held during the parent's save.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(out, "writing\n", 8) != 8) return 1;
        char c;
        return ::read(in, &c, 1) == 1 ? 0 : 2;
    });
    ASSERT_EQ(busy.readLine(), "writing");

    struct Case {
        std::string name;
        bool removed;
        bool old = false;
        bool directory = false;
    } cases[] = {
        {".score.dat." + dead + ".0.123456.tmp", true},
        {".game.vtx." + dead + ".3.99.tmp", true}, // another file's writer
        {".score.dat." + alive + ".0.1.tmp", false}, // its writer may still be at work
        {".score.dat." + alive + ".0.2.tmp", true, true}, // no write takes hours
        {"score.dat." + dead + ".0.1.tmp", false}, // not our pattern
        {".score.dat." + dead + ".tmp", false},
        {"." + dead + ".0.1.tmp", false},
        {".score.dat.x" + dead + ".0.1.tmp", false},
        {".dir." + dead + ".0.1.tmp", false, false, true},
    };
    for (const Case& c : cases) {
        const auto path = Dir() / c.name;
        if (c.directory)
            std::filesystem::create_directory(path);
        else
            WriteAll(path, {1, 2, 3});
        if (c.old) {
            // Sets both the access and the modification time 7200 seconds back.
            const utimbuf hoursAgo {::time(nullptr) - 7200, ::time(nullptr) - 7200};
            ASSERT_EQ(::utime(path.c_str(), &hoursAgo), 0);
        }
    }

    // Saving any file in the directory runs the cleanup.
    Save("new.vtx");
    for (const Case& c : cases) EXPECT_EQ(!std::filesystem::exists(Dir() / c.name), c.removed) << c.name;
    // Its pid has ended, but the held lock keeps it.
    EXPECT_TRUE(std::filesystem::exists(Dir() / busyName)) << "in use by a live writer";
    // Releases the child, which exits with 0 once it reads the byte.
    busy.send("x");
    EXPECT_EQ(busy.wait(), 0);
}

} // namespace

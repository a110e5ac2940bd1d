// The recorder: hands written on its own thread, every one of them by the
// time it ends, a damaged file reported, and two processes writing at once.
#include "child_process.h"
#include "stats_test_util.h"
#include "test_env.h"

#include <zx/stats/stats_db.h>
#include <zx/stats/stats_recorder.h>

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>

namespace zx::stats::test {
namespace {

namespace fs = std::filesystem;

// Each test gets its own directory; Count opens a fresh TStatsDb on the file only after the
// recorders under test have written.
class StatsRecorder : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
    fs::path File() const { return Dir.path() / "statistics.sqlite"; }
    // nullopt counts the hands of every player; a name counts only that player's hands.
    int Count(std::optional<QString> player = std::nullopt)
    {
        TStatsDb db(QStringLiteral("count"));
        EXPECT_TRUE(db.Open(File()).Ok);
        return db.HandCount({player, {}});
    }
    zx::test::TTempDir Dir {"zx-stats-rec"};
};

TEST_F(StatsRecorder, OpensNothingBeforeTheFirstHand)
{
    {
        TStatsRecorder recorder(File());
        EXPECT_EQ(recorder.Written(), 0);
    }
    // Building and destroying a recorder that was given no hand must not create the file.
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(StatsRecorder, WritesOnItsOwnThreadAndEverythingBeforeItEnds)
{
    {
        TStatsRecorder recorder(File());
        for (int i = 0; i < 40; ++i)
            recorder.Record(Hand(QStringLiteral("Ann"), QDateTime::currentDateTimeUtc(), i, true));
        // Destroyed with hands still queued.
    }
    // All forty queued hands are in the file, so the recorder's destruction writes them before it
    // ends.
    EXPECT_EQ(Count(), 40);
    TStatsRecorder recorder(File());
    recorder.Record(Hand(QStringLiteral("Bob"), QDateTime::currentDateTimeUtc(), 1, true));
    recorder.Flush();
    // Written is read right after Flush and must include the hand. It counts only this recorder's
    // hands, not the forty already in the file.
    EXPECT_EQ(recorder.Written(), 1);
    EXPECT_EQ(Count(QStringLiteral("Bob")), 1);
}

TEST_F(StatsRecorder, ADamagedFileIsReportedWithWhereItWent)
{
    std::ofstream(File()) << "garbage, not SQLite";
    TStatsRecorder recorder(File());
    QString from, to;
    // The recorder reports the file it moved and the name it moved it to.
    QObject::connect(&recorder, &TStatsRecorder::FileSetAside, [&](const QString& f, const QString& t) {
        from = f;
        to = t;
    });
    recorder.Record(Hand(QStringLiteral("Ann"), QDateTime::currentDateTimeUtc(), 1, true));
    recorder.Flush();
    QElapsedTimer timer;
    timer.start();
    // Pumps the main thread's events, so a signal queued from another thread can arrive; it gives
    // up after ten seconds.
    while (to.isEmpty() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(from.toStdString(), File().string());
    ASSERT_FALSE(to.isEmpty());
    std::ifstream aside(to.toStdString());
    std::string kept;
    std::getline(aside, kept);
    // The first line of the moved file shows its contents were kept as they were.
    EXPECT_EQ(kept, "garbage, not SQLite");
    // The hand went into the new file that replaced the damaged one.
    EXPECT_EQ(recorder.Written(), 1);
}

TEST_F(StatsRecorder, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int PerProcess = 400;
    // Path to the separate writer program, given at build time.
    const std::string writer = ZX_TEST_STATS_WRITER;
    // The file exists first, so both start on the same database.
    {
        TStatsDb db(QStringLiteral("create"));
        ASSERT_TRUE(db.Open(File()).Ok);
    }
    // Both writers start before either is read, so their writes overlap on the one file.
    auto a = zxtest::ChildProcess::exec({writer, File().string(), "Ann", std::to_string(PerProcess)});
    auto b = zxtest::ChildProcess::exec({writer, File().string(), "Bob", std::to_string(PerProcess)});
    const std::string outA = a.readAll(std::chrono::seconds(120));
    const std::string outB = b.readAll(std::chrono::seconds(120));
    // An empty result means the process did not exit in time.
    const auto ra = a.wait(std::chrono::seconds(10));
    const auto rb = b.wait(std::chrono::seconds(10));
    ASSERT_TRUE(ra.has_value());
    ASSERT_TRUE(rb.has_value());
    // The writer exits with 0 only when it wrote every hand it was given; its printed count is
    // shown on failure.
    EXPECT_EQ(*ra, 0) << outA;
    EXPECT_EQ(*rb, 0) << outB;
    EXPECT_EQ(Count(QStringLiteral("Ann")), PerProcess);
    EXPECT_EQ(Count(QStringLiteral("Bob")), PerProcess);
    EXPECT_EQ(Count(), 2 * PerProcess);
}

} // namespace
} // namespace zx::stats::test

// Concurrent writers of one registry file: each flush merges its own
// changes into what the file holds by then.
#include "../child_process.h"
#include "registry_fixture.h"
#include "test_support.h"

#include <zx/registry.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using zx::reg::RegistryBatch;
using zx::reg::RegistryStore;

namespace {

using namespace std::chrono_literals;

using RegistryWriters = zxtest::RegistryFileTest;

TEST_F(RegistryWriters, InterleavedFlushesKeepBothWritersKeys)
{
    RegistryStore a(file), b(file);
    // Two stores of one file, each with its own unflushed change.
    a.setDword("Software\\A", "v", 1);
    b.setDword("Software\\B", "v", 2);
    ASSERT_TRUE(a.flush());
    b.setString("Software\\Shared", "fromB", "b");
    // b's flush merges its changes into the file that already holds a's, so both survive.
    ASSERT_TRUE(b.flush());
    a.setString("Software\\Shared", "fromA", "a");
    // a has not reloaded since b's flush, yet its merge keeps B and fromB.
    ASSERT_TRUE(a.flush());

    RegistryStore check(file);
    EXPECT_EQ(check.getDword("Software\\A", "v"), 1u);
    EXPECT_EQ(check.getDword("Software\\B", "v"), 2u);
    EXPECT_EQ(check.getString("Software\\Shared", "fromA"), "a");
    EXPECT_EQ(check.getString("Software\\Shared", "fromB"), "b");
    // A flush also brings in the other writer's keys.
    EXPECT_EQ(a.getDword("Software\\B", "v"), 2u);
}

TEST_F(RegistryWriters, DeletionsSurviveAnotherWritersLaterFlush)
{
    {
        RegistryStore seed(file);
        seed.setDword("Software\\Doomed\\Sub", "v", 1);
        seed.setDword("Software\\Keep", "gone", 1);
        seed.setDword("Software\\Keep", "stays", 1);
    }
    // Both stores load the file before the deletions, so b still holds Doomed and gone in memory.
    RegistryStore a(file), b(file); // both have seen the old contents
    EXPECT_TRUE(a.deleteKey("Software\\Doomed"));
    EXPECT_TRUE(a.deleteValue("Software\\Keep", "gone"));
    ASSERT_TRUE(a.flush());
    b.setDword("Software\\Other", "v", 2);
    // b's flush merges only its own changes, so it does not bring back what a deleted.
    ASSERT_TRUE(b.flush());

    RegistryStore check(file);
    EXPECT_FALSE(check.keyExists("Software\\Doomed"));
    EXPECT_FALSE(check.value("Software\\Keep", "gone").has_value());
    EXPECT_EQ(check.getDword("Software\\Keep", "stays"), 1u);
    EXPECT_EQ(check.getDword("Software\\Other", "v"), 2u);
}

TEST_F(RegistryWriters, LastWriterWinsForTheSameValue)
{
    RegistryStore a(file), b(file);
    a.setDword("K", "v", 1);
    b.setDword("K", "v", 2);
    ASSERT_TRUE(a.flush());
    // Both stores changed the same value, and the later flush decides the result.
    ASSERT_TRUE(b.flush());
    EXPECT_EQ(RegistryStore(file).getDword("K", "v"), 2u);
}

TEST_F(RegistryWriters, ReloadSeesOtherWritersAndKeepsPendingChanges)
{
    RegistryStore a(file), b(file);
    b.setDword("K", "mine", 1);
    a.setDword("K", "theirs", 2);
    ASSERT_TRUE(a.flush());
    // reload reads the file again but keeps b's unflushed change, which stays pending.
    b.reload();
    EXPECT_EQ(b.getDword("K", "theirs"), 2u);
    EXPECT_EQ(b.getDword("K", "mine"), 1u);
    EXPECT_TRUE(b.hasPendingChanges());
}

TEST_F(RegistryWriters, ProcessesWritingAtOnceLoseNothing)
{
    // 3 processes each flush 40 times, so their writes interleave many times.
    constexpr int kProcesses = 3, kValues = 40;
    // Flushing stdio before fork keeps buffered output from being written by each child.
    fflush(nullptr);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            RegistryStore store(file);
            bool ok = true;
            for (int i = 0; i < kValues; ++i) {
                store.setDword("Software\\Writer" + std::to_string(p), "v" + std::to_string(i), uint32_t(i));
                // flush() is called before the && so that one failure does not skip the later
                // flushes.
                ok = store.flush() && ok;
            }
            // _exit leaves the child without running gtest's exit handling or the store's
            // destructor.
            _exit(ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    testing::internal::CaptureStderr();
    RegistryStore check(file);
    // No warnings when loading means no flush left a torn file behind.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int p = 0; p < kProcesses; ++p)
        EXPECT_EQ(check.valueNames("Software\\Writer" + std::to_string(p)).size(), size_t(kValues)) << p;
}

TEST_F(RegistryWriters, ABatchIsWrittenWholeOrNotAtAll)
{
    auto store = std::make_shared<RegistryStore>(file);
    store->setDword("K", "kept", 1);
    ASSERT_TRUE(store->flush());
    // Each call loads a fresh store, so it shows what the file holds, not the shared store's
    // memory.
    auto onDisk = [&] { return RegistryStore(file); };
    {
        RegistryBatch batch(store);
        store->setDword("K", "a", 1);
        // Inside a batch, flush reports success but writes nothing; the batch's commit does the
        // writing.
        EXPECT_TRUE(store->flush()) << "left to the batch";
        EXPECT_FALSE(onDisk().value("K", "a")) << "nothing written before the commit";
        store->setDword("K", "b", 2);
        // commit writes a and b together, so the file has either both or neither.
        ASSERT_TRUE(batch.commit());
    }
    EXPECT_EQ(onDisk().getDword("K", "a"), 1u);
    EXPECT_EQ(onDisk().getDword("K", "b"), 2u);
    const std::string before = zxtest::readText(file);

    {
        RegistryBatch dropped(store);
        store->setDword("K", "c", 3);
        store->deleteValue("K", "kept");
        {
            // A nested batch's commit hands its changes to the outer batch instead of writing
            // them.
            RegistryBatch inner(store);
            store->setDword("Other", "d", 4);
            EXPECT_TRUE(inner.commit()) << "handed on to the outer batch";
        }
        EXPECT_EQ(store->getDword("Other", "d"), 4u);
    } // not committed
    // The outer batch was never committed, so the file is unchanged, including the inner batch's
    // change.
    EXPECT_EQ(zxtest::readText(file), before);
    EXPECT_FALSE(store->value("K", "c")) << "the store forgets the dropped changes";
    EXPECT_FALSE(store->keyExists("Other"));
    // Dropping the batch also undoes the deletion in memory.
    EXPECT_EQ(store->getDword("K", "kept"), 1u);
    EXPECT_FALSE(store->hasPendingChanges());
}

TEST_F(RegistryWriters, ABatchReadsTheFileAsItIsNowAndKeepsOtherWritersOut)
{
    // Each process adds to a counter read inside its batch: an increment is
    // lost when another writer slips in between the read and the write.
    constexpr int kProcesses = 3, kRounds = 25;
    std::vector<zxtest::ChildProcess> children;
    for (int p = 0; p < kProcesses; ++p)
        children.push_back(zxtest::ChildProcess::fork([&](int, int) {
            // The store is loaded once and soon goes stale as the others write. Each batch must
            // read the file as it is at that moment, so the final count is 3 × 25 = 75 only if no
            // increment is lost.
            auto store = std::make_shared<RegistryStore>(file); // read once, soon stale
            for (int i = 0; i < kRounds; ++i) {
                RegistryBatch batch(store);
                // The read and the write both happen inside the batch, with other writers kept out
                // until commit.
                store->setDword("K", "count", store->getDword("K", "count").value_or(0) + 1);
                if (!batch.commit()) return 1;
            }
            return 0;
        }));
    // Each child is given up to 60 seconds and must exit with 0.
    for (auto& child : children) EXPECT_EQ(child.wait(60s), 0);
    EXPECT_EQ(RegistryStore(file).getDword("K", "count"), uint32_t(kProcesses * kRounds));
}

TEST_F(RegistryWriters, AnotherStoreOfTheFileFlushesInsideABatchOfTheSameThread)
{
    // flock would make the second store wait for the first for ever; the
    // child is given a deadline.
    auto child = zxtest::ChildProcess::fork([&](int, int) {
        // a's batch is open while a second store of the same file, in the same thread, flushes;
        // that flush must go through without waiting for the batch.
        auto a = std::make_shared<RegistryStore>(file);
        RegistryBatch batch(a);
        a->setDword("K", "a", 1);
        RegistryStore b(file);
        b.setDword("K", "b", 2);
        if (!b.flush()) return 1;
        return batch.commit() ? 0 : 2;
    });
    // A nonzero or missing exit code within 20 seconds means the flush blocked or failed.
    ASSERT_EQ(child.wait(20s), 0);
    RegistryStore check(file);
    EXPECT_EQ(check.getDword("K", "a"), 1u);
    EXPECT_EQ(check.getDword("K", "b"), 2u);
}

} // namespace

// Concurrent writers of one registry file: each flush merges its own
// changes into what the file holds by then.
#include "registry_fixture.h"
#include "test_support.h"

#include <zx/registry.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using zx::reg::RegistryStore;

namespace {

using RegistryWriters = zxtest::RegistryFileTest;

TEST_F(RegistryWriters, InterleavedFlushesKeepBothWritersKeys)
{
    RegistryStore a(file), b(file);
    a.setDword("Software\\A", "v", 1);
    b.setDword("Software\\B", "v", 2);
    ASSERT_TRUE(a.flush());
    b.setString("Software\\Shared", "fromB", "b");
    ASSERT_TRUE(b.flush());
    a.setString("Software\\Shared", "fromA", "a");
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
    RegistryStore a(file), b(file); // both have seen the old contents
    EXPECT_TRUE(a.deleteKey("Software\\Doomed"));
    EXPECT_TRUE(a.deleteValue("Software\\Keep", "gone"));
    ASSERT_TRUE(a.flush());
    b.setDword("Software\\Other", "v", 2);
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
    ASSERT_TRUE(b.flush());
    EXPECT_EQ(RegistryStore(file).getDword("K", "v"), 2u);
}

TEST_F(RegistryWriters, ReloadSeesOtherWritersAndKeepsPendingChanges)
{
    RegistryStore a(file), b(file);
    b.setDword("K", "mine", 1);
    a.setDword("K", "theirs", 2);
    ASSERT_TRUE(a.flush());
    b.reload();
    EXPECT_EQ(b.getDword("K", "theirs"), 2u);
    EXPECT_EQ(b.getDword("K", "mine"), 1u);
    EXPECT_TRUE(b.hasPendingChanges());
}

TEST_F(RegistryWriters, ProcessesWritingAtOnceLoseNothing)
{
    constexpr int kProcesses = 3, kValues = 40;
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
                ok = store.flush() && ok;
            }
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
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    for (int p = 0; p < kProcesses; ++p)
        EXPECT_EQ(check.valueNames("Software\\Writer" + std::to_string(p)).size(), size_t(kValues)) << p;
}

} // namespace

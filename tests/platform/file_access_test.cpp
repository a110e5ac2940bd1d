// Files of the user's folders that are not what they seem (a FIFO, a device,
// a directory, a file that never ends) and locks held by other programs:
// every reader is refused at once, never blocked, never unbounded. Each case
// runs in a child with a deadline, so that a blocking open fails the test
// instead of hanging it.
#include "../child_process.h"
#include "registry_fixture.h"

#include <zx/file_access.h>
#include <zx/registry.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using zx::io::FileStatus;
using zxtest::ChildProcess;

using FileAccess = zxtest::RegistryFileTest;

// Runs body in a child; its exit code, or nullopt when it was still running
// at the deadline (it blocked).
std::optional<int> InChild(const std::function<int()>& body, std::chrono::milliseconds deadline = 10s)
{
    ChildProcess child = ChildProcess::fork([&](int, int) { return body(); });
    return child.wait(deadline);
}

// A child without room to run away in: an unbounded read of a device fails
// it at once. (The sanitizers reserve their shadow memory as address space.)
void BoundMemory()
{
#if !defined(__SANITIZE_ADDRESS__)
    rlimit limit {512u << 20, 512u << 20};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

TEST_F(FileAccess, WhatIsNotARegularFileIsRefusedAtOnce)
{
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = dir.path() / "zero";
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto random = dir.path() / "random";
    std::filesystem::create_symlink("/dev/urandom", random);
    const auto folder = dir.path() / "folder";
    std::filesystem::create_directory(folder);
    struct Case {
        std::filesystem::path path;
        FileStatus status;
        std::string reason;
    };
    const Case cases[] = {
        {fifo, FileStatus::NotRegular, "Not a regular file"},
        {zero, FileStatus::NotRegular, "Not a regular file"},
        {random, FileStatus::NotRegular, "Not a regular file"},
        {folder, FileStatus::Failed, "Is a directory"},
        {dir.path() / "missing", FileStatus::Missing, "No such file or directory"},
    };
    for (const Case& c : cases) {
        const auto rc = InChild([&] {
            BoundMemory();
            const zx::io::FileBytes read = zx::io::readRegularFile(c.path, 1u << 20);
            const zx::io::RegularFile opened = zx::io::RegularFile::open(c.path, true);
            return read.status == c.status && read.reason() == c.reason && read.bytes.empty()
                    && opened.status() == c.status
                ? 0
                : 1;
        });
        EXPECT_EQ(rc, 0) << c.path << (rc ? "" : " blocked");
    }
}

TEST_F(FileAccess, NoMoreThanTheLimitPlusOneByteIsRead)
{
    for (const std::size_t size : {0u, 99u, 100u, 101u, 5000u}) {
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << std::string(size, 'x');
        }
        const zx::io::FileBytes read = zx::io::readRegularFile(file, 100);
        ASSERT_TRUE(read.ok()) << size;
        EXPECT_EQ(read.bytes.size(), std::min<std::size_t>(size, 100)) << size;
        EXPECT_EQ(read.complete, size <= 100) << size;
    }
}

TEST_F(FileAccess, RegistryOnADeviceOrAFifoIsNeitherReadNorWrittenOver)
{
    for (const char* target : {"/dev/zero", "fifo"}) {
        std::filesystem::remove(file);
        if (std::string(target) == "fifo")
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(target, file);
        const auto rc = InChild([&] {
            BoundMemory();
            zx::reg::RegistryStore store(file);
            store.setDword("Software\\QK", "v", 1);
            // The changes stay in memory; what is not ours stays as it is.
            return !store.flush() && store.lastError().find("Not a regular file") != std::string::npos ? 0
                                                                                                       : 1;
        });
        EXPECT_EQ(rc, 0) << target;
        EXPECT_TRUE(std::filesystem::is_symlink(file) || std::filesystem::is_fifo(file)) << target;
    }
}

// Another program holds the registry's lock: a write gives up after a
// bounded wait and says why, and the changes stay for a later write. An
// ending program stops waiting but still takes a free lock.
TEST_F(FileAccess, AHeldLockIsWaitedForABoundedTimeOnly)
{
    std::filesystem::path lock = file;
    lock += ".lock";
    ChildProcess holder = ChildProcess::fork([&](int in, int out) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT, 0600);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return 1;
        if (::write(out, "held\n", 5) != 5) return 1;
        char c;
        return static_cast<int>(::read(in, &c, 1)); // held until told
    });
    ASSERT_EQ(holder.readLine(), "held");

    ChildProcess writer = ChildProcess::fork([&](int in, int out) {
        zx::reg::RegistryStore store(file);
        store.setDword("Software\\QK", "v", 1);
        if (store.flush()) return 1;
        if (store.lastError().find("held by another program") == std::string::npos) return 2;
        if (!store.hasPendingChanges()) return 3;
        zx::reg::RegistryBatch batch(std::make_shared<zx::reg::RegistryStore>(file));
        batch.store()->setDword("Software\\QK", "w", 2);
        if (batch.commit()) return 4;
        // The holder lets go; the program is ending meanwhile.
        if (::write(out, "given up\n", 9) != 9) return 5;
        char c;
        if (::read(in, &c, 1) != 1) return 6;
        zx::io::stopLockWaits();
        return store.flush() ? 0 : 7;
    });
    ASSERT_EQ(writer.readLine(15s), "given up");
    holder.send("x");
    EXPECT_EQ(holder.wait(), 1);
    writer.send("x");
    EXPECT_EQ(writer.wait(), 0);
    EXPECT_EQ(zx::reg::RegistryStore(file).getDword("Software\\QK", "v"), 1u);
}

} // namespace

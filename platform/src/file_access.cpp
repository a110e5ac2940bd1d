/*
 * Opens, reads and locks regular files on POSIX. RegularFile::open rejects anything that is not a
 * regular file and records a status and errno, which statusReason turns into text. readAt reads at
 * an offset until the count or end of file, and readRegularFile builds on it to read up to a limit
 * and report whether the whole file fit. lockExclusive takes an exclusive flock with bounded
 * backoff. Two process-wide flags shape its waiting: one lets a signal handler stop waits, and one
 * makes later calls give up at once after a wait has timed out.
 */
#include <zx/file_access.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zx::io {

namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> g_stopWaits {false};
// Set once a lock wait times out, so later calls try only once; the next successful lock clears
// it.
std::atomic<bool> g_waitRanOut {false};
static_assert(std::atomic<bool>::is_always_lock_free);

} // namespace

// Ok gives empty text and Missing gives the ENOENT text, both ignoring error. NotRegular has a
// fixed message, and only Failed uses error.
std::string statusReason(FileStatus status, int error)
{
    switch (status) {
    case FileStatus::Ok:
        return {};
    case FileStatus::Missing:
        return std::strerror(ENOENT);
    case FileStatus::NotRegular:
        return "Not a regular file";
    case FileStatus::Failed:
        break;
    }
    return std::strerror(error);
}

RegularFile RegularFile::open(const std::filesystem::path& path, bool writable)
{
    RegularFile file;
    // O_NONBLOCK: opening a FIFO would wait for a writer. Reads of a regular
    // file ignore the flag.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd;
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    // ENOENT alone maps to Missing; every other open error is Failed, with errno kept for
    // reason().
    if (fd < 0) {
        file.m_error = errno;
        file.m_status = errno == ENOENT ? FileStatus::Missing : FileStatus::Failed;
        return file;
    }
    struct stat st { };
    if (::fstat(fd, &st) != 0) {
        file.m_error = errno;
        ::close(fd);
        return file;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        // A directory only records EISDIR as the error. Every other non-regular kind, such as a
        // FIFO or a device, becomes NotRegular with no errno.
        if (S_ISDIR(st.st_mode)) {
            file.m_error = EISDIR;
        } else {
            file.m_status = FileStatus::NotRegular;
        }
        return file;
    }
    file.m_fd = fd;
    file.m_status = FileStatus::Ok;
    // A negative st_size is clamped to 0.
    file.m_size = static_cast<std::uint64_t>(st.st_size > 0 ? st.st_size : 0);
    return file;
}

// The source's descriptor is set to -1, so exactly one object closes it.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_status(other.m_status)
    , m_error(other.m_error)
    , m_size(other.m_size)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_status = other.m_status;
        m_error = other.m_error;
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0) ::close(m_fd);
}

std::string RegularFile::reason() const
{
    return statusReason(m_status, m_error);
}

// Returns the number of bytes read, which is short only at end of file, or -1 with errno from
// pread. Interrupted reads are retried.
long long RegularFile::readAt(void* out, std::size_t count, std::uint64_t offset) const
{
    auto* to = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(m_fd, to + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

std::string FileBytes::reason() const
{
    return statusReason(status, error);
}

// With limit 100: a 40-byte file gets a 41-byte buffer and a 40-byte read, so it is complete. A
// 500-byte file fills 101 bytes, is marked incomplete and is trimmed to 100. A file that was 40
// bytes at open but is now 60 fills all 41 bytes, so the buffer grows to 82 and reading continues.
FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit)
{
    FileBytes result;
    const RegularFile file = RegularFile::open(path);
    if (!file.ok()) {
        result.status = file.status();
        result.error = file.error();
        return result;
    }
    // One byte beyond the limit tells a file that holds more, also one that
    // grew since it was opened.
    const std::size_t want = limit + 1;
    result.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.size(), limit)) + 1);
    std::size_t got = 0;
    for (;;) {
        const long long n = file.readAt(result.bytes.data() + got, result.bytes.size() - got, got);
        if (n < 0) {
            result.status = FileStatus::Failed;
            result.error = errno;
            result.bytes.clear();
            return result;
        }
        got += static_cast<std::size_t>(n);
        // Stop on a short read, which means end of file, or once one byte past the limit is in
        // hand.
        if (got < result.bytes.size() || got == want) break;
        result.bytes.resize(std::min(want, got * 2)); // it grew: read on, up to the limit
    }
    result.complete = got <= limit;
    result.bytes.resize(std::min(got, limit));
    return result;
}

// Makes non-blocking attempts, sleeping 1 ms and then doubling up to 50 ms between them until
// kLockWait passes. Errors other than EWOULDBLOCK return false at once with flock's errno.
bool lockExclusive(int fd)
{
    using Clock = std::chrono::steady_clock;
    const bool mayWait = !g_stopWaits.load() && !g_waitRanOut.load();
    const auto deadline = Clock::now() + kLockWait;
    auto pause = std::chrono::milliseconds(1);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            g_waitRanOut.store(false);
            return true;
        }
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        // After stopLockWaits, or while an earlier timeout is still recorded, a held lock fails
        // immediately.
        if (!mayWait || g_stopWaits.load()) return false;
        if (Clock::now() >= deadline) {
            g_waitRanOut.store(true);
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

// This only stores to a lock-free atomic, so it may be called from a signal handler. Nothing in
// this file clears the flag.
void stopLockWaits() noexcept
{
    g_stopWaits.store(true);
}

} // namespace zx::io

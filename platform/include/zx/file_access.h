// Opening files the user's folders hold, and waiting for their locks.
//
// A name in those folders may be a FIFO (opening it blocks until a writer
// comes), a device (/dev/zero never ends), a directory, or a symbolic link
// to any of these. Every reader of such a file goes through here: the file
// is opened without blocking, its kind is checked on the descriptor (not on
// the name, which may change meanwhile), anything but a regular file is
// refused, and no more than a given limit (plus one byte, to see that there
// is more) is read.
//
// Locks (flock) held by other programs are waited for a bounded time only,
// and an ending program stops waiting at once.
#pragma once

#include <zx/platform_api.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zx::io {

enum class FileStatus {
    Ok,
    Missing, // no such file (ENOENT)
    NotRegular, // a FIFO, a device or a socket
    Failed, // the system's error: error() (a directory gives EISDIR)
};

// An open regular file. Closed with the object.
class ZX_PLATFORM_API RegularFile {
public:
    // Opens path for reading, for writing too when writable. Never blocks.
    static RegularFile open(const std::filesystem::path& path, bool writable = false);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    FileStatus status() const { return m_status; }
    bool ok() const { return m_status == FileStatus::Ok; }
    int error() const { return m_error; }
    // Why it could not be opened: the system's text, or "Not a regular file".
    std::string reason() const;

    int fd() const { return m_fd; }
    // The size when it was opened.
    std::uint64_t size() const { return m_size; }
    // Up to count bytes from offset; fewer at the end of the file. Returns
    // the count read, or -1 with errno set.
    long long readAt(void* out, std::size_t count, std::uint64_t offset) const;

private:
    RegularFile() = default;

    int m_fd = -1;
    FileStatus m_status = FileStatus::Failed;
    int m_error = 0;
    std::uint64_t m_size = 0;
};

struct ZX_PLATFORM_API FileBytes {
    FileStatus status = FileStatus::Ok;
    int error = 0; // errno for Failed
    // The first limit bytes at most.
    std::vector<std::uint8_t> bytes;
    // False when the file holds more than limit bytes (only limit + 1 were read).
    bool complete = true;

    bool ok() const { return status == FileStatus::Ok; }
    std::string reason() const;
};

// Reads a regular file whole, or its first limit bytes.
ZX_PLATFORM_API FileBytes readRegularFile(const std::filesystem::path& path, std::size_t limit);

// The reason text of a status: strerror(error), or "Not a regular file".
ZX_PLATFORM_API std::string statusReason(FileStatus status, int error);

// How long an exclusive lock held by another program is waited for.
inline constexpr std::chrono::milliseconds kLockWait {2000};

// Takes an exclusive flock on fd, waiting at most kLockWait for another
// holder. Once a wait has run out, later calls only try (without waiting)
// until a lock is taken again, so that one stuck holder costs one wait.
// False with errno EWOULDBLOCK (or flock's own error) when not taken.
ZX_PLATFORM_API bool lockExclusive(int fd);

// The program is ending: present and later lock waits give up at once and
// only try. Safe to call from a signal handler.
ZX_PLATFORM_API void stopLockWaits() noexcept;

} // namespace zx::io

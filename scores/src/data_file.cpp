/*
 * Reads, replaces and locks small data files through the helpers in file_util. ReadDataFile opens
 * without blocking, refuses anything but a regular file and reads in chunks until maxBytes or end
 * of file. ReplaceDataFile and TDataFileLock both create the parent folder first, so neither
 * depends on the folder already existing.
 */
#include "zx/scores/data_file.h"

#include "file_util.h"

#include <cerrno>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::scores {
namespace fs = std::filesystem;

std::optional<std::string> ReadDataFile(const fs::path& path, std::size_t maxBytes)
{
    // O_NONBLOCK: opening a FIFO without a writer must not wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is the one open failure that is not an error; every other failure raises
        // EFileError carrying errno.
        if (errno == ENOENT) return std::nullopt;
        detail::ThrowFileError("Cannot open file", path, errno);
    }
    // Closes the descriptor on every way out of the function, including the throws below.
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer {fd};
    struct stat st { };
    if (::fstat(fd, &st) != 0) detail::ThrowFileError("Cannot open file", path, errno);
    // A directory reports EISDIR; a FIFO, device or socket reports EINVAL.
    if (!S_ISREG(st.st_mode)) detail::ThrowFileError("Cannot open file", path, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    std::string text;
    char buffer[8192];
    // A longer file is cut off without an error: with maxBytes 10000 the loop reads 8192 bytes,
    // then 1808, and stops.
    while (text.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - text.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            detail::ThrowFileError("Cannot read file", path, errno);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

void ReplaceDataFile(const fs::path& path, std::string_view text)
{
    detail::EnsureDirectory(path.parent_path());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    detail::WriteFileAtomically(path, std::span(bytes, text.size()));
}

TDataFileLock::TDataFileLock(const fs::path& path)
{
    detail::EnsureDirectory(path.parent_path());
    // The lock lasts as long as this object; destroying it closes the lock file, which releases
    // the lock.
    FLock = std::make_unique<detail::TFileLock>(path);
}

TDataFileLock::~TDataFileLock() = default;

} // namespace zx::scores

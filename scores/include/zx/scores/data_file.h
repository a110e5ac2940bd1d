// Small per-user data files of our own (the deals played, the daily
// results): read whole within a bound, replaced atomically, and written by
// one program at a time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zx::scores {

namespace detail {
class TFileLock;
}

// At most maxBytes from the start of the file; std::nullopt when it does not
// exist. Never blocks: a FIFO, device or directory in its place is refused
// like a file that cannot be read (EFileError).
std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file (creating its folder) so that readers and a crash see
// the old or the new content, never a mixture. Raises EFileError.
void ReplaceDataFile(const std::filesystem::path& path, std::string_view text);

// Holds an exclusive lock for one read-change-write of the file, across
// programs; raises EFileError when the lock file cannot be made.
class TDataFileLock {
public:
    explicit TDataFileLock(const std::filesystem::path& path);
    ~TDataFileLock();
    TDataFileLock(const TDataFileLock&) = delete;
    TDataFileLock& operator=(const TDataFileLock&) = delete;

private:
    std::unique_ptr<detail::TFileLock> FLock;
};

} // namespace zx::scores

// File primitives of the score files: whole-file reads, atomic replacement
// and an advisory lock that serialises writers of one file across programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zx::scores::detail {

// "Cannot open file "name". reason": the system's message for a failed action.
std::string FileErrorText(std::string_view action, const std::filesystem::path& path, int errorCode);
std::string FileErrorText(
    std::string_view action, const std::filesystem::path& path, std::string_view reason);
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path, int errorCode);

// Up to maxBytes from the start of the file; std::nullopt when the file does
// not exist. Any other failure, and a name that is not a regular file (a
// FIFO, a device), raises EFileError.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(
    const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file by bytes so that readers and a crash see either the old
// or the new content, never a mixture: a temporary file in the same
// directory is written, flushed to disk and renamed over the target. An
// existing file keeps its permissions; one the user may not write is not
// replaced. Failure raises EFileError and leaves the old file as it was.
// Temporaries left in the directory by writers killed midway are removed.
void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Creates dir and its parents when missing; raises EFileError on failure.
void EnsureDirectory(const std::filesystem::path& dir);

// Raises EFileError, as creating it would, when a file of bytes could not be
// made at path now: the nearest existing folder on its way is no folder or
// may not be written, its disk has no room (blocks or inodes), or the
// file-size limit (ulimit -f) is below bytes. Writes nothing.
void CheckCanCreate(const std::filesystem::path& path, std::size_t bytes);

// Exclusive advisory lock (flock) on a companion file "<path>.lock", held
// for the object's lifetime. Another program's lock is waited for about two
// seconds (zx::io::lockExclusive), then EFileError is raised. The data file itself cannot carry the lock
// because each write replaces it by a new file.
class TFileLock {
public:
    explicit TFileLock(const std::filesystem::path& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int FFd = -1;
};

} // namespace zx::scores::detail

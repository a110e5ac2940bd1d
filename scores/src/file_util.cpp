/*
 * POSIX file helpers behind the data and score files: error texts and EFileError, bounded reads
 * through zx::io, atomic replacement, folder creation, a pre-check that a file can be created, and
 * a lock file. WriteFileAtomically writes a uniquely named temporary in the target's folder while
 * holding an flock on it, then fsyncs it, renames it over the target and syncs the folder. Before
 * each write, temporaries left behind by dead writers are removed. TFileLock holds an exclusive
 * lock on "<path>.lock" for its lifetime.
 */
#include "file_util.h"

#include "zx/scores/score_error.h"

#include <zx/file_access.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zx::scores::detail {
namespace fs = std::filesystem;
namespace io = zx::io;

namespace {

// Owns one descriptor and closes it on destruction or Reset. Close returns close's result so that
// callers can treat a failed close as a failed write.
class TFd {
public:
    explicit TFd(int fd = -1)
        : FFd(fd)
    {
    }
    ~TFd() { Close(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return FFd; }
    void Reset(int fd)
    {
        Close();
        FFd = fd;
    }
    int Close()
    {
        int rc = 0;
        if (FFd >= 0) rc = ::close(FFd);
        FFd = -1;
        return rc;
    }

private:
    int FFd;
};

// Loops over short writes and retries on EINTR. A zero-byte write is reported as EIO, so on a
// false result errno is always meaningful to the caller.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A temporary of ours is ".<name>.<pid>.<counter>.<random>.tmp"; its writer
// holds an flock on it while writing. Answers the writer's pid, or 0 when
// the name is not of that form.
pid_t TempWriterOf(std::string_view name)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(suffix)) return 0;
    name.remove_suffix(suffix.size());
    std::uint64_t fields[3] = {};
    // Parses fields from the right: the random number, then the counter, then the pid. For
    // ".score.dat.1234.7.55.tmp" this gives 55, 7 and 1234, leaving ".score.dat". At most 18
    // digits per field keeps the uint64 from overflowing.
    for (int i = 2; i >= 0; --i) {
        const std::size_t dot = name.rfind('.');
        const std::string_view digits = name.substr(dot + 1);
        // Also refuses a dot at position 0, which would leave nothing for the target's name.
        if (dot == 0 || dot == std::string_view::npos || digits.empty() || digits.size() > 18) return 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return 0;
            fields[i] = fields[i] * 10 + static_cast<std::uint64_t>(c - '0');
        }
        name = name.substr(0, dot);
    }
    if (name.size() < 2) return 0; // "." and the target's name
    const std::uint64_t pid = fields[0];
    return pid > 0 && pid <= static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max())
        ? static_cast<pid_t>(pid)
        : 0;
}

// A writer killed midway leaves its temporary behind. Removed here: ours
// (our user's regular files of our pattern) that no one is writing, whose
// writer has ended, or that are older than any write takes (the pid may
// since belong to another program).
void RemoveStaleTemporaries(const fs::path& dir)
{
    constexpr time_t StaleSeconds = 3600;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const pid_t writer = TempWriterOf(name);
        // Our own pid is skipped, because another thread of this process may be writing that
        // temporary right now.
        if (writer == 0 || writer == ::getpid()) continue;
        // O_NOFOLLOW leaves symbolic links alone, and O_NONBLOCK keeps a FIFO of that name from
        // stalling the scan.
        TFd fd(::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st { };
        if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // A live writer holds the flock, so a failed lock means the file is in use. A successful
        // lock stays held until fd closes at the end of this iteration.
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue; // being written
        // ESRCH means no such process; EPERM means the process exists but belongs to someone else,
        // so that file is kept.
        const bool writerGone = ::kill(writer, 0) != 0 && errno == ESRCH;
        // A file older than an hour is removed even when its pid is alive, because the pid may
        // have been reused.
        if (writerGone || std::time(nullptr) - st.st_mtime > StaleSeconds) ::unlink(it->path().c_str());
    }
}

fs::path TempNameFor(const fs::path& target)
{
    // The atomic counter keeps names distinct across threads and the random part keeps them
    // distinct across runs; O_EXCL in the caller is what enforces uniqueness.
    static std::atomic<unsigned> counter {0};
    static thread_local std::mt19937 rng {std::random_device {}()};
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "."
        + std::to_string(counter++) + "." + std::to_string(rng() % 1000000) + ".tmp";
    return target.parent_path() / name;
}

} // namespace

std::string FileErrorText(std::string_view action, const fs::path& path, int errorCode)
{
    return FileErrorText(action, path, std::strerror(errorCode));
}

void ThrowFileError(std::string_view action, const fs::path& path, int errorCode)
{
    throw EFileError(FileErrorText(action, path, errorCode), errorCode);
}

std::string FileErrorText(std::string_view action, const fs::path& path, std::string_view reason)
{
    // For example: Cannot open file "/home/u/score.dat". No such file or directory
    return std::string(action) + " \"" + path.string() + "\". " + std::string(reason);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path, std::size_t maxBytes)
{
    io::FileBytes read = io::readRegularFile(path, maxBytes);
    if (read.status == io::FileStatus::Missing) return std::nullopt;
    // Any status other than Missing that is not ok becomes EFileError, with zx::io's reason text
    // and error code.
    if (!read.ok()) throw EFileError(FileErrorText("Cannot open file", path, read.reason()), read.error);
    return std::move(read.bytes);
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    // Replace the file a symbolic link points to, not the link.
    fs::path target = path;
    std::error_code ec;
    // A link is resolved so that the link stays and the file it points to is replaced. When
    // resolution fails, the path itself is renamed over, which replaces the link.
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }
    // A bare file name gets "./" prepended, so the directory scan, the temporary and the folder
    // sync all use ".".
    if (target.parent_path().empty()) target = fs::path(".") / target;

    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // An existing file must be writable by us, even though rename only needs write access to the
    // folder; this keeps a read-only file from being replaced.
    if (exists && ::access(target.c_str(), W_OK) != 0) ThrowFileError("Cannot create file", path, errno);

    RemoveStaleTemporaries(target.parent_path());
    fs::path temp;
    TFd fd;
    // Tries up to 100 names. Only a name clash (EEXIST) retries; any other open error throws at
    // once.
    for (int attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
        temp = TempNameFor(target);
        fd.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Get() < 0 && errno != EEXIST) ThrowFileError("Cannot create file", path, errno);
    }
    if (fd.Get() < 0) ThrowFileError("Cannot create file", path, EEXIST);
    // Tells RemoveStaleTemporaries of other writers that this one is alive.
    while (::flock(fd.Get(), LOCK_EX) != 0 && errno == EINTR) { }

    // Every failure after the temporary exists closes it and unlinks it before throwing, so a
    // failed write leaves no temporary behind.
    auto fail = [&](int err) {
        fd.Close();
        ::unlink(temp.c_str());
        ThrowFileError("Cannot write file", path, err);
    };
    // Copies the old file's permission bits; a new file keeps 0666 minus the umask.
    if (exists && ::fchmod(fd.Get(), old.st_mode & 07777) != 0) fail(errno);
    if (!WriteAll(fd.Get(), bytes)) fail(errno);
    // The data must reach the disk before the rename, or a crash could leave the new name pointing
    // at empty content.
    if (::fsync(fd.Get()) != 0) fail(errno);
    // A failed close counts as a failed write, since some file systems report write errors only at
    // close.
    if (fd.Close() != 0) fail(errno);
    // Rename replaces the target in one step, so readers see either the old content or the new.
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        ThrowFileError("Cannot write file", path, err);
    }
    // Make the rename itself durable; a directory that cannot be synced
    // does not make the write fail.
    TFd dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

void EnsureDirectory(const fs::path& dir)
{
    // An empty path means the current folder, which already exists.
    if (dir.empty()) return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) ThrowFileError("Cannot create directory", dir, ec.value());
}

void CheckCanCreate(const fs::path& path, std::size_t bytes)
{
    // The folders still to be made need a writable parent as the file does.
    fs::path folder = path.parent_path();
    std::error_code ec;
    // Walks up to the nearest folder that exists, because that is the one that must be writable.
    // If only /home/u/.local exists for /home/u/.local/share/zentorix/score.dat, /home/u/.local is
    // checked. The loop stops at the root, whose parent is itself.
    while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path())
        folder = folder.parent_path();
    // A relative path with no existing ancestor falls back to the current folder.
    if (folder.empty()) folder = ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) ThrowFileError("Cannot create file", path, errno);
    if (!S_ISDIR(info.st_mode)) ThrowFileError("Cannot create file", path, ENOTDIR);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) ThrowFileError("Cannot create file", path, errno);
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0) {
        // The file, a folder or two and the lock file's block.
        const unsigned long long need = bytes + 4ull * disk.f_frsize;
        // A file system that reports zero blocks or zero inodes is not checked on that count.
        const bool noBlocks = disk.f_blocks != 0
            && static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < need;
        const bool noInodes = disk.f_files != 0 && disk.f_favail < 4;
        if (noBlocks || noInodes) ThrowFileError("Cannot create file", path, ENOSPC);
    }
    struct rlimit limit {};
    // Only the soft limit is compared; a limit smaller than the file gives EFBIG.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < bytes)
        ThrowFileError("Cannot create file", path, EFBIG);
}

TFileLock::TFileLock(const fs::path& path)
{
    // The lock is taken on a separate file, not the data file. The data file is replaced by
    // rename, so a lock on it would not carry over to the new file.
    const fs::path lockPath = fs::path(path.string() + ".lock");
    FFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (FFd < 0) ThrowFileError("Cannot create file", lockPath, errno);
    if (!io::lockExclusive(FFd)) {
        // errno is saved before close, which could change it. EWOULDBLOCK gets a message saying
        // another program holds the lock.
        const int err = errno;
        ::close(FFd);
        FFd = -1;
        if (err == EWOULDBLOCK)
            throw EFileError(
                FileErrorText("Cannot lock file", lockPath, "It is held by another program."), err);
        ThrowFileError("Cannot lock file", lockPath, err);
    }
}

TFileLock::~TFileLock()
{
    if (FFd >= 0) ::close(FFd); // closing releases the lock
}

} // namespace zx::scores::detail

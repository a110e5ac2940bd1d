#include "file_util.h"

#include "zx/scores/score_error.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::scores::detail {
namespace fs = std::filesystem;

namespace {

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

fs::path TempNameFor(const fs::path& target)
{
    static std::atomic<unsigned> counter {0};
    static thread_local std::mt19937 rng {std::random_device {}()};
    std::string name = "." + target.filename().string() + "." + std::to_string(::getpid()) + "."
        + std::to_string(counter++) + "." + std::to_string(rng() % 1000000) + ".tmp";
    return target.parent_path() / name;
}

} // namespace

std::string FileErrorText(std::string_view action, const fs::path& path, int errorCode)
{
    return std::string(action) + " \"" + path.string() + "\". " + std::strerror(errorCode);
}

void ThrowFileError(std::string_view action, const fs::path& path, int errorCode)
{
    throw EFileError(FileErrorText(action, path, errorCode), errorCode);
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const fs::path& path, std::size_t maxBytes)
{
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowFileError("Cannot open file", path, errno);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[16384];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const ssize_t n = ::read(fd.Get(), buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowFileError("Cannot read file", path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    // Replace the file a symbolic link points to, not the link.
    fs::path target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) target = resolved;
    }
    if (target.parent_path().empty()) target = fs::path(".") / target;

    struct stat old { };
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && ::access(target.c_str(), W_OK) != 0) ThrowFileError("Cannot create file", path, errno);

    fs::path temp;
    TFd fd;
    for (int attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
        temp = TempNameFor(target);
        fd.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.Get() < 0 && errno != EEXIST) ThrowFileError("Cannot create file", path, errno);
    }
    if (fd.Get() < 0) ThrowFileError("Cannot create file", path, EEXIST);

    auto fail = [&](int err) {
        fd.Close();
        ::unlink(temp.c_str());
        ThrowFileError("Cannot write file", path, err);
    };
    if (exists && ::fchmod(fd.Get(), old.st_mode & 07777) != 0) fail(errno);
    if (!WriteAll(fd.Get(), bytes)) fail(errno);
    if (::fsync(fd.Get()) != 0) fail(errno);
    if (fd.Close() != 0) fail(errno);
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
    if (dir.empty()) return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) ThrowFileError("Cannot create directory", dir, ec.value());
}

TFileLock::TFileLock(const fs::path& path)
{
    const fs::path lockPath = fs::path(path.string() + ".lock");
    FFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (FFd < 0) ThrowFileError("Cannot create file", lockPath, errno);
    while (::flock(FFd, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(FFd);
        FFd = -1;
        ThrowFileError("Cannot lock file", lockPath, err);
    }
}

TFileLock::~TFileLock()
{
    if (FFd >= 0) ::close(FFd); // closing releases the lock
}

} // namespace zx::scores::detail

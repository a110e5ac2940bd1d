// Re-entrant, process-wide view of the registry file's flock.
#include "registry_lock.h"

#include <zx/file_access.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace zx::reg::detail {

namespace {

struct Holder {
    std::thread::id owner;
    int depth = 0; // > 0: held (or being taken) by owner
    int fd = -1;
};

// Lock files by identity (device, inode), so that every spelling of a path
// finds the same entry.
struct LockTable {
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::pair<dev_t, ino_t>, Holder> holders;
};

LockTable& table()
{
    static LockTable* t = new LockTable; // outlives stores destroyed at exit
    return *t;
}

} // namespace

FileLock::FileLock(const std::filesystem::path& file)
{
    std::filesystem::path lockFile = file;
    lockFile += ".lock";
    int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    struct stat st { };
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        m_error = "cannot open lock file " + lockFile.string() + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return;
    }
    m_dev = st.st_dev;
    m_ino = st.st_ino;
    LockTable& t = table();
    std::unique_lock guard(t.mutex);
    Holder& h = t.holders[{m_dev, m_ino}]; // std::map: the reference stays valid
    const auto me = std::this_thread::get_id();
    if (h.depth > 0 && h.owner == me) {
        ++h.depth;
        ::close(fd);
        m_held = true;
        return;
    }
    t.released.wait(guard, [&] { return h.depth == 0; });
    h.owner = me;
    h.depth = 1;
    guard.unlock(); // other processes may keep us waiting here
    const bool taken = zx::io::lockExclusive(fd);
    const int err = errno;
    guard.lock();
    if (!taken) {
        m_error = "cannot lock " + lockFile.string() + ": "
            + (err == EWOULDBLOCK ? std::string("held by another program") : std::strerror(err));
        ::close(fd);
        h.depth = 0;
        t.released.notify_all();
        return;
    }
    h.fd = fd;
    m_held = true;
}

FileLock::~FileLock()
{
    if (!m_held) return;
    LockTable& t = table();
    std::lock_guard guard(t.mutex);
    auto it = t.holders.find({m_dev, m_ino});
    if (it == t.holders.end() || --it->second.depth > 0) return;
    // The entry stays: waiters hold references to it.
    ::close(std::exchange(it->second.fd, -1)); // closing releases the flock
    t.released.notify_all();
}

} // namespace zx::reg::detail

// The registry file's advisory lock: flock on "<file>.lock", shared by every
// store of this process on that file.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace zx::reg::detail {

// Holds the lock for the object's lifetime. flock excludes open file
// descriptions, so a second lock of the same file taken by this process (a
// flush of another store object on the same file inside a batch) would wait
// for itself. The lock is therefore re-entrant for the thread that holds it;
// other threads of this process wait for it before they reach flock.
// Another program's lock is waited for a bounded time (zx::io::lockExclusive);
// then the lock is not held and error() says why.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return m_held; }
    const std::string& error() const { return m_error; }

private:
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    bool m_held = false;
    std::string m_error;
};

} // namespace zx::reg::detail

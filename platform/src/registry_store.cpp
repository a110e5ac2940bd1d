// The registry store: in-memory tree, change journal, locked merging flush.
#include "registry_lock.h"
#include "registry_tree.h"

#include <zx/file_access.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::reg {

namespace fs = std::filesystem;
using detail::Change;
using detail::FileLock;

struct RegistryStore::Impl {
    detail::Tree tree;
    std::vector<Change> journal;
    // Identity of the file contents last read, to skip unchanged re-reads
    // and not to repeat warnings about the same damaged contents.
    struct Stamp {
        dev_t dev = 0;
        ino_t ino = 0;
        off_t size = -1;
        timespec mtime {};
        bool operator==(const Stamp& o) const
        {
            return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec
                && mtime.tv_nsec == o.mtime.tv_nsec;
        }
    };
    std::optional<Stamp> loaded;
    size_t warnedHash = 0;
    // Why the file as last read must not be written over (not a regular
    // file, too large); empty when it may.
    std::string refused;
    // Why the last write failed; empty after a success.
    std::string lastError;
    // Why the open batch could not take the file's lock.
    std::string batchLockError;
    // Open batches: journal length at each start, and the lock they hold.
    std::vector<size_t> batchMarks;
    std::unique_ptr<detail::FileLock> batchLock;
};

namespace {

std::optional<RegistryStore::Impl::Stamp> stampOf(const fs::path& file)
{
    struct stat st { };
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return RegistryStore::Impl::Stamp {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

void warn(const std::string& text)
{
    std::fprintf(stderr, "zentorix: registry: %s\n", text.c_str());
}

// Far beyond any registry file of ours; a larger one is not read.
constexpr size_t kMaxFileSize = 16 * 1024 * 1024;

// Reads the whole file; nullopt when it does not exist or cannot be read
// (the latter with a warning). A file that cannot be read, a name that is
// not a regular file (a FIFO, a device) or a file beyond the size limit is
// refused, and refused says why: such a file is not ours to replace.
std::optional<std::string> readFile(const fs::path& file, std::string& refused)
{
    refused.clear();
    zx::io::FileBytes read = zx::io::readRegularFile(file, kMaxFileSize);
    if (read.status == zx::io::FileStatus::Missing) return std::nullopt;
    if (read.status == zx::io::FileStatus::NotRegular || (read.ok() && !read.complete)) {
        refused = file.string() + ": "
            + (read.ok() ? std::string("larger than the limit of ") + std::to_string(kMaxFileSize) + " bytes"
                         : read.reason());
        warn(refused + "; not read");
        return std::nullopt;
    }
    if (!read.ok()) {
        // Not read, so not to be replaced by what this store holds.
        refused = file.string() + ": cannot read: " + read.reason();
        warn(refused);
        return std::nullopt;
    }
    return std::string(read.bytes.begin(), read.bytes.end());
}

bool writeAll(int fd, const std::string& data)
{
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Writes text to file atomically: temp file beside it, fsync, rename, and
// fsync of the directory so the rename itself is durable.
bool writeAtomically(const fs::path& file, const std::string& text, std::string& error)
{
    fs::path temp = file;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, text);
    if (!ok) error = "cannot write " + temp.string() + ": " + std::strerror(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = "cannot sync " + temp.string() + ": " + std::strerror(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = "cannot close " + temp.string() + ": " + std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = "cannot replace " + file.string() + ": " + std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

fs::path RegistryStore::defaultPath()
{
    fs::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home && home[0]) {
            base = fs::path(home) / ".config";
        } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
            base = fs::path(pw->pw_dir) / ".config";
        } else {
            base = fs::temp_directory_path();
        }
    }
    return base / "zentorix" / "registry.reg";
}

std::shared_ptr<RegistryStore> RegistryStore::user()
{
    static std::mutex mutex;
    static std::shared_ptr<RegistryStore> current;
    fs::path path = defaultPath();
    std::lock_guard lock(mutex);
    if (!current || current->path() != path) current = std::make_shared<RegistryStore>(path);
    return current;
}

RegistryStore::RegistryStore(fs::path file)
    : m_path(std::move(file))
    , m_impl(std::make_unique<Impl>())
{
    reload();
}

RegistryStore::~RegistryStore()
{
    try {
        flush();
    } catch (...) {
    }
}

namespace {

// Empty when the file's directory exists or was made; else why not (warned).
std::string createDirectory(const fs::path& file)
{
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!ec) return {};
    std::string error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    warn(error);
    return error;
}

// Parses the file as it is now and reports its damage once per contents.
detail::Tree readTree(const fs::path& path, RegistryStore::Impl& impl, bool* damaged)
{
    if (damaged) *damaged = false;
    std::optional<std::string> text = readFile(path, impl.refused);
    impl.loaded = stampOf(path);
    if (!text) return detail::Tree();
    detail::ParseResult parsed = detail::parseRegFile(*text, path.string());
    if (!parsed.warnings.empty()) {
        if (damaged) *damaged = true;
        size_t hash = std::hash<std::string>()(*text);
        if (hash != impl.warnedHash) {
            impl.warnedHash = hash;
            for (const std::string& w : parsed.warnings) warn(w);
            warn(path.string() + ": the values that could be read are used");
        }
    }
    return std::move(parsed.tree);
}

// The file as it is now with the pending changes on top; unless forced,
// only when the file changed since it was last read.
void rebuild(const fs::path& path, RegistryStore::Impl& impl, bool force)
{
    try {
        auto now = stampOf(path);
        if (!force && impl.loaded && now && *impl.loaded == *now) return;
        detail::Tree tree = readTree(path, impl, nullptr);
        for (const Change& c : impl.journal) detail::apply(tree, c);
        impl.tree = std::move(tree);
    } catch (const std::exception& e) {
        warn(path.string() + ": cannot load: " + e.what());
    }
}

} // namespace

void RegistryStore::reload()
{
    std::lock_guard lock(m_mutex);
    rebuild(m_path, *m_impl, false);
}

bool RegistryStore::flush()
{
    auto nothingToWrite = [this] { return m_impl->journal.empty() || !m_impl->batchMarks.empty(); };
    {
        std::lock_guard lock(m_mutex);
        if (nothingToWrite()) return true; // an open batch writes at its end
    }
    auto fail = [this](std::string error) {
        warn(error);
        std::lock_guard lock(m_mutex);
        m_impl->lastError = std::move(error);
        return false;
    };
    try {
        if (std::string error = createDirectory(m_path); !error.empty()) return fail(std::move(error));
        // Taken before m_mutex, like a batch's, so that readers of this
        // store are not kept waiting on another process.
        FileLock fileLock(m_path);
        {
            std::lock_guard lock(m_mutex);
            if (nothingToWrite()) return true;
            if (fileLock.locked()) return writeLocked();
        }
        return fail(fileLock.error());
    } catch (const std::exception& e) {
        return fail(m_path.string() + ": cannot write: " + e.what());
    }
}

bool RegistryStore::writeLocked()
{
    bool damaged = false;
    detail::Tree merged = readTree(m_path, *m_impl, &damaged);
    if (!m_impl->refused.empty()) {
        m_impl->lastError = m_impl->refused;
        warn(m_path.string() + " is left as it is; the changes are not written");
        return false;
    }
    if (damaged) {
        // Keep the damaged file: the rewrite holds only what could be read.
        fs::path keep = m_path;
        keep += ".damaged";
        std::error_code ec;
        fs::copy_file(m_path, keep, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            m_impl->lastError
                = "cannot keep a copy of the damaged file as " + keep.string() + ": " + ec.message();
            warn(m_impl->lastError);
            return false;
        }
        warn("the damaged file is kept as " + keep.string());
    }
    for (const Change& c : m_impl->journal) detail::apply(merged, c);
    std::string error;
    if (!writeAtomically(m_path, detail::writeRegFile(merged), error)) {
        m_impl->lastError = error;
        warn(error + "; the old file is kept");
        return false;
    }
    m_impl->lastError.clear();
    m_impl->loaded = stampOf(m_path);
    m_impl->tree = std::move(merged);
    m_impl->journal.clear();
    return true;
}

void RegistryStore::beginBatch()
{
    // Another thread's batch on this file is waited for here, outside m_mutex.
    std::unique_ptr<FileLock> fileLock;
    std::string lockError;
    try {
        lockError = createDirectory(m_path);
        if (lockError.empty()) {
            fileLock = std::make_unique<FileLock>(m_path);
            if (!fileLock->locked()) {
                lockError = fileLock->error();
                warn(lockError);
            }
        }
    } catch (const std::exception& e) {
        lockError = m_path.string() + ": cannot lock: " + e.what();
        warn(lockError);
    }
    std::lock_guard lock(m_mutex);
    Impl& impl = *m_impl;
    if (impl.batchMarks.empty()) {
        impl.batchLock = std::move(fileLock);
        impl.batchLockError = std::move(lockError);
        rebuild(m_path, impl, false);
    }
    impl.batchMarks.push_back(impl.journal.size());
}

bool RegistryStore::endBatch(bool commit)
{
    std::lock_guard lock(m_mutex);
    Impl& impl = *m_impl;
    const size_t mark = impl.batchMarks.back();
    impl.batchMarks.pop_back();
    const bool outermost = impl.batchMarks.empty();
    bool written = commit;
    if (commit && outermost && !impl.journal.empty()) {
        try {
            if (!impl.batchLock || !impl.batchLock->locked()) {
                written = false; // the failure to lock was reported at the start
                impl.lastError = impl.batchLockError;
            } else {
                written = writeLocked();
            }
        } catch (const std::exception& e) {
            impl.lastError = m_path.string() + ": cannot write: " + e.what();
            warn(impl.lastError);
            written = false;
        }
    }
    if (!written && impl.journal.size() > mark) {
        impl.journal.resize(mark);
        rebuild(m_path, impl, true);
    }
    if (outermost) impl.batchLock.reset();
    return written;
}

RegistryBatch::RegistryBatch(std::shared_ptr<RegistryStore> store)
    : m_store(store ? std::move(store) : RegistryStore::user())
{
    m_store->beginBatch();
}

RegistryBatch::~RegistryBatch()
{
    if (m_open) m_store->endBatch(false);
}

bool RegistryBatch::commit()
{
    if (!m_open) return false;
    m_open = false;
    return m_store->endBatch(true);
}

std::string RegistryStore::lastError() const
{
    std::lock_guard lock(m_mutex);
    return m_impl->lastError;
}

bool RegistryStore::hasPendingChanges() const
{
    std::lock_guard lock(m_mutex);
    return !m_impl->journal.empty();
}

bool RegistryStore::keyExists(std::string_view key) const
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    return m_impl->tree.find(path) != nullptr;
}

void RegistryStore::createKey(std::string_view key)
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    Change c {Change::CreateKey, path, {}, {}};
    if (m_impl->tree.find(path)) return;
    detail::apply(m_impl->tree, c);
    m_impl->journal.push_back(std::move(c));
}

bool RegistryStore::deleteKey(std::string_view key)
{
    auto path = detail::splitPath(key);
    if (path.empty()) return false;
    std::lock_guard lock(m_mutex);
    bool existed = m_impl->tree.erase(path);
    // Recorded even when missing here: another process may have created it.
    m_impl->journal.push_back(Change {Change::DeleteKey, path, {}, {}});
    return existed;
}

std::vector<std::string> RegistryStore::subkeyNames(std::string_view key) const
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    if (const detail::Node* node = m_impl->tree.find(path))
        for (const auto& [folded, child] : node->children) names.push_back(child->name);
    return names;
}

std::vector<std::string> RegistryStore::valueNames(std::string_view key) const
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    if (const detail::Node* node = m_impl->tree.find(path))
        for (const auto& [folded, entry] : node->values) names.push_back(entry.first);
    return names;
}

std::optional<Value> RegistryStore::value(std::string_view key, std::string_view name) const
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    const detail::Node* node = m_impl->tree.find(path);
    if (!node) return std::nullopt;
    auto it = node->values.find(detail::foldCase(name));
    if (it == node->values.end()) return std::nullopt;
    return it->second.second;
}

std::optional<uint32_t> RegistryStore::getDword(std::string_view key, std::string_view name) const
{
    auto v = value(key, name);
    if (!v || v->type != ValueType::DWord || v->data.size() != 4) return std::nullopt;
    return uint32_t(v->data[0]) | (uint32_t(v->data[1]) << 8) | (uint32_t(v->data[2]) << 16)
        | (uint32_t(v->data[3]) << 24);
}

std::optional<std::string> RegistryStore::getString(std::string_view key, std::string_view name) const
{
    auto v = value(key, name);
    if (!v || v->type != ValueType::String) return std::nullopt;
    return std::string(v->data.begin(), v->data.end());
}

std::optional<std::vector<uint8_t>> RegistryStore::getBinary(
    std::string_view key, std::string_view name) const
{
    auto v = value(key, name);
    if (!v || v->type != ValueType::Binary) return std::nullopt;
    return std::move(v->data);
}

void RegistryStore::setValue(std::string_view key, std::string_view name, Value value)
{
    auto path = detail::splitPath(key);
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F)
            throw std::invalid_argument("registry value name with a control character");
    std::lock_guard lock(m_mutex);
    Change c {Change::SetValue, std::move(path), std::string(name), std::move(value)};
    detail::apply(m_impl->tree, c);
    m_impl->journal.push_back(std::move(c));
}

void RegistryStore::setDword(std::string_view key, std::string_view name, uint32_t number)
{
    setValue(key, name, Value::dword(number));
}

void RegistryStore::setString(std::string_view key, std::string_view name, std::string_view text)
{
    setValue(key, name, Value::string(text));
}

void RegistryStore::setBinary(std::string_view key, std::string_view name, std::vector<uint8_t> bytes)
{
    setValue(key, name, Value::binary(std::move(bytes)));
}

bool RegistryStore::deleteValue(std::string_view key, std::string_view name)
{
    auto path = detail::splitPath(key);
    std::lock_guard lock(m_mutex);
    bool existed = false;
    if (detail::Node* node = m_impl->tree.find(path))
        existed = node->values.erase(detail::foldCase(name)) > 0;
    m_impl->journal.push_back(Change {Change::DeleteValue, std::move(path), std::string(name), {}});
    return existed;
}

} // namespace zx::reg

// The per-user registry store: keys below HKEY_CURRENT_USER holding typed
// values, persisted in a REGEDIT4 text file.
//
// File: $XDG_CONFIG_HOME/zentorix/registry.reg ($HOME/.config when
// XDG_CONFIG_HOME is unset or not absolute). Format:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\QK\Zentorix]
//   "Font Name"="Tahoma"            REG_SZ, escapes \\ and \"
//   "Decks"=dword:00000001          REG_DWORD, 8 hex digits
//   "Total wins"=hex:00,00,00,00    REG_BINARY (hex: with nothing = empty)
//   @="text"                        the key's default (unnamed) value
//
// REGEDIT4 is an 8-bit format; we store REG_SZ text as UTF-8. Texts holding
// a line break are written as hex(1): bytes (REGEDIT's spelling of REG_SZ
// as raw data) so that every string survives the round trip. Values of other
// types found in the file (hex(N):) are kept and written back unchanged.
//
// Key paths use backslashes ("Software\\QK\\Zentorix"); key and value names
// compare case-insensitively (ASCII) and keep the spelling they were created
// with. The empty value name is the default value.
//
// Persistence: the file is read when a store is opened. Changes are kept in
// memory and written by flush(), which is also called by RegKey's destructor
// and by the store's destructor. flush() takes an advisory lock (flock on
// "registry.reg.lock" beside the file), re-reads the file, applies on top of
// it only the changes this store made since its last flush (set value, delete
// value, create key, delete key), writes a temporary file in the same
// directory, fsyncs and renames it over the file. Two processes writing at
// once therefore lose nothing of each other's keys. After a flush the store
// holds the merged contents. A failed write leaves the old file in place and
// keeps the pending changes for the next flush.
//
// A batch (RegistryBatch) groups changes into one replacement of the file
// that is written whole or not at all, and lets a read-modify-write see the
// file as it is now: it holds the lock from its start to its end.
//
// The lock of another program is waited for about two seconds
// (zx::io::lockExclusive); then nothing is written and lastError() says why.
// A name that is not a regular file (a FIFO, a device) or a file beyond
// 16 MiB is not read and never written over.
//
// A damaged or half-written file never throws: every line that cannot be read
// gives a warning on stderr naming the file and line, and the values that
// could be read are kept. Before the first write over a damaged file, the
// damaged file is copied to "registry.reg.damaged" so nothing is lost.
//
// Every member is thread-safe.
#pragma once

#include <zx/platform_api.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::reg {

// Value types with the registry's numbers. Other numbers may occur for
// values read from a file; they are kept but not interpreted.
enum class ValueType : uint32_t {
    String = 1, // REG_SZ
    Binary = 3, // REG_BINARY
    DWord = 4, // REG_DWORD
};

// One value as stored: its type and raw data (REG_SZ: UTF-8 bytes without a
// terminating NUL; REG_DWORD: 4 bytes little-endian; REG_BINARY: the bytes).
struct ZX_PLATFORM_API Value {
    ValueType type = ValueType::Binary;
    std::vector<uint8_t> data;

    static Value string(std::string_view text);
    static Value dword(uint32_t number);
    static Value binary(std::vector<uint8_t> bytes);

    friend bool operator==(const Value&, const Value&) = default;
};

class ZX_PLATFORM_API RegistryStore {
public:
    // Opens the store on a file; it is read at once if it exists. The file
    // and its directory are created by the first flush.
    explicit RegistryStore(std::filesystem::path file);
    ~RegistryStore(); // flushes pending changes
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // $XDG_CONFIG_HOME/zentorix/registry.reg or ~/.config/zentorix/registry.reg.
    static std::filesystem::path defaultPath();

    // The process-wide store of the user's file. The path is re-evaluated on
    // every call: when the environment names another file than last time
    // (tests switch XDG_CONFIG_HOME), a new store is opened for it.
    static std::shared_ptr<RegistryStore> user();

    const std::filesystem::path& path() const { return m_path; }

    // Keys. Paths are relative to HKEY_CURRENT_USER; a leading
    // "HKEY_CURRENT_USER\" is accepted and ignored.
    bool keyExists(std::string_view key) const;
    void createKey(std::string_view key); // creates missing parents too
    bool deleteKey(std::string_view key); // with all its subkeys; false when missing
    std::vector<std::string> subkeyNames(std::string_view key) const;
    std::vector<std::string> valueNames(std::string_view key) const;

    // Values. Reading a value stored with another type gives nullopt.
    // Writing creates the key when it is missing.
    std::optional<Value> value(std::string_view key, std::string_view name) const;
    std::optional<uint32_t> getDword(std::string_view key, std::string_view name) const;
    std::optional<std::string> getString(std::string_view key, std::string_view name) const;
    std::optional<std::vector<uint8_t>> getBinary(std::string_view key, std::string_view name) const;
    void setValue(std::string_view key, std::string_view name, Value value);
    void setDword(std::string_view key, std::string_view name, uint32_t number);
    void setString(std::string_view key, std::string_view name, std::string_view text);
    void setBinary(std::string_view key, std::string_view name, std::vector<uint8_t> bytes);
    bool deleteValue(std::string_view key, std::string_view name); // false when missing

    // Writes pending changes (see above). True when nothing was pending or
    // the file was written; false (with a warning on stderr) otherwise.
    bool flush();
    bool hasPendingChanges() const;
    // Why the last write (flush or batch commit) failed, for the player;
    // empty when it succeeded.
    std::string lastError() const;

    // Re-reads the file and re-applies the pending changes on top of it, so
    // the store sees what other processes have written meanwhile.
    void reload();

    struct Impl;

private:
    friend class RegistryBatch;
    void beginBatch();
    bool endBatch(bool commit);
    bool writeLocked(); // m_mutex and the file lock held

    std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    std::unique_ptr<Impl> m_impl;
};

// A group of changes written as one replacement of the file, or not at all.
// Opening a batch takes the file lock and re-reads the file, so what is read
// through the store is the file as it is now and no other writer changes it
// until the batch ends. Meanwhile flush() writes nothing; commit() writes
// every pending change at once. A batch ended without commit, or whose
// commit fails, discards the changes made since it began. Batches nest: an
// inner commit leaves the writing to the outermost batch. A batch covers
// the store's changes from every thread while it is open; keep it short, as
// other writers of the file wait for it.
class ZX_PLATFORM_API RegistryBatch {
public:
    explicit RegistryBatch(std::shared_ptr<RegistryStore> store = nullptr); // nullptr: the user's store
    ~RegistryBatch(); // discards unless committed
    RegistryBatch(const RegistryBatch&) = delete;
    RegistryBatch& operator=(const RegistryBatch&) = delete;

    const std::shared_ptr<RegistryStore>& store() const { return m_store; }
    // True when written (nested: when handed on to the outer batch); false
    // with a warning on stderr when the file could not be written. Ends the
    // batch either way.
    bool commit();

private:
    std::shared_ptr<RegistryStore> m_store;
    bool m_open = true;
};

// A handle on one key, in the manner of an open registry key. Destroying
// the handle flushes the store's pending changes.
class ZX_PLATFORM_API RegKey {
public:
    // Opens a key of the store (the user's store when none is given);
    // nullopt when it is missing and create is false.
    static std::optional<RegKey> open(
        std::string_view path, bool create = false, std::shared_ptr<RegistryStore> store = nullptr);
    ~RegKey();
    RegKey(RegKey&& other) noexcept;
    RegKey& operator=(RegKey&& other) noexcept;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;

    const std::string& path() const { return m_path; }
    RegistryStore& store() const { return *m_store; }

    bool hasValue(std::string_view name) const;
    std::optional<ValueType> valueType(std::string_view name) const;
    std::optional<uint32_t> readDword(std::string_view name) const;
    std::optional<std::string> readString(std::string_view name) const;
    std::optional<std::vector<uint8_t>> readBinary(std::string_view name) const;
    void writeDword(std::string_view name, uint32_t number);
    void writeString(std::string_view name, std::string_view text);
    void writeBinary(std::string_view name, std::vector<uint8_t> bytes);
    bool deleteValue(std::string_view name);

    std::vector<std::string> valueNames() const;
    std::vector<std::string> subkeyNames() const;
    std::optional<RegKey> openSubkey(std::string_view name, bool create = false) const;
    bool deleteSubkey(std::string_view name); // recursive

    bool flush();

private:
    RegKey(std::shared_ptr<RegistryStore> store, std::string path);
    std::shared_ptr<RegistryStore> m_store;
    std::string m_path;
};

// Canonical form of a key path: no leading HKEY_CURRENT_USER, no empty
// components, single backslashes.
ZX_PLATFORM_API std::string normalizeKeyPath(std::string_view path);

} // namespace zx::reg

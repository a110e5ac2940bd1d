// RegKey: a path-based handle on a key of a store.
#include <zx/registry.h>

namespace zx::reg {

RegKey::RegKey(std::shared_ptr<RegistryStore> store, std::string path)
    : m_store(std::move(store))
    , m_path(std::move(path))
{
}

// A null store means the user store; the path is normalized first, and without create a missing
// key gives nullopt.
std::optional<RegKey> RegKey::open(std::string_view path, bool create, std::shared_ptr<RegistryStore> store)
{
    if (!store) store = RegistryStore::user();
    std::string norm = normalizeKeyPath(path);
    if (create)
        store->createKey(norm);
    else if (!store->keyExists(norm))
        return std::nullopt;
    return RegKey(std::move(store), std::move(norm));
}

RegKey::~RegKey()
{
    // A handle flushes its store when destroyed; a moved-from handle has no store and skips this.
    if (m_store) m_store->flush();
}

RegKey::RegKey(RegKey&& other) noexcept
    : m_store(std::move(other.m_store))
    , m_path(std::move(other.m_path))
{
}

RegKey& RegKey::operator=(RegKey&& other) noexcept
{
    if (this != &other) {
        // The store this handle leaves is flushed, just as the destructor would do.
        if (m_store) m_store->flush();
        m_store = std::move(other.m_store);
        m_path = std::move(other.m_path);
    }
    return *this;
}

bool RegKey::hasValue(std::string_view name) const
{
    // True for a value of any type; the typed reads return nullopt on a type mismatch.
    return m_store->value(m_path, name).has_value();
}

std::optional<ValueType> RegKey::valueType(std::string_view name) const
{
    auto v = m_store->value(m_path, name);
    if (!v) return std::nullopt;
    return v->type;
}

std::optional<uint32_t> RegKey::readDword(std::string_view name) const
{
    return m_store->getDword(m_path, name);
}

std::optional<std::string> RegKey::readString(std::string_view name) const
{
    return m_store->getString(m_path, name);
}

std::optional<std::vector<uint8_t>> RegKey::readBinary(std::string_view name) const
{
    return m_store->getBinary(m_path, name);
}

void RegKey::writeDword(std::string_view name, uint32_t number)
{
    m_store->setDword(m_path, name, number);
}

void RegKey::writeString(std::string_view name, std::string_view text)
{
    m_store->setString(m_path, name, text);
}

void RegKey::writeBinary(std::string_view name, std::vector<uint8_t> bytes)
{
    m_store->setBinary(m_path, name, std::move(bytes));
}

bool RegKey::deleteValue(std::string_view name)
{
    return m_store->deleteValue(m_path, name);
}

std::vector<std::string> RegKey::valueNames() const
{
    return m_store->valueNames(m_path);
}

std::vector<std::string> RegKey::subkeyNames() const
{
    return m_store->subkeyNames(m_path);
}

std::optional<RegKey> RegKey::openSubkey(std::string_view name, bool create) const
{
    // An empty m_path is the root, so no leading backslash is added.
    std::string path = m_path.empty() ? std::string(name) : m_path + '\\' + std::string(name);
    return open(path, create, m_store);
}

bool RegKey::deleteSubkey(std::string_view name)
{
    // A name that normalizes to empty would address this key itself, so it is refused.
    if (normalizeKeyPath(name).empty()) return false;
    return m_store->deleteKey(m_path.empty() ? std::string(name) : m_path + '\\' + std::string(name));
}

bool RegKey::flush()
{
    return m_store->flush();
}

} // namespace zx::reg

// The key tree of the registry store and its change replay.
#include "registry_tree.h"

#include <stdexcept>

namespace zx::reg {

// Splits the path at backslashes and drops empty components, so doubled, leading and trailing
// separators vanish. It also drops the first kept component when it folds to hkey_current_user,
// then rejoins the rest with single backslashes. For example,
// "HKEY_Current_User\\Software\\\\Acme\\" becomes "Software\\Acme".
std::string normalizeKeyPath(std::string_view path)
{
    std::string out;
    size_t i = 0;
    // The loop uses <= so that the text after the last backslash, or the whole path when there is
    // none, is also visited; when j reaches the end, i becomes size + 1 and the loop stops.
    while (i <= path.size()) {
        size_t j = path.find('\\', i);
        if (j == std::string_view::npos) j = path.size();
        std::string_view part = path.substr(i, j - i);
        if (!part.empty()) {
            // Only a component met while nothing has been kept can be the hive, so
            // "a\\hkey_current_user" keeps both parts.
            bool hive = out.empty() && detail::foldCase(part) == "hkey_current_user";
            if (!hive) {
                if (!out.empty()) out += '\\';
                out += part;
            }
        }
        i = j + 1;
    }
    return out;
}

Value Value::string(std::string_view text)
{
    return Value {ValueType::String, {text.begin(), text.end()}};
}

Value Value::dword(uint32_t n)
{
    // The bytes are stored little-endian whatever the host order: 0x12345678 is stored as 78 56 34
    // 12.
    return Value {ValueType::DWord,
        {uint8_t(n & 0xFF), uint8_t((n >> 8) & 0xFF), uint8_t((n >> 16) & 0xFF), uint8_t(n >> 24)}};
}

Value Value::binary(std::vector<uint8_t> bytes)
{
    return Value {ValueType::Binary, std::move(bytes)};
}

namespace detail {

// Folds only ASCII A to Z; every other byte, including each byte of a UTF-8 sequence, passes
// through unchanged.
std::string foldCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return out;
}

// Normalising first means no part is empty, so an empty or hive-only path yields no parts, which
// names the root.
std::vector<std::string> splitPath(std::string_view path)
{
    std::string norm = normalizeKeyPath(path);
    std::vector<std::string> parts;
    size_t i = 0;
    while (i < norm.size()) {
        size_t j = norm.find('\\', i);
        if (j == std::string::npos) j = norm.size();
        std::string part = norm.substr(i, j - i);
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7F)
                throw std::invalid_argument("registry key name with a control character");
        parts.push_back(std::move(part));
        i = j + 1;
    }
    return parts;
}

// An empty path returns the root; any missing component returns nullptr.
Node* Tree::find(const std::vector<std::string>& path) const
{
    Node* node = m_root.get();
    for (const std::string& part : path) {
        auto it = node->children.find(foldCase(part));
        if (it == node->children.end()) return nullptr;
        node = it->second.get();
    }
    return node;
}

Node& Tree::create(const std::vector<std::string>& path)
{
    Node* node = m_root.get();
    for (const std::string& part : path) {
        // operator[] inserts an empty slot for an unseen folded name. The spelling is recorded
        // only when the node is first made, so a later "SOFTWARE" reuses and keeps a node first
        // created as "Software".
        auto& slot = node->children[foldCase(part)];
        if (!slot) {
            slot = std::make_unique<Node>();
            slot->name = part;
        }
        node = slot.get();
    }
    return *node;
}

// Removes the whole subtree, since each child is owned by its parent's map. Returns false for the
// empty path (the root), a missing parent or a missing child.
bool Tree::erase(const std::vector<std::string>& path)
{
    if (path.empty()) return false;
    std::vector<std::string> parentPath(path.begin(), path.end() - 1);
    Node* parent = find(parentPath);
    return parent && parent->children.erase(foldCase(path.back())) > 0;
}

void apply(Tree& tree, const Change& change)
{
    switch (change.kind) {
    case Change::SetValue: {
        Node& node = tree.create(change.key);
        auto& slot = node.values[foldCase(change.name)];
        // Keeps the spelling of the first write; a later write in another case replaces only the
        // value.
        if (slot.first.empty()) slot.first = change.name;
        slot.second = change.value;
        break;
    }
    case Change::DeleteValue:
        // Deleting from a missing key, deleting a missing key and re-creating an existing key are
        // all no-ops. Replay therefore tolerates targets that are already gone from the file.
        if (Node* node = tree.find(change.key)) node->values.erase(foldCase(change.name));
        break;
    case Change::CreateKey:
        tree.create(change.key);
        break;
    case Change::DeleteKey:
        tree.erase(change.key);
        break;
    }
}

} // namespace detail
} // namespace zx::reg

// In-memory form of the registry store and the REGEDIT4 reader/writer.
#pragma once

#include <zx/registry.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zx::reg::detail {

// ASCII lower case: the comparison key of key and value names.
std::string foldCase(std::string_view s);
// Components of a path (normalised first).
std::vector<std::string> splitPath(std::string_view path);

struct Node {
    std::string name; // as first created
    std::map<std::string, std::unique_ptr<Node>> children; // by folded name
    std::map<std::string, std::pair<std::string, Value>> values; // by folded name: (name, value)
};

class Tree {
public:
    Tree()
        : m_root(std::make_unique<Node>())
    {
    }
    Node* find(const std::vector<std::string>& path) const;
    Node& create(const std::vector<std::string>& path);
    bool erase(const std::vector<std::string>& path); // the root cannot be erased
    const Node& root() const { return *m_root; }

private:
    std::unique_ptr<Node> m_root;
};

// A change made by a store since its last flush, replayed onto the file's
// current contents when flushing.
struct Change {
    enum Kind { SetValue, DeleteValue, CreateKey, DeleteKey } kind;
    std::vector<std::string> key;
    std::string name;
    Value value;
};
void apply(Tree& tree, const Change& change);

struct ParseResult {
    Tree tree;
    std::vector<std::string> warnings; // "file:line: text"
};
// Never throws on content; every unreadable line gives a warning.
ParseResult parseRegFile(std::string_view text, const std::string& fileName);
std::string writeRegFile(const Tree& tree);

} // namespace zx::reg::detail

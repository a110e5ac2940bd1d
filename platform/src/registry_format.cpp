// Reading and writing the REGEDIT4 text form of the registry store.
#include "registry_tree.h"

#include <zx/com/types.h>

#include <cstdio>
#include <optional>

namespace zx::reg::detail {
namespace {

// The only header writeRegFile emits; parseRegFile also accepts kHeader5 as the first meaningful
// line.
constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";
// Only keys under this hive are read, and writeNode prefixes every section name with it.
constexpr std::string_view kHive = "HKEY_CURRENT_USER";

// Strips blanks from both ends and a trailing '\r', so lines of a CRLF file read the same as LF
// lines.
std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool startsWithFolded(std::string_view s, std::string_view prefix)
{
    // Compares through foldCase, so "DWORD:" and "Hex(2):" match the lowercase tags.
    return s.size() >= prefix.size() && foldCase(s.substr(0, prefix.size())) == foldCase(prefix);
}

// Reads a quoted string with \\ and \" escapes starting at s[pos] == '"';
// pos ends after the closing quote. nullopt when unterminated.
std::optional<std::string> readQuoted(std::string_view s, size_t& pos)
{
    std::string out;
    for (size_t i = pos + 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out += s[++i];
        } else if (c == '"') {
            pos = i + 1;
            return out;
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// Parses comma-separated two-digit hex bytes with optional blanks, e.g. "01, ff" gives {0x01,
// 0xff}; an empty list gives an empty vector and a trailing comma fails.
std::optional<std::vector<uint8_t>> readHexList(std::string_view s)
{
    std::vector<uint8_t> bytes;
    s = trim(s);
    if (s.empty()) return bytes;
    size_t i = 0;
    while (true) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        // Each byte needs exactly two digits, so a lone digit at the end ("01,f") is rejected.
        if (i + 2 > s.size()) return std::nullopt;
        int hi = zx::com::detail::hexDigit(s[i]), lo = zx::com::detail::hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
        i += 2;
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        if (i == s.size()) return bytes;
        if (s[i] != ',') return std::nullopt;
        ++i;
    }
}

// The data after '='; nullopt with a reason when unreadable. A deletion
// ("-") is reported through deleted.
std::optional<Value> readData(std::string_view data, bool& deleted, std::string& why)
{
    data = trim(data);
    deleted = false;
    // "-" deletes the value; the empty Value returned is only a placeholder for the caller.
    if (data == "-") {
        deleted = true;
        return Value {};
    }
    if (!data.empty() && data.front() == '"') {
        size_t pos = 0;
        auto text = readQuoted(data, pos);
        if (!text) {
            why = "unterminated string";
            return std::nullopt;
        }
        // pos now indexes just past the closing quote; anything but blanks there rejects the whole
        // value.
        if (!trim(data.substr(pos)).empty()) {
            why = "text after the closing quote";
            return std::nullopt;
        }
        return Value::string(*text);
    }
    if (startsWithFolded(data, "dword:")) {
        std::string_view digits = data.substr(6);
        // Exactly eight digits after "dword:" are required, so "dword:2a" fails while
        // "dword:0000002a" gives 42.
        if (digits.size() != 8) {
            why = "dword needs exactly 8 hex digits";
            return std::nullopt;
        }
        uint32_t v = 0;
        for (char c : digits) {
            int d = zx::com::detail::hexDigit(c);
            if (d < 0) {
                why = "bad hex digit in dword";
                return std::nullopt;
            }
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        return Value::dword(v);
    }
    if (startsWithFolded(data, "hex")) {
        // A bare "hex:" keeps type 3; only "hex(n):" changes it.
        uint32_t type = 3;
        size_t colon = data.find(':');
        if (colon == std::string_view::npos) {
            why = "hex value without ':'";
            return std::nullopt;
        }
        // The text between "hex" and ':', e.g. "(7)" for "hex(7):" and empty for "hex:".
        std::string_view typeTag = data.substr(3, colon - 3);
        if (!typeTag.empty()) {
            if (typeTag.size() < 3 || typeTag.front() != '(' || typeTag.back() != ')') {
                why = "bad hex(type) form";
                return std::nullopt;
            }
            type = 0;
            std::string_view digits = typeTag.substr(1, typeTag.size() - 2);
            // At most eight hex digits, so the type always fits in 32 bits.
            if (digits.empty() || digits.size() > 8) {
                why = "bad hex(type) form";
                return std::nullopt;
            }
            for (char c : digits) {
                int d = zx::com::detail::hexDigit(c);
                if (d < 0) {
                    why = "bad hex(type) form";
                    return std::nullopt;
                }
                type = (type << 4) | static_cast<uint32_t>(d);
            }
        }
        auto bytes = readHexList(data.substr(colon + 1));
        if (!bytes) {
            why = "bad hex byte list";
            return std::nullopt;
        }
        // One trailing NUL is dropped, undoing the terminator writeNode appends when it writes a
        // string in hex form.
        if (type == static_cast<uint32_t>(ValueType::String)) {
            if (!bytes->empty() && bytes->back() == 0) bytes->pop_back();
        } else if (type == static_cast<uint32_t>(ValueType::DWord) && bytes->size() != 4) {
            why = "hex(4) needs 4 bytes";
            return std::nullopt;
        }
        return Value {static_cast<ValueType>(type), std::move(*bytes)};
    }
    why = "unknown value type";
    return std::nullopt;
}

// Escapes only backslash and quote, the two escapes readQuoted undoes.
void appendQuoted(std::string& out, std::string_view s)
{
    out += '"';
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void appendHex(std::string& out, const std::vector<uint8_t>& bytes)
{
    // Room for ",xx" and the terminating NUL; bytes are written as lowercase hex with no spaces.
    char buf[4];
    for (size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? ",%02x" : "%02x", bytes[i]);
        out += buf;
    }
}

// A newline, CR or NUL cannot survive the quoted form, because the reader splits lines on '\n' and
// trim strips a trailing '\r'.
bool needsHexForm(const std::vector<uint8_t>& text)
{
    for (uint8_t c : text)
        if (c == '\n' || c == '\r' || c == 0) return true;
    return false;
}

// Writes the key's section, then recurses into children in map order, building each child's path
// by joining names with a backslash.
void writeNode(std::string& out, const Node& node, const std::string& path)
{
    // The root gets a section only when it holds values; every other key gets one even when empty,
    // so empty keys survive a write and re-read.
    if (!path.empty() || !node.values.empty()) {
        out += '[';
        out += kHive;
        if (!path.empty()) out += '\\' + path;
        out += "]\n";
        for (const auto& [folded, entry] : node.values) {
            const auto& [name, value] = entry;
            // An empty name is the default value, written as '@' just as the parser reads it.
            if (name.empty())
                out += '@';
            else
                appendQuoted(out, name);
            out += '=';
            switch (value.type) {
            case ValueType::String:
                if (needsHexForm(value.data)) {
                    std::vector<uint8_t> bytes = value.data;
                    // The NUL is appended to a copy, so the stored value is unchanged.
                    bytes.push_back(0);
                    out += "hex(1):";
                    appendHex(out, bytes);
                } else {
                    appendQuoted(out, std::string(value.data.begin(), value.data.end()));
                }
                break;
            case ValueType::DWord:
                if (value.data.size() == 4) {
                    char buf[24];
                    // Little-endian: bytes 2a 00 00 00 give 0x0000002a, written as
                    // "dword:0000002a"; the top byte is widened before the 24-bit shift.
                    uint32_t v = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16)
                        | (uint32_t(value.data[3]) << 24);
                    std::snprintf(buf, sizeof buf, "dword:%08x", v);
                    out += buf;
                } else {
                    // A DWord of another size is written as its raw bytes.
                    out += "hex(4):";
                    appendHex(out, value.data);
                }
                break;
            case ValueType::Binary:
                out += "hex:";
                appendHex(out, value.data);
                break;
            default: {
                char buf[24];
                // Other types carry their number in hex, e.g. type 7 is written as "hex(7):".
                std::snprintf(buf, sizeof buf, "hex(%x):", static_cast<uint32_t>(value.type));
                out += buf;
                appendHex(out, value.data);
            }
            }
            out += '\n';
        }
        out += '\n';
    }
    for (const auto& [folded, child] : node.children)
        writeNode(out, *child, path.empty() ? child->name : path + '\\' + child->name);
}

} // namespace

// Reads what it can into a fresh tree; each unreadable line is skipped with a "file:line: message"
// warning instead of failing the whole file.
ParseResult parseRegFile(std::string_view text, const std::string& fileName)
{
    ParseResult result;
    auto warn = [&](size_t line, const std::string& message) {
        result.warnings.push_back(fileName + ":" + std::to_string(line) + ": " + message);
    };
    // Skips a UTF-8 byte order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    std::vector<std::string> lines;
    // Using <= keeps a final line that has no newline; text ending in '\n' yields a last empty
    // line, which the loop then skips.
    for (size_t i = 0; i <= text.size();) {
        size_t j = text.find('\n', i);
        if (j == std::string_view::npos) j = text.size();
        lines.emplace_back(text.substr(i, j - i));
        i = j + 1;
    }

    bool sawHeader = false;
    bool inSection = false; // false: lines are ignored until a readable section header
    std::vector<std::string> key;
    for (size_t n = 0; n < lines.size(); ++n) {
        size_t lineNo = n + 1;
        std::string logical(trim(lines[n]));
        // Blank lines and ';' comments are skipped before the header check, so they may come
        // before the header.
        if (logical.empty() || logical[0] == ';') continue;
        if (!sawHeader) {
            sawHeader = true;
            // Only the first meaningful line is checked; if it is not a header, it is warned about
            // and then parsed as content.
            if (logical == kHeader || logical == kHeader5) continue;
            warn(lineNo, "missing REGEDIT4 header");
        }
        if (logical[0] == '[') {
            // Cleared before validation, so values after a bad section header are skipped and do
            // not land in the previous key.
            inSection = false;
            if (logical.back() != ']') {
                warn(lineNo, "unterminated key name; its values are skipped");
                continue;
            }
            std::string_view name(logical);
            name = name.substr(1, name.size() - 2);
            bool remove = !name.empty() && name[0] == '-';
            if (remove) name.remove_prefix(1);
            // The name must be the hive itself or the hive followed by a backslash, compared
            // case-insensitively; "HKEY_CURRENT_USERX" is rejected.
            if (!startsWithFolded(name, kHive)
                || (name.size() > kHive.size() && name[kHive.size()] != '\\')) {
                warn(lineNo, "key outside HKEY_CURRENT_USER ignored");
                continue;
            }
            try {
                key = splitPath(name);
            } catch (const std::exception&) {
                warn(lineNo, "unreadable key name");
                continue;
            }
            // "[-key]" erases the key from the tree read so far; inSection stays false, so values
            // listed under it are skipped.
            if (remove) {
                result.tree.erase(key);
                continue;
            }
            // Creating the key here keeps an empty section as an existing key.
            result.tree.create(key);
            inSection = true;
            continue;
        }
        size_t firstLine = lineNo;
        if (!inSection) {
            warn(firstLine, "value outside a readable key skipped");
            continue;
        }
        std::string name;
        size_t pos = 0;
        // '@' names the default value, which has an empty name.
        if (logical[0] == '@') {
            pos = 1;
        } else if (logical[0] == '"') {
            auto quoted = readQuoted(logical, pos);
            if (!quoted) {
                warn(firstLine, "unterminated value name");
                continue;
            }
            name = *quoted;
        } else {
            warn(firstLine, "unreadable line");
            continue;
        }
        std::string_view rest = trim(std::string_view(logical).substr(pos));
        if (rest.empty() || rest[0] != '=') {
            warn(firstLine, "value without '='");
            continue;
        }
        std::string data(trim(rest.substr(1)));
        // Long hex values continue on the next line after a backslash.
        if (startsWithFolded(data, "hex")) {
            // Only hex data continues: the trailing backslash is dropped and the next trimmed line
            // appended; n advances so that line is not parsed again, and firstLine keeps warnings
            // at the value's first line.
            while (!data.empty() && data.back() == '\\' && n + 1 < lines.size()) {
                data.pop_back();
                data += trim(lines[++n]);
            }
        }
        bool deleted = false;
        std::string why;
        auto value = readData(data, deleted, why);
        if (!value) {
            warn(firstLine, "value \"" + name + "\" skipped: " + why);
            continue;
        }
        // Applied as a journal Change, so a later line for the same value overrides an earlier
        // one.
        Change change {deleted ? Change::DeleteValue : Change::SetValue, key, name, std::move(*value)};
        apply(result.tree, change);
    }
    return result;
}

std::string writeRegFile(const Tree& tree)
{
    // Output always starts with the REGEDIT4 header and a blank line.
    std::string out(kHeader);
    out += "\n\n";
    writeNode(out, tree.root(), "");
    return out;
}

} // namespace zx::reg::detail

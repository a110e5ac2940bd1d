/*
 * Writes and reads the version block and finds a named section in an ELF file. BuildVersionBlock
 * nests PutNode calls: a root holding the fixed info, then StringFileInfo with one child per
 * table, then VarFileInfo with the Translation list. Each node's length is patched in after its
 * children are written. QueryVersionValue re-parses nodes through ParseNode, which bounds-checks
 * every node against its parent's end, and matches one child per path segment. ReadElfSection
 * reads the header, the section headers and the section-name table through the caller's read
 * function and checks each offset against the file size. VersionBlockSource turns a block into a
 * C++ array placed in that section.
 */
#include "zx/ui/versionblock.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace zx::ui {

namespace {

// ---- writing -------------------------------------------------------------

std::u16string Utf8To16(const std::string& s)
{
    // The lead byte alone decides the sequence length; continuation bytes are only masked to 6
    // bits. A lead byte that fits no class, or a sequence running past the end, yields U+FFFD and
    // advances one byte. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9.
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = char32_t(c & 0x1F) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = char32_t(c & 0x0F) << 12 | char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6
                | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = char32_t(c & 0x07) << 18 | char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12
                | char32_t(static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6
                | (static_cast<unsigned char>(s[i + 3]) & 0x3F);
            len = 4;
        }
        i += len;
        // Code points above the BMP become a surrogate pair. U+1F600 minus 0x10000 is 0xF600; the
        // high unit is D800 + 0x3D = D83D and the low unit is DC00 + 0x200 = DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void Align4(std::vector<std::uint8_t>& b)
{
    while (b.size() % 4) b.push_back(0);
}

void Set16(std::vector<std::uint8_t>& b, std::size_t at, std::size_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

// One node: header, key, value, then children appended by Body. Offsets are
// block-relative, so alignment is relative to the block start.
template <class Body>
void PutNode(std::vector<std::uint8_t>& b, const std::u16string& key, const std::vector<std::uint8_t>& value,
    std::uint16_t valueLength, std::uint16_t type, Body body)
{
    const std::size_t start = b.size();
    Put16(b, 0); // length, patched below
    Put16(b, valueLength);
    Put16(b, type);
    for (char16_t c : key) Put16(b, c);
    // The key's terminating NUL is written before padding, because the reader stops the key at the
    // first zero unit.
    Put16(b, 0);
    Align4(b);
    b.insert(b.end(), value.begin(), value.end());
    Align4(b);
    body(b);
    // Set16 keeps only 16 bits. The whole-block size check in BuildVersionBlock catches any
    // overflow, and every inner node is smaller than the root, so passing that check means all
    // lengths fit.
    Set16(b, start, b.size() - start);
}

// Zero-padded, lowercase, four digits: 1033 becomes "0409" and 1200 becomes "04b0".
std::string Hex4(std::uint16_t v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04x", v);
    return buf;
}

// ---- reading -------------------------------------------------------------

struct TNode {
    std::size_t Start = 0, End = 0;
    std::u16string Key;
    std::size_t ValueStart = 0, ValueBytes = 0;
    std::size_t ChildrenStart = 0;
};

// Reads without bounds checks; ParseNode ensures that at + 1 lies within the node before calling.
std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
std::size_t AlignUp(std::size_t v)
{
    return (v + 3) & ~std::size_t(3);
}

std::optional<TNode> ParseNode(std::span<const std::uint8_t> b, std::size_t at, std::size_t limit)
{
    // The 6-byte header (length, value length, type) must fit before limit, which is the parent's
    // end or the block size for the root.
    if (at + 6 > limit) return std::nullopt;
    TNode n;
    n.Start = at;
    const std::size_t length = Get16(b, at);
    const std::size_t valueLength = Get16(b, at + 2);
    const std::uint16_t type = Get16(b, at + 4);
    // A length below 6 could not hold the header and could stall the walk over siblings, and a
    // length past limit would read outside the parent, so both are rejected.
    if (length < 6 || at + length > limit) return std::nullopt;
    n.End = at + length;
    std::size_t p = at + 6;
    for (;;) {
        // The key must end with a NUL inside the node; otherwise the node is rejected rather than
        // read past End.
        if (p + 2 > n.End) return std::nullopt;
        const char16_t c = Get16(b, p);
        p += 2;
        if (c == 0) break;
        n.Key += c;
    }
    p = AlignUp(p);
    n.ValueStart = p;
    // Text values count UTF-16 units, binary values count bytes.
    n.ValueBytes = type == 1 ? valueLength * 2 : valueLength;
    if (p > n.End || n.ValueBytes > n.End - p) return std::nullopt;
    // When End is not 4-aligned this can pass End; the child loop in QueryVersionValue then simply
    // does not run.
    n.ChildrenStart = AlignUp(p + n.ValueBytes);
    if (type == 1) {
        // Cut a text value at its first NUL.
        for (std::size_t i = 0; i + 1 < n.ValueBytes; i += 2)
            if (Get16(b, p + i) == 0) {
                // The value shrinks to the bytes before the first NUL, so "abc" stored with
                // valueLength 4 yields 6 bytes.
                n.ValueBytes = i;
                break;
            }
    }
    return n;
}

char16_t LowerAscii(char16_t c)
{
    // Only A to Z are folded, so non-ASCII letters in keys must match exactly.
    return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

bool SameKey(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

} // namespace

std::vector<std::uint8_t> BuildVersionBlock(const TVersionInfo& info)
{
    std::vector<std::uint8_t> fixed;
    Put32(fixed, FixedInfoSignature);
    Put32(fixed, 0x00010000u);
    const std::uint32_t ms = std::uint32_t(info.Major) << 16 | info.Minor;
    const std::uint32_t ls = std::uint32_t(info.Release) << 16 | info.Build;
    Put32(fixed, ms); // file version
    Put32(fixed, ls);
    Put32(fixed, ms); // product version
    Put32(fixed, ls);
    Put32(fixed, 0x3F); // flags mask
    Put32(fixed, 0); // flags
    Put32(fixed, 0); // operating system: unknown
    Put32(fixed, 1); // file type: application
    Put32(fixed, 0); // subtype
    Put32(fixed, 0); // date
    Put32(fixed, 0);

    std::vector<TTranslation> translations;
    // An explicit list may differ from the tables, for example to name translations that have no
    // string table.
    if (info.Translations) {
        translations = *info.Translations;
    } else {
        for (const auto& t : info.Tables) translations.push_back(t.Translation);
    }

    std::vector<std::uint8_t> b;
    PutNode(b, u"VS_VERSION_INFO", fixed, FixedInfoSize, 0, [&](std::vector<std::uint8_t>& b) {
        PutNode(b, u"StringFileInfo", {}, 0, 1, [&](std::vector<std::uint8_t>& b) {
            for (const auto& table : info.Tables) {
                const std::string name = Hex4(table.Translation.Language) + Hex4(table.Translation.CodePage);
                PutNode(b, Utf8To16(name), {}, 0, 1, [&](std::vector<std::uint8_t>& b) {
                    for (const auto& [key, text] : table.Strings) {
                        const std::u16string v = Utf8To16(text);
                        std::vector<std::uint8_t> value;
                        for (char16_t c : v) Put16(value, c);
                        // The terminating NUL is counted in the value length (v.size() + 1);
                        // ParseNode cuts the value back to the text.
                        Put16(value, 0);
                        PutNode(b, Utf8To16(key), value, static_cast<std::uint16_t>(v.size() + 1), 1,
                            [](std::vector<std::uint8_t>&) {});
                        // The padding lands after the node's patched length, so it belongs to no
                        // node; the reader skips it with AlignUp(child->End).
                        Align4(b);
                    }
                });
                Align4(b);
            }
        });
        Align4(b);
        PutNode(b, u"VarFileInfo", {}, 0, 1, [&](std::vector<std::uint8_t>& b) {
            std::vector<std::uint8_t> value;
            for (const auto& t : translations) {
                Put16(value, t.Language);
                Put16(value, t.CodePage);
            }
            PutNode(b, u"Translation", value, static_cast<std::uint16_t>(value.size()), 0,
                [](std::vector<std::uint8_t>&) {});
        });
    });
    // Node lengths are 16-bit; a larger block cannot be described.
    if (b.size() > 0xFFFF) throw std::length_error("version block larger than 64 KiB");
    return b;
}

std::optional<std::vector<std::uint8_t>> QueryVersionValue(
    std::span<const std::uint8_t> block, const std::u16string& path)
{
    auto root = ParseNode(block, 0, block.size());
    if (!root) return std::nullopt;
    TNode node = *root;
    std::size_t pos = 0;
    while (pos < path.size()) {
        while (pos < path.size() && path[pos] == u'\\') ++pos;
        if (pos >= path.size()) break;
        std::size_t end = path.find(u'\\', pos);
        if (end == std::u16string::npos) end = path.size();
        std::u16string key = path.substr(pos, end - pos);
        pos = end;
        while (!key.empty() && key.back() == u'\0') key.pop_back();
        bool found = false;
        // Only direct children are searched, and only within the current node's bounds; one
        // unparsable sibling makes the whole query answer nothing.
        for (std::size_t at = node.ChildrenStart; at < node.End;) {
            auto child = ParseNode(block, at, node.End);
            if (!child) return std::nullopt;
            if (SameKey(child->Key, key)) {
                node = *child;
                found = true;
                break;
            }
            at = AlignUp(child->End);
        }
        if (!found) return std::nullopt;
    }
    // ValueStart + ValueBytes was checked against the node's end in ParseNode, so this copy stays
    // inside block.
    return std::vector<std::uint8_t>(
        block.begin() + node.ValueStart, block.begin() + node.ValueStart + node.ValueBytes);
}

std::optional<std::vector<std::uint8_t>> ReadElfSection(
    const TReadAt& read, std::uint64_t fileSize, const std::string& name, std::size_t maxSize)
{
    std::uint8_t ident[16];
    // 52 bytes is the size of the 32-bit ELF header, the smallest header this accepts. Byte 4
    // gives the class and byte 5 the data encoding.
    if (fileSize < 52 || !read(0, 16, ident)) return std::nullopt;
    if (std::memcmp(ident,
            "\x7F"
            "ELF",
            4)
            != 0
        || ident[5] != 1 /* little-endian */)
        return std::nullopt;
    const bool is64 = ident[4] == 2;
    if (!is64 && ident[4] != 1) return std::nullopt;

    auto u16 = [](const std::uint8_t* p) { return std::uint64_t(p[0] | p[1] << 8); };
    auto u32 = [](const std::uint8_t* p) {
        return std::uint64_t(p[0]) | std::uint64_t(p[1]) << 8 | std::uint64_t(p[2]) << 16
            | std::uint64_t(p[3]) << 24;
    };
    auto u64 = [&](const std::uint8_t* p) { return u32(p) | u32(p + 4) << 32; };

    std::uint8_t header[64];
    if (!read(0, is64 ? 64 : 52, header)) return std::nullopt;
    // These are the section header table's offset, entry size, entry count and name-table index,
    // at their fixed offsets for each class.
    const std::uint64_t shoff = is64 ? u64(header + 40) : u32(header + 32);
    const std::uint64_t shentsize = u16(header + (is64 ? 58 : 46));
    const std::uint64_t shnum = u16(header + (is64 ? 60 : 48));
    const std::uint64_t shstrndx = u16(header + (is64 ? 62 : 50));
    const std::uint64_t minEntry = is64 ? 64 : 40;
    // An entry smaller than the standard section header (64 or 40 bytes) could not hold the fields
    // read below.
    if (shoff == 0 || shnum == 0 || shentsize < minEntry || shstrndx >= shnum) return std::nullopt;
    // Subtracting from fileSize avoids overflowing shoff + size; both counts are at most 0xFFFF,
    // so their product fits.
    if (shoff > fileSize || shnum * shentsize > fileSize - shoff) return std::nullopt;

    struct TSection {
        std::uint64_t Name, Offset, Size, Type;
    };
    auto section = [&](std::uint64_t i) -> std::optional<TSection> {
        std::uint8_t e[64];
        // Only minEntry bytes are read per entry, even when entries are larger, so e never
        // overflows.
        if (!read(shoff + i * shentsize, minEntry, e)) return std::nullopt;
        // Fields are the name offset, the type, the file offset and the size; the last two sit at
        // 24/32 for 64-bit files and 16/20 for 32-bit files.
        if (is64) return TSection {u32(e), u64(e + 24), u64(e + 32), u32(e + 4)};
        return TSection {u32(e), u32(e + 16), u32(e + 20), u32(e + 4)};
    };
    const auto strtab = section(shstrndx);
    if (!strtab || strtab->Offset > fileSize || strtab->Size > fileSize - strtab->Offset) return std::nullopt;

    // The buffer includes the NUL, so ".zxversion" does not match a longer name that merely starts
    // with it.
    std::vector<std::uint8_t> nameBuf(name.size() + 1);
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const auto s = section(i);
        if (!s) return std::nullopt;
        // A name whose offset plus length would run past the string table is skipped, not treated
        // as damage.
        if (s->Name >= strtab->Size || strtab->Size - s->Name < nameBuf.size()) continue;
        if (!read(strtab->Offset + s->Name, nameBuf.size(), nameBuf.data())) continue;
        if (std::memcmp(nameBuf.data(), name.c_str(), nameBuf.size()) != 0) continue;
        // A section without file contents (SHT_NOBITS) holds no block.
        if (s->Type == 8 || s->Size > maxSize || s->Offset > fileSize || s->Size > fileSize - s->Offset)
            return std::nullopt;
        std::vector<std::uint8_t> data(s->Size);
        // A zero-sized section answers an empty vector without reading; Load treats that as having
        // no block.
        if (s->Size && !read(s->Offset, s->Size, data.data())) return std::nullopt;
        return data;
    }
    return std::nullopt;
}

// The "used" attribute keeps the unreferenced array from being discarded, the section attribute
// places it where ReadElfSection looks, and aligned(4) starts it on the 4-byte boundary the node
// offsets assume. Bytes are printed in decimal, 16 per row.
std::string VersionBlockSource(std::span<const std::uint8_t> block)
{
    std::string s = "// Generated at build time: the program's version block.\n"
                    "__attribute__((used, section(\"";
    s += VersionSectionName;
    s += "\"), aligned(4)))\nstatic const unsigned char zx_version_block[";
    s += std::to_string(block.size());
    s += "] = {";
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (i % 16 == 0) s += "\n   ";
        s += " " + std::to_string(block[i]) + ",";
    }
    s += "\n};\n";
    return s;
}

} // namespace zx::ui

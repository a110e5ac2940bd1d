// The version block a program carries about itself: a tree of keyed nodes in
// the layout of a Windows version resource (little-endian, UTF-16 keys,
// 32-bit aligned), stored in the ELF section ".zxversion" of the executable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zx::ui {

inline constexpr const char* VersionSectionName = ".zxversion";
inline constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BDu;
inline constexpr std::size_t FixedInfoSize = 52;
inline constexpr std::uint16_t CodePageUnicode = 1200;

struct TTranslation {
    std::uint16_t Language = 0;
    std::uint16_t CodePage = 0;
    bool operator==(const TTranslation&) const = default;
};

struct TVersionStringTable {
    TTranslation Translation;
    // Key and value pairs in UTF-8, written in this order.
    std::vector<std::pair<std::string, std::string>> Strings;
};

struct TVersionInfo {
    std::uint16_t Major = 0, Minor = 0, Release = 0, Build = 0;
    std::vector<TVersionStringTable> Tables;
    // The translation list; by default the tables' translations.
    std::optional<std::vector<TTranslation>> Translations;
};

// Builds the block's bytes.
std::vector<std::uint8_t> BuildVersionBlock(const TVersionInfo& info);

// Looks up a sub-block by path ("\" = the root's value,
// "\VarFileInfo\Translation", "\StringFileInfo\040904b0\CompanyName"); keys
// compare without regard to ASCII case. The answer is the node's value bytes
// (for text nodes: UTF-16LE up to and without the terminating NUL).
// Malformed blocks answer nothing, never read outside Block.
std::optional<std::vector<std::uint8_t>> QueryVersionValue(
    std::span<const std::uint8_t> block, const std::u16string& path);

// Reads Count bytes at Offset into Out; false when the file is shorter.
using TReadAt = std::function<bool(std::uint64_t offset, std::size_t count, std::uint8_t* out)>;

// The contents of the named section of a little-endian ELF file (32 or 64
// bit), or nothing for other files, damaged headers or sections larger than
// MaxSize.
std::optional<std::vector<std::uint8_t>> ReadElfSection(
    const TReadAt& read, std::uint64_t fileSize, const std::string& name, std::size_t maxSize = 1 << 16);

// Emits a C++ source that places Block in the version section of whatever
// program links it.
std::string VersionBlockSource(std::span<const std::uint8_t> block);

} // namespace zx::ui

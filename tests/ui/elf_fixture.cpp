/*
 * Builds small little-endian ELF images in memory and writes byte buffers to disk for tests.
 * MakeElf lays out the header, the optional section body and the section-name table, then pads to
 * 8 bytes before the section header table. The header's offsets are filled in last, once the
 * table's position is known.
 */
#include "elf_fixture.h"

#include <fstream>

namespace zx::test {

namespace {

void Put(std::vector<std::uint8_t>& b, std::size_t at, std::uint64_t v, int bytes)
{
    // Grows the buffer on demand, then writes v low byte first. For example, v 0x1234 with 2 bytes
    // gives 34 12.
    if (b.size() < at + bytes) b.resize(at + bytes);
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

std::vector<std::uint8_t> MakeElf(
    bool is64, const std::optional<std::vector<std::uint8_t>>& sectionData, const std::string& sectionName)
{
    const std::size_t ehsize = is64 ? 64 : 52;
    const std::size_t shentsize = is64 ? 64 : 40;
    std::vector<std::uint8_t> b(ehsize, 0);
    b[0] = 0x7F;
    b[1] = 'E';
    b[2] = 'L';
    b[3] = 'F';
    b[4] = is64 ? 2 : 1;
    b[5] = 1; // little-endian
    b[6] = 1;

    // Section contents, then the name table.
    std::size_t dataOffset = b.size();
    if (sectionData) b.insert(b.end(), sectionData->begin(), sectionData->end());
    const std::size_t strOffset = b.size();
    // Offset 0 holds the empty name and offset 1 ".shstrtab", so sectionNameAt is 11. With
    // ".zxversion" the table is 22 bytes.
    std::string names = std::string("\0.shstrtab\0", 11);
    const std::size_t sectionNameAt = names.size();
    names += sectionName;
    names += '\0';
    b.insert(b.end(), names.begin(), names.end());
    while (b.size() % 8) b.push_back(0);

    // Example, 64-bit with 4 data bytes: data at 64, names at 68 to 90, padding to 96, so shoff is
    // 96 and the image is 96 + 3*64 = 288 bytes.
    const std::size_t shoff = b.size();
    // Entry 0 stays all zero, as ELF's null section. Entry 1 is the name table and entry 2 the
    // optional section.
    const int shnum = sectionData ? 3 : 2;
    b.resize(shoff + shnum * shentsize, 0);
    auto section
        = [&](int i, std::uint64_t name, std::uint64_t type, std::uint64_t offset, std::uint64_t size) {
              const std::size_t at = shoff + i * shentsize;
              Put(b, at, name, 4);
              Put(b, at + 4, type, 4);
              Put(b, at + (is64 ? 24 : 16), offset, is64 ? 8 : 4);
              Put(b, at + (is64 ? 32 : 20), size, is64 ? 8 : 4);
          };
    section(1, 1, 3 /* string table */, strOffset, names.size());
    if (sectionData) section(2, sectionNameAt, 1 /* program data */, dataOffset, sectionData->size());

    // The header fields follow the identification bytes: type, machine and version, then the
    // section header offset, header size, entry size, count, and index 1 for the name table.
    Put(b, 16, 2, 2); // executable
    Put(b, 18, is64 ? 62 : 3, 2);
    Put(b, 20, 1, 4);
    if (is64) {
        Put(b, 40, shoff, 8);
        Put(b, 52, ehsize, 2);
        Put(b, 58, shentsize, 2);
        Put(b, 60, shnum, 2);
        Put(b, 62, 1, 2);
    } else {
        Put(b, 32, shoff, 4);
        Put(b, 40, ehsize, 2);
        Put(b, 46, shentsize, 2);
        Put(b, 48, shnum, 2);
        Put(b, 50, 1, 2);
    }
    return b;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Returns false when the file could not be opened or written.
    return static_cast<bool>(out);
}

} // namespace zx::test

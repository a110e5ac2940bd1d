// Minimal little-endian ELF files for the version-block tests: a header, a
// section-name table and optionally one named section with given contents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zx::test {

std::vector<std::uint8_t> MakeElf(bool is64, const std::optional<std::vector<std::uint8_t>>& sectionData,
    const std::string& sectionName = ".zxversion");

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace zx::test

// zxmkversion: writes the C++ source that embeds a version block.
//   zxmkversion OUTPUT MAJOR.MINOR[.RELEASE[.BUILD]] COMPANY PRODUCT FILENAME LANGID[,LANGID...]
#include "zx/ui/versionblock.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each field between separators becomes one part, so "1..2" gives "1", "", "2". An empty input
// gives no parts, and a trailing separator adds no empty last part.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);) parts.push_back(part);
    return parts;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes: 2 for a wrong argument count, 1 when writing fails, 0 otherwise.
    if (argc != 7) {
        std::cerr << "usage: zxmkversion OUTPUT VERSION COMPANY PRODUCT FILENAME LANGIDS\n";
        return 2;
    }
    const std::string output = argv[1];
    const auto parts = Split(argv[2], '.');
    std::uint16_t v[4] = {0, 0, 0, 0};
    // Missing fields stay 0 and fields past the fourth are ignored. Non-numeric text parses as 0,
    // and values above 65535 wrap, so "70000" becomes 4464.
    for (std::size_t i = 0; i < parts.size() && i < 4; ++i)
        v[i] = static_cast<std::uint16_t>(std::strtoul(parts[i].c_str(), nullptr, 10));
    const std::string company = argv[3], product = argv[4], fileName = argv[5];
    const std::string version = std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2])
        + "." + std::to_string(v[3]);

    zx::ui::TVersionInfo info;
    info.Major = v[0];
    info.Minor = v[1];
    info.Release = v[2];
    info.Build = v[3];
    for (const auto& lang : Split(argv[6], ',')) {
        zx::ui::TVersionStringTable table;
        // Base 0 accepts hex with a 0x prefix or decimal, so "0x0409" and "1033" give the same id.
        // Each id gets its own table holding the same strings.
        table.Translation
            = {static_cast<std::uint16_t>(std::strtoul(lang.c_str(), nullptr, 0)), zx::ui::CodePageUnicode};
        table.Strings = {{"CompanyName", company}, {"FileDescription", product}, {"FileVersion", version},
            {"InternalName", fileName}, {"LegalCopyright", "Copyright \xC2\xA9 " + company},
            {"OriginalFilename", fileName}, {"ProductName", product}, {"ProductVersion", version}};
        info.Tables.push_back(std::move(table));
    }
    const std::string source = zx::ui::VersionBlockSource(zx::ui::BuildVersionBlock(info));
    // Rewrite only on change so that dependants are not rebuilt needlessly.
    {
        std::ifstream old(output, std::ios::binary);
        std::stringstream buf;
        buf << old.rdbuf();
        // Returns early only when the file opened and its bytes equal the new source. A missing
        // file falls through and is written.
        if (old && buf.str() == source) return 0;
    }
    // The stream tests false if opening or writing failed, which gives exit code 1.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << source;
    return out ? 0 : 1;
}

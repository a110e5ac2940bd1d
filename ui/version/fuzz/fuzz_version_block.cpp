// Fuzzes the reading of a program file's version block: the input is taken
// as a whole file (ELF section lookup) and as a bare block (sub-block queries).
#include "zx/ui/versionblock.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zx::ui;
    const std::span<const std::uint8_t> input(data, size);
    const TReadAt read = [&](std::uint64_t offset, std::size_t count, std::uint8_t* out) {
        if (offset > size || count > size - offset) return false;
        std::memcpy(out, data + offset, count);
        return true;
    };
    const auto section = ReadElfSection(read, size, VersionSectionName);
    for (const auto& block : {section.value_or(std::vector<std::uint8_t> {}),
             std::vector<std::uint8_t>(input.begin(), input.end())}) {
        (void)QueryVersionValue(block, u"\\");
        (void)QueryVersionValue(block, u"\\VarFileInfo\\Translation");
        (void)QueryVersionValue(block, u"\\StringFileInfo\\040904b0\\CompanyName");
    }
    return 0;
}

// Shared set-up of the score fuzz targets: a private directory for the
// files they write, so that fuzzing never touches the user's own files.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zx::scores::fuzz {

inline const std::filesystem::path& WorkDir()
{
    // The name is also kept in a plain buffer, which outlives every static
    // object, for removing the directory at exit.
    static char name[4096];
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-scores-fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof name || !::mkdtemp(pattern.data())) std::abort();
        pattern.copy(name, pattern.size());
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(std::filesystem::path(name), ec);
        });
        return std::filesystem::path(pattern);
    }();
    return dir;
}

inline void WriteInput(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

} // namespace zx::scores::fuzz

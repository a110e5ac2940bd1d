// Files of fuzz targets whose code under test reads and writes files: a
// private scratch directory, removed at exit, so fuzzing never touches the
// user's own files, and the input written there.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zx::fuzz {

// Without TMPDIR, a memory-backed /dev/shm is preferred: the code under test
// fsyncs every file it replaces, which on a disk costs most of each run.
inline std::filesystem::path ScratchRoot()
{
    if (!std::getenv("TMPDIR") && ::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline const std::filesystem::path& WorkDir()
{
    // The name is also kept in a plain buffer, which outlives every static
    // object, for removing the directory at exit.
    static char name[4096];
    static const std::filesystem::path dir = [] {
        std::string pattern = (ScratchRoot() / "zx-fuzz-XXXXXX").string();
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

} // namespace zx::fuzz

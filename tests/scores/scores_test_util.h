// Helpers of the score tests: a private directory per test (also used as
// XDG_DATA_HOME) and whole-file byte access.
#pragma once

#include "test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace zx::scores::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes bytes into image at offset (the image grows as needed).
inline void Put(Bytes& image, std::size_t offset, std::initializer_list<std::uint8_t> bytes)
{
    if (image.size() < offset + bytes.size()) image.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

inline void PutText(Bytes& image, std::size_t offset, std::string_view text)
{
    if (image.size() < offset + text.size()) image.resize(offset + text.size());
    std::copy(text.begin(), text.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Sets a file-size limit for this process, so that writes beyond it fail
// (EFBIG) the way a full disk makes them fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

// A fresh directory for one test, with its data folder set as XDG_DATA_HOME
// while it lives.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override { FHome.emplace("XDG_DATA_HOME", "zx-scores-test", "data"); }
    void TearDown() override { FHome.reset(); }
    const std::filesystem::path& Dir() const { return FHome->path(); }
    std::filesystem::path ScoreFile() const { return Dir() / "data" / "zentorix" / "score.dat"; }

private:
    std::optional<zx::test::TPrivateXdgDir> FHome;
};

} // namespace zx::scores::test

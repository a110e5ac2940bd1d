// A registry store of its own in a fresh directory for every settings test.
#pragma once

#include <gtest/gtest.h>

#include <zx/registry.h>
#include <zx/settings/settings.h>
#include <zx/settings/settings_table.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zx {

// Every setting, so that a failed comparison shows what was loaded.
inline void PrintTo(const TSettings& s, std::ostream* os)
{
    *os << "{" << SettingsText(s) << "}";
}

} // namespace zx

namespace zx::test {

// The file format names the key in full.
inline const std::string SettingsKeyPath = "Software\\QK\\Zentorix";

// A total as the settings store it: an 8-byte IEEE double, little-endian.
inline std::vector<std::uint8_t> DoubleBytes(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    std::vector<std::uint8_t> b(8);
    for (int i = 0; i < 8; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (8 * i));
    return b;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zx-settings-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        FDir = pattern;
        Store = std::make_shared<reg::RegistryStore>(FDir / "registry.reg");
    }
    void TearDown() override
    {
        Store.reset();
        std::error_code ec;
        std::filesystem::remove_all(FDir, ec);
    }
    const std::filesystem::path& Dir() const { return FDir; }
    // A second store on the same file: what the next run of the program reads.
    std::shared_ptr<reg::RegistryStore> Reopen() const
    {
        return std::make_shared<reg::RegistryStore>(FDir / "registry.reg");
    }

    std::shared_ptr<reg::RegistryStore> Store;

private:
    std::filesystem::path FDir;
};

} // namespace zx::test

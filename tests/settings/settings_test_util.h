// A registry store of its own in a fresh directory for every settings test.
#pragma once

#include <gtest/gtest.h>

#include <zx/registry.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zx::test {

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

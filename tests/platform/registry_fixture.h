// A registry file in a temporary directory of its own, for each test.
#pragma once

#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zxtest {

class RegistryFileTest : public ::testing::Test {
protected:
    // `relative` is the file's place inside the temporary directory.
    explicit RegistryFileTest(const std::filesystem::path& relative = "registry.reg")
        : file(dir.path() / relative)
    {
    }

    zx::test::TTempDir dir;
    std::filesystem::path file;
};

} // namespace zxtest

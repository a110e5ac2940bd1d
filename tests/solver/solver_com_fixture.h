// A test fixture for the module through COM: an empty registry of its own
// in a temporary XDG_CONFIG_HOME, regsvr to register the staged library.
#pragma once

#include "test_env.h"
#include "vorlatex/vorlatex.h"

#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace solver_test {

namespace fs = std::filesystem;
using zx::com::ComPtr;

// Returns ZX_STAGE_DIR as a path, or an empty path when the variable is unset; SetUp fails the
// test on an empty path.
inline fs::path stageDir()
{
    const char* dir = std::getenv("ZX_STAGE_DIR");
    return dir ? fs::path(dir) : fs::path();
}

inline fs::path libraryPath()
{
    return stageDir() / "lib/zentorix/libvorlatex.so";
}

inline int runRegsvr(const std::string& options)
{
    // Both paths are wrapped in single quotes so spaces in them survive the shell; std::system
    // returns the command's status, and 0 means success.
    const std::string cmd
        = "'" + (stageDir() / "bin/regsvr").string() + "' " + options + " '" + libraryPath().string() + "'";
    return std::system(cmd.c_str());
}

class SolverCom : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(stageDir().empty()) << "ZX_STAGE_DIR is not set";
        // Gives each test its own XDG_CONFIG_HOME so that regsvr writes to an empty registry;
        // TearDown drops it after the test.
        m_home.emplace("XDG_CONFIG_HOME", "solver_com");
    }

    void TearDown() override { m_home.reset(); }

    ComPtr<IVtxSolver> createSolver()
    {
        ComPtr<IVtxSolver> solver;
        const HRESULT hr = CoCreateInstance(CLSID_CoVorlatex, nullptr,
            CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IVtxSolver, solver.putVoid());
        EXPECT_EQ(hr, S_OK) << zx::com::hresultName(hr);
        return solver;
    }

    ComPtr<IVtxSolver> registeredSolver()
    {
        // Registers silently before creating the object; a failed registration is recorded, but
        // creation is still attempted.
        EXPECT_EQ(runRegsvr("-s"), 0);
        return createSolver();
    }

    std::optional<zx::test::TPrivateXdgDir> m_home;
};

} // namespace solver_test

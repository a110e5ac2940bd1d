// A private directory and environment overrides for one test, so that no test
// touches the user's files or leaks its settings into the next test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zx::test {

// A fresh directory under the temporary directory, removed with its contents.
class TTempDir {
public:
    explicit TTempDir(const std::string& prefix = "zx-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
        FPath = pattern;
    }
    ~TTempDir()
    {
        std::error_code ec;
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(FPath, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    const std::filesystem::path& path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

// Sets (or unsets, with nullopt) an environment variable for a scope.
class TScopedEnv {
public:
    TScopedEnv(const char* name, std::optional<std::string> value)
        : FName(name)
    {
        if (const char* old = std::getenv(name)) FOld = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~TScopedEnv()
    {
        if (FOld)
            ::setenv(FName.c_str(), FOld->c_str(), 1);
        else
            ::unsetenv(FName.c_str());
    }
    TScopedEnv(const TScopedEnv&) = delete;
    TScopedEnv& operator=(const TScopedEnv&) = delete;

private:
    std::string FName;
    std::optional<std::string> FOld;
};

// A fresh directory set as an XDG variable (XDG_CONFIG_HOME, XDG_DATA_HOME)
// while it lives; Sub names a folder inside it to point the variable at.
class TPrivateXdgDir {
public:
    TPrivateXdgDir(const char* variable, const std::string& prefix, const std::string& sub = {})
        : FDir(prefix)
        , FEnv(variable, (sub.empty() ? FDir.path() : FDir.path() / sub).string())
    {
    }
    const std::filesystem::path& path() const { return FDir.path(); }

private:
    TTempDir FDir;
    TScopedEnv FEnv;
};

} // namespace zx::test

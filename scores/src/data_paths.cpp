/*
 * Finds the per-user data folder: XDG_DATA_HOME when it is set to an absolute path, otherwise a
 * folder under the home directory.
 */
#include "zx/scores/data_paths.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zx::scores {
namespace fs = std::filesystem;

namespace {

fs::path HomeDir()
{
    // Prefers HOME, then the password entry of the real user, and falls back to "/" when neither
    // gives a folder.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

} // namespace

fs::path UserDataDir()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute())
        base = xdg;
    else
        base = HomeDir() / ".local" / "share";
    return base / "zentorix";
}

fs::path ScoreFilePath()
{
    return UserDataDir() / "score.dat";
}

} // namespace zx::scores

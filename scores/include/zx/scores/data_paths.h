// Where the per-user data files live.
#pragma once

#include <filesystem>

namespace zx::scores {

// $XDG_DATA_HOME/zentorix, or ~/.local/share/zentorix when XDG_DATA_HOME is
// unset, empty or not an absolute path. Not created here.
std::filesystem::path UserDataDir();

// The hi-score file: UserDataDir() / "score.dat".
std::filesystem::path ScoreFilePath();

} // namespace zx::scores

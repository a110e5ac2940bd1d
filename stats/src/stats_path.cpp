/*
 * Gives the statistics database file's location: statistics.sqlite inside the user data directory.
 */
#include "zx/stats/stats_store.h"

#include <zx/scores/data_paths.h>

namespace zx::stats {

std::filesystem::path StatsFilePath()
{
    return scores::UserDataDir() / "statistics.sqlite";
}

} // namespace zx::stats

/*
 * Serves the generated median rows as a span over static storage.
 */
#include "players_medians.h"

namespace zx::table {

std::span<const TPlayersMedian> PlayersMedians()
{
    static constexpr TPlayersMedian Rows[] = {
#include "players_medians.inc"
    };
    return Rows;
}

} // namespace zx::table

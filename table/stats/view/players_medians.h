// The players' median solve time of each grade: the table of human solve
// times in resources/data, graded with the game's rule when the game is
// built.
#pragma once

#include <span>

namespace zx::table {

struct TPlayersMedian {
    int Grade;
    double Seconds;
    int Hands; // hands of the table with this grade
};

std::span<const TPlayersMedian> PlayersMedians();

} // namespace zx::table

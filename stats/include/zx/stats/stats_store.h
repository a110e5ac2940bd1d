// The statistics database as the game uses it: decided hands recorded on a
// thread of their own, and the median time of a player's solved hands of a
// grade. The game reaches it through libzxstatsdb.so, loaded at the first
// hand decided or the first median asked for, so that Qt SQL is not loaded
// at start.
#pragma once

#include "zx/stats/hand_row.h"

#include <QString>

#include <filesystem>
#include <functional>

namespace zx::stats {

// $XDG_DATA_HOME/zentorix/statistics.sqlite.
std::filesystem::path StatsFilePath();

class IStatsStore {
public:
    virtual ~IStatsStore() = default;
    // Queues one hand and returns at once; the first opens the file.
    virtual void Record(const THandRow& row) = 0;
    // Waits until every hand queued so far is written.
    virtual void Flush() = 0;
    // Read on the calling thread, on a connection of its own.
    virtual TGradeMedian MedianFor(const QString& player, int grade) = 0;

    // The file was found unusable and moved aside (from, to); called on the
    // thread that made the store.
    std::function<void(const QString& from, const QString& to)> OnFileSetAside;
};

// A store of File; the caller owns it.
using TCreateStatsStore = IStatsStore* (*)(const std::filesystem::path& file);

inline constexpr const char* StatsStoreLibrary = "libzxstatsdb.so";
inline constexpr const char* StatsStoreFactory = "ZxCreateStatsStore";

} // namespace zx::stats

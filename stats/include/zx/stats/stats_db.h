// The statistics database: one SQLite file per user (through Qt SQL's SQLite
// driver), one row per decided hand. Several processes write it at once (WAL
// journal, busy timeout). A file that is damaged or belongs to another
// program is renamed aside and a new one started; a file written by a newer
// version of the game is left alone and not used.
//
// A TStatsDb is one connection and belongs to the thread that opened it.
#pragma once

#include "zx/stats/hand_row.h"
#include "zx/stats/stats_store.h"

#include <QString>

#include <filesystem>

class QIODevice;

namespace zx::stats {

// The schema's version, kept in the file's user_version; a file with a
// higher one was written by a newer game.
inline constexpr int SchemaVersion = 1;
// The file's application_id: "ZXST".
inline constexpr int ApplicationId = 0x5A585354;

struct TOpenResult {
    bool Ok = false;
    // The file found unusable and where it was moved; empty when none was.
    QString SetAsideFrom;
    QString SetAsideTo;
    // Why the database cannot be used (Ok false), for the log and the player.
    QString Error;
};

class TStatsDb {
public:
    // ConnectionName must be unique in the process; BusyMs is how long a
    // statement waits for another writer.
    explicit TStatsDb(QString connectionName, int busyMs = 10000);
    ~TStatsDb();
    TStatsDb(const TStatsDb&) = delete;
    TStatsDb& operator=(const TStatsDb&) = delete;

    // Opens (creating the folder and the file when missing) and checks the
    // file; an unusable one is set aside and a new one started. Also checks
    // the pages' integrity when CheckPages (a full read of the file).
    TOpenResult Open(const std::filesystem::path& file, bool checkPages = true);
    bool IsOpen() const { return FOpen; }
    void Close();

    // One row, committed at once. False (with LastError) when it failed.
    bool Insert(const THandRow& row);
    // Many rows in one transaction (imports, tests, benchmarks).
    bool InsertMany(const std::vector<THandRow>& rows);

    // Everybody who has played, by name.
    QStringList Players() const;
    // Every figure of the dialog for one filter.
    TStatsSummary Summary(const TStatsFilter& filter, int slowestCount = 10) const;
    // The median seconds over the solved hands of one grade; Hands 0 when
    // there are none.
    TGradeMedian MedianOf(const TStatsFilter& filter, int grade) const;
    TGradeMedian MedianFor(const QString& player, int grade) const { return MedianOf({player, {}}, grade); }
    int HandCount(const TStatsFilter& filter = {}) const;
    // Every row matching the filter, oldest first.
    std::vector<THandRow> Rows(const TStatsFilter& filter) const;
    // Writes the rows matching the filter as CSV (a header line, then one
    // line a hand, oldest first). False when writing failed.
    bool ExportCsv(const TStatsFilter& filter, QIODevice& out) const;
    // Removes every hand of a player; the number removed, -1 on failure.
    int ResetPlayer(const QString& player);

    QString LastError() const { return FLastError; }

private:
    enum class TFileState { Missing, Usable, Newer, Unusable };
    TFileState CheckFile(const std::filesystem::path& file, bool checkPages, QString& why);
    bool Connect(const std::filesystem::path& file);
    bool CreateSchema();

    QString FName;
    int FBusyMs;
    bool FOpen = false;
    mutable QString FLastError;
};

} // namespace zx::stats

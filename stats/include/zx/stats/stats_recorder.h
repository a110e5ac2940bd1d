// Writes decided hands into the statistics database on a thread of its own,
// so that play never waits for the disk or for another instance's write.
// Nothing is started before the first hand: the thread, the SQL driver and
// the file are all opened then.
#pragma once

#include "zx/stats/hand_row.h"

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>

class QThread;

namespace zx::stats {

class TStatsWriter;

class TStatsRecorder : public QObject {
    Q_OBJECT

public:
    // File: the database (StatsFilePath() when empty).
    explicit TStatsRecorder(std::filesystem::path file = {}, QObject* parent = nullptr);
    // Writes what is queued, then ends the thread.
    ~TStatsRecorder() override;

    // Queues one hand; returns at once.
    void Record(const THandRow& row);
    // Waits until every hand queued so far is written (tests, shutdown).
    void Flush();
    // Hands written, and hands that could not be written, since the start.
    int Written() const;
    int Failed() const;
    const std::filesystem::path& File() const { return FFile; }

signals:
    // The file was found unusable and moved aside (from, to); emitted on the
    // recorder's thread (queued from the writer's).
    void FileSetAside(const QString& from, const QString& to);
    // The database cannot be used this run; Error says why.
    void Unavailable(const QString& error);

private:
    std::filesystem::path FFile;
    std::unique_ptr<QThread> FThread;
    TStatsWriter* FWriter = nullptr; // lives on FThread
};

} // namespace zx::stats

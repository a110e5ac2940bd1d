/*
 * Records hands off the calling thread. The first Record starts a low-priority thread, moves a
 * writer object onto it, and posts each hand to that writer as a queued call, so hands are written
 * in the order recorded. The writer opens its own connection on the first hand and reports a
 * set-aside or unavailable file by emitting the recorder's signals on the recorder's thread. Flush
 * blocks until the writer has handled every hand posted before it. The destructor queues a finish
 * that closes the connection and stops the thread, then waits for it.
 */
#include "zx/stats/stats_recorder.h"

#include "zx/stats/stats_db.h"

#include "stats_log.h"

#include <QThread>

#include <atomic>

namespace zx::stats {

// The writer's side: its own connection, opened with the first hand.
class TStatsWriter : public QObject {
public:
    explicit TStatsWriter(std::filesystem::path file, TStatsRecorder& owner)
        : FFile(std::move(file))
        , FOwner(owner)
        , FDb(QStringLiteral("zx.stats.writer.%1").arg(reinterpret_cast<quintptr>(this)))
    {
    }

    void Write(const THandRow& row)
    {
        if (!OpenOnce()) {
            ++Failed;
            return;
        }
        // A busy file (another instance's long write) is tried again: losing a
        // hand is worse than writing it late.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (FDb.Insert(row)) {
                ++Written;
                return;
            }
        }
        ++Failed;
        qCWarning(lcStats) << "a hand was not written:" << FDb.LastError();
    }

    void Finish()
    {
        FDb.Close();
        thread()->quit();
    }

    std::atomic<int> Written {0};
    std::atomic<int> Failed {0};

private:
    bool OpenOnce()
    {
        if (FTried) return FDb.IsOpen();
        FTried = true;
        const TOpenResult result = FDb.Open(FFile);
        // The emit is queued to the owner's thread, so listeners run there rather than on the
        // writer thread.
        if (!result.SetAsideTo.isEmpty())
            QMetaObject::invokeMethod(&FOwner, [owner = &FOwner, result] {
                emit owner->FileSetAside(result.SetAsideFrom, result.SetAsideTo);
            });
        if (!result.Ok)
            QMetaObject::invokeMethod(
                &FOwner, [owner = &FOwner, error = result.Error] { emit owner->Unavailable(error); });
        return result.Ok;
    }

    std::filesystem::path FFile;
    TStatsRecorder& FOwner;
    TStatsDb FDb;
    bool FTried = false;
};

TStatsRecorder::TStatsRecorder(std::filesystem::path file, QObject* parent)
    : QObject(parent)
    , FFile(file.empty() ? StatsFilePath() : std::move(file))
{
}

TStatsRecorder::~TStatsRecorder()
{
    if (!FThread) return;
    // Queued behind every hand still waiting, so they are all written.
    QMetaObject::invokeMethod(FWriter, [writer = FWriter] { writer->Finish(); });
    FThread->wait();
    delete FWriter;
}

void TStatsRecorder::Record(const THandRow& row)
{
    if (!FThread) {
        FThread = std::make_unique<QThread>();
        FThread->setObjectName(QStringLiteral("zx.stats.writer"));
        FWriter = new TStatsWriter(FFile, *this);
        FWriter->moveToThread(FThread.get());
        FThread->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(FWriter, [writer = FWriter, row] { writer->Write(row); });
}

void TStatsRecorder::Flush()
{
    if (!FThread) return;
    // An empty call that returns only once the writer thread has run it.
    QMetaObject::invokeMethod(
        FWriter, [] {}, Qt::BlockingQueuedConnection);
}

int TStatsRecorder::Written() const
{
    return FWriter ? FWriter->Written.load() : 0;
}

int TStatsRecorder::Failed() const
{
    return FWriter ? FWriter->Failed.load() : 0;
}

} // namespace zx::stats

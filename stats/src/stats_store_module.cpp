// libzxstatsdb.so: the statistics database behind the game's IStatsStore.
#include "zx/stats/stats_db.h"
#include "zx/stats/stats_recorder.h"
#include "zx/stats/stats_store.h"

#include <memory>
#include <type_traits>

namespace zx::stats {

namespace {

// The store the factory returns. Hands go to a TStatsRecorder created on the first Record, and
// medians are read through a separate TStatsDb opened on the first MedianFor. Both report a
// set-aside file through SetAside.
class TStatsStore final : public IStatsStore {
public:
    explicit TStatsStore(std::filesystem::path file)
        : FFile(std::move(file))
    {
    }

    void Record(const THandRow& row) override
    {
        if (!FRecorder) {
            FRecorder = std::make_unique<TStatsRecorder>(FFile);
            // The recorder is also the receiver context, so the connection ends when the recorder
            // is destroyed.
            QObject::connect(FRecorder.get(), &TStatsRecorder::FileSetAside, FRecorder.get(),
                [this](const QString& from, const QString& to) { SetAside(from, to); });
        }
        FRecorder->Record(row);
    }

    void Flush() override
    {
        if (FRecorder) FRecorder->Flush();
    }

    TGradeMedian MedianFor(const QString& player, int grade) override
    {
        if (!FInfoDb) {
            FInfoDb = std::make_unique<TStatsDb>(QStringLiteral("zx.stats.info"), 2000);
            // Opened only once: a failed open is not retried, and later calls go to the same
            // object.
            const TOpenResult opened = FInfoDb->Open(FFile, false);
            if (!opened.SetAsideTo.isEmpty()) SetAside(opened.SetAsideFrom, opened.SetAsideTo);
        }
        return FInfoDb->MedianFor(player, grade);
    }

private:
    void SetAside(const QString& from, const QString& to)
    {
        if (OnFileSetAside) OnFileSetAside(from, to);
    }

    std::filesystem::path FFile;
    std::unique_ptr<TStatsRecorder> FRecorder; // from the first hand on
    std::unique_ptr<TStatsDb> FInfoDb; // from the first median on
};

} // namespace

} // namespace zx::stats

// C linkage and default visibility keep the factory findable by name in the loaded library. The
// caller owns the returned store.
extern "C" __attribute__((visibility("default"))) zx::stats::IStatsStore* ZxCreateStatsStore(
    const std::filesystem::path& file)
{
    return new zx::stats::TStatsStore(file);
}

// Compilation fails if the factory's signature drifts from TCreateStatsStore.
static_assert(std::is_same_v<decltype(&ZxCreateStatsStore), zx::stats::TCreateStatsStore>,
    "the factory matches the game's expectation");

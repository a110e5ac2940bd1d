// Statistics as a feature of the main window: every decided hand goes into
// the player's statistics database (on the recorder's thread), Game >
// Statistics opens the dialog with its charts, and Game Information shows
// the player's median time for the grade of the hand on the table. Nothing
// of it is opened before the first hand or the first use.
#pragma once

#include "zx/table/statistics_view.h"
#include "zx/table/table_feature.h"

#include <zx/stats/hand_row.h>
#include <zx/stats/stats_store.h>

#include <QObject>
#include <QString>

#include <filesystem>
#include <memory>

namespace zx::table {

// The row of the hand the model has just decided (HandDecided).
stats::THandRow DecidedHandRow(const TTableModel& model, int answer, bool won, int grade);

class TStatisticsFeature : public QObject, public ITableFeature {
    Q_OBJECT

public:
    // File: the database (the user's when empty). Factory: the dialog's maker
    // (loaded from libzxstatsview.so on first use when null).
    explicit TStatisticsFeature(std::filesystem::path file = {}, TCreateStatisticsDialog factory = nullptr);
    ~TStatisticsFeature() override;

    TFeatureKind Kind() const override { return TFeatureKind::Statistics; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;

    // The database, from libzxstatsdb.so: null until the first hand or the
    // first median (or when the library is missing).
    stats::IStatsStore* Store() const { return FStore.get(); }
    const std::filesystem::path& File() const { return FFile; }
    // The line Game Information shows; empty without a hand on the table.
    QString MedianNote();

private:
    void Record(int answer, bool won);
    void Notify(const QString& text);
    void ShowPendingNotice();
    TCreateStatisticsDialog Factory();
    // The store, loaded from its library on the first call.
    stats::IStatsStore* LoadStore();
    void* ResolveInLibraryDir(const char* name, const char* symbol) const;

    std::filesystem::path FFile;
    TCreateStatisticsDialog FFactory;
    bool FFactoryTried = false;
    ITableHost* FHost = nullptr;
    TTableModel* FModel = nullptr;
    std::unique_ptr<stats::IStatsStore> FStore;
    bool FStoreTried = false;
    QString FPendingNotice;
};

} // namespace zx::table

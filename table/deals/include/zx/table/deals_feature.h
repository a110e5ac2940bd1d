// Numbered deals and the daily deal as a feature of the main window: the two
// New Game entries, the dialog that asks for a deal's number, and the daily
// deal's summary with its line to copy.
#pragma once

#include "zx/table/deals_controller.h"
#include "zx/table/table_feature.h"

#include <QObject>

#include <memory>

namespace zx::table {

class TDealsFeature : public QObject, public ITableFeature {
    Q_OBJECT

public:
    TDealsFeature();
    ~TDealsFeature() override;

    TFeatureKind Kind() const override { return TFeatureKind::Deals; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;

    TDealsController& Controller() { return *FController; }
    // Plays a numbered deal as the command line asks; packs 0 takes the
    // "Decks" setting.
    void PlayNumbered(std::int32_t number, int packs);

private:
    void AskNumber();
    void StartDaily();
    void ShowSummary(const TDailySummary& summary);

    ITableHost* FHost = nullptr;
    TTableModel* FModel = nullptr;
    std::unique_ptr<TDealsController> FController;
    std::int32_t FLastNumber = 0;
};

} // namespace zx::table

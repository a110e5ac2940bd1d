// Hints as a feature of the main window: the Hint action (Game menu, tool
// bar, F9) runs the hint ladder and is enabled while a hint can be taken.
#pragma once

#include "zx/table/hint_controller.h"
#include "zx/table/table_feature.h"

#include <QObject>

#include <memory>

namespace zx::table {

class THintFeature : public QObject, public ITableFeature {
    Q_OBJECT

public:
    TFeatureKind Kind() const override { return TFeatureKind::Hints; }
    void Install(TFeatureContext& context) override;
    void Execute(QAction& action, const TFeatureCommand& command) override;

    THintController& Controller() { return *FController; }

private:
    void ApplyState();

    TTableModel* FModel = nullptr;
    QAction* FAction = nullptr;
    std::unique_ptr<THintController> FController;
};

} // namespace zx::table

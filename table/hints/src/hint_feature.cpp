#include "zx/table/hint_feature.h"

#include "zx/table/pictures.h"
#include "zx/table/table_host.h"

#include <QAction>
#include <QIcon>

#include <array>

namespace zx::table {

void THintFeature::Install(TFeatureContext& context)
{
    FModel = &context.Model;
    FAction = context.Actions.at(0);
    FController = std::make_unique<THintController>(context.Model);
    // A light bulb, from the module like the rest of the bar: light at rest,
    // full under the mouse, grey while no hand is dealt.
    if (const ui::TResourceModule* module = context.Host.Module()) {
        static constexpr TIconStrip Strips[]
            = {{120, QIcon::Normal}, {119, QIcon::Active}, {121, QIcon::Disabled}};
        std::array<QIcon, 1> icon;
        MakeStripIcons(*module, Strips, 24, icon);
        FAction->setIcon(icon[0]);
    }
    for (auto signal : {&TTableModel::ActionsChanged, &TTableModel::BoardChanged})
        connect(FModel, signal, this, &THintFeature::ApplyState);
    connect(FModel, &TTableModel::RunningChanged, this, &THintFeature::ApplyState);
    ApplyState();
}

void THintFeature::Execute(QAction&, const TFeatureCommand&)
{
    FController->Press();
    ApplyState();
}

void THintFeature::ApplyState()
{
    FAction->setEnabled(FModel->HintAvailable());
}

} // namespace zx::table

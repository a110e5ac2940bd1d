#include "zx/table/preferences_feature.h"

#include "zx/table/form_main.h"
#include "zx/table/game_cmd.h"

#include <zx/ui/preferences.h>

#include <QScopeGuard>

namespace zx::table {

TPreferencesFeature::TPreferencesFeature(
    std::function<TSoundFlags()> soundFlags, std::function<void(const TSoundFlags&)> commitSoundFlags)
    : FSoundFlags(std::move(soundFlags))
    , FCommitSoundFlags(std::move(commitSoundFlags))
{
}

void TPreferencesFeature::Install(table::TFeatureContext& context)
{
    FWindow = &context.Window;
    FModel = &context.Model;
}

void TPreferencesFeature::Execute(QAction&, const table::TFeatureCommand&)
{
    if (!FWindow) return;
    // The clock stands still while the dialog is open, whatever happens in it.
    FModel->SuspendClock();
    const auto resume = qScopeGuard([this] { FModel->ResumeClock(); });
    table::TGameObjects& objects = FWindow->Objects();
    ui::TPreferencesTargets targets;
    targets.Settings = &objects.Settings;
    targets.Module = objects.Module.get();
    targets.SoundFlags = FSoundFlags;
    targets.CommitSoundFlags = FCommitSoundFlags;
    auto show = [this] {
        for (std::uint32_t cmd :
            {table::gcBackgroundChanged, table::gcCardsChanged, table::gcDeckChanged, table::gcApplyOptions})
            FModel->Send(cmd);
    };
    targets.Applied = show;
    if (ui::ShowPreferences(FWindow, targets)) show();
}

} // namespace zx::table

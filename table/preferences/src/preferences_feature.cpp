#include "zx/table/preferences_feature.h"

#include <zx/settings/current_settings.h>
#include <zx/table/table_model.h>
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
    FHost = &context.Host;
    FModel = &context.Model;
}

void TPreferencesFeature::Execute(QAction&, const table::TFeatureCommand&)
{
    if (!FHost) return;
    // The clock stands still while the dialog is open, whatever happens in it.
    FModel->SuspendClock();
    const auto resume = qScopeGuard([this] { FModel->ResumeClock(); });
    ui::TPreferencesTargets targets;
    targets.Settings = &FHost->Settings();
    targets.Module = FHost->Module();
    targets.SoundFlags = FSoundFlags;
    targets.CommitSoundFlags = FCommitSoundFlags;
    // What the dialog commits reaches the table through the settings' own
    // change signal, which the window follows.
    ui::ShowPreferences(FHost->DialogParent(), targets);
}

} // namespace zx::table

#include "recent_games.h"

#include <zx/control/hist_menu.h>
#include <zx/registry.h>
#include <zx/settings/settings.h>

namespace zx::table {

namespace {

const std::string HistoryKey = SettingsSubkey("History");

// The stored names "0", "1", ... up to the first missing one; blank ones left out.
QStringList ReadHistoryNames(const reg::RegKey& key)
{
    QStringList files;
    for (int n = 0;; ++n) {
        const auto value = key.readString(std::to_string(n));
        if (!value) break;
        const QString file = QString::fromStdString(*value);
        if (!file.trimmed().isEmpty()) files.append(file);
    }
    return files;
}

} // namespace

TRecentGames::TRecentGames(
    QObject* owner, QMenu* menu, QAction* after, std::function<void(const QString&)> open)
    : FMenu(new control::THistMenu(owner))
{
    FMenu->SetHotKey(true);
    FMenu->OnClick = [this, open = std::move(open)](int index) { open(FMenu->GetFile(index)); };
    FMenu->OnLoadHis = [this](QStringList& files) { Load(files); };
    FMenu->OnSaveHis = [this] { Save(); };
    FMenu->AttachTo(menu, after);
    FMenu->LoadHistory();
}

void TRecentGames::Load(QStringList& files)
{
    // The file as it is now: another instance may have written it since
    // this process first read it.
    reg::RegistryBatch reading;
    auto key = reg::RegKey::open(HistoryKey, true, reading.store());
    if (!key) return;
    files.append(ReadHistoryNames(*key));
    FLoaded = files;
}

bool TRecentGames::Save()
{
    QStringList files;
    for (int i = 0; i < FMenu->ItemCount(); ++i) files.append(FMenu->GetFile(i));
    // A run that opened nothing leaves the list another instance may have
    // written since this one started.
    if (files == FLoaded) return true;
    reg::RegistryBatch batch;
    auto key = reg::RegKey::open(HistoryKey, true, batch.store());
    if (!key) return false;
    // Names another instance filed meanwhile follow this run's own.
    for (const QString& file : ReadHistoryNames(*key)) {
        if (files.size() >= FMenu->MaxHistory()) break;
        if (!files.contains(file) && !FLoaded.contains(file)) files.append(file);
    }
    for (int i = 0; i < files.size(); ++i) key->writeString(std::to_string(i), files.at(i).toStdString());
    key.reset();
    if (!batch.commit()) return false;
    FLoaded = files;
    return true;
}

} // namespace zx::table

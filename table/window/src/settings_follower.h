// The table follows the settings: every committed change reaches it through
// TCurrentSettings::Changed, whoever made it (the preferences' OK or Apply, a
// test). What the player chose is refreshed in a fixed order: background,
// card faces, card back, then the general options; a theme drawn at random
// is drawn anew with them.
#pragma once

#include <zx/settings/current_settings.h>

#include <QObject>

#include <functional>

namespace zx::table {

class TTableModel;

class TSettingsFollower : public QObject {
    Q_OBJECT

public:
    // OwnChange: true while the theme commits a random pick of its own,
    // which is part of a refresh already running, never a reason for one.
    TSettingsFollower(
        TCurrentSettings& settings, TTableModel& model, std::function<bool()> ownChange, QObject* parent);

private:
    void Follow(const TSettings& old, const TSettings& now);

    TTableModel& FModel;
    std::function<bool()> FOwnChange;
    bool FRefreshing = false;
};

} // namespace zx::table

// The main window's Preferences action: runs the preferences dialog and,
// when anything was applied, refreshes the table's background, card faces,
// card back and options, in that order.
#pragma once

#include <zx/settings/sound_flags.h>
#include <zx/table/table_feature.h>

#include <functional>

namespace zx::table {

class TPreferencesFeature : public table::ITableFeature {
public:
    // The sound flags the dialog shows and hands its Sounds page to (the
    // program's sound table); without them the page edits defaults only.
    TPreferencesFeature(std::function<TSoundFlags()> soundFlags = {},
        std::function<void(const TSoundFlags&)> commitSoundFlags = {});

    table::TFeatureKind Kind() const override { return table::TFeatureKind::Preferences; }
    void Install(table::TFeatureContext& context) override;
    void Execute(QAction& action, const table::TFeatureCommand& command) override;

private:
    table::ITableHost* FHost = nullptr;
    table::TTableModel* FModel = nullptr;
    std::function<TSoundFlags()> FSoundFlags;
    std::function<void(const TSoundFlags&)> FCommitSoundFlags;
};

} // namespace zx::table

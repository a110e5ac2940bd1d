// The settings the program runs with. Every change is one commit that
// emits one Changed signal, so that the window, the preferences and other
// features can follow it.
#pragma once

#include <zx/settings/settings.h>

#include <QObject>

namespace zx {

class TCurrentSettings : public QObject {
    Q_OBJECT

public:
    explicit TCurrentSettings(QObject* parent = nullptr);
    explicit TCurrentSettings(TSettings initial, QObject* parent = nullptr);

    const TSettings& Get() const { return FSettings; }

    // Replaces the settings as one change; Changed is emitted once when
    // anything differs.
    void Commit(const TSettings& now);
    // Edits a copy with Edit(TSettings&) and commits it.
    template <class TEdit> void Change(TEdit edit)
    {
        TSettings now = FSettings;
        edit(now);
        Commit(now);
    }
    // Adds a finished game's hands and wins to the all-time totals.
    void AddTotals(double puzzles, double wins);

signals:
    void Changed(const zx::TSettings& old, const zx::TSettings& now);

private:
    TSettings FSettings;
};

} // namespace zx

/*
 * Holds the live settings. Commit and Change replace them whole, and emit Changed with the old and
 * new values only when these differ.
 */
#include "zx/settings/current_settings.h"

#include <utility>

namespace zx {

TCurrentSettings::TCurrentSettings(QObject* parent)
    : QObject(parent)
{
}

TCurrentSettings::TCurrentSettings(TSettings initial, QObject* parent)
    : QObject(parent)
    , FSettings(std::move(initial))
{
}

void TCurrentSettings::Commit(const TSettings& now)
{
    if (now == FSettings) return;
    // The old value is kept for Changed's slots; by the time they run, the new value is already in
    // place.
    const TSettings old = std::exchange(FSettings, now);
    emit Changed(old, FSettings);
}

void TCurrentSettings::AddTotals(double puzzles, double wins)
{
    if (puzzles == 0 && wins == 0) return;
    Change([&](TSettings& now) {
        now.gTotalPuzzles += puzzles;
        now.gTotalWins += wins;
    });
}

} // namespace zx

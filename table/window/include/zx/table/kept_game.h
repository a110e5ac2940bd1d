// A game with hands not yet saved, kept when the program is ended without
// questions (a signal, a logout). It is written in the saved-game format to
// the data directory's "recovery" folder; the next start moves it beside the
// hi-scores under a name of its own and offers to open it, once.
#pragma once

#include <zx/scores/score_mng.h>

#include <QString>

#include <cstdint>
#include <filesystem>

namespace zx::table {

// $XDG_DATA_HOME/zentorix/recovery.
std::filesystem::path KeptGameDir();

// Writes the current record, its clock first brought up to Clock, when it
// holds hands that are not saved. Returns the file written, or empty when
// there was nothing to keep or it could not be written (logged).
QString KeepUnsavedGame(scores::TGameScoreMng& scores, std::int64_t clock);

// Moves every kept game out of the recovery folder into the data directory
// ("Unsaved game <date time>.vtx") and returns the newest one, or empty.
QString TakeKeptGame();

} // namespace zx::table

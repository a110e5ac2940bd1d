// How the game names the deal it plays, in the title and in Game
// Information: "Deal 4711, packs: 2", "Daily deal 2026-12-15", with
// "(practice)" for a replay.
#pragma once

#include <zx/scores/game_record.h>

#include <QString>

namespace zx::ui {

// Empty for a shuffled game.
QString DealName(const zx::scores::TGameHeader& header);

} // namespace zx::ui

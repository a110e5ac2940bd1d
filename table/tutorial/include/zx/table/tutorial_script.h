// The tutorial's script: the string ids of each step's title and text, which
// steps play a demonstration, and the tasks the player must do on the board
// before leaving a step.
#pragma once

#include "zx/table/board.h"

#include <array>

namespace zx::table {

inline constexpr int TutorialStepCount = 27;
inline constexpr int LastTutorialStep = TutorialStepCount - 1;
// The step that asks for a deal, and the one whose OK ends the tasks.
inline constexpr int DealStep = 3;
inline constexpr int OkStep = 24;
// The fixed hand of the tutorial in dealing order.
inline constexpr std::array<int, SlotCount> TutorialCodes {27, 2, 16, 45};

int TutorialTitleId(int step);
int TutorialTextId(int step);

// What a step waits for. Steps without a task answer true.
struct TTaskState {
    const TExpressionBoard& Board;
    bool Running = false;
};
bool TutorialTaskMet(int step, const TTaskState& state);
// The steps whose task moves on by itself once it is met (the OK step moves
// on through the answer instead).
bool AdvancesOnTask(int step);

} // namespace zx::table

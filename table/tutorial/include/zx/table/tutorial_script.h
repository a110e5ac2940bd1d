// The tutorial's script: one row per step with the string ids of its title
// and text, what it shows when it is entered or replayed (a demonstration or
// blinking board parts), the task the player must do on the board before
// leaving it, and how it moves on. The controller and the tests read this
// table; no step number is written anywhere else.
#pragma once

#include "zx/table/board.h"
#include "zx/table/table_model.h"

#include <array>

namespace zx::table {

// What a step plays with the pointer when it is entered or replayed.
enum class TTutorialDemo {
    None,
    CardSwap, // slots 1 and 3 swapped twice, so the hand ends as it was
    SignCycling, // operator 1 clicked through its four signs, then emptied
    PairClicking, // each pair's opening box set, its closing box cleared
};

// Board parts a step makes blink.
enum class TTutorialBlink {
    None,
    OperatorBoxes, // covered inverted and plain by turns
    ParenBoxes,
    Pair, // one pair switched on and off (BlinkPair)
};

// How a step moves on by itself after a deal or a click on the board.
enum class TTutorialMoveOn {
    ByNext, // only the Next button
    AnyMove, // after any move (the deal); Next still asks the task
    TaskMet, // once the task is met
    OkPressed, // once OK was pressed (the OK action went off)
};

// A board state a step waits for; an empty task is always met.
struct TTutorialTask {
    bool Dealt = false; // a game runs and the tutorial hand is dealt
    std::array<int, SlotCount> Hand {}; // card code each slot shows, 0 = any
    std::array<char, OperatorCount> Signs {}; // 0 = any
    std::array<bool, PairCount> Pairs {}; // pairs that must be on
    const char* Value = nullptr; // the board's result text, null = any

    bool Empty() const;
};

struct TTutorialStep {
    int Title = 0; // string ids
    int Text = 0;
    TTutorialDemo Demo = TTutorialDemo::None;
    TTutorialBlink Blink = TTutorialBlink::None;
    int BlinkPair = -1;
    TTutorialTask Task {};
    TTutorialMoveOn MoveOn = TTutorialMoveOn::ByNext;
    // What the task still wants, in the player's words (untranslated; its
    // context is TutorialContext).
    const char* StillToDo = nullptr;
};

inline constexpr int TutorialStepCount = 27;
inline constexpr int LastTutorialStep = TutorialStepCount - 1;
// The translation context of the script's own texts.
inline constexpr const char* TutorialContext = "TTutorialFeature";

// The step that asks for a deal, and the one whose OK ends the tasks.
inline constexpr int DealStep = 3;
inline constexpr int OkStep = 24;

const std::array<TTutorialStep, TutorialStepCount>& TutorialSteps();
// The row of a step; a row without anything for a step out of range.
const TTutorialStep& TutorialStepAt(int step);

int TutorialTitleId(int step);
int TutorialTextId(int step);

// What a step waits for. Steps without a task answer true.
struct TTaskState {
    const TExpressionBoard& Board;
    bool Running = false;
};
bool TutorialTaskMet(const TTutorialTask& task, const TTaskState& state);
bool TutorialTaskMet(int step, const TTaskState& state);
// The steps with a task on the board: they hold Next until it is met.
bool AdvancesOnTask(int step);

} // namespace zx::table

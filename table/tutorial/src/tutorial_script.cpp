/*
 * A fixed table of rows 0 to 26, each naming its title and text string ids and, optionally, a
 * task, how the step moves on, a blink and a demonstration. Lookups by step fall back to an empty
 * row outside the table. A task is checked against the board state field by field. A zero code, a
 * zero sign, a false pair, an unset Value or a false Dealt asks nothing, so only the fields a row
 * sets must match.
 */
#include "zx/table/tutorial_script.h"

#include <QtGlobal>

namespace zx::table {

namespace {

using D = TTutorialDemo;
using B = TTutorialBlink;
using M = TTutorialMoveOn;

// Each row as the player meets it. Titles repeat while a topic goes on.
const std::array<TTutorialStep, TutorialStepCount> Steps {{
    /* 0 */ {.Title = 65092, .Text = 65093},
    /* 1 */ {.Title = 65094, .Text = 65095},
    /* 2 */ {.Title = 65094, .Text = 65096},
    /* 3 */
    {.Title = 65097,
        .Text = 65098,
        .Task = {.Dealt = true},
        .MoveOn = M::AnyMove,
        .StillToDo = QT_TRANSLATE_NOOP("TTutorialFeature", "Press F4 (Game, Start) to deal the cards.")},
    /* 4 */ {.Title = 65097, .Text = 65099},
    /* 5 */ {.Title = 65100, .Text = 65101, .Demo = D::CardSwap},
    /* 6 */
    {.Title = 65100,
        .Text = 65102,
        .Task = {.Hand = {0, 0, 45, 16}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP("TTutorialFeature", "Swap the third and the fourth card.")},
    /* 7 */
    {.Title = 65100,
        .Text = 65103,
        .Task = {.Hand = {45, 0, 27, 0}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP("TTutorialFeature", "Swap the first and the third card.")},
    /* 8 */ {.Title = 65072, .Text = 65073, .Blink = B::OperatorBoxes},
    /* 9 */ {.Title = 65072, .Text = 65074},
    /* 10 */ {.Title = 65072, .Text = 65075, .Demo = D::SignCycling},
    /* 11 */
    {.Title = 65072,
        .Text = 65076,
        .Task = {.Signs = {'*', 0, 0}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP("TTutorialFeature", "Set the first operator to \u00d7.")},
    /* 12 */
    {.Title = 65072,
        .Text = 65077,
        .Task = {.Signs = {0, '-', '-'}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP("TTutorialFeature", "Set the second and the third operator to \u2212.")},
    /* 13 */ {.Title = 65078, .Text = 65079, .Blink = B::ParenBoxes},
    /* 14 */ {.Title = 65078, .Text = 65080, .Blink = B::Pair, .BlinkPair = 0},
    /* 15 */ {.Title = 65078, .Text = 65082, .Blink = B::Pair, .BlinkPair = 1},
    /* 16 */ {.Title = 65078, .Text = 65083, .Blink = B::Pair, .BlinkPair = 2},
    /* 17 */ {.Title = 65078, .Text = 65084, .Blink = B::Pair, .BlinkPair = 3},
    /* 18 */ {.Title = 65078, .Text = 65085, .Blink = B::Pair, .BlinkPair = 4},
    /* 19 */ {.Title = 65078, .Text = 65086, .Demo = D::PairClicking},
    /* 20 */
    {.Title = 65078,
        .Text = 65087,
        .Task = {.Pairs = {false, false, false, false, true}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP(
            "TTutorialFeature", "Switch on the parentheses around the third and the fourth card.")},
    /* 21 */
    {.Title = 65078,
        .Text = 65056,
        .Task = {.Pairs = {false, false, true, false, false}},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP(
            "TTutorialFeature", "Switch on the parentheses around the second, third and fourth card.")},
    /* 22 */ {.Title = 65057, .Text = 65058},
    /* 23 */
    // Pairs left on from step 21 can keep the asked signs and pair yet make
    // 12; the step teaches a second way to 24, so the value counts.
    {.Title = 65057,
        .Text = 65059,
        .Task = {.Hand = {45, 2, 16, 27},
            .Signs = {'+', '*', '*'},
            .Pairs = {false, true, false, false, false},
            .Value = "24"},
        .MoveOn = M::TaskMet,
        .StillToDo = QT_TRANSLATE_NOOP(
            "TTutorialFeature", "Make (6 + 2) \u00d7 3 \u00d7 1 on the board: it must come to 24.")},
    /* 24 */ {.Title = 65057, .Text = 65060, .MoveOn = M::OkPressed},
    /* 25 */ {.Title = 65061, .Text = 65062},
    /* 26 */ {.Title = 65063, .Text = 65064},
}};

const TTutorialStep NoStep {};

} // namespace

bool TTutorialTask::Empty() const
{
    for (int code : Hand)
        if (code != 0) return false;
    for (char sign : Signs)
        if (sign != 0) return false;
    for (bool on : Pairs)
        if (on) return false;
    // Value is a string pointer: an unset one, like a false Dealt, asks nothing, so a row with no
    // field set has an empty task, as step 24 does, which moves on by OK instead.
    return !Dealt && !Value;
}

const std::array<TTutorialStep, TutorialStepCount>& TutorialSteps()
{
    return Steps;
}

const TTutorialStep& TutorialStepAt(int step)
{
    // Negative or too large steps get the empty NoStep row, so the title and text ids of such
    // steps come from it as well.
    return step >= 0 && step < TutorialStepCount ? Steps[step] : NoStep;
}

int TutorialTitleId(int step)
{
    return TutorialStepAt(step).Title;
}

int TutorialTextId(int step)
{
    return TutorialStepAt(step).Text;
}

bool TutorialTaskMet(const TTutorialTask& task, const TTaskState& state)
{
    const TExpressionBoard& b = state.Board;
    // Dealt asks for a running game holding exactly the tutorial's fixed hand, TutorialCodes.
    if (task.Dealt && !(state.Running && b.CardCodes == TutorialCodes)) return false;
    for (int s = 0; s < SlotCount; ++s)
        if (task.Hand[s] != 0 && b.CardCodes[b.CardOrder[s]] != task.Hand[s]) return false;
    for (int k = 0; k < OperatorCount; ++k)
        if (task.Signs[k] != 0 && b.Operators[k] != task.Signs[k]) return false;
    // A pair set in the task must be on, while pairs it leaves false may be on or off; this is why
    // step 23 also checks the value.
    for (int p = 0; p < PairCount; ++p)
        if (task.Pairs[p] && !b.ParenOn[p]) return false;
    // The result text must equal the asked value, "24" in step 23.
    return !task.Value || b.ResultText == task.Value;
}

bool TutorialTaskMet(int step, const TTaskState& state)
{
    return TutorialTaskMet(TutorialStepAt(step).Task, state);
}

bool AdvancesOnTask(int step)
{
    // A step waits for its task exactly when the task asks for anything; a row without a task
    // gives false.
    return !TutorialStepAt(step).Task.Empty();
}

} // namespace zx::table

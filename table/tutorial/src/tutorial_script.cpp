#include "zx/table/tutorial_script.h"

namespace zx::table {

namespace {

constexpr std::array<int, TutorialStepCount> Titles {65092, 65094, 65094, 65097, 65097, 65100, 65100, 65100,
    65072, 65072, 65072, 65072, 65072, 65078, 65078, 65078, 65078, 65078, 65078, 65078, 65078, 65078, 65057,
    65057, 65057, 65061, 65063};
constexpr std::array<int, TutorialStepCount> Texts {65093, 65095, 65096, 65098, 65099, 65101, 65102, 65103,
    65073, 65074, 65075, 65076, 65077, 65079, 65080, 65082, 65083, 65084, 65085, 65086, 65087, 65056, 65058,
    65059, 65060, 65062, 65064};

int ShownCode(const TExpressionBoard& board, int slot)
{
    return board.CardCodes[board.CardOrder[slot]];
}

bool Shows(const TExpressionBoard& board, std::array<int, SlotCount> codes)
{
    for (int s = 0; s < SlotCount; ++s)
        if (codes[s] != 0 && ShownCode(board, s) != codes[s]) return false;
    return true;
}

} // namespace

int TutorialTitleId(int step)
{
    return step >= 0 && step < TutorialStepCount ? Titles[step] : 0;
}

int TutorialTextId(int step)
{
    return step >= 0 && step < TutorialStepCount ? Texts[step] : 0;
}

bool TutorialTaskMet(int step, const TTaskState& state)
{
    const TExpressionBoard& b = state.Board;
    switch (step) {
    case 3:
        return state.Running && b.CardCodes == TutorialCodes;
    case 6:
        return Shows(b, {0, 0, 45, 16});
    case 7:
        return Shows(b, {45, 0, 27, 0});
    case 11:
        return b.Operators[0] == '*';
    case 12:
        return b.Operators[1] == '-' && b.Operators[2] == '-';
    case 20:
        return b.ParenOn[4];
    case 21:
        return b.ParenOn[2];
    case 23:
        // Pairs left on from step 21 can keep the asked signs and pair yet
        // make 12; the step teaches a second way to 24, so the value counts.
        return Shows(b, {45, 2, 16, 27}) && b.Operators == std::array<char, OperatorCount> {'+', '*', '*'}
        && b.ParenOn[1] && b.ResultText == "24";
    default:
        return true;
    }
}

bool AdvancesOnTask(int step)
{
    switch (step) {
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 20:
    case 21:
    case 23:
        return true;
    default:
        return false;
    }
}

} // namespace zx::table

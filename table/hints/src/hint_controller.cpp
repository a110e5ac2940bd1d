/*
 * Turns one hint press into text. TakeHint gives the ladder's level, the board is converted into
 * the solver's state, and planHint picks a plan from the hand's solution set. The level then
 * chooses how much of that plan is shown. The text goes to the hint label and back to the caller.
 */
#include "zx/table/hint_controller.h"

#include <vorlatex/core/hint.h>

#include <QCoreApplication>

#include <string_view>

namespace zx::table {

namespace {

// The position in this string is the operator index: '+' 0, '-' 1, '*' 2, '/' 3. The same index
// selects the entry in SignTexts.
constexpr std::string_view Signs = "+-*/";

vorlatex::BoardState BoardStateOf(const TExpressionBoard& board)
{
    vorlatex::BoardState state;
    for (int slot = 0; slot < SlotCount; ++slot)
        state.values[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(board.SlotValue(slot));
    for (int k = 0; k < OperatorCount; ++k) {
        // A box still holding '?', or any character not in Signs, becomes -1, an empty operator.
        const auto at = Signs.find(board.Operators[static_cast<std::size_t>(k)]);
        state.operators[static_cast<std::size_t>(k)]
            = at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    for (int p = 0; p < PairCount; ++p)
        if (board.ParenOn[static_cast<std::size_t>(p)]) state.pairs |= static_cast<std::uint8_t>(1u << p);
    return state;
}

QString ValueText(const vorlatex::Operand& operand)
{
    return QString::fromStdString(operand.value.toString());
}

} // namespace

QString THintController::Press()
{
    const int level = FModel.TakeHint();
    if (level == 0) return {};
    const auto solutions = FModel.Grades().SolutionsOf(FModel.SolutionSetId());
    const auto plan = vorlatex::planHint(solutions, BoardStateOf(FModel.Board()));
    QString text;
    // Without a plan, every level shows the no-solution text.
    if (!plan) {
        text = QCoreApplication::translate("zx::table::TFormMain", "Hint: these four cards have no solution.");
    } else if (level == 1) {
        const vorlatex::Step& first = plan->steps[0];
        text = QCoreApplication::translate("zx::table::TFormMain", "Hint: combine %1 and %2 first.")
                   .arg(ValueText(first.left), ValueText(first.right));
    } else if (level == 2) {
        const vorlatex::Step& first = plan->steps[0];
        // An operator not found in Signs falls back to index 0, the plus text.
        const auto sign = Signs.find(first.op);
        const QString operation = ValueText(first.left) + QLatin1Char(' ')
            + FModel.SignTexts()[sign == std::string_view::npos ? 0 : sign] + QLatin1Char(' ')
            + ValueText(first.right);
        text = QCoreApplication::translate("zx::table::TFormMain", "Hint: start with %1.").arg(operation);
    } else {
        // Level 3 and every later press put the plan's whole solution on the board.
        const vorlatex::Solution& s = plan->solution;
        std::array<int, SlotCount> values {};
        std::array<char, OperatorCount> operators {};
        std::array<bool, PairCount> pairs {};
        for (int i = 0; i < SlotCount; ++i) values[i] = s.values[static_cast<std::size_t>(i)];
        for (int k = 0; k < OperatorCount; ++k)
            operators[k]
                = vorlatex::kOperatorSigns[static_cast<std::size_t>(vorlatex::operatorIndexOf(s.pattern, k))];
        for (int p = 0; p < PairCount; ++p) pairs[p] = vorlatex::pairOn(s.pattern, p);
        text = QCoreApplication::translate("zx::table::TFormMain", "Hint: %1")
                   .arg(FModel.PutOnBoard(values, operators, pairs));
    }
    FModel.ShowHintText(text);
    return text;
}

} // namespace zx::table

#include "vorlatex/core/difficulty.h"

#include "vorlatex/core/expression.h"

#include <algorithm>
#include <climits>

namespace vorlatex {

namespace {

struct Steps {
    bool fraction = false;
    bool negative = false;
    int largeness = 0; // 0, 1 (25..49) or 2 (50 and more)
    bool division = false;
};

// Evaluates node `at`, recording the traits of every intermediate value.
// Returns false when the node cannot be evaluated (not a solution then).
bool walk(const ExprTree& tree, int at, const SlotValues& values, Steps& steps, Rational& out)
{
    const ExprNode& node = tree.nodes[static_cast<size_t>(at)];
    if (node.op == 0) {
        out = node.slot >= 0 ? Rational(values[static_cast<size_t>(node.slot)]) : Rational(node.literal);
        return true;
    }
    Rational left;
    Rational right;
    if (!walk(tree, node.left, values, steps, left) || !walk(tree, node.right, values, steps, right))
        return false;
    EvalStatus status = EvalStatus::Ok;
    switch (node.op) {
    case '+':
        status = Rational::add(left, right, out);
        break;
    case '-':
        status = Rational::subtract(left, right, out);
        break;
    case '*':
        status = Rational::multiply(left, right, out);
        break;
    default:
        status = Rational::divide(left, right, out);
        if (right != Rational(1)) steps.division = true;
        break;
    }
    if (status != EvalStatus::Ok) return false;
    if (at == tree.root) return true; // the result is 24 itself
    if (out.denominator() != 1) steps.fraction = true;
    if (out.numerator() < 0) steps.negative = true;
    const int64_t whole = out.numerator() / out.denominator();
    steps.largeness = std::max(steps.largeness, whole >= 50 ? 2 : whole > kTarget ? 1 : 0);
    return true;
}

// Pairs switched on that lie inside another pair switched on.
bool nestedParentheses(uint16_t pattern)
{
    for (int inner = 0; inner < kPairCount; ++inner) {
        if (!pairOn(pattern, inner)) continue;
        for (int outer = 0; outer < kPairCount; ++outer) {
            if (outer == inner || !pairOn(pattern, outer)) continue;
            const ParenPair& a = kParenPairs[static_cast<size_t>(inner)];
            const ParenPair& b = kParenPairs[static_cast<size_t>(outer)];
            if (b.open <= a.open && a.close <= b.close) return true;
        }
    }
    return false;
}

} // namespace

int solutionCost(const Solution& solution)
{
    const auto tree = parseExpression(patternTemplate(solution.pattern));
    Steps steps;
    Rational value;
    if (!tree || !walk(*tree, tree->root, solution.values, steps, value)) return INT_MAX;
    int cost = 0;
    if (steps.fraction) cost += 4;
    if (steps.negative) cost += 2;
    cost += steps.largeness;
    if (steps.division) cost += 1;
    if (nestedParentheses(solution.pattern)) cost += 1;
    return cost;
}

int difficultyOf(std::span<const Solution> solutions)
{
    if (solutions.empty()) return kUnsolvableGrade;
    int cheapest = INT_MAX;
    int ways = 0;
    for (const Solution& s : solutions) {
        const int cost = solutionCost(s);
        if (cost < cheapest) {
            cheapest = cost;
            ways = 1;
        } else if (cost == cheapest) {
            ++ways;
        }
    }
    int grade = std::min(cheapest, 4) + 1;
    if (cheapest == 0 && ways < 3) ++grade; // plain, but one must find it
    if (cheapest > 0 && ways == 1 && solutions.size() <= 2) ++grade;
    if (cheapest > 0 && ways >= 6) --grade;
    return std::clamp(grade, kEasiestGrade, kHardestGrade);
}

} // namespace vorlatex

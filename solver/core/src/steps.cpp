/*
 * Rebuilds a solution's arithmetic as steps. Each pattern's tree is parsed once into a cached
 * table. Walker visits the tree depth first, left before right, and records a step for each
 * operator node after its operands, so operand steps always have lower indexes. stepsOf succeeds
 * only when exactly three steps are recorded and each computes; stepText writes one step for
 * display.
 */
#include "vorlatex/core/steps.h"

#include "vorlatex/core/expression.h"

#include <vector>

namespace vorlatex {

namespace {

class Walker {
public:
    Walker(const ExprTree& tree, const SlotValues& values)
        : m_tree(tree)
        , m_values(values)
    {
    }

    // The operand node `at` stands for, after recording its steps.
    std::optional<Operand> visit(int at)
    {
        const ExprNode& node = m_tree.nodes[static_cast<size_t>(at)];
        if (node.op == 0) {
            if (node.slot < 0) return std::nullopt; // boards hold cards, never literals
            return Operand {Rational(m_values[static_cast<size_t>(node.slot)]), node.slot, -1};
        }
        const auto left = visit(node.left);
        if (!left) return std::nullopt;
        const auto right = visit(node.right);
        // Refusing a fourth operator keeps m_count within the three-step array.
        if (!right || m_count >= m_steps.size()) return std::nullopt;
        Step step {*left, *right, node.op, {}};
        EvalStatus status = EvalStatus::Ok;
        switch (node.op) {
        case '+':
            status = Rational::add(left->value, right->value, step.result);
            break;
        case '-':
            status = Rational::subtract(left->value, right->value, step.result);
            break;
        case '*':
            status = Rational::multiply(left->value, right->value, step.result);
            break;
        default:
            status = Rational::divide(left->value, right->value, step.result);
            break;
        }
        if (status != EvalStatus::Ok) return std::nullopt;
        m_steps[m_count] = step;
        // The result becomes an operand that names its step. In (A+B)*(C+D), step 0 is A+B, step 1
        // is C+D, and step 2 multiplies steps 0 and 1.
        return Operand {step.result, -1, static_cast<int>(m_count++)};
    }

    // A tree with fewer than three operators leaves this false, and stepsOf then fails.
    bool complete() const { return m_count == m_steps.size(); }
    const SolutionSteps& steps() const { return m_steps; }

private:
    // These are references, so the tree and values must outlive the Walker, as they do within
    // stepsOf.
    const ExprTree& m_tree;
    const SlotValues& m_values;
    SolutionSteps m_steps {};
    size_t m_count = 0;
};

std::string operandText(const Operand& operand)
{
    const Rational& v = operand.value;
    // Negative or fractional values are bracketed: 8/3 writes "(8/3)", -2 writes "(-2)", and 5
    // stays "5".
    return v.denominator() == 1 && v.numerator() >= 0 ? v.toString() : "(" + v.toString() + ")";
}

// Each pattern's tree, parsed once: hints walk thousands of boards a press.
const std::optional<ExprTree>& treeOf(uint16_t pattern)
{
    static const std::vector<std::optional<ExprTree>> trees = [] {
        std::vector<std::optional<ExprTree>> out;
        out.reserve(kPatternCount);
        for (uint32_t p = 0; p < kPatternCount; ++p)
            out.push_back(parseExpression(patternTemplate(uint16_t(p))));
        return out;
    }();
    // The modulo keeps the index inside the table; stepsOf checks isValidPattern before calling
    // this.
    return trees[pattern % kPatternCount];
}

} // namespace

std::optional<SolutionSteps> stepsOf(const Solution& solution)
{
    // An invalid pattern, or a template that did not parse, gives nullopt before any walk.
    if (!isValidPattern(solution.pattern)) return std::nullopt;
    const auto& tree = treeOf(solution.pattern);
    if (!tree) return std::nullopt;
    Walker walker(*tree, solution.values);
    if (!walker.visit(tree->root) || !walker.complete()) return std::nullopt;
    return walker.steps();
}

std::string stepText(const Step& step)
{
    return operandText(step.left) + step.op + operandText(step.right);
}

} // namespace vorlatex

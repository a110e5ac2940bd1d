/*
 * Finds every distinct solution of a hand. All patterns are parsed once and grouped by tree; then,
 * for each ordering of the sorted values, each group's tree is evaluated. A tree that makes 24 is
 * reduced to its normal form, and every pattern in its group competes under precedes to represent
 * that form. The winners come back sorted by precedes.
 */
#include "vorlatex/core/solve.h"

#include "vorlatex/core/expression.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace vorlatex {

namespace {

// Many patterns read as the same tree (redundant or crossing parentheses),
// so each distinct tree is evaluated once per ordering of the values.
struct TreeGroup {
    ExprTree tree;
    std::vector<uint16_t> patterns;
};

const std::vector<TreeGroup>& treeGroups()
{
    // Built on the first call; a template that fails to parse throws logic_error there.
    static const std::vector<TreeGroup> groups = [] {
        std::map<std::string, TreeGroup> byKey;
        for (uint32_t p = 0; p < kPatternCount; ++p) {
            const auto pattern = static_cast<uint16_t>(p);
            auto tree = parseExpression(patternTemplate(pattern));
            if (!tree) throw std::logic_error("board template does not parse: " + patternTemplate(pattern));
            TreeGroup& group = byKey[treeKey(*tree)];
            // Equal keys mean equal trees, so the first pattern's tree serves the whole group.
            if (group.patterns.empty()) group.tree = std::move(*tree);
            group.patterns.push_back(pattern);
        }
        std::vector<TreeGroup> out;
        for (auto& entry : byKey) out.push_back(std::move(entry.second));
        return out;
    }();
    return groups;
}

auto orderKey(const Solution& s)
{
    // The tuple compares its elements in order: pair count, the three operators from left to
    // right, the pair mask, then the slot values.
    return std::make_tuple(pairCountOf(s.pattern), operatorIndexOf(s.pattern, 0),
        operatorIndexOf(s.pattern, 1), operatorIndexOf(s.pattern, 2), pairMaskOf(s.pattern), s.values);
}

} // namespace

bool precedes(const Solution& a, const Solution& b)
{
    return orderKey(a) < orderKey(b);
}

std::vector<Solution> solveHand(const Hand& hand)
{
    SlotValues values = hand;
    std::sort(values.begin(), values.end());
    const Rational target(kTarget);

    std::map<std::string, Solution> bestByForm;
    // next_permutation from ascending order visits each distinct ordering once, so 3 3 8 8 gives 6
    // orderings rather than 24.
    do {
        for (const TreeGroup& group : treeGroups()) {
            const EvalResult r = evaluate(group.tree, values);
            // Overflow throws instead of being treated as a result other than 24.
            if (r.status == EvalStatus::Overflow)
                throw std::overflow_error("overflow evaluating a board text");
            if (r.status != EvalStatus::Ok || r.value != target) continue;
            const std::string form = normalForm(group.tree, values);
            for (uint16_t pattern : group.patterns) {
                const Solution candidate {values, pattern};
                // try_emplace keeps the first candidate for a form, and a later one replaces it
                // only if it precedes it.
                auto [it, inserted] = bestByForm.try_emplace(form, candidate);
                if (!inserted && precedes(candidate, it->second)) it->second = candidate;
            }
        }
    } while (std::next_permutation(values.begin(), values.end()));

    std::vector<Solution> out;
    out.reserve(bestByForm.size());
    for (const auto& entry : bestByForm) out.push_back(entry.second);
    std::sort(out.begin(), out.end(), precedes);
    return out;
}

} // namespace vorlatex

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
struct TTreeGroup {
    TExprTree tree;
    std::vector<uint16_t> patterns;
};

const std::vector<TTreeGroup>& treeGroups()
{
    static const std::vector<TTreeGroup> groups = [] {
        std::map<std::string, TTreeGroup> byKey;
        for (uint32_t p = 0; p < kPatternCount; ++p) {
            const auto pattern = static_cast<uint16_t>(p);
            auto tree = parseExpression(patternTemplate(pattern));
            if (!tree) throw std::logic_error("board template does not parse: " + patternTemplate(pattern));
            TTreeGroup& group = byKey[treeKey(*tree)];
            if (group.patterns.empty()) group.tree = std::move(*tree);
            group.patterns.push_back(pattern);
        }
        std::vector<TTreeGroup> out;
        for (auto& entry : byKey) out.push_back(std::move(entry.second));
        return out;
    }();
    return groups;
}

auto orderKey(const TSolution& s)
{
    return std::make_tuple(pairCountOf(s.pattern), operatorIndexOf(s.pattern, 0),
        operatorIndexOf(s.pattern, 1), operatorIndexOf(s.pattern, 2), pairMaskOf(s.pattern), s.values);
}

} // namespace

bool precedes(const TSolution& a, const TSolution& b)
{
    return orderKey(a) < orderKey(b);
}

std::vector<TSolution> solveHand(const THand& hand)
{
    TSlotValues values = hand;
    std::sort(values.begin(), values.end());
    const TRational target(kTarget);

    std::map<std::string, TSolution> bestByForm;
    do {
        for (const TTreeGroup& group : treeGroups()) {
            const TEvalResult r = evaluate(group.tree, values);
            if (r.status == EEvalStatus::Overflow)
                throw std::overflow_error("overflow evaluating a board text");
            if (r.status != EEvalStatus::Ok || r.value != target) continue;
            const std::string form = normalForm(group.tree, values);
            for (uint16_t pattern : group.patterns) {
                const TSolution candidate {values, pattern};
                auto [it, inserted] = bestByForm.try_emplace(form, candidate);
                if (!inserted && precedes(candidate, it->second)) it->second = candidate;
            }
        }
    } while (std::next_permutation(values.begin(), values.end()));

    std::vector<TSolution> out;
    out.reserve(bestByForm.size());
    for (const auto& entry : bestByForm) out.push_back(entry.second);
    std::sort(out.begin(), out.end(), precedes);
    return out;
}

} // namespace vorlatex

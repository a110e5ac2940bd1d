/*
 * Plans a hint for a player's board. When the board holds the same cards as the solutions, it
 * searches every ordering of those cards and every pattern. It keeps completions that make 24 and
 * respect the player's pairs and operators, choosing by lowest cost and then fewest moved cards.
 * Otherwise it picks among the listed solutions by the same key. hintLines turns the chosen plan's
 * steps into text.
 */
#include "vorlatex/core/hint.h"

#include "vorlatex/core/difficulty.h"
#include "vorlatex/core/expression.h"

#include <algorithm>
#include <tuple>

namespace vorlatex {

namespace {

int movedCards(const SlotValues& from, const SlotValues& to)
{
    int moved = 0;
    // Counts the slots whose value differs, so swapping two different values counts 2.
    for (size_t i = 0; i < from.size(); ++i) moved += from[i] != to[i];
    return moved;
}

bool holdsCardsOf(const BoardState& board, const Solution& solution)
{
    SlotValues a = board.values;
    SlotValues b = solution.values;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// The cheapest of the board's completions that make 24, if any.
std::optional<Solution> cheapestOnBoard(const BoardState& board)
{
    std::optional<Solution> best;
    // The tuples compare cost first and moved cards second: a cost of 0.3 with 2 moves beats a
    // cost of 0.4 with 0 moves.
    std::tuple<double, int> bestKey {};
    SlotValues values = board.values;
    std::sort(values.begin(), values.end());
    do {
        for (uint32_t p = 0; p < kPatternCount; ++p) {
            const Solution candidate {values, static_cast<uint16_t>(p)};
            if (!reachableFrom(board, candidate)) continue;
            const auto steps = stepsOf(candidate);
            if (!steps || steps->back().result != Rational(kTarget)) continue;
            const std::tuple<double, int> key {solutionCost(candidate), movedCards(board.values, values)};
            // On a full tie, precedes decides, so the choice does not depend on the order in which
            // permutations are visited.
            if (!best || key < bestKey || (key == bestKey && precedes(candidate, *best))) {
                best = candidate;
                bestKey = key;
            }
        }
    } while (std::next_permutation(values.begin(), values.end()));
    return best;
}

} // namespace

bool reachableFrom(const BoardState& board, const Solution& solution)
{
    if (!holdsCardsOf(board, solution)) return false;
    // Every pair the player has switched on must stay on; the solution may switch on more.
    if ((pairMaskOf(solution.pattern) & board.pairs) != board.pairs) return false;
    for (int k = 0; k < kOperatorCount; ++k) {
        const int op = board.operators[static_cast<size_t>(k)];
        // A negative entry leaves that operator open to any sign.
        if (op >= 0 && operatorIndexOf(solution.pattern, k) != op) return false;
    }
    return true;
}

std::optional<HintPlan> planHint(std::span<const Solution> solutions, const BoardState& board)
{
    if (solutions.empty()) return std::nullopt;
    if (holdsCardsOf(board, solutions.front())) {
        if (const auto onBoard = cheapestOnBoard(board)) {
            if (const auto steps = stepsOf(*onBoard)) return HintPlan {*onBoard, *steps, true};
        }
    }
    const Solution* best = nullptr;
    std::tuple<double, int> bestKey {};
    for (const Solution& s : solutions) {
        const std::tuple<double, int> key {solutionCost(s), movedCards(board.values, s.values)};
        // The strict comparison keeps the earlier solution on a tie.
        if (!best || key < bestKey) {
            best = &s;
            bestKey = key;
        }
    }
    const auto steps = stepsOf(*best);
    if (!steps) return std::nullopt;
    return HintPlan {*best, *steps, false};
}

std::vector<std::string> hintLines(const HintPlan& plan)
{
    std::vector<std::string> lines;
    for (const Step& step : plan.steps) lines.push_back(stepText(step));
    return lines;
}

} // namespace vorlatex

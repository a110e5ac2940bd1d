// The solution table compiled into the module: the known facts, its
// invariants over every hand, and two checks by other means.
#include "vorlatex/core/board.h"
#include "vorlatex/core/expression.h"
#include "vorlatex/core/hand.h"
#include "vorlatex/table/table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

using namespace vorlatex;

namespace {

// setIdOfPoints is dereferenced, so the four points must name a known hand; the order of the
// points does not matter, as {4, 3, 2, 1} shows. The texts come back in table order.
std::vector<std::string> textsOf(std::array<int32_t, 4> points)
{
    std::vector<std::string> out;
    for (const Solution& s : solutionsOfSet(*setIdOfPoints(points)))
        out.push_back(compactText(s.pattern, s.values));
    return out;
}

// A separate, deliberately simple search: repeatedly replace two of the
// numbers by one of their combinations, in exact fractions of its own.
struct Frac {
    // n is the numerator and d the denominator; reduce keeps d positive and the pair in lowest
    // terms.
    long long n, d;
};

// The sign is moved into the numerator, then both parts are divided by their gcd, e.g. reduce(4,
// -6) gives {-2, 3}. A zero numerator becomes 0/1. It is only called with d != 0.
Frac reduce(long long n, long long d)
{
    if (d < 0) n = -n, d = -d;
    const long long g = std::gcd(n, d);
    return {n / g, d / g};
}

// Every ordered pair i != j is tried, which covers both a-b and b-a and both divisions. The pair
// is replaced by each of its combinations and the search recurses until one number is left, which
// must be exactly 24/1.
bool reaches24(std::vector<Frac> nums)
{
    if (nums.size() == 1) return nums[0].n == 24 && nums[0].d == 1;
    for (size_t i = 0; i < nums.size(); ++i)
        for (size_t j = 0; j < nums.size(); ++j) {
            if (i == j) continue;
            const Frac a = nums[i], b = nums[j];
            std::vector<Frac> rest;
            for (size_t k = 0; k < nums.size(); ++k)
                if (k != i && k != j) rest.push_back(nums[k]);
            std::vector<Frac> results {reduce(a.n * b.d + b.n * a.d, a.d * b.d),
                reduce(a.n * b.d - b.n * a.d, a.d * b.d), reduce(a.n * b.n, a.d * b.d)};
            // Division is tried only when the divisor's numerator is non-zero.
            if (b.n != 0) results.push_back(reduce(a.n * b.d, a.d * b.n));
            for (const Frac& r : results) {
                rest.push_back(r);
                if (reaches24(rest)) return true;
                rest.pop_back();
            }
        }
    return false;
}

} // namespace

TEST(SolverTable, KnownFacts)
{
    uint32_t solvable = 0;
    // Counts the hands with at least one solution: 1362 solvable plus 458 unsolvable makes
    // kHandCount.
    for (uint32_t id = 0; id < kHandCount; ++id) solvable += !solutionsOfSet(id).empty();
    EXPECT_EQ(solvable, 1362u);
    EXPECT_EQ(kHandCount - solvable, 458u);

    EXPECT_EQ(textsOf({3, 3, 8, 8}), std::vector<std::string> {"8/(3-8/3)"});
    EXPECT_TRUE(textsOf({1, 1, 1, 1}).empty());
    // Fewest parentheses first, then the operators left to right in the
    // order + - * /, then the pairs, then the values.
    EXPECT_EQ(
        textsOf({4, 3, 2, 1}), (std::vector<std::string> {"1*2*3*4", "2*3*4/1", "(1+2+3)*4", "(1+3)*(2+4)"}));
}

TEST(SolverTable, UnknownSetIdsAreEmpty)
{
    for (uint32_t id : {kHandCount, kHandCount + 1, 0xFFFFu, 0xFFFFFFFFu})
        EXPECT_TRUE(solutionsOfSet(id).empty());
}

TEST(SolverTable, EverySolutionIsExactly24WithItsHandsValuesAndIsDistinct)
{
    // For every hand: each pattern is valid, the values are a reordering of the hand, the board
    // text evaluates exactly to 24, no two solutions share a normal form (insert returns false on
    // a duplicate), and the list is ordered by precedes.
    for (uint32_t id = 0; id < kHandCount; ++id) {
        const Hand& hand = *handOfSet(id);
        const auto solutions = solutionsOfSet(id);
        std::set<std::string> forms;
        for (const Solution& s : solutions) {
            ASSERT_TRUE(isValidPattern(s.pattern));
            SlotValues sorted = s.values;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_EQ(sorted, hand) << "hand " << id;
            const auto tree = parseExpression(boardText(s.pattern, s.values));
            ASSERT_TRUE(tree.has_value());
            const EvalResult r = evaluate(*tree);
            ASSERT_EQ(r.status, EvalStatus::Ok);
            ASSERT_EQ(r.value, Rational(24)) << compactText(s.pattern, s.values);
            EXPECT_TRUE(forms.insert(normalForm(*tree)).second) << compactText(s.pattern, s.values);
        }
        EXPECT_TRUE(std::is_sorted(solutions.begin(), solutions.end(), precedes)) << "hand " << id;
    }
}

TEST(SolverTable, SolvableExactlyWhenAnIndependentSearchFinds24)
{
    for (uint32_t id = 0; id < kHandCount; ++id) {
        const Hand& h = *handOfSet(id);
        std::vector<Frac> nums;
        // Each card starts as v/1.
        for (uint8_t v : h) nums.push_back({v, 1});
        EXPECT_EQ(reaches24(nums), !solutionsOfSet(id).empty())
            << int(h[0]) << " " << int(h[1]) << " " << int(h[2]) << " " << int(h[3]);
    }
}

TEST(SolverTable, SampleMatchesEveryCandidateOfTheBoard)
{
    // For a sample of hands, try every ordering on every board text and keep
    // the first candidate of each normal form: that must be the table.
    std::vector<uint32_t> sample;
    // Takes every 97th set id starting at 0, then adds four hands by their points.
    for (uint32_t id = 0; id < kHandCount; id += 97) sample.push_back(id);
    for (std::array<int32_t, 4> h :
        {std::array<int32_t, 4> {1, 2, 3, 4}, {3, 3, 8, 8}, {1, 11, 12, 13}, {4, 4, 10, 10}})
        sample.push_back(*setIdOfPoints(h));

    for (uint32_t id : sample) {
        // The test above checks that a sorted solution equals its hand, so the hand is sorted, and
        // the do/while with next_permutation visits each distinct ordering exactly once; 3 3 8 8
        // gives 6 orderings.
        SlotValues values = *handOfSet(id);
        std::map<std::string, Solution> best;
        do {
            for (uint32_t p = 0; p < kPatternCount; ++p) {
                const Solution candidate {values, static_cast<uint16_t>(p)};
                const auto tree = parseExpression(boardText(candidate.pattern, values));
                ASSERT_TRUE(tree.has_value());
                const EvalResult r = evaluate(*tree);
                if (r.status != EvalStatus::Ok || r.value != Rational(24)) continue;
                // The first candidate of each normal form is kept, and a later one replaces it
                // only when precedes puts the later one first, so the earliest candidate of each
                // form remains.
                auto [it, inserted] = best.try_emplace(normalForm(*tree), candidate);
                if (!inserted && precedes(candidate, it->second)) it->second = candidate;
            }
        } while (std::next_permutation(values.begin(), values.end()));

        std::vector<Solution> expected;
        for (const auto& entry : best) expected.push_back(entry.second);
        // The map is ordered by normal-form text, so the survivors are re-sorted by precedes
        // before they are compared with the table.
        std::sort(expected.begin(), expected.end(), precedes);
        const auto table = solutionsOfSet(id);
        EXPECT_EQ(std::vector<Solution>(table.begin(), table.end()), expected) << "hand " << id;
    }
}

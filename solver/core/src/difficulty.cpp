/*
 * Grades how hard a hand is. For a hand with solutions, traitsOf reads each solution's steps into
 * yes/no traits, costOf weighs those traits, and scoreOf combines the cheapest cost with counts
 * taken from the cards. difficultyOf then counts how many grade cuts that score reaches. A hand
 * without solutions is graded by noSolutionGrade instead, from the values its cards can reach:
 * near misses of 24, and smaller groups of cards that make 24 by themselves, both raise its score.
 */
#include "vorlatex/core/difficulty.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace vorlatex {

namespace {

// Weights and cuts of the rule in difficulty.h, fitted by fit_grade.py.
constexpr double kFractionCost = 2.239;
constexpr double kNegativeCost = 0.196;
constexpr double kOver24Cost = 0.239;
constexpr double kDivisionCost = 0.153;
constexpr double kNotCardTimesResultCost = 0.259;
constexpr double kEasyWaysWeight = -0.173;
constexpr double kDistinctValuesWeight = 0.235;
constexpr double kAcesWeight = -0.248;
constexpr double kCardSquaresWeight = -0.199;
// A score at or above n of these cuts gets grade kEasiestGrade + n. For example, 0.45 passes the
// first two cuts but not 0.542, so it lands two grades above the easiest.
constexpr std::array<double, 4> kGradeCuts {0.230, 0.394, 0.542, 0.797};

// Cuts of the no-solution score into grades 2..5.
constexpr std::array<int, 3> kNoSolutionCuts {3, 7, 12};
// Each distinct group of two or three cards that makes 24 by itself adds this much to the
// no-solution score, against 1 for each near miss.
constexpr int kTrapWeight = 2;

// Only the intermediate results are checked, because traitsOf sets these three traits from the
// first two steps alone.
bool isEasy(const SolutionTraits& t)
{
    return !t.fraction && !t.negative && !t.over24;
}

double costOf(const SolutionTraits& t)
{
    return (t.fraction ? kFractionCost : 0) + (t.negative ? kNegativeCost : 0) + (t.over24 ? kOver24Cost : 0)
        + (t.division ? kDivisionCost : 0) + (t.cardTimesResult ? 0 : kNotCardTimesResultCost);
}

// Every value each subset of the four cards can make with + - * / (exact;
// a division by zero makes nothing), by subset mask, sorted and distinct.
using Values = std::vector<Rational>;

// The same order is used to sort the reachable values and by binary_search in noSolutionGrade, so
// the two must keep sharing it.
bool before(const Rational& a, const Rational& b)
{
    // Denominators are positive; values stay far inside 64 bits.
    return a.numerator() * b.denominator() < b.numerator() * a.denominator();
}

// Fills the masks in increasing order. A single-card mask holds its card. A larger mask combines
// every value of each split into two smaller masks, which were filled earlier. For mask 3, only
// the split 2|1 is kept, and it yields a+b, a-b, b-a, a*b, a/b and b/a of the two cards.
std::array<Values, 16> reachable(const Hand& hand)
{
    std::array<Values, 16> made;
    for (unsigned mask = 1; mask < 16; ++mask) {
        Values& out = made[mask];
        if (std::popcount(mask) == 1) {
            out.push_back(Rational(hand[static_cast<size_t>(std::countr_zero(mask))]));
            continue;
        }
        // Each split into two nonempty parts once; both orders of - and /.
        for (unsigned part = (mask - 1) & mask; part > 0; part = (part - 1) & mask) {
            const unsigned rest = mask & ~part;
            // Skipping the splits whose first part is smaller visits each unordered split once; no
            // value is lost, because both differences and both quotients are added below.
            if (part < rest) continue;
            for (const Rational& a : made[part]) {
                for (const Rational& b : made[rest]) {
                    Rational r;
                    // An operation that fails, by division by zero or overflow, adds nothing.
                    if (Rational::add(a, b, r) == EvalStatus::Ok) out.push_back(r);
                    if (Rational::subtract(a, b, r) == EvalStatus::Ok) out.push_back(r);
                    if (Rational::subtract(b, a, r) == EvalStatus::Ok) out.push_back(r);
                    if (Rational::multiply(a, b, r) == EvalStatus::Ok) out.push_back(r);
                    if (Rational::divide(a, b, r) == EvalStatus::Ok) out.push_back(r);
                    if (Rational::divide(b, a, r) == EvalStatus::Ok) out.push_back(r);
                }
            }
        }
        std::sort(out.begin(), out.end(), before);
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return made;
}

} // namespace

// Division by 1 does not count as division. The fraction, negative and over-24 traits come from
// the first two results only, since the last result is the final value. The last step only decides
// cardTimesResult.
SolutionTraits traitsOf(const SolutionSteps& steps)
{
    SolutionTraits t;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.op == '/' && step.right.value != Rational(1)) t.division = true;
        if (i + 1 == steps.size()) {
            // Either operand of a product may be the card.
            t.cardTimesResult = step.op == '*' && (step.left.slot >= 0 || step.right.slot >= 0);
            break;
        }
        const Rational& r = step.result;
        if (r.denominator() != 1) t.fraction = true;
        if (r.numerator() < 0) t.negative = true;
        // Integer division truncates, so 49/2 reads as 24 and is not over 24, while 25 is.
        if (r.numerator() / r.denominator() > kTarget) t.over24 = true;
    }
    return t;
}

// A solution whose steps cannot be built costs the largest double, so it never wins a comparison
// for the cheapest.
double solutionCost(const Solution& solution)
{
    const auto steps = stepsOf(solution);
    return steps ? costOf(traitsOf(*steps)) : std::numeric_limits<double>::max();
}

// Starts from the cheapest cost. More easy ways lower the score (through the log of 1 plus their
// count), as do aces and larger cards (the sum of squares over 169). More distinct values raise
// it. The card figures are read from the first solution, whose values are the hand's values in
// some order.
double scoreOf(std::span<const Solution> solutions)
{
    if (solutions.empty()) return std::numeric_limits<double>::max();
    double cheapest = std::numeric_limits<double>::max();
    int easyWays = 0;
    for (const Solution& s : solutions) {
        const auto steps = stepsOf(s);
        if (!steps) continue;
        const SolutionTraits t = traitsOf(*steps);
        cheapest = std::min(cheapest, costOf(t));
        if (isEasy(t)) ++easyWays;
    }
    SlotValues cards = solutions.front().values;
    std::sort(cards.begin(), cards.end());
    // Sorting followed by unique counts the distinct values. cards is then reloaded because unique
    // leaves the tail unspecified. For 3 3 8 8: distinct is 2, aces is 0, and squares is 146, so
    // the last term uses 146/169.
    const auto distinct = std::unique(cards.begin(), cards.end()) - cards.begin();
    cards = solutions.front().values;
    const auto aces = std::count(cards.begin(), cards.end(), 1);
    double squares = 0;
    for (uint8_t v : cards) squares += double(v) * v;
    return cheapest + kEasyWaysWeight * std::log(1.0 + easyWays) + kDistinctValuesWeight * double(distinct)
        + kAcesWeight * double(aces) + kCardSquaresWeight * squares / 169.0;
}

int difficultyOf(const Hand& hand, std::span<const Solution> solutions)
{
    if (solutions.empty()) return noSolutionGrade(hand);
    const double score = scoreOf(solutions);
    int grade = kEasiestGrade;
    for (double cut : kGradeCuts)
        if (score >= cut) ++grade;
    return grade;
}

// No reachable value, or a largest value below 24, gives the easiest grade. Otherwise the grade
// starts at 2 and rises once for each cut the score reaches: a score of 7 passes the cuts 3 and 7,
// giving grade 4.
int noSolutionGrade(const Hand& hand)
{
    const std::array<Values, 16> made = reachable(hand);
    const Values& all = made[15];
    const Rational target(kTarget);
    if (all.empty() || before(all.back(), target)) return kEasiestGrade;
    int score = 0;
    for (const Rational& v : all) {
        // Compares v with 24 without dividing. For v = 47/2, off = 47 - 48 = -1, which lies within
        // ±4, so 23.5 counts as a near miss; v equal to 24 is not counted.
        const int64_t off = v.numerator() - int64_t(kTarget) * v.denominator(); // (v - 24) * denominator
        if (off != 0 && off <= 2 * v.denominator() && off >= -2 * v.denominator()) ++score;
    }
    // Sets of two or three of the values (as multisets) that make 24 alone.
    std::set<Hand> seen;
    // Masks below 15 leave out the full hand, and only masks of two or three cards are kept.
    for (unsigned mask = 1; mask < 15; ++mask) {
        const int size = std::popcount(mask);
        if (size < 2 || size > 3) continue;
        Hand part {};
        for (int i = 0, k = 0; i < 4; ++i)
            if (mask >> i & 1) part[static_cast<size_t>(k++)] = hand[static_cast<size_t>(i)];
        // The same group of values reached through different masks, as 3 with either 8 of 3 8 8 x,
        // is scored only once.
        if (!seen.insert(part).second) continue;
        if (std::binary_search(made[mask].begin(), made[mask].end(), target, before)) score += kTrapWeight;
    }
    int grade = 2;
    for (int cut : kNoSolutionCuts)
        if (score >= cut) ++grade;
    return grade;
}

} // namespace vorlatex

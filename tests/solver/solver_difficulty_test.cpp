// The grade against people's solve times, grades of hands players know, and
// the traits behind the cost.
#include "vorlatex/core/difficulty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

using namespace vorlatex;

namespace {

// The hand is taken by value and sorted before it is solved, so callers may list the cards in any
// order; the grade is difficultyOf over the sorted hand and whatever solutions solveHand finds for
// it.
int gradeOf(Hand hand)
{
    std::sort(hand.begin(), hand.end());
    return difficultyOf(hand, solveHand(hand));
}

// Each card is printed as a number, because std::to_string promotes the byte to an int; the result
// is used only in failure messages.
std::string text(Hand h)
{
    return std::to_string(h[0]) + ' ' + std::to_string(h[1]) + ' ' + std::to_string(h[2]) + ' '
        + std::to_string(h[3]);
}

// One row of the timing file: the four cards as read, and the seconds people took to solve them.
struct Timed {
    Hand hand;
    double seconds;
};

// The rows of human_solve_times_odd.csv: "rank,a b c d,seconds,...".
std::vector<Timed> readSolveTimes()
{
    // ZX_SOLVE_TIMES_CSV is a path given at build time. If the file does not open, every getline
    // fails, rows stays empty and the size check in the test stops it.
    std::ifstream in(ZX_SOLVE_TIMES_CSV);
    std::vector<Timed> rows;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string rank, cards, seconds;
        // Only the first three comma fields are read; anything after the seconds field stays in
        // the stream and is dropped with it.
        std::getline(fields, rank, ',');
        std::getline(fields, cards, ',');
        std::getline(fields, seconds, ',');
        std::stringstream values(cards);
        Timed row {};
        // Each card is read through an int, because reading into a uint8_t would take one
        // character rather than a number; a missing card stays 0.
        for (uint8_t& v : row.hand) {
            int n = 0;
            values >> n;
            v = static_cast<uint8_t>(n);
        }
        // std::stod throws on an empty or non-numeric seconds field, which ends the test with an
        // exception.
        row.seconds = std::stod(seconds);
        rows.push_back(row);
    }
    return rows;
}

// Returns 0-based ranks, and tied values share the mean of their positions. For xs {5,3,5}, order
// is {1,0,2}, so xs[1] gets 0 and the two fives span positions 1..2 and both get 1.5.
std::vector<double> ranks(const std::vector<double>& xs)
{
    std::vector<size_t> order(xs.size());
    std::iota(order.begin(), order.end(), size_t {0});
    // The sort is not stable, but that does no harm: equal values all receive the same averaged
    // rank whatever their order.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return xs[a] < xs[b]; });
    std::vector<double> r(xs.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        while (j + 1 < order.size() && xs[order[j + 1]] == xs[order[i]]) ++j;
        for (size_t k = i; k <= j; ++k) r[order[k]] = (double(i) + double(j)) / 2;
        i = j + 1;
    }
    return r;
}

// Spearman's coefficient is the Pearson correlation of the two rank vectors. Both inputs must be
// the same length. If every value of one input is equal, da or db is 0 and the result is NaN,
// which fails any >= comparison.
double spearman(const std::vector<double>& a, const std::vector<double>& b)
{
    const auto ra = ranks(a);
    const auto rb = ranks(b);
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / double(ra.size());
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / double(rb.size());
    double num = 0, da = 0, db = 0;
    for (size_t i = 0; i < ra.size(); ++i) {
        num += (ra[i] - ma) * (rb[i] - mb);
        da += (ra[i] - ma) * (ra[i] - ma);
        db += (rb[i] - mb) * (rb[i] - mb);
    }
    return num / std::sqrt(da * db);
}

// Takes a copy and sorts it, so xs must not be empty. With an odd count it returns the middle
// value; with an even count it returns the mean of the two middle values, e.g. {4,1,3,2} gives
// (2+3)/2 = 2.5.
double median(std::vector<double> xs)
{
    std::sort(xs.begin(), xs.end());
    const size_t n = xs.size();
    return n % 2 ? xs[n / 2] : (xs[n / 2 - 1] + xs[n / 2]) / 2;
}

} // namespace

// The goal of the rule: it ranks hands as people's times do, each grade is
// slower than the one below, and the slowest hands are graded 5.
TEST(SolverDifficulty, GradePredictsPeople)
{
    const auto rows = readSolveTimes();
    ASSERT_EQ(rows.size(), 681u);
    std::vector<double> grades, times;
    // Grades index this vector directly, so every grade must lie in 0..kHardestGrade.
    std::vector<std::vector<double>> byGrade(kHardestGrade + 1);
    for (const Timed& row : rows) {
        const auto solutions = solveHand(row.hand);
        // Every hand in the timing file is expected to have a solution.
        ASSERT_FALSE(solutions.empty()) << text(row.hand);
        const int grade = difficultyOf(row.hand, solutions);
        grades.push_back(grade);
        times.push_back(row.seconds);
        byGrade[static_cast<size_t>(grade)].push_back(row.seconds);
    }
    // Grades must rank the hands the way the times do, with a rank correlation of at least 0.60.
    EXPECT_GE(spearman(grades, times), 0.60);
    // Each grade's median time must be strictly above the median of the grade below it, starting
    // from the grade just above kEasiestGrade.
    for (int g = kEasiestGrade + 1; g <= kHardestGrade; ++g) {
        ASSERT_FALSE(byGrade[size_t(g)].empty()) << g;
        EXPECT_GT(median(byGrade[size_t(g)]), median(byGrade[size_t(g - 1)])) << "grade " << g;
    }
    std::vector<size_t> slowest(rows.size());
    std::iota(slowest.begin(), slowest.end(), size_t {0});
    std::sort(slowest.begin(), slowest.end(), [&](size_t a, size_t b) { return times[a] > times[b]; });
    // Row indices are sorted by time, slowest first, and cut to a tenth: 681 / 10 = 68 rows.
    slowest.resize(rows.size() / 10);
    const auto fives
        = std::count_if(slowest.begin(), slowest.end(), [&](size_t i) { return grades[i] == 5; });
    // More than half of those slowest rows must be graded 5. With 68 rows, fives * 2 > 68 needs at
    // least 35.
    EXPECT_GT(fives * 2, static_cast<long>(slowest.size()));
}

TEST(SolverDifficulty, NotoriousHandsAreHardest)
{
    // gradeOf sorts each hand first, so these hands may be listed in any order.
    for (const Hand hand : {Hand {3, 3, 8, 8}, Hand {1, 5, 5, 5}, Hand {3, 3, 7, 7}, Hand {4, 4, 10, 10},
             Hand {1, 3, 4, 6}, Hand {2, 5, 5, 10}})
        EXPECT_EQ(gradeOf(hand), kHardestGrade) << text(hand);
}

// Each hand must fall between kEasiestGrade and 2 inclusive.
TEST(SolverDifficulty, HandsWithManyEasyWaysAreEasy)
{
    for (const Hand hand :
        {Hand {1, 1, 4, 6}, Hand {1, 1, 3, 8}, Hand {6, 6, 6, 6}, Hand {1, 2, 2, 6}, Hand {2, 2, 2, 3}}) {
        const int grade = gradeOf(hand);
        EXPECT_GE(grade, kEasiestGrade) << text(hand);
        EXPECT_LE(grade, 2) << text(hand);
    }
}

TEST(SolverDifficulty, NoSolutionIsGradedByHowHardItIsToSee)
{
    const std::pair<Hand, int> cases[] = {
        {{1, 1, 1, 1}, 1}, // cannot reach 24 at all
        {{1, 1, 2, 3}, 1},
        {{1, 1, 1, 9}, 2}, // reaches 24 in size, nothing near it
        {{2, 7, 11, 13}, 5}, // 11+13 tempts, 2 and 7 cannot vanish
        {{3, 8, 10, 13}, 5},
    };
    // Each hand is first confirmed to have no solution, so only the grading of unsolvable hands is
    // checked here.
    for (const auto& [hand, grade] : cases) {
        ASSERT_TRUE(solveHand(hand).empty()) << text(hand);
        EXPECT_EQ(noSolutionGrade(hand), grade) << text(hand);
        // difficultyOf with an empty solution list must agree with noSolutionGrade.
        EXPECT_EQ(difficultyOf(hand, {}), grade) << text(hand);
    }
    // Every grade occurs among the hands without a solution.
    std::vector<int> seen(kHardestGrade + 1);
    // seen has one counter per grade index; every grade from kEasiestGrade to kHardestGrade must
    // appear at least once among the unsolvable hands.
    for (const Hand& hand : kAllHands)
        if (solveHand(hand).empty()) ++seen[size_t(noSolutionGrade(hand))];
    for (int g = kEasiestGrade; g <= kHardestGrade; ++g) EXPECT_GT(seen[size_t(g)], 0) << g;
}

TEST(SolverDifficulty, TraitsCountEachHardStep)
{
    struct Case {
        SlotValues values; // slots A..D
        const char* text; // the board's text without blanks
        SolutionTraits traits; // fraction, negative, over24, division, card times result
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, "1*2*3*4", {false, false, false, false, true}},
        {{8, 3, 8, 3}, "8/(3-8/3)", {true, false, false, true, false}},
        {{10, 10, 4, 4}, "(10*10-4)/4", {false, false, true, true, false}},
        {{12, 12, 12, 12}, "12+12+12-12", {false, false, true, false, false}},
        {{1, 5, 4, 7}, "1-5+4*7", {false, true, true, false, false}},
        {{1, 2, 3, 4}, "(1+2+3)*4", {false, false, false, false, true}},
        {{4, 2, 3, 1}, "4*(2+3+1)", {false, false, false, false, true}}, // the card may come first
        {{1, 3, 2, 3}, "(1+3)*(2*3)", {false, false, false, false, false}}, // two results
        {{2, 3, 4, 1}, "2*3*4/1", {false, false, false, false, false}}, // dividing by 1 is no division
    };
    for (const Case& c : cases) {
        bool found = false;
        // Patterns are scanned until one writes exactly the case's text with its slot values; if
        // none does, found stays false and the check after the loop fails.
        for (uint32_t pattern = 0; pattern < kPatternCount && !found; ++pattern) {
            if (compactText(static_cast<uint16_t>(pattern), c.values) != c.text) continue;
            found = true;
            // The matching pattern is turned into its steps, and traitsOf reduces those steps to
            // the five flags, which are compared one by one.
            const auto steps = stepsOf({c.values, static_cast<uint16_t>(pattern)});
            ASSERT_TRUE(steps) << c.text;
            const SolutionTraits t = traitsOf(*steps);
            EXPECT_EQ(t.fraction, c.traits.fraction) << c.text;
            EXPECT_EQ(t.negative, c.traits.negative) << c.text;
            EXPECT_EQ(t.over24, c.traits.over24) << c.text;
            EXPECT_EQ(t.division, c.traits.division) << c.text;
            EXPECT_EQ(t.cardTimesResult, c.traits.cardTimesResult) << c.text;
        }
        EXPECT_TRUE(found) << "no pattern writes " << c.text;
    }
}

/*
 * Grades card sets by difficulty and caches each grade in FGrades by set id, where a negative
 * entry means not yet computed. The solver's solutions are copied into the library's form before
 * grading. A set with no library hand grades 0 and is never in range.
 */
#include "zx/table/grade_book.h"

#include <vorlatex/core/difficulty.h>
#include <vorlatex/core/hand.h>

#include <algorithm>

namespace zx::table {

std::vector<vorlatex::Solution> TGradeBook::SolutionsOf(std::uint16_t setId)
{
    const int n = FSolver.SolutionCount(setId);
    std::vector<vorlatex::Solution> solutions;
    solutions.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const TSolverSolution s = FSolver.GetSolution(setId, i);
        vorlatex::Solution v {};
        for (std::size_t j = 0; j < 4; ++j) v.values[j] = static_cast<std::uint8_t>(s.Values[j]);
        v.pattern = s.Pattern;
        solutions.push_back(v);
    }
    return solutions;
}

int TGradeBook::GradeOf(std::uint16_t setId)
{
    const vorlatex::Hand* hand = vorlatex::handOfSet(setId);
    if (!hand) return 0;
    std::int8_t& grade = FGrades[setId];
    if (grade < 0) grade = static_cast<std::int8_t>(vorlatex::difficultyOf(*hand, SolutionsOf(setId)));
    return grade;
}

bool TGradeBook::InRange(std::uint16_t setId, const TDealRange& range)
{
    if (!vorlatex::handOfSet(setId)) return false;
    // An unsolvable set counts only when the range starts at 0 or below. Solvable sets need a
    // grade from max(First, 1) to Last, so a range of 0 to 3 takes grades 1 to 3.
    if (FSolver.SolutionCount(setId) == 0) return range.First <= 0;
    const int grade = GradeOf(setId);
    return grade >= std::max(range.First, 1) && grade <= range.Last;
}

} // namespace zx::table

/*
 * Grades one card set from its solutions alone: every solver solution is copied into the library's
 * solution form, and the whole list is graded without the hand itself.
 */
#include "zx/table/hand_grade.h"

#include <vorlatex/core/difficulty.h>

#include <algorithm>
#include <vector>

namespace zx::table {

int GradeOfSet(ISolverService& solver, std::uint16_t setId)
{
    const int n = solver.SolutionCount(setId);
    std::vector<vorlatex::Solution> solutions;
    solutions.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        const TSolverSolution s = solver.GetSolution(setId, i);
        vorlatex::Solution v {};
        for (int j = 0; j < 4; ++j) v.values[j] = static_cast<std::uint8_t>(s.Values[j]);
        v.pattern = s.Pattern;
        solutions.push_back(v);
    }
    return vorlatex::difficultyOf(solutions);
}

} // namespace zx::table

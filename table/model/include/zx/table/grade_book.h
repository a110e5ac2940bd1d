// The difficulty grade of the hands the table deals, worked out from the
// solver service's solutions the first time a hand is asked for and kept.
#pragma once

#include "zx/table/services.h"

#include <vorlatex/core/solve.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zx::table {

// The grades a practice deals: 0 stands for hands without a solution (all
// of them), 1..5 for the grades of solvable hands.
struct TDealRange {
    int First = 0;
    int Last = 5;
    bool operator==(const TDealRange&) const = default;
    bool Full() const { return First <= 0 && Last >= 5; }
};

class TGradeBook {
public:
    explicit TGradeBook(ISolverService& solver)
        : FSolver(solver)
    {
        FGrades.fill(-1);
    }

    // Every solution of a set id, as the solver module lists them.
    std::vector<vorlatex::Solution> SolutionsOf(std::uint16_t setId);
    // 1..5: the grade of a solvable hand, or for a hand without a solution
    // how hard that is to see; 0 for an id no hand has.
    int GradeOf(std::uint16_t setId);
    // Whether a hand belongs to a range; the grade of a hand without a
    // solution is never worked out for it.
    bool InRange(std::uint16_t setId, const TDealRange& range);

private:
    ISolverService& FSolver;
    std::array<std::int8_t, 1820> FGrades {};
};

} // namespace zx::table

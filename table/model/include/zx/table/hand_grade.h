// A hand's difficulty grade (1 easy .. 5 hard) by the solver's rule, from
// the solutions the solver service lists for its set.
#pragma once

#include "zx/table/services.h"

#include <cstdint>

namespace zx::table {

// The solver's errors pass through.
int GradeOfSet(ISolverService& solver, std::uint16_t setId);

} // namespace zx::table

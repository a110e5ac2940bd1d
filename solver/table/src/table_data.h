// Layout of the generated table (see vorlatex_tablegen).
#pragma once

#include "vorlatex/core/hand.h"
#include "vorlatex/core/solve.h"

#include <cstdint>

namespace vorlatex::detail {

// Solutions of set s are kSolutionData[kFirstSolution[s] .. kFirstSolution[s + 1]).
extern const uint32_t kFirstSolution[kHandCount + 1];
extern const Solution kSolutionData[];
extern const uint32_t kSolutionDataCount;

} // namespace vorlatex::detail

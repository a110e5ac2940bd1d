/*
 * Maps a set id to its slice of the generated solution array; an id at or past kHandCount gives an
 * empty span.
 */
#include "vorlatex/table/table.h"

#include "table_data.h"

namespace vorlatex {

std::span<const Solution> solutionsOfSet(uint32_t setId)
{
    if (setId >= kHandCount) return {};
    const uint32_t begin = detail::kFirstSolution[setId];
    const uint32_t end = detail::kFirstSolution[setId + 1];
    return {detail::kSolutionData + begin, end - begin};
}

} // namespace vorlatex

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

uint32_t totalSolutionCount()
{
    return detail::kSolutionDataCount;
}

size_t tableBytes()
{
    return sizeof(detail::kFirstSolution) + size_t(detail::kSolutionDataCount) * sizeof(Solution);
}

} // namespace vorlatex

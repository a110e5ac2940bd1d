#include "qkcards/core/cardcode.h"

#include <limits>

namespace qkcards {

namespace {

// Differences of foreign card values can leave the 32-bit range; saturate so
// the sign, which is all a sort relies on, stays right.
std::int32_t Difference(std::int32_t a, std::int32_t b)
{
    const std::int64_t d = std::int64_t {a} - b;
    if (d > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (d < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}

std::int32_t ComparePoints(std::int32_t p1, std::int32_t p2, bool aceHigh)
{
    if (aceHigh) {
        if (p1 == 1) return p2 == 1 ? 0 : 1;
        if (p2 == 1) return -1;
    }
    return Difference(p1, p2);
}

} // namespace

std::int32_t CompareCards(const TCardFacts& a, const TCardFacts& b, std::int32_t flags)
{
    if (flags == CST_DEFAULT) return Difference(a.value, b.value);
    const bool aceHigh = (flags & CST_A_GE_K) != 0;
    if ((flags & CST_NO_DESIGN) == 0) {
        const std::int32_t byDesign = Difference(a.design, b.design);
        if (byDesign != 0) return byDesign;
    }
    return ComparePoints(a.point, b.point, aceHigh);
}

} // namespace qkcards

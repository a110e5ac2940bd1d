// A single card: one code.
#pragma once

#include "qkcards/core/cardcode.h"

#include <cstdint>

namespace qkcards {

class TCard {
public:
    TCard() = default;
    explicit TCard(std::int32_t code) { SetValue(code); }

    std::int32_t Value() const { return FCode; }
    // Codes above the last magic card count as that card; there is no lower
    // clamp, a negative code is stored as it is.
    void SetValue(std::int32_t code) { FCode = code < kHighestCode ? code : kHighestCode; }

    std::int32_t Design() const { return DesignOfCode(FCode); }
    std::int32_t Point() const { return PointOfCode(FCode); }
    TCardFacts Facts() const { return {FCode, Design(), Point()}; }

    std::int32_t Compare(const TCard& other, std::int32_t flags) const
    {
        return CompareCards(Facts(), other.Facts(), flags);
    }

private:
    std::int32_t FCode = kNoCard;
};

} // namespace qkcards

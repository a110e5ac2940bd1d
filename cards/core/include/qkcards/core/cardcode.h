// Card codes: 1..52 are the four suits A..K in order (clubs, diamonds,
// hearts, spades), 53 and 54 the two magic cards, 0 an empty place.
#pragma once

#include <cstdint>

namespace qkcards {

enum EnumCardDesigns : std::int32_t {
    EnumCardClub = 0,
    EnumCardDiamond = 1,
    EnumCardHeart = 2,
    EnumCardSpade = 3,
    EnumCardMagic = 4,
};

// Bits for TCard::Compare; the two non-zero values may be combined.
enum EnumCardSortType : std::int32_t {
    CST_DEFAULT = 0,
    CST_NO_DESIGN = 1,
    CST_A_GE_K = 2,
};

inline constexpr std::int32_t kNoCard = 0;
inline constexpr std::int32_t kCardsPerSuit = 13;
inline constexpr std::int32_t kPlainCards = 52;
inline constexpr std::int32_t kHighestCode = 54;

// Cards in one pack, indexed by the deck's UseMagic flag.
inline constexpr std::int32_t kCardsPerPack[2] = {52, 54};

// Suit of a code; codes above 52 are magic. Division truncates toward zero,
// so code 0 is a club and negative codes give non-positive designs.
constexpr std::int32_t DesignOfCode(std::int32_t code)
{
    if (code > kPlainCards) return EnumCardMagic;
    return static_cast<std::int32_t>((std::int64_t {code} - 1) / kCardsPerSuit);
}

// Point of a code: A = 1 .. K = 13; a magic card counts as its own code,
// anything above 54 as 54. The remainder truncates toward zero (code 0 -> 0).
constexpr std::int32_t PointOfCode(std::int32_t code)
{
    if (code > kPlainCards) return code < kHighestCode ? code : kHighestCode;
    return static_cast<std::int32_t>((std::int64_t {code} - 1) % kCardsPerSuit + 1);
}

// What Compare needs to know of a card.
struct TCardFacts {
    std::int32_t value = 0;
    std::int32_t design = 0;
    std::int32_t point = 0;
};

// Orders card a against card b under EnumCardSortType flags. Negative, zero or
// positive as a sorts before, with or after b; the results are raw
// differences except in the ace-high cases, which give -1/0/+1.
std::int32_t CompareCards(const TCardFacts& a, const TCardFacts& b, std::int32_t flags);

} // namespace qkcards

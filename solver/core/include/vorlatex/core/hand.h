// Hands and their solution-set ids. A hand is a multiset of four values
// 1..13; its set id is its rank among all 1820 such multisets written in
// ascending order (a <= b <= c <= d) and sorted lexicographically, so
// 1 1 1 1 is set 0 and 13 13 13 13 is set 1819. The id depends only on the
// multiset, never on the order of the cards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlatex {

inline constexpr uint32_t kHandCount = 1820;
inline constexpr int kMaxPoint = 13;

// Four values 1..13 in ascending order.
using Hand = std::array<uint8_t, 4>;

constexpr std::array<Hand, kHandCount> makeAllHands()
{
    std::array<Hand, kHandCount> hands {};
    uint32_t i = 0;
    for (int a = 1; a <= kMaxPoint; ++a)
        for (int b = a; b <= kMaxPoint; ++b)
            for (int c = b; c <= kMaxPoint; ++c)
                for (int d = c; d <= kMaxPoint; ++d)
                    hands[i++] = {uint8_t(a), uint8_t(b), uint8_t(c), uint8_t(d)};
    return hands;
}

inline constexpr std::array<Hand, kHandCount> kAllHands = makeAllHands();

// The point value of a card given as a point value 1..13 or a card code
// 1..52 (codes 1..13 are the clubs, whose codes equal their points); nullopt
// for anything else, including the magic cards, which have no point a
// 24 expression could use.
constexpr std::optional<uint8_t> pointOfCard(int32_t card)
{
    if (card < 1 || card > 52) return std::nullopt;
    return static_cast<uint8_t>((card - 1) % 13 + 1);
}

// The set id of four point values 1..13 in any order; nullopt when a value
// is out of range.
std::optional<uint32_t> setIdOfPoints(std::array<int32_t, 4> points);

// The set id of four cards, each a point value or a card code.
std::optional<uint32_t> setIdOfCards(std::array<int32_t, 4> cards);

// The hand of a set id, or nullptr for an id no hand has.
const Hand* handOfSet(uint32_t setId);

// A card name as a user types it: 1..13, or A, J, Q, K in either case.
std::optional<uint8_t> parseCardName(std::string_view name);

} // namespace vorlatex

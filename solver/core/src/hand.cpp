/*
 * Maps four cards to a set id and parses card names. The set id is the rank of the sorted hand
 * among all ascending hands of points 1..kMaxPoint. Points are range-checked and sorted before
 * ranking, and card codes are first turned into points by pointOfCard. handOfSet goes the other
 * way by indexing kAllHands, and gives null for an id at or past kHandCount.
 */
#include "vorlatex/core/hand.h"

#include <algorithm>
#include <cctype>

namespace vorlatex {

namespace {

// kMultisets[n][k]: multisets of size k drawn from n distinct values.
constexpr std::array<std::array<uint32_t, 4>, 14> makeMultisetCounts()
{
    std::array<std::array<uint32_t, 4>, 14> m {};
    for (uint32_t n = 0; n < 14; ++n) {
        m[n][0] = 1;
        m[n][1] = n;
        // m[n][k] counts the ways to choose k values from n with repetition; for example, 13
        // values in 3 places give 13*14*15/6 = 455.
        m[n][2] = n * (n + 1) / 2;
        m[n][3] = n * (n + 1) * (n + 2) / 6;
    }
    return m;
}

constexpr auto kMultisets = makeMultisetCounts();

// Rank of an ascending hand: for each place, count the hands that agree on
// the places before it and hold a smaller value there.
constexpr uint32_t rankOf(const Hand& h)
{
    uint32_t rank = 0;
    int low = 1;
    for (int place = 0; place < 4; ++place) {
        const int remaining = 3 - place;
        // Example for 1 1 1 2: places 0..2 add nothing, and place 3 adds kMultisets[13][0] = 1 for
        // v = 1, so the rank is 1.
        for (int v = low; v < h[place]; ++v) rank += kMultisets[kMaxPoint - v + 1][remaining];
        // Later places cannot hold a smaller value in an ascending hand, so counting restarts from
        // the value just placed.
        low = h[place];
    }
    return rank;
}

static_assert(rankOf({1, 1, 1, 1}) == 0);
static_assert(rankOf({13, 13, 13, 13}) == kHandCount - 1);

} // namespace

std::optional<uint32_t> setIdOfPoints(std::array<int32_t, 4> points)
{
    Hand hand {};
    for (int i = 0; i < 4; ++i) {
        if (points[i] < 1 || points[i] > kMaxPoint) return std::nullopt;
        hand[i] = static_cast<uint8_t>(points[i]);
    }
    std::sort(hand.begin(), hand.end());
    return rankOf(hand);
}

std::optional<uint32_t> setIdOfCards(std::array<int32_t, 4> cards)
{
    for (int32_t& c : cards) {
        const auto point = pointOfCard(c);
        if (!point) return std::nullopt;
        c = *point;
    }
    return setIdOfPoints(cards);
}

const Hand* handOfSet(uint32_t setId)
{
    return setId < kHandCount ? &kAllHands[setId] : nullptr;
}

std::optional<uint8_t> parseCardName(std::string_view name)
{
    if (name.size() == 1) {
        switch (std::toupper(static_cast<unsigned char>(name[0]))) {
        case 'A':
            return 1;
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        default:
            break;
        }
    }
    // Past the letter names, the empty name, a leading zero such as "07" and names longer than two
    // characters all fail; "14" passes here but fails the range check below.
    if (name.empty() || name.size() > 2 || name[0] == '0') return std::nullopt;
    int value = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kMaxPoint) return std::nullopt;
    return static_cast<uint8_t>(value);
}

} // namespace vorlatex

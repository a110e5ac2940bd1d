// The expression board: a fixed line of 17 places, four cards, three
// operators and five pairs of parentheses. A board pattern is one setting of
// the pairs and the operators; its number packs both:
//
//   bits 0..4   pair p switched on (p = 0..4)
//   bits 5..6   operator 0 (between slots A and B)   0 '+', 1 '-', 2 '*', 3 '/'
//   bits 7..8   operator 1 (between slots B and C)
//   bits 9..10  operator 2 (between slots C and D)
//
// so the numbers 0..2047 are exactly the valid patterns.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlatex {

inline constexpr int kSlotCount = 4;
inline constexpr int kOperatorCount = 3;
inline constexpr int kPairCount = 5;
inline constexpr uint32_t kPatternCount = 2048;
inline constexpr int kTemplateLength = 17;

inline constexpr std::string_view kBoardTemplate = "((A+((B)+(C))+D))";

struct ParenPair {
    int open;
    int close;
};

// Pair p encloses: 0 A..C, 1 A..B, 2 B..D, 3 B..C, 4 C..D.
inline constexpr std::array<ParenPair, kPairCount> kParenPairs {{{0, 12}, {1, 7}, {4, 16}, {5, 11}, {9, 15}}};
inline constexpr std::array<int, kOperatorCount> kOperatorPositions {3, 8, 13};
inline constexpr std::array<int, kSlotCount> kCardPositions {2, 6, 10, 14};
inline constexpr std::array<char, 4> kOperatorSigns {'+', '-', '*', '/'};

// Four card values 1..13 in board slot order A..D.
using SlotValues = std::array<uint8_t, kSlotCount>;

constexpr bool isValidPattern(uint32_t pattern)
{
    return pattern < kPatternCount;
}

constexpr uint8_t pairMaskOf(uint16_t pattern)
{
    return pattern & 0x1F;
}

constexpr bool pairOn(uint16_t pattern, int pair)
{
    return (pattern >> pair) & 1;
}

// Index 0..3 into kOperatorSigns of operator k.
constexpr int operatorIndexOf(uint16_t pattern, int k)
{
    return (pattern >> (5 + 2 * k)) & 3;
}

constexpr uint16_t makePattern(uint8_t pairMask, int op0, int op1, int op2)
{
    return static_cast<uint16_t>((pairMask & 0x1F) | (op0 & 3) << 5 | (op1 & 3) << 7 | (op2 & 3) << 9);
}

constexpr int pairCountOf(uint16_t pattern)
{
    int n = 0;
    for (int p = 0; p < kPairCount; ++p) n += pairOn(pattern, p);
    return n;
}

// The 17 places as the board holds them for this pattern: "(" and ")" for
// pairs that are on, blanks for pairs that are off, the operator signs and
// the letters A..D for the cards.
std::string patternTemplate(uint16_t pattern);

// The expression text the board builds: the template with each letter
// replaced by the decimal value of the card in that slot.
std::string boardText(uint16_t pattern, const SlotValues& values);

// The board text without its blanks, e.g. "8/(3-8/3)".
std::string compactText(uint16_t pattern, const SlotValues& values);

} // namespace vorlatex

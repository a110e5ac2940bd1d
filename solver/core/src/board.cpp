/*
 * Turns a pattern number into board text. patternTemplate writes parentheses or blanks and the
 * operator signs into the fixed template, boardText replaces the letters A..D with the slot
 * values, and compactText drops the blanks.
 */
#include "vorlatex/core/board.h"

namespace vorlatex {

std::string patternTemplate(uint16_t pattern)
{
    std::string text(kBoardTemplate);
    for (int p = 0; p < kPairCount; ++p) {
        const bool on = pairOn(pattern, p);
        text[kParenPairs[p].open] = on ? '(' : ' ';
        text[kParenPairs[p].close] = on ? ')' : ' ';
    }
    for (int k = 0; k < kOperatorCount; ++k)
        text[kOperatorPositions[k]] = kOperatorSigns[operatorIndexOf(pattern, k)];
    return text;
}

std::string boardText(uint16_t pattern, const SlotValues& values)
{
    std::string out;
    for (char c : patternTemplate(pattern)) {
        // Letters index the slots by their offset from 'A', so 'C' writes values[2] in decimal,
        // and a 10 takes two characters.
        if (c >= 'A' && c <= 'D')
            out += std::to_string(values[c - 'A']);
        else
            out += c;
    }
    return out;
}

std::string compactText(uint16_t pattern, const SlotValues& values)
{
    std::string out;
    for (char c : boardText(pattern, values))
        if (c != ' ') out += c;
    return out;
}

} // namespace vorlatex

/*
 * Generates the board's expression texts by splitting an index into operator, parenthesis and card
 * fields that fill a fixed template. A sampler covers every operator and parenthesis state,
 * pairing each with hands from a fixed generator.
 */
#include "board_texts.h"

#include <cstring>

namespace zx::expr::bench {

std::size_t BoardText(std::uint64_t index, char* buf)
{
    static constexpr char base[] = "((A+((B)+(C))+D))";
    static constexpr int opens[5] = {0, 1, 4, 5, 9};
    static constexpr int closes[5] = {12, 7, 16, 11, 15};
    static constexpr char signs[4] = {'+', '-', '*', '/'};
    // The low 6 bits pick the three operators at 2 bits each, the next 5 bits the parenthesis
    // pairs, and the rest, read in base 13, the four cards; index 0 gives "  1+  1 + 1  +1  ".
    unsigned ops = static_cast<unsigned>(index % 64);
    index /= 64;
    unsigned parens = static_cast<unsigned>(index % 32);
    index /= 32;
    int cards[4];
    for (int& c : cards) {
        c = static_cast<int>(index % 13) + 1;
        index /= 13;
    }
    char tmpl[18];
    std::memcpy(tmpl, base, sizeof tmpl);
    for (int p = 0; p < 5; ++p) {
        bool on = parens >> p & 1;
        tmpl[opens[p]] = on ? '(' : ' ';
        tmpl[closes[p]] = on ? ')' : ' ';
    }
    tmpl[3] = signs[ops & 3];
    tmpl[8] = signs[ops >> 2 & 3];
    tmpl[13] = signs[ops >> 4 & 3];
    std::size_t n = 0;
    for (int i = 0; i < 17; ++i) {
        char c = tmpl[i];
        if (c >= 'A' && c <= 'D') {
            int v = cards[c - 'A'];
            // Cards 10 to 13 take two characters each, so a text runs from 17 to 21 characters.
            if (v >= 10) buf[n++] = '1';
            buf[n++] = static_cast<char>('0' + v % 10);
        } else {
            buf[n++] = c;
        }
    }
    buf[n] = '\0';
    return n;
}

std::vector<std::string> BoardSample(int handsPerState)
{
    std::vector<std::string> out;
    out.reserve(2048u * static_cast<unsigned>(handsPerState));
    std::uint64_t seed = 0x9E3779B97F4A7C15ull;
    char buf[32];
    for (std::uint64_t state = 0; state < 2048; ++state) {
        for (int h = 0; h < handsPerState; ++h) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            std::uint64_t hand = (seed >> 33) % 28561;
            // The low 11 bits of the index are the state, matching BoardText's layout, and hand
            // stays below 13^4.
            out.emplace_back(buf, BoardText(hand * 2048 + state, buf));
        }
    }
    return out;
}

const std::vector<std::string>& GeneralTexts()
{
    static const std::vector<std::string> texts = {
        "1+2*3",
        "(1+2)*3-4/5",
        "3*4+5*6-7*8+9",
        "((((1+2)*3)+4)*5)",
        "10/4+2.5e1-1e-2",
        "1.5*(2.25-0.125)/7",
        "x*y+x/y-2",
        "(x+1)*(y-1)/(x+y)",
        "12345.678*0.001+987654321",
        "2*-3+4*-(5-6)",
        "((x))*((y))+(((1)))",
        "100/7/7/7",
    };
    return texts;
}

} // namespace zx::expr::bench

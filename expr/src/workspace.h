// Internal: token codes, the compiled queue and the buffers a parser reuses
// from one expression to the next, so that a warm parser allocates nothing
// while compiling and evaluating texts no longer than those it has seen.
#pragma once

#include "zx/expr/variant.h"

#include <cstdint>
#include <vector>

namespace zx::expr {

// One-byte token codes; their order carries the precedence levels.
enum TTokenCode : std::uint8_t {
    tkFunction = 129,
    tkNumber = 130,
    tkNeg = 131,
    tkComma = 132,
    tkNot = 133,
    tkPercent = 134,
    tkPower = 135,
    tkMul = 136,
    tkDiv = 137,
    tkSlash = 138,
    tkMod = 139,
    tkAnd = 140,
    tkShr = 141,
    tkShl = 142,
    tkPlus = 143,
    tkMinus = 144,
    tkOr = 145,
    tkXor = 146,
    tkEq = 147,
    tkGe = 148,
    tkLe = 149,
    tkNe = 150,
    tkGt = 151,
    tkLt = 152,
    tkOpen = 153,
    tkClose = 154,
    tkPi = 155,
    tkE = 156,
    tkMaxInt = 157,
    tkTrue = 158,
    tkFalse = 159,
    tkEndOfPeriod = 160,
    tkStartOfPeriod = 161,
};

// The token text of a code (the first of its spellings).
const char* TokenText(std::uint8_t code) noexcept;

// One item of the postfix queue. Code 0: the operand Value. tkNumber: the
// variable with index Aux. tkFunction: a call of function Aux with
// Value.Int32() arguments taken from the value stack. Otherwise an operator.
struct TQueueItem {
    std::uint8_t Code = 0;
    std::int32_t Aux = 0;
    TVariant Value;
};

// Where the scanner is inside one text: the whole expression, or the
// argument text of a function call, which reads as if a "," followed it.
struct TScanFrame {
    const char* Text; // first character of this text
    std::int32_t Length; // real characters
    std::int32_t N; // Length, plus 1 for the implied trailing ","
    std::int32_t AbsStart; // index of Text[0] in the expression
    std::int32_t ArgCounter; // -1 at the top level
    std::int32_t Parens = 0; // open-parenthesis counter
    std::int32_t OpBase = 0; // this text's part of the operator stack
    std::int32_t I = 0; // next character
    std::uint8_t State = tkOpen;
    // Used when an argument text is done: the function, where its arguments
    // start and where the calling text continues (indexes in the caller).
    std::int32_t FuncIndex = -1;
    std::int32_t ArgPos = 0;
    std::int32_t ResumeAt = 0;
};

struct TExpWorkspace {
    std::vector<TQueueItem> Queue; // empty: not compiled
    std::int32_t MaxDepth = 0; // deepest value stack the queue needs
    std::vector<std::uint8_t> Ops; // operator stack
    std::vector<TScanFrame> Frames;
    std::vector<std::int32_t> Match; // matching ")" of each "(", lazily built
    bool MatchBuilt = false;
    std::vector<TVariant> Values; // value stack of the evaluator
};

} // namespace zx::expr

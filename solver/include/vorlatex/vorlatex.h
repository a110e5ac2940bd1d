// Client header of the solver module libvorlatex.so: the class CoVorlatex
// and its interfaces IVtxSolver, IVtxSolutions and IVtxPattern.
//
// Create the class with CoCreateInstance(CLSID_CoVorlatex, ...) after the
// library is registered (regsvr libvorlatex.so). Every interface derives
// from IDispatch, so its table holds the three IUnknown slots, the four
// IDispatch slots and then its own methods in the order declared here.
// Late binding is not offered: the IDispatch methods answer E_NOTIMPL
// (GetTypeInfoCount answers 0). Failures set the thread's error
// information.
//
// Hands and set ids. A hand is a multiset of four point values 1..13. Its
// set id is its rank among the 1820 hands written in ascending order and
// sorted lexicographically (1 1 1 1 is 0, 13 13 13 13 is 1819); it fits in
// 16 bits. Any other id is an unknown hand without solutions.
//
// Solutions. A candidate is an ordering of the hand's values into board
// slots A..D with a board pattern; it is a solution when its board text,
// read with the usual precedence and computed in exact fractions, is 24.
// Solutions that differ only by the order of the terms of a chain of + and
// - or of the factors of a chain of * and / (a-(b-c) = a-b+c,
// a/(b/c) = a*c/b) are one solution; nothing else is merged (x*1 and x/1
// differ). Each solution is represented by the candidate that comes first
// in this order, and the solutions are listed in the same order:
//   1. fewer parenthesis pairs switched on;
//   2. the operators from left to right, each in the order + - * /;
//   3. the parenthesis pairs as a five-bit number (pair p = bit p), smaller first;
//   4. the values in slots A..D, compared from A on, smaller first.
//
// Pattern numbers (0..2047) describe the board "((A+((B)+(C))+D))":
//   bits 0..4   pair p switched on; pair 0 = places 0 and 12 (A..C),
//               1 = 1 and 7 (A..B), 2 = 4 and 16 (B..D), 3 = 5 and 11 (B..C),
//               4 = 9 and 15 (C..D)
//   bits 5..6   operator between A and B: 0 '+', 1 '-', 2 '*', 3 '/'
//   bits 7..8   operator between B and C
//   bits 9..10  operator between C and D
#pragma once

#include <zx/com/interfaces.h>
#include <zx/com/types.h>

#include <cstdint>

inline constexpr CLSID CLSID_CoVorlatex = zx::com::makeGuid("{A4378577-EA7C-4BA0-8189-F3F143605B20}");
inline constexpr IID IID_IVtxSolver = zx::com::makeGuid("{BEA93EBD-AD55-48A7-A9F1-BDBC3A2116F4}");
inline constexpr IID IID_IVtxSolutions = zx::com::makeGuid("{F93B98E8-EA21-490A-A81A-86BD86A6F234}");
inline constexpr IID IID_IVtxPattern = zx::com::makeGuid("{3C4FA865-0FC0-4E9B-BD37-CCB4BE5BD90B}");

// Registered as "Software\Classes\Vorlatex.CoVorlatex".
inline constexpr const char* kVorlatexProgId = "Vorlatex.CoVorlatex";

inline constexpr uint32_t kVtxHandCount = 1820;
inline constexpr uint32_t kVtxPatternCount = 2048;
// The set id GetSetId answers alongside a failure: an unknown hand.
inline constexpr uint32_t kVtxNoSet = 0xFFFF;

#pragma pack(push, 1)
// One solution, 6 bytes: the point values in the order the solution places
// them on slots A..D, then the pattern number (little-endian).
struct TVtxSolution {
    uint8_t Values[4];
    uint16_t Pattern;
};
#pragma pack(pop)
static_assert(sizeof(TVtxSolution) == 6);

struct IVtxPattern : IDispatch {
    // The 17-character board template of the pattern: "(" and ")" for the
    // pairs switched on, blanks for the others, the operator signs and the
    // letters A..D, e.g. "  A*( B -(C  -D))". The caller frees it.
    virtual HRESULT GetTemplate(BSTR* text) = 0;

protected:
    ~IVtxPattern() = default;
};

struct IVtxSolutions : IDispatch {
    // The set id selected last; kVtxNoSet before any selection.
    virtual HRESULT GetSelectedSet(uint32_t* setId) = 0;
    // Makes a hand current; the object keeps it for the calls below. An
    // unknown id selects a hand without solutions.
    virtual HRESULT SelectSet(uint32_t setId) = 0;
    // Number of solutions of the current hand (0: no solution).
    virtual HRESULT SolutionCount(uint32_t* count) = 0;
    // Solution 0..SolutionCount-1; E_INVALIDARG for any other index.
    virtual HRESULT GetSolution(int32_t index, TVtxSolution* solution) = 0;

protected:
    ~IVtxSolutions() = default;
};

struct IVtxSolver : IDispatch {
    // The set id of four cards in any order, each a point value 1..13 or a
    // card code 1..52; both forms give the same id. E_INVALIDARG (and
    // *setId = kVtxNoSet) when a card is neither.
    virtual HRESULT GetSetId(int32_t card1, int32_t card2, int32_t card3, int32_t card4, uint32_t* setId) = 0;
    // The template of a pattern number 0..2047; E_INVALIDARG otherwise.
    virtual HRESULT GetPattern(uint32_t pattern, IVtxPattern** result) = 0;
    // The solver's one solution list: every call returns the same object,
    // so a hand selected through one reference stays selected for all.
    virtual HRESULT GetSolutions(IVtxSolutions** result) = 0;

protected:
    ~IVtxSolver() = default;
};

ZX_COM_DECLARE_IID(IVtxPattern, IID_IVtxPattern);
ZX_COM_DECLARE_IID(IVtxSolutions, IID_IVtxSolutions);
ZX_COM_DECLARE_IID(IVtxSolver, IID_IVtxSolver);

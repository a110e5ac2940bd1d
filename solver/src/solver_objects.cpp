/*
 * Implements the three COM objects of the solver. CoVorlatex turns four cards into a set id,
 * creates a VtxPattern for a pattern number, and shares one VtxSolutions object, which callers
 * point at a set with SelectSet and then read by index. Every method with an output pointer runs
 * its body inside comGuard, where errors are thrown as ComError and come back as the method's
 * HRESULT; requireOut rejects a null output pointer first. VtxSolutions holds only a span over the
 * constant table, and GetSolution copies one entry out.
 */
#include "solver_objects.h"

#include "vorlatex/core/board.h"
#include "vorlatex/core/hand.h"
#include "vorlatex/table/table.h"

#include <string>

namespace vorlatex {

using zx::com::ComError;
using zx::com::comGuard;

namespace {

// Throws E_POINTER as a ComError, so inside comGuard a null output pointer ends the call before
// anything is written.
template <class T> void requireOut(T* out)
{
    if (!out) throw ComError(E_POINTER, "Output pointer is null");
}

} // namespace

// ---- VtxSolutions ------------------------------------------------------------

HRESULT VtxSolutions::GetSelectedSet(uint32_t* setId)
{
    return comGuard(IID_IVtxSolutions, "Vorlatex.GetSelectedSet", [&] {
        requireOut(setId);
        *setId = m_setId;
    });
}

// The id is not checked: an unknown one still becomes the selected set with an empty list, so
// SolutionCount then reports 0 and GetSolution rejects every index.
HRESULT VtxSolutions::SelectSet(uint32_t setId)
{
    m_setId = setId;
    m_solutions = solutionsOfSet(setId); // empty for an unknown id
    return S_OK;
}

HRESULT VtxSolutions::SolutionCount(uint32_t* count)
{
    return comGuard(IID_IVtxSolutions, "Vorlatex.SolutionCount", [&] {
        requireOut(count);
        *count = static_cast<uint32_t>(m_solutions.size());
    });
}

HRESULT VtxSolutions::GetSolution(int32_t index, TVtxSolution* solution)
{
    return comGuard(IID_IVtxSolutions, "Vorlatex.GetSolution", [&] {
        requireOut(solution);
        // The signed test comes first so a negative index is not wrapped into a huge size_t; with
        // 3 solutions, indexes 0..2 pass and 3 fails with E_INVALIDARG.
        if (index < 0 || static_cast<size_t>(index) >= m_solutions.size())
            throw ComError(E_INVALIDARG,
                "Solution index " + std::to_string(index) + " is out of range (the hand has "
                    + std::to_string(m_solutions.size()) + " solutions)");
        const Solution& s = m_solutions[static_cast<size_t>(index)];
        // Copies the kSlotCount values and the pattern number of the chosen solution into the
        // caller's struct.
        for (int i = 0; i < kSlotCount; ++i) solution->Values[i] = s.values[i];
        solution->Pattern = s.pattern;
    });
}

// Only IVtxSolutions reports rich error information; any other interface gets S_FALSE.
HRESULT VtxSolutions::InterfaceSupportsErrorInfo(REFIID iid)
{
    return iid == IID_IVtxSolutions ? S_OK : S_FALSE;
}

// ---- VtxPattern --------------------------------------------------------------

HRESULT VtxPattern::GetTemplate(BSTR* text)
{
    return comGuard(IID_IVtxPattern, "Vorlatex.GetTemplate", [&] {
        // The output is nulled before the string is built, so a failure while building it leaves
        // the caller with null; detach hands ownership of the BSTR to the caller.
        requireOut(text);
        *text = nullptr;
        *text = zx::com::Bstr(patternTemplate(m_pattern)).detach();
    });
}

HRESULT VtxPattern::InterfaceSupportsErrorInfo(REFIID iid)
{
    return iid == IID_IVtxPattern ? S_OK : S_FALSE;
}

// ---- CoVorlatex --------------------------------------------------------------

CoVorlatex::CoVorlatex()
    : m_solutions(zx::com::makeObject<VtxSolutions>())
{
}

HRESULT CoVorlatex::GetSetId(int32_t card1, int32_t card2, int32_t card3, int32_t card4, uint32_t* setId)
{
    return comGuard(IID_IVtxSolver, "Vorlatex.GetSetId", [&] {
        requireOut(setId);
        *setId = kVtxNoSet;
        // setIdOfCards gives no value for cards it cannot read; the output was already set to
        // kVtxNoSet, so a rejected hand leaves that value and the call fails with E_INVALIDARG.
        const auto id = setIdOfCards({card1, card2, card3, card4});
        if (!id)
            throw ComError(E_INVALIDARG,
                "Not a card: " + std::to_string(card1) + ", " + std::to_string(card2) + ", "
                    + std::to_string(card3) + ", " + std::to_string(card4)
                    + " (expected point values 1..13 or card codes 1..52)");
        *setId = *id;
    });
}

HRESULT CoVorlatex::GetPattern(uint32_t pattern, IVtxPattern** result)
{
    return comGuard(IID_IVtxSolver, "Vorlatex.GetPattern", [&] {
        requireOut(result);
        *result = nullptr;
        // The range check runs before the narrowing cast to uint16_t, so a large number fails here
        // instead of being truncated into a valid pattern.
        if (!isValidPattern(pattern))
            throw ComError(E_INVALIDARG,
                "Pattern number " + std::to_string(pattern) + " is out of range 0.."
                    + std::to_string(kPatternCount - 1));
        // detach passes the new object's reference to the caller without a further AddRef.
        auto object = zx::com::makeObject<VtxPattern>(static_cast<uint16_t>(pattern));
        *result = object.detach();
    });
}

HRESULT CoVorlatex::GetSolutions(IVtxSolutions** result)
{
    return comGuard(IID_IVtxSolver, "Vorlatex.GetSolutions", [&] {
        requireOut(result);
        // Every call hands out the same VtxSolutions object, so a set selected through one
        // returned pointer is seen through all of them; the AddRef gives the caller its own
        // reference.
        m_solutions->AddRef();
        *result = m_solutions.get();
    });
}

HRESULT CoVorlatex::InterfaceSupportsErrorInfo(REFIID iid)
{
    return iid == IID_IVtxSolver ? S_OK : S_FALSE;
}

} // namespace vorlatex

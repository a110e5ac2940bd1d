// The objects of the module: the solver (class CoVorlatex), its solution
// list and the pattern formatter.
#pragma once

#include "no_dispatch.h"
#include "vorlatex/vorlatex.h"

#include "vorlatex/core/solve.h"

#include <zx/com/ptr.h>
#include <zx/com/server.h>

#include <span>

namespace vorlatex {

// Holds the selected set and a view of its solutions; one instance is made per CoVorlatex and
// shared by every caller of GetSolutions.
class VtxSolutions final
    : public zx::com::Object<VtxSolutions, NoDispatch<IVtxSolutions>, ISupportErrorInfo> {
public:
    HRESULT GetSelectedSet(uint32_t* setId) override;
    HRESULT SelectSet(uint32_t setId) override;
    HRESULT SolutionCount(uint32_t* count) override;
    HRESULT GetSolution(int32_t index, TVtxSolution* solution) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    // kVtxNoSet until SelectSet is called, so GetSelectedSet first reports that value and
    // SolutionCount reports 0 because the span starts empty.
    uint32_t m_setId = kVtxNoSet;
    std::span<const Solution> m_solutions; // of m_setId, a view into the table
};

class VtxPattern final : public zx::com::Object<VtxPattern, NoDispatch<IVtxPattern>, ISupportErrorInfo> {
public:
    explicit VtxPattern(uint16_t pattern)
        : m_pattern(pattern)
    {
    }

    HRESULT GetTemplate(BSTR* text) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    // GetPattern checks the number against kPatternCount before constructing the object.
    uint16_t m_pattern;
};

class CoVorlatex final : public zx::com::Object<CoVorlatex, NoDispatch<IVtxSolver>, ISupportErrorInfo> {
public:
    CoVorlatex();

    HRESULT GetSetId(int32_t card1, int32_t card2, int32_t card3, int32_t card4, uint32_t* setId) override;
    HRESULT GetPattern(uint32_t pattern, IVtxPattern** result) override;
    HRESULT GetSolutions(IVtxSolutions** result) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    // Created in the constructor and kept for the solver's lifetime; the solver holds one
    // reference to it.
    zx::com::ComPtr<VtxSolutions> m_solutions;
};

} // namespace vorlatex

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

class TVtxSolutions final
    : public zx::com::Object<TVtxSolutions, TNoDispatch<IVtxSolutions>, ISupportErrorInfo> {
public:
    HRESULT GetSelectedSet(uint32_t* setId) override;
    HRESULT SelectSet(uint32_t setId) override;
    HRESULT SolutionCount(uint32_t* count) override;
    HRESULT GetSolution(int32_t index, TVtxSolution* solution) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    uint32_t FSetId = kVtxNoSet;
    std::span<const TSolution> FSolutions; // of FSetId, a view into the table
};

class TVtxPattern final : public zx::com::Object<TVtxPattern, TNoDispatch<IVtxPattern>, ISupportErrorInfo> {
public:
    explicit TVtxPattern(uint16_t pattern)
        : FPattern(pattern)
    {
    }

    HRESULT GetTemplate(BSTR* text) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    uint16_t FPattern;
};

class TCoVorlatex final : public zx::com::Object<TCoVorlatex, TNoDispatch<IVtxSolver>, ISupportErrorInfo> {
public:
    TCoVorlatex();

    HRESULT GetSetId(int32_t card1, int32_t card2, int32_t card3, int32_t card4, uint32_t* setId) override;
    HRESULT GetPattern(uint32_t pattern, IVtxPattern** result) override;
    HRESULT GetSolutions(IVtxSolutions** result) override;
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;

private:
    zx::com::ComPtr<TVtxSolutions> FSolutions;
};

} // namespace vorlatex

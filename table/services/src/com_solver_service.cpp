// The solver module's CoVorlatex behind ISolverService.
#include "com_create.h"
#include "zx/table/com_services.h"

#include <vorlatex/vorlatex.h>
#include <zx/com/ptr.h>
#include <zx/com/registration.h>
#include <zx/com/runtime.h>

namespace zx::table {

namespace {

using com::ComPtr;

// Adapts an IVtxSolver to ISolverService. The solver maps four values to a set id, and one
// IVtxSolutions object, fetched once, answers every query about a set's solutions.
class TComSolverService final : public ISolverService {
public:
    explicit TComSolverService(ComPtr<IVtxSolver> solver)
        : FSolver(std::move(solver))
    {
        // The solutions object is fetched here, so a solver that cannot give one fails at
        // construction rather than at the first query.
        CheckResult(FSolver->GetSolutions(FSolutions.put()), "IVtxSolver::GetSolutions");
    }

    std::uint32_t GetSetId(const std::array<int, 4>& values) override
    {
        uint32_t id = kVtxNoSet;
        CheckResult(
            FSolver->GetSetId(values[0], values[1], values[2], values[3], &id), "IVtxSolver::GetSetId");
        return id;
    }
    int SolutionCount(std::uint16_t setId) override
    {
        // FSolutions keeps its selected set between calls, so both queries select their set again
        // before reading from it; the read depends on that order.
        CheckResult(FSolutions->SelectSet(setId), "IVtxSolutions::SelectSet");
        uint32_t count = 0;
        CheckResult(FSolutions->SolutionCount(&count), "IVtxSolutions::SolutionCount");
        return static_cast<int>(count);
    }

    TSolverSolution GetSolution(std::uint16_t setId, int index) override
    {
        CheckResult(FSolutions->SelectSet(setId), "IVtxSolutions::SelectSet");
        TVtxSolution raw {};
        CheckResult(FSolutions->GetSolution(index, &raw), "IVtxSolutions::GetSolution");
        TSolverSolution solution;
        // The four values and the pattern are copied field by field from the module's struct into
        // the service's own type.
        for (int i = 0; i < 4; ++i) solution.Values[i] = raw.Values[i];
        solution.Pattern = raw.Pattern;
        return solution;
    }

private:
    ComPtr<IVtxSolver> FSolver;
    ComPtr<IVtxSolutions> FSolutions;
};

} // namespace

std::unique_ptr<ISolverService> CreateSolverService()
{
    // Uses the class as it is registered; CreateSolverServiceFrom below makes it from a given
    // library file instead.
    return std::make_unique<TComSolverService>(
        CreateComObject<IVtxSolver>(CLSID_CoVorlatex, "CoVorlatex", "IVtxSolver"));
}

std::unique_ptr<ISolverService> CreateSolverServiceFrom(const std::string& library)
{
    return std::make_unique<TComSolverService>(
        CreateComObject<IVtxSolver>(CLSID_CoVorlatex, "CoVorlatex", "IVtxSolver", library));
}

std::string RegisteredSolverServer()
{
    return com::registeredServerPath(CLSID_CoVorlatex);
}

} // namespace zx::table

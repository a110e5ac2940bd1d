// Speed of the solver module: lookups through COM and in the table, and
// what solving a hand from scratch would cost instead.
//   build-*/bench/solver_bench
#include "vorlatex/vorlatex.h"

#include "vorlatex/core/hand.h"
#include "vorlatex/core/solve.h"
#include "vorlatex/table/table.h"

#include <zx/com/com.h>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

using zx::com::ComPtr;

namespace {

// Loads the staged library directly, so the benchmark needs no registration.
ComPtr<IVtxSolver> loadSolver()
{
    const char* stage = std::getenv("ZX_STAGE_DIR");
    const std::string path
        = std::string(stage ? stage : ZX_DEFAULT_STAGE_DIR) + "/lib/zentorix/libvorlatex.so";
    void* lib = dlopen(path.c_str(), RTLD_NOW);
    if (!lib) return {};
    auto getClass = reinterpret_cast<DllGetClassObjectFn>(dlsym(lib, "DllGetClassObject"));
    ComPtr<IClassFactory> factory;
    if (!getClass || FAILED(getClass(CLSID_CoVorlatex, IID_IClassFactory, factory.putVoid()))) return {};
    ComPtr<IVtxSolver> solver;
    factory->CreateInstance(nullptr, IID_IVtxSolver, solver.putVoid());
    return solver;
}

// The solver and its solution list, as the game holds them.
struct Loaded {
    ComPtr<IVtxSolver> solver;
    ComPtr<IVtxSolutions> list;
};

// Empty, with the benchmark marked skipped, when the library cannot be loaded.
Loaded loadOrSkip(benchmark::State& state)
{
    Loaded l;
    l.solver = loadSolver();
    if (!l.solver) {
        state.SkipWithError("cannot load libvorlatex.so (set ZX_STAGE_DIR)");
        return l;
    }
    l.solver->GetSolutions(l.list.put());
    return l;
}

void BM_ComSetIdSelectCount(benchmark::State& state)
{
    const auto [solver, list] = loadOrSkip(state);
    if (!solver) return;
    int32_t card = 0;
    for (auto _ : state) {
        uint32_t id = 0, count = 0;
        solver->GetSetId(
            card % 52 + 1, (card + 17) % 52 + 1, (card + 30) % 52 + 1, (card + 44) % 52 + 1, &id);
        list->SelectSet(id);
        list->SolutionCount(&count);
        benchmark::DoNotOptimize(count);
        ++card;
    }
}
BENCHMARK(BM_ComSetIdSelectCount);

void BM_ComGetSolution(benchmark::State& state)
{
    const auto [solver, list] = loadOrSkip(state);
    if (!solver) return;
    uint32_t id = 0;
    solver->GetSetId(1, 11, 12, 13, &id); // six solutions
    list->SelectSet(id);
    TVtxSolution s {};
    int32_t i = 0;
    for (auto _ : state) {
        list->GetSolution(i++ % 6, &s);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ComGetSolution);

void BM_TableSetIdAndCount(benchmark::State& state)
{
    int32_t card = 0;
    for (auto _ : state) {
        const auto id = vorlatex::setIdOfCards(
            {card % 52 + 1, (card + 17) % 52 + 1, (card + 30) % 52 + 1, (card + 44) % 52 + 1});
        benchmark::DoNotOptimize(vorlatex::solutionsOfSet(*id).size());
        ++card;
    }
}
BENCHMARK(BM_TableSetIdAndCount);

void BM_SolveHandFromScratch(benchmark::State& state)
{
    uint32_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vorlatex::solveHand(vorlatex::kAllHands[id]));
        id = (id + 97) % vorlatex::kHandCount;
    }
}
BENCHMARK(BM_SolveHandFromScratch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

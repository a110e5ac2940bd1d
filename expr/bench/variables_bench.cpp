// How the variables scale with their number N: exprcalc's NAME=VALUE
// assignments (the whole run: linear in N), and single adds, lookups,
// renames and duplicate names in a collection of N (constant in N).
//
//   variables_bench [--benchmark_filter=...]
#include "calc_session.h"
#include "zx/expr/expr.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace zx::expr;

namespace {

std::vector<std::string> Names(std::int64_t n, const char* prefix = "v")
{
    std::vector<std::string> names;
    for (std::int64_t i = 0; i < n; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// exprcalc v0=1 v1=v0+1 ... : N assignments, each reading the one before.
void BM_ExprcalcAssignments(benchmark::State& state)
{
    const auto names = Names(state.range(0));
    std::vector<std::string> values {"1"};
    for (std::size_t i = 1; i < names.size(); ++i) values.push_back(names[i - 1] + "+1");
    for (auto _ : state) {
        TCalcSession session;
        for (std::size_t i = 0; i < names.size(); ++i) session.Assign(names[i], values[i]);
        benchmark::DoNotOptimize(session.Variables().Count());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ExprcalcAssignments)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// In a collection of N: add an item, look up another in another case, and
// delete the added one again. Should not depend on N.
void BM_AddFindAtSize(benchmark::State& state)
{
    TVariables vars;
    for (const auto& n : Names(state.range(0))) vars.Add(n);
    const std::string middle = "V" + std::to_string(state.range(0) / 2);
    for (auto _ : state) {
        vars.Add("extra");
        benchmark::DoNotOptimize(vars.Find(middle));
        vars.Delete(vars.Count() - 1);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddFindAtSize)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

// In a collection of N: rename an item and look up another. Should not
// depend on N.
void BM_RenameThenFind(benchmark::State& state)
{
    TVariables vars;
    for (const auto& n : Names(state.range(0))) vars.Add(n);
    const std::string names[2] = {"renamed", "v0"};
    int k = 0;
    for (auto _ : state) {
        vars[0].SetName(names[k ^= 1]);
        benchmark::DoNotOptimize(vars.Find("v1"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenameThenFind)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

// N items of one name (in alternating case): add one more, read the shared
// value through it, delete it. Should not depend on N.
void BM_AddDuplicateAtSize(benchmark::State& state)
{
    TVariables vars;
    for (std::int64_t i = 0; i < state.range(0); ++i) vars.Add(i % 2 ? "dup" : "DUP");
    vars[0].SetValue(1);
    for (auto _ : state) {
        TVariable& added = vars.Add("Dup");
        benchmark::DoNotOptimize(added.Value());
        vars.Delete(vars.Count() - 1);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddDuplicateAtSize)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

} // namespace

BENCHMARK_MAIN();

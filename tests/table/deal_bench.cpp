// Speed of dealing only hands with a solution: one deal (TSolvableShoe::Next,
// with a new shuffled pack when the old one cannot make a hand) on the real
// card banker and solver, by the number of packs in the shoe. Besides the
// mean, the counters give the slowest and the median deal in milliseconds.
//   build-*/bench/deal_bench
#include "zx/table/com_services.h"
#include "zx/table/solvable_shoe.h"

#include <zx/com/runtime.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace zx::table;

// The staged libraries, registered in a registry of the benchmark's own.
bool Register()
{
    static const bool registered = [] {
        char home[] = "/tmp/zx-deal-bench-XXXXXX";
        if (!::mkdtemp(home)) return false;
        ::setenv("XDG_CONFIG_HOME", home, 1);
        static const std::string made = home;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        const char* stage = std::getenv("ZX_STAGE_DIR");
        const std::string lib = std::string(stage ? stage : ZX_DEFAULT_STAGE_DIR) + "/lib/zentorix/";
        for (const char* name : {"libqkcards.so", "libvorlatex.so"})
            if (zx::com::registerServerLibrary(lib + name).outcome
                != zx::com::ServerRegistration::Outcome::Done)
                return false;
        return true;
    }();
    return registered;
}

void NewPack(ICardService& cards, TSolvableShoe& shoe)
{
    cards.ResetDealer();
    cards.InitDeck();
    cards.ShuffleDeck();
    shoe.Clear();
}

void BM_SolvableDeal(benchmark::State& state)
{
    if (!Register()) {
        state.SkipWithError("cannot register the staged libraries (set ZX_STAGE_DIR)");
        return;
    }
    auto cards = CreateCardService();
    auto solver = CreateSolverService();
    cards->SetDecks(static_cast<int>(state.range(0)));
    TSolvableShoe shoe;
    NewPack(*cards, shoe);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto hand = shoe.Next(*cards, *solver);
        if (!hand) {
            NewPack(*cards, shoe);
            hand = shoe.Next(*cards, *solver);
        }
        benchmark::DoNotOptimize(hand);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["max_ms"] = times.back();
        state.counters["median_ms"] = times[times.size() / 2];
    }
}
BENCHMARK(BM_SolvableDeal)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();

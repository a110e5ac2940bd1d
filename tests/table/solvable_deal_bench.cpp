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
    int packs = 1;
    int dealt = 0;
    int maxKept = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto hand = shoe.Next(*cards, *solver);
        if (!hand) {
            NewPack(*cards, shoe);
            ++packs;
            hand = shoe.Next(*cards, *solver);
        }
        dealt += hand ? 1 : 0;
        maxKept = std::max(maxKept, shoe.Kept());
        benchmark::DoNotOptimize(hand);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["max_ms"] = times.back();
        state.counters["median_ms"] = times[times.size() / 2];
    }
    state.counters["packs"] = packs;
    state.counters["hands"] = dealt;
    state.counters["max_kept"] = maxKept;
}
BENCHMARK(BM_SolvableDeal)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(300);

// The hard case for the search: a shoe of 5 packs whose aces and twos come
// first (no four of them solve), so that the kept cards pile up to 40
// before a card that helps comes out. The solver is the real one; the shoe
// is scripted.
class TLowCardsFirst final : public ICardService {
public:
    void SetDecks(int packs) override { FPacks = packs; }
    void InitDeck() override
    {
        FShoe.clear();
        for (int pass = 0; pass < 2; ++pass)
            for (int p = 0; p < FPacks; ++p)
                for (int code = 1; code <= 52; ++code)
                    if ((PointOf(code) <= 2) == (pass == 0)) FShoe.push_back(code);
        FNext = 0;
    }
    int Capacity() override { return FPacks * 52; }
    void ShuffleDeck() override { }
    void LoadDeck(const std::vector<std::uint8_t>& codes) override
    {
        FShoe.assign(codes.begin(), codes.end());
        FNext = 0;
    }
    int Count() override { return static_cast<int>(FShoe.size() - FNext); }
    void ResetDealer() override { FNext = 0; }
    std::array<int, 4> Deal4() override
    {
        const std::array<int, 4> hand {FShoe[FNext], FShoe[FNext + 1], FShoe[FNext + 2], FShoe[FNext + 3]};
        FNext += 4;
        return hand;
    }
    int PointOf(int code) override { return (code - 1) % 13 + 1; }
    int DesignOf(int code) override { return (code - 1) / 13; }

private:
    int FPacks = 1;
    std::vector<int> FShoe;
    std::size_t FNext = 0;
};

void BM_SolvableDealLowCardsFirst(benchmark::State& state)
{
    if (!Register()) {
        state.SkipWithError("cannot register the staged libraries (set ZX_STAGE_DIR)");
        return;
    }
    auto solver = CreateSolverService();
    TLowCardsFirst cards;
    cards.SetDecks(5);
    TSolvableShoe shoe;
    NewPack(cards, shoe);
    double slowest = 0;
    int maxKept = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto hand = shoe.Next(cards, *solver);
        if (!hand) {
            NewPack(cards, shoe);
            hand = shoe.Next(cards, *solver);
        }
        benchmark::DoNotOptimize(hand);
        maxKept = std::max(maxKept, shoe.Kept());
        slowest = std::max(slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["max_ms"] = slowest;
    state.counters["max_kept"] = maxKept;
}
BENCHMARK(BM_SolvableDealLowCardsFirst)->Unit(benchmark::kMillisecond)->Iterations(65);

} // namespace

BENCHMARK_MAIN();

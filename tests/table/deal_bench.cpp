// Dealing practice hands from five packs: the time of one deal for each kind
// of range, on the solver module's own tables (no COM), with the grade book
// filled as a game fills it. "max_ms" is the slowest deal of the run.
//
//   build/dev/bench/deal_bench
#include "zx/table/grade_book.h"
#include "zx/table/solvable_shoe.h"

#include <vorlatex/core/hand.h>
#include <vorlatex/table/table.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace zx::table;

constexpr int Packs = 5;

// Five packs shuffled together, dealt from the top.
class TShuffledCards : public ICardService {
public:
    void SetDecks(int) override { }
    void InitDeck() override
    {
        FShoe.clear();
        for (int p = 0; p < Packs; ++p)
            for (int c = 1; c <= 52; ++c) FShoe.push_back(c);
        FPos = 0;
    }
    int Capacity() override { return Packs * 52; }
    void ShuffleDeck() override { std::shuffle(FShoe.begin(), FShoe.end(), FRandom); }
    void LoadDeck(const std::vector<std::uint8_t>& codes) override
    {
        FShoe.assign(codes.begin(), codes.end());
        FPos = 0;
    }
    int Count() override { return static_cast<int>(FShoe.size() - FPos); }
    void ResetDealer() override { FPos = 0; }
    std::array<int, 4> Deal4() override
    {
        std::array<int, 4> out {};
        for (int& c : out) c = FShoe[FPos++];
        return out;
    }
    int PointOf(int code) override { return (code - 1) % 13 + 1; }
    int DesignOf(int) override { return 0; }

private:
    std::vector<int> FShoe;
    std::size_t FPos = 0;
    std::mt19937 FRandom {24};
};

class TTableSolver : public ISolverService {
public:
    std::uint32_t GetSetId(const std::array<int, 4>& values) override
    {
        return vorlatex::setIdOfPoints({values[0], values[1], values[2], values[3]}).value_or(0xFFFF);
    }
    int SolutionCount(std::uint16_t setId) override
    {
        return static_cast<int>(vorlatex::solutionsOfSet(setId).size());
    }
    TSolverSolution GetSolution(std::uint16_t setId, int index) override
    {
        const vorlatex::Solution& s = vorlatex::solutionsOfSet(setId)[static_cast<std::size_t>(index)];
        return {{s.values[0], s.values[1], s.values[2], s.values[3]}, s.pattern};
    }
};

// Arguments: the range's first and last grade; first -1 = solvable-only
// without a filter (the older practice).
void BM_DealFiveRange(benchmark::State& state)
{
    TShuffledCards cards;
    TTableSolver solver;
    TGradeBook grades(solver);
    TSolvableShoe shoe;
    const TDealRange range {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    THandFilter accept;
    if (range.First >= 0) accept = [&](std::uint16_t id) { return grades.InRange(id, range); };
    cards.InitDeck();
    cards.ShuffleDeck();
    double slowest = 0;
    std::int64_t packs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto hand = shoe.Next(cards, solver, accept);
        if (!hand) {
            // As the game does: a new shoe, then the deal again.
            cards.InitDeck();
            cards.ShuffleDeck();
            shoe.Clear();
            ++packs;
            hand = shoe.Next(cards, solver, accept);
        }
        slowest = std::max(slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(hand);
    }
    state.counters["max_ms"] = slowest;
    state.counters["shoes"] = static_cast<double>(packs);
}
BENCHMARK(BM_DealFiveRange)
    ->Args({-1, 5})
    ->Args({1, 1})
    ->Args({2, 3})
    ->Args({5, 5})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

// The first deal of a game: an empty grade book and a fresh shoe.
void BM_FirstDealColdGrades(benchmark::State& state)
{
    TTableSolver solver;
    const TDealRange range {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    for (auto _ : state) {
        state.PauseTiming();
        TShuffledCards cards;
        cards.InitDeck();
        cards.ShuffleDeck();
        TGradeBook grades(solver);
        TSolvableShoe shoe;
        state.ResumeTiming();
        auto hand = shoe.Next(cards, solver, [&](std::uint16_t id) { return grades.InRange(id, range); });
        benchmark::DoNotOptimize(hand);
    }
}
BENCHMARK(BM_FirstDealColdGrades)->Args({5, 5})->Args({1, 1})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

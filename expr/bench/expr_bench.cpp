// Compile + evaluate + result text with TExpParser against muparser's
// SetExpr + Eval, on the texts of the game's expression board and on a few
// general expressions both parsers read alike.
//
//   expr_bench                          Google Benchmark run of all pairs
//   expr_bench --callgrind=ours N       N board texts through one function,
//   expr_bench --callgrind=muparser N   for valgrind --toggle-collect (README)
#include "board_texts.h"
#include "zx/expr/expr.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace zx::expr;
using namespace zx::expr::bench;

namespace {

const std::vector<std::string>& Sample()
{
    static const std::vector<std::string> sample = BoardSample(16); // 32768 texts
    return sample;
}

// Our parser the way the game drives it: one parser, AutoCompile on, each
// text written to Expression and the result read as text.
struct TOurs {
    TExpParser Parser;
    TOurs()
    {
        Parser.SetAutoCompile(true);
        Parser.Variables().Add("x").SetValue(1.5);
        Parser.Variables().Add("y").SetValue(4);
    }
    // Returns the text's length so the work cannot be optimised away.
    std::size_t Run(const std::string& text)
    {
        try {
            Parser.SetExpression(text);
            return Parser.Result().AsString().size();
        } catch (const EExpressionError&) {
            return 1; // "?" on the board
        }
    }
};

struct TMu {
    mu::Parser Parser;
    double X = 1.5, Y = 4;
    TMu()
    {
        Parser.DefineVar("x", &X);
        Parser.DefineVar("y", &Y);
    }
    double Run(const std::string& text)
    {
        Parser.SetExpr(text);
        return Parser.Eval();
    }
};

// Both parsers must agree on every text measured, or the figures mean nothing.
void CheckAgreement(const std::vector<std::string>& texts)
{
    TOurs ours;
    TMu mu;
    int mismatches = 0;
    for (const std::string& t : texts) {
        double m = mu.Run(t);
        try {
            ours.Parser.SetExpression(t);
            const TVariant v = ours.Parser.Result().Value();
            double o = v.ToDouble();
            if (!(std::fabs(o - m) <= 1e-12 * std::fmax(1, std::fabs(m)))) {
                ++mismatches;
                std::fprintf(stderr, "  \"%s\": ours %.17g, muparser %.17g\n", t.c_str(), o, m);
            }
        } catch (const EExpressionError& e) {
            // We raise where a step divides by zero; muparser goes on with
            // inf, which a later division may turn into a finite number.
            bool floatError = e.ErrorCode() >= errInvalidFloatOp && e.ErrorCode() <= errFloatOverflow;
            if (!floatError) {
                ++mismatches;
                std::fprintf(
                    stderr, "  \"%s\": ours error %d, muparser %.17g\n", t.c_str(), e.ErrorCode(), m);
            }
        }
    }
    if (mismatches) {
        std::fprintf(stderr, "expr_bench: parsers disagree on %d texts\n", mismatches);
        std::exit(1);
    }
}

// Each parser sums its own result type, so neither pays a conversion the
// other does not.
template <class TParser> using TSum = decltype(std::declval<TParser&>().Run(std::string()));

// Cycles through a fixed list of texts.
template <class TParser> void RunTexts(benchmark::State& state, const std::vector<std::string>& texts)
{
    TParser parser;
    std::size_t i = 0;
    TSum<TParser> sum = 0;
    for (auto _ : state) {
        sum += parser.Run(texts[i]);
        if (++i == texts.size()) i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

// The whole board space, walked with a stride coprime to its size so that
// every iteration changes hand, parentheses and operators; the text is built
// inside the loop for both parsers alike.
constexpr std::uint64_t kStride = 2654435761ull;

template <class TParser> void RunBoardWalk(benchmark::State& state)
{
    TParser parser;
    std::string text;
    char buf[32];
    std::uint64_t index = 0;
    TSum<TParser> sum = 0;
    for (auto _ : state) {
        text.assign(buf, BoardText(index, buf));
        sum += parser.Run(text);
        index = (index + kStride) % kBoardTextCount;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

void BM_Board_Ours(benchmark::State& state)
{
    RunTexts<TOurs>(state, Sample());
}
void BM_Board_MuParser(benchmark::State& state)
{
    RunTexts<TMu>(state, Sample());
}
void BM_BoardWalk_Ours(benchmark::State& state)
{
    RunBoardWalk<TOurs>(state);
}
void BM_BoardWalk_MuParser(benchmark::State& state)
{
    RunBoardWalk<TMu>(state);
}
void BM_General_Ours(benchmark::State& state)
{
    RunTexts<TOurs>(state, GeneralTexts());
}
void BM_General_MuParser(benchmark::State& state)
{
    RunTexts<TMu>(state, GeneralTexts());
}

BENCHMARK(BM_Board_Ours);
BENCHMARK(BM_Board_MuParser);
BENCHMARK(BM_BoardWalk_Ours);
BENCHMARK(BM_BoardWalk_MuParser);
BENCHMARK(BM_General_Ours);
BENCHMARK(BM_General_MuParser);

// N runs over the texts with one parser kept for the process.
template <class TParser> TSum<TParser> RunCounted(const std::vector<std::string>* texts, int n)
{
    static TParser parser;
    TSum<TParser> sum = 0;
    for (int i = 0; i < n; ++i) sum += parser.Run((*texts)[static_cast<std::size_t>(i) % texts->size()]);
    return sum;
}

} // namespace

// The callgrind entry points: named, never inlined, so that
// --toggle-collect counts exactly the N compile+evaluate runs.
extern "C" __attribute__((noinline)) std::size_t zx_bench_ours(const std::vector<std::string>* texts, int n)
{
    return RunCounted<TOurs>(texts, n);
}

extern "C" __attribute__((noinline)) double zx_bench_muparser(const std::vector<std::string>* texts, int n)
{
    return RunCounted<TMu>(texts, n);
}

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strncmp(arg, "--callgrind=", 12) != 0) continue;
        int n = i + 1 < argc ? std::atoi(argv[i + 1]) : 10000;
        const auto& texts = Sample();
        // Warm both parsers outside the counted function.
        TOurs warmOurs;
        TMu warmMu;
        for (int k = 0; k < 100; ++k) {
            warmOurs.Run(texts[static_cast<std::size_t>(k)]);
            warmMu.Run(texts[static_cast<std::size_t>(k)]);
        }
        if (std::strcmp(arg + 12, "ours") == 0)
            std::printf("%zu\n", zx_bench_ours(&texts, n));
        else
            std::printf("%g\n", zx_bench_muparser(&texts, n));
        return 0;
    }
    CheckAgreement(Sample());
    CheckAgreement(GeneralTexts());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The statistics at 100 000 hands: writing one hand, the dialog's queries,
// Game Information's median, the export, opening the file with its check,
// and opening the dialog itself (queries, charts, first paint).
//   build/dev/bench/stats_bench [--benchmark_filter=...]
#include <statistics_dialog.h>
#include <zx/stats/stats_db.h>

#include <QApplication>
#include <QBuffer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Hands = 100000;
// Rows are spread over these five players.
const QStringList Players {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cleo"),
    QStringLiteral("Dan"), QStringLiteral("Eve")};

// One database of Hands hands over 400 days, made once.
struct TFixture {
    TFixture()
    {
        // The offscreen platform is set before QApplication exists, so no display is needed. argc
        // and argv are static because QApplication requires them to stay valid for its whole
        // lifetime.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "stats_bench";
        static char* argv[] = {name, nullptr};
        App = std::make_unique<QApplication>(argc, argv);
        // Dir is declared before App and File, so the temporary directory exists here and is
        // destroyed last.
        File = std::filesystem::path(Dir.filePath(QStringLiteral("statistics.sqlite")).toStdString());
        zx::stats::TStatsDb db(QStringLiteral("bench.fill"));
        db.Open(File);
        std::vector<zx::stats::THandRow> rows;
        rows.reserve(Hands);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        std::uint32_t seed = 12345;
        // A linear congruential generator with a fixed seed, so every run builds the same data;
        // the uint32 arithmetic wraps modulo 2^32.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int i = 0; i < Hands; ++i) {
            zx::stats::THandRow row;
            // Played times fall anywhere in the 400 days before now, to the second.
            row.PlayedAt = now.addSecs(-static_cast<qint64>(next() % (400 * 86400)));
            row.Player = Players[static_cast<int>(next() % Players.size())];
            for (int& c : row.Cards) c = 1 + static_cast<int>(next() % 52);
            row.Grade = 1 + static_cast<int>(next() % 5);
            // Times run from 0.0 to 119.9 seconds in tenths.
            row.Seconds = (next() % 1200) / 10.0;
            // About three hands in four are won.
            row.Won = next() % 4 != 0;
            row.Answer = zx::stats::TAnswerKind::Expression;
            rows.push_back(row);
        }
        // All rows are written in one InsertMany call, before any benchmark runs its loop.
        db.InsertMany(rows);
    }
    QTemporaryDir Dir;
    std::unique_ptr<QApplication> App;
    std::filesystem::path File;
};

// A function-local static is built on the first call and made once, so only the first benchmark
// pays for the fill, and it pays outside its timed loop.
TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_InsertOneHand(benchmark::State& state)
{
    zx::stats::TStatsDb db(QStringLiteral("bench.insert"));
    // Opened with false as the second argument, the same value BM_OpenWithCheck passes for Arg(0).
    db.Open(Fixture().File, false);
    zx::stats::THandRow row;
    row.PlayedAt = QDateTime::currentDateTimeUtc();
    row.Player = QStringLiteral("Bench");
    row.Cards = {1, 2, 3, 4};
    row.Grade = 2;
    // Each iteration adds a row for player Bench; after the timed loop, ResetPlayer is called on
    // Bench, the only player these rows use.
    for (auto _ : state) benchmark::DoNotOptimize(db.Insert(row));
    db.ResetPlayer(QStringLiteral("Bench"));
}
BENCHMARK(BM_InsertOneHand)->Unit(benchmark::kMicrosecond);

void BM_Summary(benchmark::State& state)
{
    zx::stats::TStatsDb db(QStringLiteral("bench.summary"));
    db.Open(Fixture().File, false);
    zx::stats::TStatsFilter filter;
    if (state.range(0) == 1) filter.Player = QStringLiteral("Ann");
    // Today minus 29 days, counting today, makes 30 days.
    if (state.range(0) == 2) filter.FromDay = QDate::currentDate().addDays(-29);
    for (auto _ : state) benchmark::DoNotOptimize(db.Summary(filter).Hands);
}
// 0 everybody, all time; 1 one player; 2 the last 30 days.
BENCHMARK(BM_Summary)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_MedianForGameInformation(benchmark::State& state)
{
    zx::stats::TStatsDb db(QStringLiteral("bench.median"));
    db.Open(Fixture().File, false);
    for (auto _ : state) benchmark::DoNotOptimize(db.MedianFor(QStringLiteral("Ann"), 3).MedianSeconds);
}
BENCHMARK(BM_MedianForGameInformation)->Unit(benchmark::kMicrosecond);

void BM_ExportCsv(benchmark::State& state)
{
    zx::stats::TStatsDb db(QStringLiteral("bench.export"));
    db.Open(Fixture().File, false);
    for (auto _ : state) {
        // A fresh buffer each iteration, so the size measured belongs to a single export.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        db.ExportCsv({}, out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

void BM_OpenWithCheck(benchmark::State& state)
{
    for (auto _ : state) {
        zx::stats::TStatsDb db(QStringLiteral("bench.open"));
        // A new TStatsDb is opened each iteration; the second argument is true only for a non-zero
        // Arg.
        benchmark::DoNotOptimize(db.Open(Fixture().File, state.range(0) != 0).Ok);
    }
}
BENCHMARK(BM_OpenWithCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From the click to the first frame: the dialog made (its file opened and
// checked, every query run, the charts built), shown and painted.
void BM_DialogOpens(benchmark::State& state)
{
    zx::table::TStatisticsHost host;
    host.File = Fixture().File;
    host.Player = QStringLiteral("Ann");
    for (auto _ : state) {
        // The dialog is built inside the loop, so each iteration times construction, show and a
        // grab that renders it into an image.
        zx::table::TFormStatistics dialog(host);
        dialog.show();
        QImage frame = dialog.grab().toImage();
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_DialogOpens)->Unit(benchmark::kMillisecond);

} // namespace

// BENCHMARK_MAIN supplies main, which reads options such as --benchmark_filter.
BENCHMARK_MAIN();

// The records of deals played and of daily results: first plays, replays,
// the streak, damaged files and files that are no files.
#include <zx/deals/deal_records.h>

#include <zx/scores/score_error.h>

#include "../test_env.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace zx::deals {
namespace {

using zx::test::TTempDir;

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TDealMark Numbered(std::int32_t number, int packs)
{
    return {scores::dkNumbered, static_cast<std::uint8_t>(packs), number, false};
}

TEST(PlayedDeals, FirstGameCountsReplaysDoNot)
{
    TTempDir dir;
    TPlayedDeals played(dir.path() / "sub" / "deals-played.txt");
    const double game1 = 46371.5, game2 = 46372.25;
    EXPECT_FALSE(played.Played(Numbered(4711, 1), "Ann"));
    EXPECT_TRUE(played.Claim(Numbered(4711, 1), "Ann", game1));
    EXPECT_TRUE(played.Played(Numbered(4711, 1), "Ann"));
    // The same game again (stopped and started, or saved and reopened).
    EXPECT_TRUE(played.Claim(Numbered(4711, 1), "Ann", game1));
    // Another game of the same deal is a replay...
    EXPECT_FALSE(played.Claim(Numbered(4711, 1), "Ann", game2));
    // ...but not with other packs, for another player, or for the daily
    // deal of the same number.
    EXPECT_TRUE(played.Claim(Numbered(4711, 2), "Ann", game2));
    EXPECT_TRUE(played.Claim(Numbered(4711, 1), "Bob Smith", game2));
    EXPECT_TRUE(played.Claim({scores::dkDaily, 1, 4711, false}, "Ann", game2));
    EXPECT_FALSE(played.Claim(Numbered(4711, 1), "Bob Smith", game1));
    // What the file holds, as documented.
    const std::string text = ReadAll(dir.path() / "sub" / "deals-played.txt");
    EXPECT_EQ(text.rfind("# Zentorix deals played", 0), 0u) << text;
    EXPECT_NE(text.find("\nN 4711 1 40e6a47000000000 Ann\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nN 4711 1 40e6a48800000000 Bob Smith\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nD 4711 1 "), std::string::npos) << text;
}

TEST(PlayedDeals, DamagedLinesAreSkippedAndTheRestKept)
{
    TTempDir dir;
    const auto file = dir.path() / "deals-played.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "N 12 1 40e6a4b000000000 Ann\n"
            << "garbage \x01\xff line\n"
            << "N 0 1 40e6a4b000000000 Ann\n" // no deal 0
            << "N 13 9 40e6a4b000000000 Ann\n" // 9 packs
            << "X 14 1 40e6a4b000000000 Ann\n"
            << "N 15 1 40e6a4b0 Ann\n" // short game field
            << std::string(3000, 'z') // no line end, no fields
            ;
    }
    TPlayedDeals played(file);
    EXPECT_TRUE(played.Played(Numbered(12, 1), "Ann"));
    for (int n : {0, 13, 14, 15}) EXPECT_FALSE(played.Played(Numbered(n, 1), "Ann")) << n;
    EXPECT_TRUE(played.Claim(Numbered(13, 1), "Ann", 1.0));
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find("garbage"), std::string::npos);
    EXPECT_TRUE(played.Played(Numbered(12, 1), "Ann"));
    EXPECT_TRUE(played.Played(Numbered(13, 1), "Ann"));
}

// A FIFO, a directory or a dangling loop where the file should be: an error,
// never a wait, and nothing written over it.
TEST(PlayedDeals, FileThatIsNoFileIsAnErrorNotAHang)
{
    TTempDir dir;
    const auto fifo = dir.path() / "fifo.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(TPlayedDeals(fifo).Played(Numbered(1, 1), "Ann"), scores::EFileError);
    EXPECT_THROW(TPlayedDeals(fifo).Claim(Numbered(1, 1), "Ann", 1.0), scores::EFileError);
    const auto folder = dir.path() / "folder.txt";
    std::filesystem::create_directory(folder);
    EXPECT_THROW(TDailyResults(folder).Streak("Ann", {2026, 12, 15}), scores::EFileError);
    const auto loop = dir.path() / "loop.txt";
    std::filesystem::create_symlink(loop, loop);
    EXPECT_THROW(TPlayedDeals(loop).Played(Numbered(1, 1), "Ann"), scores::EFileError);
}

TEST(PlayedDeals, NamesCannotBreakALine)
{
    TTempDir dir;
    TPlayedDeals played(dir.path() / "p.txt");
    EXPECT_TRUE(played.Claim(Numbered(5, 1), "Ann\nN 6 1 0000000000000000 Ann", 1.0));
    EXPECT_FALSE(played.Played(Numbered(6, 1), "Ann"));
}

TDailyResult Result(TDate date, int won = 9)
{
    return {date, won, 10, 192, 1};
}

TEST(DailyResults, FirstResultOfADayIsKept)
{
    TTempDir dir;
    TDailyResults daily(dir.path() / "daily.txt");
    EXPECT_TRUE(daily.Add("Ann", Result({2026, 12, 15}, 9)));
    EXPECT_FALSE(daily.Add("Ann", Result({2026, 12, 15}, 10)));
    EXPECT_EQ(daily.Result("Ann", {2026, 12, 15}), Result({2026, 12, 15}, 9));
    EXPECT_EQ(daily.Result("Bob", {2026, 12, 15}), std::nullopt);
    EXPECT_NE(ReadAll(dir.path() / "daily.txt").find("\n2026-12-15 9 10 192 1 Ann\n"), std::string::npos);
}

TEST(DailyResults, StreakAcrossMidnightAndAMissedDay)
{
    TTempDir dir;
    TDailyResults daily(dir.path() / "daily.txt");
    const TDate d13 {2026, 12, 13}, d14 {2026, 12, 14}, d15 {2026, 12, 15}, d16 {2026, 12, 16},
        d17 {2026, 12, 17}, d18 {2026, 12, 18};
    EXPECT_EQ(daily.Streak("Ann", d15), 0);
    daily.Add("Ann", Result(d13));
    daily.Add("Ann", Result(d14));
    // The 15th's deal, finished after midnight: its result carries its own
    // date, so on the 16th the streak is three and still alive.
    daily.Add("Ann", Result(d15));
    EXPECT_EQ(daily.Streak("Ann", d15), 3);
    EXPECT_EQ(daily.Streak("Ann", d16), 3);
    daily.Add("Ann", Result(d16));
    EXPECT_EQ(daily.Streak("Ann", d16), 4);
    // The 17th is missed: on the 18th the streak is gone...
    EXPECT_EQ(daily.Streak("Ann", d18), 0);
    // ...and the 18th starts a new one.
    daily.Add("Ann", Result(d18));
    EXPECT_EQ(daily.Streak("Ann", d18), 1);
    EXPECT_EQ(daily.Streak("Ann", d17), 4);
    EXPECT_EQ(daily.Streak("Bob", d18), 0);
    // Over a year's end and a leap day.
    TDailyResults other(dir.path() / "other.txt");
    for (TDate d : {TDate {2027, 12, 31}, TDate {2028, 1, 1}, TDate {2028, 1, 2}}) other.Add("Ann", Result(d));
    EXPECT_EQ(other.Streak("Ann", {2028, 1, 2}), 3);
    for (TDate d : {TDate {2028, 2, 28}, TDate {2028, 2, 29}, TDate {2028, 3, 1}}) other.Add("Ann", Result(d));
    EXPECT_EQ(other.Streak("Ann", {2028, 3, 1}), 3);
}

TEST(DailyResults, DamagedFileLosesOnlyItsBadLines)
{
    TTempDir dir;
    const auto file = dir.path() / "daily.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "2026-12-14 9 10 192 0 Ann\n"
            << "2026-12-15 11 10 192 0 Ann\n" // more won than played
            << "2026-02-30 9 10 192 0 Ann\n"
            << "2026-12-15 9 10 -5 0 Ann\n"
            << "\0\0\0\n";
    }
    TDailyResults daily(file);
    EXPECT_EQ(daily.Streak("Ann", {2026, 12, 15}), 1);
    EXPECT_TRUE(daily.Add("Ann", Result({2026, 12, 15})));
    EXPECT_EQ(daily.Streak("Ann", {2026, 12, 15}), 2);
}

TEST(DailyResults, ShareLine)
{
    EXPECT_EQ(DailyShareLine({{2026, 12, 15}, 9, 10, 192, 3}), "Zentorix daily 2026-12-15: 9/10 in 3:12");
    EXPECT_EQ(DailyShareLine({{2027, 1, 2}, 10, 10, 3725, 0}), "Zentorix daily 2027-01-02: 10/10 in 1:02:05");
    EXPECT_EQ(ClockText(59), "0:59");
}

} // namespace
} // namespace zx::deals

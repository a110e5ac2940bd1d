// The deals' controller on the table model: first plays and replays, the
// daily deal's summary, its record and the streak with an injected clock.
#include "table_fakes.h"

#include <zx/table/deals_controller.h>

#include "../test_env.h"

#include <ctime>

namespace zx::table::test {
namespace {

// 2026-12-15 23:58:00 UTC.
constexpr std::time_t LateOnThe15th = 1797379080;

class DealsController : public TTableFixture {
protected:
    DealsController()
        : FUtc("TZ", "UTC")
    {
        ::tzset();
        Controller = std::make_unique<TDealsController>(*Model, Files.path() / "deals-played.txt", Files.path() / "daily.txt");
        Controller->SetClock([this] { return Now; });
        QObject::connect(Controller.get(), &TDealsController::DailyFinished,
            [this](const TDailySummary& s) { Summaries.push_back(s); });
    }
    ~DealsController() override { ::tzset(); }

    void GiveUp()
    {
        ASSERT_TRUE(Model->HandOpen());
        Model->ActionAnswer(3);
        Drain();
        // A give-up stays on the table until Deal brings the next hand.
        if (Model->Running() && !Model->HandOpen()) {
            Model->Send(gcDeal, 0);
            Drain();
        }
    }
    void Seconds(int n)
    {
        for (int i = 0; i < 10 * n; ++i) Model->OnClockTimer();
        Drain();
    }

    zx::test::TScopedEnv FUtc;
    zx::test::TTempDir Files;
    std::time_t Now = LateOnThe15th;
    std::unique_ptr<TDealsController> Controller;
    std::vector<TDailySummary> Summaries;
};

TEST_F(DealsController, FirstPlayRanksAReplayIsPractice)
{
    ASSERT_TRUE(Controller->StartNumbered(4711, 1));
    Drain();
    EXPECT_FALSE(scores::DealOf(Mng->Header()).Replay);
    GiveUp();
    Model->Send(gcStopGame, 0);
    EXPECT_EQ(Dialogs.HiScoreDialogs.size(), 1u) << "the first play enters the table";
    // Stopped and started again, the same game still counts.
    Model->Send(gcStartGame, 0);
    Drain();
    EXPECT_FALSE(scores::DealOf(Mng->Header()).Replay);
    Model->Send(gcStopGame, 0);

    ASSERT_TRUE(Controller->StartNumbered(4711, 1));
    Drain();
    EXPECT_TRUE(scores::DealOf(Mng->Header()).Replay);
    EXPECT_TRUE(View.Title.contains(QStringLiteral("(practice)"))) << View.Title.toStdString();
    GiveUp();
    Model->Send(gcStopGame, 0);
    EXPECT_EQ(Dialogs.HiScoreDialogs.size(), 1u) << "a replay never enters it";
    // Other packs are another deal.
    ASSERT_TRUE(Controller->StartNumbered(4711, 2));
    Drain();
    EXPECT_FALSE(scores::DealOf(Mng->Header()).Replay);
    EXPECT_FALSE(Controller->StartNumbered(0, 1));
    EXPECT_FALSE(Controller->StartNumbered(5, 6));
}

// Started before midnight, finished after it: the result is the 15th's, and
// with the 14th played the streak on the 16th is two.
TEST_F(DealsController, DailyAcrossMidnightKeepsItsDateAndTheStreak)
{
    deals::TDailyResults(Files.path() / "daily.txt").Add("", {{2026, 12, 14}, 10, 10, 100, 0});
    ASSERT_TRUE(Controller->StartDaily());
    Drain();
    ASSERT_EQ(Model->TakeHint(), 1);
    for (int i = 0; i < 9; ++i) {
        Seconds(10);
        GiveUp();
    }
    Now = LateOnThe15th + 5 * 60; // 00:03 on the 16th
    Seconds(102);
    GiveUp();
    ASSERT_EQ(Summaries.size(), 1u);
    const TDailySummary& s = Summaries.front();
    EXPECT_EQ(s.Result, (deals::TDailyResult {{2026, 12, 15}, 0, 10, 192, 1}));
    EXPECT_FALSE(s.Practice);
    EXPECT_EQ(s.Streak, 2);
    EXPECT_EQ(s.ShareLine, QStringLiteral("Zentorix daily 2026-12-15: 0/10 in 3:12"));
    // The 16th's deal is today's now, and playing it again is practice.
    ASSERT_TRUE(Controller->StartDaily());
    Drain();
    EXPECT_EQ(scores::DealOf(Mng->Header()).Number, *deals::DailyNumber({2026, 12, 16}));
    EXPECT_FALSE(scores::DealOf(Mng->Header()).Replay);
    for (int i = 0; i < 10; ++i) GiveUp();
    ASSERT_EQ(Summaries.size(), 2u);
    EXPECT_EQ(Summaries.back().Streak, 3);
    EXPECT_EQ(Summaries.back().Result.Hints, 0) << "hints belong to their game";

    ASSERT_TRUE(Controller->StartDaily());
    Drain();
    EXPECT_TRUE(scores::DealOf(Mng->Header()).Replay);
    for (int i = 0; i < 10; ++i) GiveUp();
    ASSERT_EQ(Summaries.size(), 3u);
    EXPECT_TRUE(Summaries.back().Practice);
    EXPECT_EQ(Summaries.back().Streak, 3);
    // The record keeps the first result of each day.
    EXPECT_EQ(deals::TDailyResults(Files.path() / "daily.txt").Result("", {2026, 12, 15})->Seconds, 192);
}

TEST_F(DealsController, MissedDayEndsTheStreak)
{
    deals::TDailyResults(Files.path() / "daily.txt").Add("", {{2026, 12, 13}, 10, 10, 100, 0});
    ASSERT_TRUE(Controller->StartDaily());
    Drain();
    for (int i = 0; i < 10; ++i) GiveUp();
    ASSERT_EQ(Summaries.size(), 1u);
    EXPECT_EQ(Summaries.front().Streak, 1);
}

TEST_F(DealsController, ADateBeforeTheFirstDailyDealIsRefused)
{
    Now = 946684799; // 1999-12-31 23:59:59 UTC
    EXPECT_FALSE(Controller->StartDaily());
    EXPECT_TRUE(Controller->DateError());
    EXPECT_FALSE(Model->Running());
}

TEST_F(DealsController, AnUnwritableRecordPlaysAsPractice)
{
    std::filesystem::create_directory(Files.path() / "blocked");
    TDealsController blocked(*Model, Files.path() / "blocked", Files.path() / "daily.txt");
    QStringList errors;
    QObject::connect(&blocked, &TDealsController::RecordError, [&](const QString& e) { errors << e; });
    ASSERT_TRUE(blocked.StartNumbered(99, 1));
    Drain();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(scores::DealOf(Mng->Header()).Replay);
}

} // namespace
} // namespace zx::table::test

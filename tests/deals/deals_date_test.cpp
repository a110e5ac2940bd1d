// The daily deal's number from the local date.
#include <zx/deals/deal_date.h>

#include "../test_env.h"

#include <gtest/gtest.h>

namespace zx::deals {
namespace {

TEST(DealDate, NumbersFollowTheCalendar)
{
    struct TCase {
        TDate Date;
        std::optional<std::int32_t> Number;
    };
    const TCase cases[] = {
        {{2000, 1, 1}, 1},
        {{1999, 12, 31}, std::nullopt},
        {{2000, 2, 29}, 60}, // 2000 is a leap year (divisible by 400)
        {{2000, 3, 1}, 61},
        {{2026, 12, 15}, 9846},
        {{2026, 2, 29}, std::nullopt}, // no such day
        {{2100, 2, 29}, std::nullopt}, // 2100 is no leap year
        {{2026, 13, 1}, std::nullopt},
        {{2026, 4, 31}, std::nullopt},
    };
    for (const TCase& c : cases) EXPECT_EQ(DailyNumber(c.Date), c.Number) << DateText(c.Date);
}

TEST(DealDate, NextDayNextNumberOverYearEndsAndLeapDays)
{
    const std::pair<TDate, TDate> steps[] = {
        {{2026, 12, 31}, {2027, 1, 1}},
        {{2027, 12, 31}, {2028, 1, 1}},
        {{2028, 2, 28}, {2028, 2, 29}},
        {{2028, 2, 29}, {2028, 3, 1}},
        {{2027, 2, 28}, {2027, 3, 1}},
        {{2099, 12, 31}, {2100, 1, 1}},
    };
    for (const auto& [day, next] : steps) {
        ASSERT_TRUE(DailyNumber(day) && DailyNumber(next)) << DateText(day);
        EXPECT_EQ(*DailyNumber(next), *DailyNumber(day) + 1) << DateText(day);
        EXPECT_EQ(AddDays(day, 1), next);
        EXPECT_EQ(DateOfDailyNumber(*DailyNumber(next)), next);
    }
    EXPECT_EQ(DateOfDailyNumber(2147483647), (TDate {9999, 12, 31}));
    EXPECT_EQ(DateOfDailyNumber(-5), (TDate {2000, 1, 1}));
    // Every number of ten years maps back to its date.
    for (std::int32_t n = 9000; n < 12700; ++n) EXPECT_EQ(DailyNumber(DateOfDailyNumber(n)), n);
}

TEST(DealDate, TextRoundTrip)
{
    EXPECT_EQ(DateText({2026, 12, 5}), "2026-12-05");
    EXPECT_EQ(ParseDate("2028-02-29"), (TDate {2028, 2, 29}));
    for (const char* bad : {"2027-02-29", "2026-12-5", "2026/12/05", "", "20261205xx", "2026-1a-05"})
        EXPECT_EQ(ParseDate(bad), std::nullopt) << bad;
}

// The local date changes at local midnight, not at UTC's.
TEST(DealDate, LocalDateTurnsAtLocalMidnight)
{
    // 2026-12-15 22:59:59 UTC is 23:59:59 in CET; a second later the 16th.
    const std::time_t before = 1797375599;
    {
        zx::test::TScopedEnv tz("TZ", "CET-1");
        ::tzset();
        EXPECT_EQ(LocalDate(before), (TDate {2026, 12, 15}));
        EXPECT_EQ(LocalDate(before + 1), (TDate {2026, 12, 16}));
    }
    ::tzset();
}

} // namespace
} // namespace zx::deals

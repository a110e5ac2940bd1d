/*
 * Converts between calendar dates, day counts from 1970-01-01, daily deal numbers and "yyyy-mm-dd"
 * text, using std::chrono's civil calendar for the arithmetic. A daily number is a day count
 * shifted by FirstDailyDay, and LocalDate reads the date at a moment in the local time zone.
 */
#include "zx/deals/deal_date.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace zx::deals {

namespace {

std::chrono::year_month_day Ymd(const TDate& d)
{
    return std::chrono::year_month_day {std::chrono::year {d.Year},
        std::chrono::month {static_cast<unsigned>(d.Month)}, std::chrono::day {static_cast<unsigned>(d.Day)}};
}

// 2000-01-01 counted from 1970-01-01.
constexpr std::int64_t FirstDailyDay = 10957;

} // namespace

bool IsValidDate(const TDate& d)
{
    // The range checks come before ok(), which rejects days a month lacks: 2023-02-29 and
    // 2026-04-31 fail, 2024-02-29 passes.
    return d.Year >= 1 && d.Year <= 9999 && d.Month >= 1 && d.Month <= 12 && d.Day >= 1 && d.Day <= 31
        && Ymd(d).ok();
}

std::int64_t DaysSinceEpoch(const TDate& d)
{
    return std::chrono::sys_days {Ymd(d)}.time_since_epoch().count();
}

TDate DateOfDays(std::int64_t days)
{
    const std::chrono::year_month_day ymd {
        std::chrono::sys_days {std::chrono::days {static_cast<std::chrono::days::rep>(days)}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

TDate AddDays(const TDate& date, std::int64_t days)
{
    return DateOfDays(DaysSinceEpoch(date) + days);
}

std::optional<std::int32_t> DailyNumber(const TDate& date)
{
    if (!IsValidDate(date)) return std::nullopt;
    // 2000-01-02 is day 10958, so its number is 10958 - 10957 + 1 = 2.
    const std::int64_t number = DaysSinceEpoch(date) - FirstDailyDay + 1;
    if (number < 1 || number > 2147483647) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

TDate DateOfDailyNumber(std::int32_t number)
{
    // A number from a damaged file still names a date of the calendar.
    static const std::int64_t last = DaysSinceEpoch({9999, 12, 31}) - FirstDailyDay + 1;
    // Numbers below 1 give 2000-01-01, and numbers past the last give 9999-12-31.
    return DateOfDays(FirstDailyDay + std::clamp<std::int64_t>(number, 1, last) - 1);
}

std::string DateText(const TDate& d)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

std::optional<TDate> ParseDate(std::string_view text)
{
    // Exactly four, two and two digits are needed: "2026-2-15", a trailing space or a sign is
    // refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t length) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (!y || !m || !d) return std::nullopt;
    const TDate date {*y, *m, *d};
    if (!IsValidDate(date)) return std::nullopt;
    return date;
}

TDate LocalDate(std::time_t moment)
{
    std::tm local {};
    // If the local conversion fails, the moment counts as whole UTC days: 86400 gives 1970-01-02.
    if (!::localtime_r(&moment, &local)) return DateOfDays(moment / 86400);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace zx::deals

// The daily deal's number: the local calendar date counted in days.
//
// Mapping: the daily number of a date is the number of days from 2000-01-01
// to it in the proleptic Gregorian calendar, plus one; 2000-01-01 is daily
// deal 1, 2026-12-15 is 9846. Every day, leap days included, gets the number
// after the one before it, so the mapping is exact across month, year and
// leap-year boundaries. Dates before 2000-01-01 have no daily deal.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace zx::deals {

struct TDate {
    int Year = 2000;
    int Month = 1; // 1..12
    int Day = 1; // 1..31

    auto operator<=>(const TDate&) const = default;
};

bool IsValidDate(const TDate& date);

// Days from 1970-01-01 (negative before it); the date must be valid.
std::int64_t DaysSinceEpoch(const TDate& date);
TDate DateOfDays(std::int64_t days);
TDate AddDays(const TDate& date, std::int64_t days);

// nullopt for an invalid date, one before 2000-01-01 or past the last number.
std::optional<std::int32_t> DailyNumber(const TDate& date);
// The date of a daily number; numbers past 9999-12-31 give that day.
TDate DateOfDailyNumber(std::int32_t number);

// "2026-12-15", and back (nullopt for anything else).
std::string DateText(const TDate& date);
std::optional<TDate> ParseDate(std::string_view text);

// The local calendar date at a moment.
TDate LocalDate(std::time_t moment);

} // namespace zx::deals

// What a player has done with deals, each in a small text file of its own
// under the data folder, so that no other file's layout changes:
//
//   deals-played.txt  one line per deal a player has started:
//                     "<kind> <number> <packs> <game> <player>"
//                     kind N (numbered) or D (daily), game = the start time
//                     of the game that played it first (16 hex digits of
//                     the double), player = the rest of the line (UTF-8;
//                     empty for a game without a player's name)
//   daily.txt         one line per finished daily deal that counted:
//                     "<yyyy-mm-dd> <won> <hands> <seconds> <hints> <player>"
//
// Both begin with a comment line. Lines that do not read are skipped, so a
// damaged file loses only those; every change is read, changed and written
// back whole under a lock (another instance may write too), atomically.
#pragma once

#include "zx/deals/deal_date.h"

#include <zx/scores/game_record.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zx::deals {

using scores::TDealMark;

std::filesystem::path PlayedDealsPath(); // UserDataDir() / "deals-played.txt"
std::filesystem::path DailyResultsPath(); // UserDataDir() / "daily.txt"

// The most lines either file keeps; the oldest go first.
inline constexpr std::size_t RecordLineLimit = 20000;
// The most bytes read of either file.
inline constexpr std::size_t RecordByteLimit = 4 << 20;

class TPlayedDeals {
public:
    explicit TPlayedDeals(std::filesystem::path file = PlayedDealsPath());

    // Whether the game that started at gameStart may count this deal for
    // the player: true when no game had played it (it is recorded now for
    // this game) or when this same game recorded it; false for a replay.
    // Packs and kind are part of a deal; Replay is not looked at.
    bool Claim(const TDealMark& deal, std::string_view player, double gameStart);
    // Whether any game of the player has played the deal.
    bool Played(const TDealMark& deal, std::string_view player) const;

private:
    std::filesystem::path FFile;
};

struct TDailyResult {
    TDate Date;
    int Won = 0;
    int Hands = 0;
    std::int64_t Seconds = 0;
    int Hints = 0;

    bool operator==(const TDailyResult&) const = default;
};

class TDailyResults {
public:
    explicit TDailyResults(std::filesystem::path file = DailyResultsPath());

    // Keeps the player's first result of a date; false when one was there.
    bool Add(std::string_view player, const TDailyResult& result);
    std::optional<TDailyResult> Result(std::string_view player, const TDate& date) const;
    // Days in a row with a result, ending today, or yesterday while today
    // has none yet (the streak is still alive until today's deal is missed).
    int Streak(std::string_view player, const TDate& today) const;

private:
    std::vector<TDailyResult> Results(std::string_view player) const;

    std::filesystem::path FFile;
};

// "Zentorix daily 2026-12-15: 9/10 in 3:12" (m:ss, or h:mm:ss from an hour).
std::string DailyShareLine(const TDailyResult& result);
std::string ClockText(std::int64_t seconds);

} // namespace zx::deals

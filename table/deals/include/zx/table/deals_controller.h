// Numbered deals and the daily deal on the table, without widgets: starts
// their games, tells a first play from a replay by the player's record of
// deals played, and when the daily deal's ten hands are decided records its
// result and works out the summary and the streak. Tests drive it directly,
// with their own files and clock.
#pragma once

#include "zx/table/table_model.h"

#include <zx/deals/deal_date.h>
#include <zx/deals/deal_records.h>

#include <QObject>
#include <QString>

#include <ctime>
#include <functional>
#include <optional>

namespace zx::table {

struct TDailySummary {
    deals::TDailyResult Result; // the deal's date, hands won, seconds, hints
    bool Practice = false; // a replay: nothing was recorded
    int Streak = 0; // days in a row with a finished daily deal, today included
    QString ShareLine; // "Zentorix daily 2026-12-15: 9/10 in 3:12"
};

class TDealsController : public QObject {
    Q_OBJECT

public:
    // The records live in the data folder unless other files are given.
    TDealsController(TTableModel& model, std::filesystem::path playedFile = deals::PlayedDealsPath(),
        std::filesystem::path dailyFile = deals::DailyResultsPath(), QObject* parent = nullptr);

    // The clock that says which day it is (tests put their own).
    void SetClock(std::function<std::time_t()> now) { FNow = std::move(now); }
    deals::TDate Today() const;

    // A new game of the numbered deal, started at once; false when the
    // player kept the current game or the number or packs are out of range.
    bool StartNumbered(std::int32_t number, int packs);
    // Today's deal, started at once; false when the player kept the current
    // game or the date has no daily deal (DateError tells).
    bool StartDaily();
    bool DateError() const { return FDateError; }

    std::optional<TDailySummary> LastSummary() const { return FLastSummary; }

signals:
    // The daily deal's last hand is decided and its game has ended.
    void DailyFinished(const zx::table::TDailySummary& summary);
    // A record file could not be read or written (the game goes on).
    void RecordError(const QString& message);

private:
    bool StartDeal(const scores::TDealMark& deal);
    void PlayStarts();
    void PlayEnds();
    std::string PlayerName() const;

    TTableModel& FModel;
    deals::TPlayedDeals FPlayed;
    deals::TDailyResults FDaily;
    std::function<std::time_t()> FNow;
    bool FDateError = false;
    std::optional<TDailySummary> FLastSummary;
};

} // namespace zx::table

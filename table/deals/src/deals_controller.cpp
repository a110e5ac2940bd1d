#include "zx/table/deals_controller.h"

#include <zx/deals/daily_deal.h>
#include <zx/scores/score_error.h>

#include <QLoggingCategory>


Q_LOGGING_CATEGORY(lcDeals, "zx.deals")

namespace zx::table {

TDealsController::TDealsController(
    TTableModel& model, std::filesystem::path playedFile, std::filesystem::path dailyFile, QObject* parent)
    : QObject(parent)
    , FModel(model)
    , FPlayed(std::move(playedFile))
    , FDaily(std::move(dailyFile))
    , FNow([] { return std::time(nullptr); })
{
    connect(&FModel, &TTableModel::RunningChanged, this, [this](bool running) {
        if (running)
            PlayStarts();
        else
            PlayEnds();
    });
}

deals::TDate TDealsController::Today() const
{
    return deals::LocalDate(FNow());
}

std::string TDealsController::PlayerName() const
{
    // As the header keeps it: a game without a name is the empty player,
    // whatever the interface's language calls it.
    return FModel.Scores().PlayerName();
}

bool TDealsController::StartNumbered(std::int32_t number, int packs)
{
    if (number < 1 || packs < 1 || packs > scores::MaxDealPacks) return false;
    return StartDeal({scores::dkNumbered, static_cast<std::uint8_t>(packs), number, false});
}

bool TDealsController::StartDaily()
{
    const auto number = deals::DailyNumber(Today());
    FDateError = !number;
    if (!number) return false;
    return StartDeal(deals::DailyMark(*number));
}

bool TDealsController::StartDeal(const scores::TDealMark& deal)
{
    if (!FModel.NewDealGame(deal)) return false;
    // Starting plays: PlayStarts tells a replay before the first hand.
    FModel.Send(gcStartGame, 0);
    return true;
}

void TDealsController::PlayStarts()
{
    scores::TGameScoreMng& mng = FModel.Scores();
    const double game = mng.Header().StartTime;
    scores::TDealMark deal = scores::DealOf(mng.Header());
    if (deal.Kind == scores::dkNone || deal.Replay || FModel.TutorialRunning()) return;
    bool first = false;
    try {
        first = FPlayed.Claim(deal, PlayerName(), game);
    } catch (const scores::EScoreError& error) {
        // Without the record a first play cannot be told from a replay: the
        // game is played as practice.
        qCWarning(lcDeals) << "deals played:" << error.what();
        emit RecordError(QString::fromUtf8(error.what()));
    }
    if (first) return;
    deal.Replay = true;
    mng.SetDeal(deal);
    FModel.RefreshTitle();
}

void TDealsController::PlayEnds()
{
    scores::TGameScoreMng& mng = FModel.Scores();
    const scores::TDealMark deal = scores::DealOf(mng.Header());
    if (deal.Kind != scores::dkDaily || !FModel.DealComplete()) return;
    const auto& header = mng.Header();
    TDailySummary summary;
    // Each hand's record keeps the hints it took.
    int hints = 0;
    for (std::int32_t i = 0; i < header.Puzzles; ++i) hints += mng.HintsUsedOf(i);
    // The result belongs to the deal's date, even when it ends after midnight.
    summary.Result = {deals::DateOfDailyNumber(deal.Number), header.Wins, header.Puzzles, FModel.GameTime(), hints};
    summary.Practice = deal.Replay;
    const std::string player = PlayerName();
    try {
        if (!summary.Practice) summary.Practice = !FDaily.Add(player, summary.Result);
        summary.Streak = FDaily.Streak(player, Today());
    } catch (const scores::EScoreError& error) {
        qCWarning(lcDeals) << "daily results:" << error.what();
        emit RecordError(QString::fromUtf8(error.what()));
    }
    summary.ShareLine = QString::fromStdString(deals::DailyShareLine(summary.Result));
    FLastSummary = summary;
    emit DailyFinished(summary);
}

} // namespace zx::table

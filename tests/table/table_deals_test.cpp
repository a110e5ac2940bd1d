// Games dealt from a deal: the deal's hands in the deal's order through
// stops, saves, preference changes and shoe ends; the daily deal's end.
#include "table_fakes.h"

#include <zx/deals/daily_deal.h>
#include <zx/deals/deal_date.h>
#include <zx/deals/seeded_shoe.h>

namespace zx::table::test {
namespace {

using scores::TDealMark;

class TableDeals : public TTableFixture {
protected:
    void StartDeal(const TDealMark& deal)
    {
        ASSERT_TRUE(Model->NewDealGame(deal));
        Model->Send(gcStartGame, 0);
        Drain();
    }
    // The hand on the table in dealt order.
    std::array<std::uint8_t, 4> Dealt() const
    {
        std::array<std::uint8_t, 4> codes {};
        for (int i = 0; i < 4; ++i) codes[i] = static_cast<std::uint8_t>(std::abs(Model->Board().CardCodes[i]));
        return codes;
    }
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
};

const TDealMark Deal4711 {scores::dkNumbered, 1, 4711, false};

TEST_F(TableDeals, HandsFollowTheDealAcrossShoes)
{
    const auto hands = deals::NumberedHands(Deal4711, 30);
    StartDeal(Deal4711);
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(Dealt(), hands[i]) << "hand " << i;
        GiveUp();
    }
    // Three shoes were loaded, none built or shuffled by the card library.
    EXPECT_EQ(Cards.Loads, 3);
    EXPECT_EQ(Cards.Shuffles, 1) << "only the start-up's shuffle";
    EXPECT_EQ(Mng->Header().Puzzles, 30);
}

TEST_F(TableDeals, PacksArePartOfTheDeal)
{
    const TDealMark twoPacks {scores::dkNumbered, 2, 4711, false};
    StartDeal(twoPacks);
    EXPECT_EQ(Dealt(), deals::NumberedHands(twoPacks, 1)[0]);
    EXPECT_NE(Dealt(), deals::NumberedHands(Deal4711, 1)[0]);
    EXPECT_EQ(Model->ShoeCount(), 104 - 4);
}

// Stopped with a hand open, started again: that hand comes again, then the
// next ones, as if the game had never stopped.
TEST_F(TableDeals, StopAndStartGoOnAtTheNextHand)
{
    const auto hands = deals::NumberedHands(Deal4711, 5);
    StartDeal(Deal4711);
    GiveUp();
    GiveUp();
    ASSERT_EQ(Dealt(), hands[2]);
    Model->Send(gcStopGame, 0);
    Model->Send(gcStartGame, 0);
    Drain();
    EXPECT_EQ(Dealt(), hands[2]);
    GiveUp();
    EXPECT_EQ(Dealt(), hands[3]);
}

TEST_F(TableDeals, ChangedPreferencesLeaveTheDealAlone)
{
    const auto hands = deals::NumberedHands(Deal4711, 3);
    StartDeal(Deal4711);
    Settings.Change([](TSettings& s) {
        s.gDeckCount = 3;
        s.gSolvableOnly = true;
    });
    Model->Send(gcApplyOptions);
    GiveUp();
    EXPECT_EQ(Dealt(), hands[1]);
    GiveUp();
    EXPECT_EQ(Dealt(), hands[2]);
    // The next shuffled game builds its deck from the setting again.
    Model->Send(gcStopGame, 0);
    ASSERT_EQ(Model->Send(gcNewGame, scores::gtOverall), 1);
    const int inits = Cards.Inits;
    Model->Send(gcStartGame, 1); // as a challenge keeps its deck: not a deal's
    Drain();
    EXPECT_EQ(Cards.Inits, inits + 1);
    EXPECT_EQ(Cards.Packs, 3);
}

TEST_F(TableDeals, SavedDealReopensWithItsNumberAndGoesOn)
{
    const auto hands = deals::NumberedHands(Deal4711, 4);
    StartDeal(Deal4711);
    EXPECT_TRUE(View.Title.contains(QStringLiteral("Deal 4711, packs: 1"))) << View.Title.toStdString();
    GiveUp();
    GiveUp();
    Model->Send(gcStopGame, 0);
    const QString file = QString::fromStdString(Path("deal.vtx"));
    ASSERT_EQ(Model->Send(gcSaveGameAs, 0, file), 1);
    ASSERT_EQ(Model->Send(gcNewGame, scores::gtOverall), 1);
    EXPECT_FALSE(View.Title.contains(QStringLiteral("Deal")));
    Model->Send(gcStartGame, 0);
    Drain();
    Model->Send(gcStopGame, 0);
    Dialogs.YesNoCancelAnswers.push_back(TAnswer::No);
    ASSERT_EQ(Model->Send(gcOpenGame, 0, file), 1);
    EXPECT_EQ(scores::DealOf(Mng->Header()), Deal4711);
    EXPECT_TRUE(View.Title.contains(QStringLiteral("Deal 4711, packs: 1"))) << View.Title.toStdString();
    Model->Send(gcStartGame, 0);
    Drain();
    EXPECT_EQ(Dealt(), hands[2]);
}

TEST_F(TableDeals, TheDailyDealEndsAfterItsTenHands)
{
    const std::int32_t day = *deals::DailyNumber({2026, 12, 15});
    const auto hands = deals::DailyHands(day);
    StartDeal(deals::DailyMark(day));
    EXPECT_TRUE(View.Title.contains(QStringLiteral("Daily deal 2026-12-15"))) << View.Title.toStdString();
    EXPECT_EQ(Model->ShoeCount(), 36);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Model->Running()) << i;
        ASSERT_EQ(Dealt(), hands[i].Codes) << i;
        GiveUp();
    }
    EXPECT_FALSE(Model->Running());
    EXPECT_TRUE(Model->DealComplete());
    EXPECT_FALSE(Model->ActionEnabled(TAction::GameGo));
    EXPECT_EQ(Model->Send(gcStartGame, 0), 0);
    EXPECT_FALSE(Model->Running());
    EXPECT_EQ(Mng->Header().Puzzles, 10);
    // It never ranks.
    EXPECT_EQ(Mng->HiScoreRank(), 0);
    EXPECT_TRUE(Dialogs.HiScoreDialogs.empty());
}

TEST_F(TableDeals, AShuffledGameAfterADealDealsFromAFreshDeck)
{
    StartDeal(deals::DailyMark(100));
    Model->Send(gcStopGame, 0);
    ASSERT_EQ(Model->Send(gcNewGame, scores::gtOverall), 1);
    Model->Send(gcStartGame, 0);
    Drain();
    EXPECT_EQ(Cards.Count(), 52 - 4);
}

} // namespace
} // namespace zx::table::test

// Numbered deals and the daily deal in the real window: the New Game
// entries, the number dialog, the hands on the table, the daily summary and
// its line on the clipboard.
#include "window_fixture.h"

#include <zx/deals/daily_deal.h>
#include <zx/deals/seeded_shoe.h>
#include <zx/table/deals_feature.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>

namespace zx::table::test {
namespace {

// Drives the numbered deal and the daily deal through the real window. Before each test the
// fixture installs a TDealsFeature. The tests trigger its actions and answer the dialogs through
// the scripted seam. They then compare the cards on the board with the hands the deals library
// computes for the same deal. Dealt reads the four card codes from the board model as absolute
// values, so a negated code compares equal to its positive.
class WindowDeals : public TWindowFixture {
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        auto feature = std::make_unique<TDealsFeature>();
        // The raw pointer is taken before ownership moves into the window, so the tests can still
        // reach the feature's controller afterwards.
        Deals = feature.get();
        ASSERT_TRUE(Form->InstallFeature(std::move(feature)));
        Settle();
    }
    std::array<std::uint8_t, 4> Dealt()
    {
        std::array<std::uint8_t, 4> codes {};
        for (int i = 0; i < 4; ++i) codes[i] = static_cast<std::uint8_t>(std::abs(Model().Board().CardCodes[i]));
        return codes;
    }

    TDealsFeature* Deals = nullptr;
};

TEST_F(WindowDeals, EntriesSitWithTheGameTypes)
{
    // Both the New menu and the game-type popup must carry the two entries.
    for (QMenu* menu : {Form->findChild<QMenu*>(QStringLiteral("MenuNew")),
             Form->findChild<QMenu*>(QStringLiteral("PopupMenuGameType"))}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(Acts().ActionNumberedDeal));
        EXPECT_TRUE(menu->actions().contains(Acts().ActionDailyDeal));
    }
    EXPECT_TRUE(Acts().ActionNumberedDeal->isVisible());
    EXPECT_TRUE(Acts().ActionNumberedDeal->isEnabled());
    EXPECT_EQ(Acts().ActionNumberedDeal->text(), QStringLiteral("Numbered &Deal..."));
    EXPECT_EQ(Acts().ActionDailyDeal->text(), QStringLiteral("&Today's Deal"));
}

TEST_F(WindowDeals, NumberedDealFromTheDialog)
{
    // The expected mark: numbered kind, 2 packs, deal 4711, and the fourth field false. It must
    // match what the game header records.
    const scores::TDealMark deal {scores::dkNumbered, 2, 4711, false};
    // The handler runs on the next dialog. If a spin box is missing it rejects, which ends the
    // dialog without touching a null pointer.
    Seam.AnswerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FormNumberedDeal"));
        auto* number = dialog.findChild<QSpinBox*>(QStringLiteral("SE_DealNumber"));
        auto* packs = dialog.findChild<QSpinBox*>(QStringLiteral("SE_DealPacks"));
        EXPECT_TRUE(number && packs);
        if (!number || !packs) return int(QDialog::Rejected);
        // The number box must accept the whole positive int range.
        EXPECT_EQ(number->maximum(), 2147483647);
        number->setValue(4711);
        packs->setValue(2);
        return int(QDialog::Accepted);
    });
    Trigger(Acts().ActionNumberedDeal);
    ASSERT_TRUE(WaitHand());
    // NumberedHands(deal, 1)[0] is the first hand of that deal, and the board must show exactly
    // its four codes.
    EXPECT_EQ(Dealt(), deals::NumberedHands(deal, 1)[0]);
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("Deal 4711, packs: 2")))
        << Form->windowTitle().toStdString();
    Shot("deals-numbered-4711");
    // Cancel keeps the game.
    Seam.AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
    Trigger(Acts().ActionNumberedDeal);
    Settle();
    EXPECT_TRUE(Model().Running());
    // The header still records the same numbered deal, so the cancelled dialog changed neither the
    // game nor the deal.
    EXPECT_EQ(scores::DealOf(Model().Scores().Header()), deal);
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
}

TEST_F(WindowDeals, TodaysDealPlaysTenGradedHandsAndEndsWithItsSummary)
{
    // A fixed clock makes Today, and so the daily number and its ten hands, the same on every run.
    Deals->Controller().SetClock([] { return std::time_t {1797379080}; }); // 2026-12-15 23:58 UTC
    const deals::TDate today = Deals->Controller().Today();
    const auto hands = deals::DailyHands(*deals::DailyNumber(today));
    Trigger(Acts().ActionDailyDeal);
    // The hands must come in the daily order: nine are solved and confirmed with OK, and the tenth
    // is given up.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(WaitHand()) << i;
        ASSERT_EQ(Dealt(), hands[i].Codes) << i;
        // Nine solved, the last one given up.
        if (i < 9) {
            ASSERT_TRUE(SolveOnBoard());
            Trigger(Acts().Action_Ok);
        } else {
            Trigger(Acts().Action_GiveUp);
        }
        if (i < 9) {
            Settle();
            // A decided hand stays on show until Deal, so Deal is triggered only when no new hand
            // has opened yet.
            if (!Model().HandOpen()) Trigger(Acts().Action_Deal);
        }
    }
    QStringList shown;
    QString line;
    QString copied;
    // The summary is answered from inside the handler. It captures every label and the share line,
    // clicks the copy button, reads the clipboard back and saves a picture, all before accepting.
    Seam.AnswerDialog([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FormDailySummary"));
        for (QLabel* label : dialog.findChildren<QLabel*>()) shown << label->text();
        auto* share = dialog.findChild<QLineEdit*>(QStringLiteral("LE_ShareLine"));
        if (share) line = share->text();
        if (auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("Btn_CopyLine"))) copy->click();
        copied = QGuiApplication::clipboard()->text();
        dialog.adjustSize();
        QDir().mkpath(QStringLiteral(ZX_TEST_SCREENSHOT_DIR));
        dialog.grab().save(QStringLiteral(ZX_TEST_SCREENSHOT_DIR "/deals-daily-summary.png"));
        return int(QDialog::Accepted);
    });
    // Nothing triggers the summary directly; it follows the last hand, so the test waits until the
    // handler has captured the share line.
    ASSERT_TRUE(WaitFor([&] { return !line.isEmpty(); }));
    EXPECT_FALSE(Model().Running());
    // After the daily run is over, Go stays disabled.
    EXPECT_FALSE(Acts().ActionGameGo->isEnabled());
    const QString date = QString::fromStdString(deals::DateText(today));
    // Only the start of the share line is checked, up to "9/10 in "; what follows is not compared.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Zentorix daily %1: 9/10 in ").arg(date))) << line.toStdString();
    EXPECT_EQ(copied, line);
    EXPECT_TRUE(shown.contains(QStringLiteral("Hands won: 9 of 10"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Daily streak: 1"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Hints: 0")));
}

} // namespace
} // namespace zx::table::test

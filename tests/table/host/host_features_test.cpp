// Features installed into a fake host instead of the window: what they show
// and ask for goes through the host's places and dialog parent, and nothing
// else of a window is there to reach.
#include "../../test_env.h"
#include "../table_fakes.h"
#include "fake_host.h"

#include <zx/table/deals_feature.h>
#include <zx/table/hint_feature.h>
#include <zx/table/review_feature.h>
#include <zx/ui/scripteddialogseam.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QSpinBox>

namespace zx::table::test {
namespace {

// Host is built from the fixture's Model and Settings, and a Seam answers any dialog a feature
// opens.
class HostFeatures : public TTableFixture {
protected:
    // argc and argv are static because QApplication keeps referring to them for as long as it
    // lives.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "table_host_tests";
        static char* argv[] = {name, nullptr};
        // An application that already exists, for example one made by another suite, is reused
        // rather than replaced.
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
    }

    // Installs feature with actions of its own, as the window would.
    template <class T> T& Install(std::unique_ptr<T> feature, int actions)
    {
        // The actions are parented to Host.Window, so they are destroyed with the host's widgets.
        TFeatureContext context {Host, *Model, Model->Services(), {}};
        for (int i = 0; i < actions; ++i) context.Actions.push_back(new QAction(&Host.Window));
        // The pointers are copied so a test can reach each action by index and trigger it.
        Actions = context.Actions;
        feature->Install(context);
        // Installed takes ownership; installing again destroys the feature installed before.
        Installed.reset(feature.release());
        // The cast holds because Installed was set from a T on the line above.
        return static_cast<T&>(*Installed);
    }

    // Whatever a feature keeps (a deal's record) goes to a home of its own.
    zx::test::TTempDir Home;
    // Home is declared before these members, so its path exists when HOME and the XDG config and
    // data directories are pointed at it, and files a feature writes land there.
    zx::test::TScopedEnv HomeEnv {"HOME", Home.path().string()};
    zx::test::TScopedEnv ConfigEnv {"XDG_CONFIG_HOME", Home.path().string()};
    zx::test::TScopedEnv DataEnv {"XDG_DATA_HOME", Home.path().string()};
    TFakeHost Host {*Model, Settings};
    // The guard is declared after Seam because it takes Seam; the answers queued on Seam are then
    // used for every dialog a feature shows.
    ui::TScriptedDialogSeam Seam;
    ui::TScopedDialogSeam SeamGuard {Seam};
    std::vector<QAction*> Actions;
    std::unique_ptr<ITableFeature> Installed;
};

TEST_F(HostFeatures, TheHintActionFollowsTheHandAndAPressTakesAHint)
{
    Install(std::make_unique<THintFeature>(), 1);
    QAction* hint = Actions.at(0);
    EXPECT_FALSE(hint->isEnabled()) << "no game yet";
    StartGame();
    ASSERT_TRUE(Model->HandOpen());
    EXPECT_TRUE(hint->isEnabled());
    // Taking a hint through the action counts one hint and fills the hint text.
    Installed->Execute(*hint, TEntryCommand::Open);
    EXPECT_EQ(Model->HintsUsed(), 1);
    EXPECT_FALSE(Model->HintText().isEmpty());
    // Answer 3 gives the hand up, so no hand is open and the hint action turns off.
    Model->ActionAnswer(3);
    Drain();
    EXPECT_FALSE(hint->isEnabled()) << "the hand was given up";
    Model->Send(gcDeal, 0);
    Drain();
    EXPECT_TRUE(hint->isEnabled()) << "the next hand";
    Model->Send(gcStopGame, 0);
    Drain();
    EXPECT_FALSE(hint->isEnabled()) << "stopped";
}

TEST_F(HostFeatures, ANumberedDealIsAskedForOverTheHostAndPlayed)
{
    Install(std::make_unique<TDealsFeature>(), 2);
    QWidget* parent = nullptr;
    // The answer finds both spin boxes by object name. If either is missing it rejects, so the
    // test fails on the deal number rather than crashing.
    Seam.AnswerDialog([&parent](QDialog& dialog) {
        parent = dialog.parentWidget();
        auto* number = dialog.findChild<QSpinBox*>(QStringLiteral("SE_DealNumber"));
        auto* packs = dialog.findChild<QSpinBox*>(QStringLiteral("SE_DealPacks"));
        if (!number || !packs) return int(QDialog::Rejected);
        number->setValue(4711);
        packs->setValue(2);
        return int(QDialog::Accepted);
    });
    Installed->Execute(*Actions.at(0), TDealsCommand::Numbered);
    Drain();
    EXPECT_EQ(parent, &Host.Window) << "the dialog belongs to the host's window";
    const scores::TDealMark deal = scores::DealOf(Mng->Header());
    EXPECT_EQ(deal.Number, 4711);
    EXPECT_EQ(deal.Packs, 2);
    EXPECT_TRUE(Model->Title().contains(QStringLiteral("4711"))) << Model->Title().toStdString();
    // Cancel keeps the game that runs.
    Seam.AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
    Installed->Execute(*Actions.at(0), TDealsCommand::Numbered);
    Drain();
    EXPECT_EQ(scores::DealOf(Mng->Header()).Number, 4711);
    // Both Numbered commands found an answer waiting on the Seam.
    EXPECT_EQ(Seam.UnexpectedCount(), 0);
}

TEST_F(HostFeatures, ReviewShowsItsListAndResultInTheHostsPlaces)
{
    Install(std::make_unique<TReviewFeature>(), 5);
    StartGame();
    Model->ActionAnswer(3);
    Drain();
    // The given-up hand is the one puzzle in the record, and the list shows it as one row.
    ASSERT_EQ(Mng->Header().Puzzles, 1);
    auto* list = Host.TableArea->findChild<QListView*>();
    ASSERT_NE(list, nullptr) << "the list lives on the host's table area";
    EXPECT_TRUE(list->isHidden());
    QAction* entry = Actions.at(0);
    entry->setCheckable(true);
    entry->setChecked(true);
    Installed->Execute(*entry, TReviewCommand::Toggle);
    Drain();
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->model()->rowCount(), 1);
    // Above the host's first card, ending at its second.
    EXPECT_LT(list->geometry().bottom(), Host.Cards[0]->y());
    // Checked against the host's own boxes: the list must end above y 300, the top of card 0, and
    // no further right than x 270, where card 1 starts.
    EXPECT_LE(list->geometry().right(), Host.Cards[1]->x());
    EXPECT_FALSE(Host.ResultLine->isHidden());
    // The review writes its result to the host's result line.
    EXPECT_TRUE(Host.ResultLine->text().contains(QStringLiteral("4 cards")))
        << Host.ResultLine->text().toStdString();
    entry->setChecked(false);
    Installed->Execute(*entry, TReviewCommand::Toggle);
    Drain();
    EXPECT_TRUE(list->isHidden());
}

} // namespace
} // namespace zx::table::test

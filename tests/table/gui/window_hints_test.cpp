// Hints in the real window (the action, the three presses, the record) and
// practice by grade (only the chosen grades are dealt, the game is marked).
#include "window_fixture.h"

#include <zx/scores/game_record.h>
#include <zx/table/hint_feature.h>
#include <zx/table/review_feature.h>

#include <vorlatex/core/hint.h>

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <map>
#include <set>

namespace zx::table::test {
namespace {

class WindowHints : public TWindowFixture {
protected:
    void SetUp() override
    {
        TWindowFixture::SetUp();
        ASSERT_TRUE(Form->InstallFeature(std::make_unique<THintFeature>()));
    }
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) { s.gSolvableOnly = true; });
    }
    void StartHand()
    {
        Settle();
        Trigger(Acts().ActionGameGo);
        ASSERT_TRUE(WaitHand());
        Settle();
    }
    QAction* Hint() const { return Acts().ActionGameHint; }
    QString Label() const { return Board().HintLabel()->text(); }
    std::vector<vorlatex::Solution> Solutions()
    {
        return Model().Grades().SolutionsOf(Model().SolutionSetId());
    }
    // The hand's values as the board holds them.
    std::multiset<int> Values()
    {
        std::multiset<int> out;
        for (int s = 0; s < 4; ++s) out.insert(Model().Board().SlotValue(s));
        return out;
    }
};

TEST_F(WindowHints, TheActionSitsInTheGameMenuAndToolBarAndWaitsForAHand)
{
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Hint()->isVisible());
    EXPECT_EQ(Hint()->shortcut(), QKeySequence(Qt::Key_F9));
    // A yellow bulb while a hint can be asked for, grey while not.
    auto yellow = [](const QPixmap& pixmap) {
        const QImage image = pixmap.toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.alpha() > 200 && c.red() > 200 && c.green() > 150 && c.blue() < 140;
            }
        return count;
    };
    EXPECT_GT(yellow(Hint()->icon().pixmap(24, QIcon::Normal)), 40);
    EXPECT_GT(yellow(Hint()->icon().pixmap(24, QIcon::Active)), 40);
    EXPECT_EQ(yellow(Hint()->icon().pixmap(24, QIcon::Disabled)), 0);
    auto* game = Form->menuBar()->findChild<QMenu*>(QStringLiteral("MenuGame"));
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->actions().contains(Hint()));
    auto* bar = Form->findChild<QToolBar*>(QStringLiteral("ToolBarMain"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->widgetForAction(Hint()), nullptr);
    EXPECT_FALSE(Hint()->isEnabled()) << "no hand yet";
    StartHand();
    EXPECT_TRUE(Hint()->isEnabled());
    Trigger(Acts().ActionGameEnd);
    Settle();
    EXPECT_FALSE(Hint()->isEnabled());
}

TEST_F(WindowHints, ThreePressesGiveTheCardsTheStepAndTheSolutionAndMarkTheHand)
{
    StartHand();
    const auto plan = vorlatex::planHint(Solutions());
    ASSERT_TRUE(plan);
    const std::multiset<int> hand = Values();
    // 1: two of the hand's cards, which the ladder's first step combines.
    QTest::keyClick(Form.get(), Qt::Key_F9);
    Settle();
    Shot("hint-1");
    EXPECT_EQ(Model().HintsUsed(), 1);
    EXPECT_TRUE(Label().startsWith(QStringLiteral("Hint: combine "))) << Label().toStdString();
    const QStringList words = Label().split(QLatin1Char(' '));
    ASSERT_GE(words.size(), 5);
    const int a = words[2].toInt();
    const int b = words[4].toInt();
    EXPECT_TRUE(hand.count(a) && hand.count(b)) << Label().toStdString();
    EXPECT_TRUE(scores::IsHinted(Objects.Scores->Header())) << "a hint makes the game practice";
    // 2: the operation on those two cards.
    Trigger(Hint());
    Settle();
    Shot("hint-2");
    EXPECT_TRUE(Label().startsWith(QStringLiteral("Hint: start with %1 ").arg(a))) << Label().toStdString();
    EXPECT_TRUE(Label().endsWith(QStringLiteral(" %1.").arg(b))) << Label().toStdString();
    // 3: the whole solution on the board, waiting for the player's OK.
    Trigger(Hint());
    Settle();
    Shot("hint-3");
    EXPECT_EQ(Model().HintsUsed(), 3);
    EXPECT_EQ(Model().Board().ResultText, "24");
    EXPECT_TRUE(Label().endsWith(QStringLiteral("= 24"))) << Label().toStdString();
    EXPECT_TRUE(Model().HandOpen()) << "a hint never answers for the player";
    EXPECT_EQ(Values(), hand);
    Trigger(Hint()); // a fourth press shows the solution again
    EXPECT_EQ(Model().HintsUsed(), 3);
    Trigger(Acts().Action_Ok);
    Settle();
    EXPECT_EQ(Objects.Scores->HintsUsedOf(0), 3);
    EXPECT_EQ(Objects.Scores->GetPuzzle(0).Won, 1);
    EXPECT_FALSE(Hint()->isEnabled()) << "the hand is decided";
    Trigger(Acts().Action_Deal);
    ASSERT_TRUE(WaitHand());
    EXPECT_EQ(Model().HintsUsed(), 0) << "a new hand starts without hints";
    // A hand without a hint records none.
    ASSERT_TRUE(GiveUpAndDeal());
    EXPECT_EQ(Objects.Scores->HintsUsedOf(1), 0);
    // Scored, never ranked.
    Trigger(Acts().ActionGameEnd);
    Settle();
    EXPECT_EQ(Objects.Scores->HiScoreRank(), 0);
    EXPECT_EQ(Objects.Scores->GetHiScore(scores::gtOverall, 0).InUse, 0);
}

TEST_F(WindowHints, TheSolutionKeepsWhatThePlayerBuiltWhenItCan)
{
    StartHand();
    const auto plan = vorlatex::planHint(Solutions());
    ASSERT_TRUE(plan);
    // The player sets the middle operator of the cheapest solution; the
    // hint's solution keeps it.
    const char sign = vorlatex::kOperatorSigns[size_t(vorlatex::operatorIndexOf(plan->solution.pattern, 1))];
    Model().SetOperatorSign(1, sign);
    for (int i = 0; i < 3; ++i) Trigger(Hint());
    Settle();
    EXPECT_EQ(Model().Board().Operators[1], sign);
    EXPECT_EQ(Model().Board().ResultText, "24");
    // Undo takes the whole solution back in one step.
    ASSERT_TRUE(Model().UndoBoard());
    EXPECT_EQ(Model().Board().Operators[1], sign);
    EXPECT_NE(Model().Board().ResultText, "24");
}

// Practice on hands without a solution only.
class WindowNoSolutionPractice : public WindowHints {
protected:
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) {
            s.gSolvableOnly = false;
            s.gDealGradeFirst = 0;
            s.gDealGradeLast = 0;
        });
    }
};

TEST_F(WindowNoSolutionPractice, DealsOnlyHandsWithoutASolutionAndGradesThemOnceDecided)
{
    StartHand();
    for (int hand = 0; hand < 8; ++hand) {
        ASSERT_EQ(Objects.Solver->SolutionCount(Model().SolutionSetId()), 0) << "hand " << hand;
        if (hand == 0) {
            Trigger(Hint());
            Settle();
            EXPECT_EQ(Label(), QStringLiteral("Hint: these four cards have no solution."));
        }
        Trigger(Acts().Action_NoAnswer);
        Settle();
        if (hand == 0) {
            // Its own grade, shown once the hand is decided.
            auto& review = *static_cast<TReviewFeature*>(Form->Feature(TFeatureKind::Review));
            const int grade = Model().Grades().GradeOf(Model().SolutionSetId());
            EXPECT_TRUE(review.Controller().ResultText().contains(
                QStringLiteral("No solution \u2014 %1 of 5").arg(grade)))
                << review.Controller().ResultText().toStdString();
            Shot("practice-no-solution");
        }
        Trigger(Acts().Action_Deal);
        ASSERT_TRUE(WaitHand());
    }
    const auto range = scores::DealtGradeRange(Objects.Scores->Header());
    ASSERT_TRUE(range);
    EXPECT_EQ(*range, (scores::TGradeRange {0, 0}));
    EXPECT_FALSE(scores::IsSolvableOnly(Objects.Scores->Header()));
}

// Practice on the hardest solvable hands from five packs.
class WindowHardPractice : public WindowHints {
protected:
    void ConfigureSettings() override
    {
        Objects.Settings.Change([](TSettings& s) {
            s.gSolvableOnly = true;
            s.gDealGradeFirst = 4;
            s.gDealGradeLast = 5;
            s.gDeckCount = 5;
        });
    }
};

TEST_F(WindowHardPractice, DealsOnlyTheChosenGradesEachCardOnceAndStaysUnranked)
{
    StartHand();
    std::map<int, int> dealt; // card code -> times
    for (int hand = 0; hand < 20; ++hand) {
        const std::uint16_t set = Model().SolutionSetId();
        ASSERT_GT(Objects.Solver->SolutionCount(set), 0) << "hand " << hand;
        const int grade = Model().Grades().GradeOf(set);
        EXPECT_GE(grade, 4) << "hand " << hand;
        EXPECT_LE(grade, 5) << "hand " << hand;
        // Five packs (260 cards, not used up here): a card comes at most five times.
        for (int s = 0; s < 4; ++s) EXPECT_LE(++dealt[Model().Board().SlotCode(s)], 5);
        ASSERT_TRUE(GiveUpAndDeal());
    }
    EXPECT_EQ(scores::DealtGradeRange(Objects.Scores->Header()), (scores::TGradeRange {4, 5}));
    Trigger(Acts().ActionGameEnd);
    Settle();
    EXPECT_EQ(Objects.Scores->HiScoreRank(), 0);
}

} // namespace
} // namespace zx::table::test

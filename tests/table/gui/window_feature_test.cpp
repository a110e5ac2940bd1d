// Where review, the tutorial, preferences and languages plug in: features
// installed into the window, the services a caller puts in, and painting
// that only reads the table.
#include "window_fixture.h"

#include <QToolBar>
#include <QToolButton>

#include <set>

namespace zx::table::test {
namespace {

// Tests how optional features plug into the main window. TFakeFeature stands in for a real
// feature: on Install it keeps the actions, model and dialog service the window hands it, and on
// Execute it logs the action's object name with the command. That lets the tests check which
// actions each kind receives and what each click sends. The WindowFeature fixture turns off the
// fixture's own feature installs, so every test here starts bare. Further tests check that
// services put in replace the window's own, that no two actions share a shortcut, and that
// painting leaves the model untouched.
class TFakeFeature : public ITableFeature {
public:
    explicit TFakeFeature(TFeatureKind kind)
        : FKind(kind)
    {
    }
    TFeatureKind Kind() const override { return FKind; }
    // Install only copies what the context offers. Actions is the list the window assigns to this
    // feature's kind, in the order the window declares it.
    void Install(TFeatureContext& context) override
    {
        Actions = context.Actions;
        Model = &context.Model;
        Dialogs = context.Services.Dialogs;
    }
    // Every triggered action of this feature lands here with the command the window mapped it to.
    // Runs keeps them in call order.
    void Execute(QAction& action, const TFeatureCommand& command) override
    {
        Runs.emplace_back(action.objectName(), command);
    }

    std::vector<QAction*> Actions;
    TTableModel* Model = nullptr;
    IGameDialogs* Dialogs = nullptr;
    std::vector<std::pair<QString, TFeatureCommand>> Runs;

private:
    // The kind is fixed at construction. InstallFeature refuses a second feature of the same kind.
    TFeatureKind FKind;
};

class WindowFeature : public TWindowFixture {
protected:
    // Returning false skips the review feature that the fixture's SetUp would otherwise install.
    bool InstallsFeatures() const override { return false; }
    QToolButton* ToolButton(QAction* action)
    {
        // findChild takes the first toolbar found. The cast yields null when the action has no
        // widget there.
        return qobject_cast<QToolButton*>(Form->findChild<QToolBar*>()->widgetForAction(action));
    }
    // This clock ticks only when a test calls OnClockTimer itself.
    TManualClock Clock;
};

TEST_F(WindowFeature, WithoutItsFeatureAnActionStaysHiddenAndInert)
{
    Settle();
    // A game with a hand, stopped: review would be enabled if installed.
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Click(Button("Btn_Calculate"));
    Trigger(Acts().ActionGameEnd);
    Settle();
    ASSERT_TRUE(Model().ActionEnabled(TAction::ToolsLearn));
    const TMainActions& a = Acts();
    for (QAction* action :
        {a.ActionToolsOptions, a.ActionToolsLearn, a.ActionTools_Languages, a.ActionHelp_Turtor,
            a.ActionLearnFirst, a.ActionLearnNext, a.ActionTutorNext, a.ActionTutorClose}) {
        EXPECT_FALSE(action->isVisible()) << action->objectName().toStdString();
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    }
    EXPECT_FALSE(ToolButton(a.ActionToolsLearn)->isVisible());
    EXPECT_FALSE(ToolButton(a.ActionHelp_Turtor)->isVisible());
}

TEST_F(WindowFeature, AnInstalledFeatureGetsItsActionsAndTheirClicks)
{
    Settle();
    const TMainActions& a = Acts();
    auto owned = std::make_unique<TFakeFeature>(TFeatureKind::Tutorial);
    TFakeFeature* tutorial = owned.get();
    ASSERT_TRUE(Form->InstallFeature(std::move(owned)));
    EXPECT_EQ(Form->Feature(TFeatureKind::Tutorial), tutorial);
    // Tutorial receives exactly these seven actions, in this order, with its entry action first.
    EXPECT_EQ(tutorial->Actions,
        (std::vector<QAction*> {a.ActionHelp_Turtor, a.ActionTutorFirst, a.ActionTutorPrev, a.ActionTutorNext,
            a.ActionTutorLast, a.ActionTutorReplay, a.ActionTutorClose}));
    EXPECT_EQ(tutorial->Model, &Model());
    EXPECT_NE(tutorial->Dialogs, nullptr);
    // The player sees its button and clicks it.
    QToolButton* button = ToolButton(a.ActionHelp_Turtor);
    // The button is not visible until the toolbar has laid it out, so the test waits for it
    // instead of reading it at once.
    ASSERT_TRUE(WaitFor([&] { return button->isVisible(); }, 5000)) << "the toolbar lays the button out";
    Click(button);
    // The click arrives through event delivery, so the test waits for the run to be logged.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tutorial->Runs.empty(); }, 5000));
    // The step actions come in their declared state: First and Previous off.
    EXPECT_FALSE(a.ActionTutorFirst->isEnabled());
    EXPECT_TRUE(a.ActionTutorNext->isEnabled());
    // Triggering directly runs the commands at once, so Runs then holds Start, Next and Close in
    // that order.
    a.ActionTutorNext->trigger();
    a.ActionTutorClose->trigger();
    EXPECT_EQ(tutorial->Runs,
        (std::vector<std::pair<QString, TFeatureCommand>> {
            {QStringLiteral("ActionHelp_Turtor"), TTutorialCommand::Start},
            {QStringLiteral("ActionTutorNext"), TTutorialCommand::Next},
            {QStringLiteral("ActionTutorClose"), TTutorialCommand::Close}}));
    // Review is not installed: its actions stay as they were.
    EXPECT_FALSE(a.ActionToolsLearn->isVisible());
    // One feature of a kind.
    EXPECT_FALSE(Form->InstallFeature(std::make_unique<TFakeFeature>(TFeatureKind::Tutorial)));
    EXPECT_EQ(Form->Feature(TFeatureKind::Tutorial), tutorial);
}

// Every action of a feature tells it which it was, in the feature's own
// kind of command: no two of a feature's actions alike.
TEST_F(WindowFeature, EachFeatureActionRunsACommandOfItsFeatureAndNoTwoAlike)
{
    Settle();
    // Each kind has one sample command. Only its variant index is compared, which fixes the
    // command type that kind's actions must send.
    const std::pair<TFeatureKind, TFeatureCommand> Kinds[] = {{TFeatureKind::Review, TReviewCommand::Toggle},
        {TFeatureKind::Tutorial, TTutorialCommand::Start}, {TFeatureKind::Preferences, TEntryCommand::Open},
        {TFeatureKind::Languages, TEntryCommand::Open}, {TFeatureKind::Hints, TEntryCommand::Open},
        {TFeatureKind::Deals, TDealsCommand::Numbered}, {TFeatureKind::Statistics, TEntryCommand::Open}};
    // The table must list FeatureKindCount - 1 kinds, so a new kind without a sample here fails
    // this check.
    ASSERT_EQ(std::size(Kinds), std::size_t(FeatureKindCount - 1));
    for (const auto& [kind, sample] : Kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        auto owned = std::make_unique<TFakeFeature>(kind);
        TFakeFeature* feature = owned.get();
        ASSERT_TRUE(Form->InstallFeature(std::move(owned)));
        for (QAction* action : feature->Actions) {
            action->setEnabled(true); // some come disabled until there is something to step through
            action->trigger();
        }
        ASSERT_EQ(feature->Runs.size(), feature->Actions.size());
        std::vector<TFeatureCommand> seen;
        for (const auto& [name, command] : feature->Runs) {
            EXPECT_EQ(command.index(), sample.index()) << name.toStdString();
            // A command may appear only once per feature, so no two of its actions send the same
            // one.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), command), 0) << name.toStdString();
            seen.push_back(command);
        }
    }
}

TEST_F(WindowFeature, WhilePausedAFeatureActionOnlyResumes)
{
    Settle();
    auto owned = std::make_unique<TFakeFeature>(TFeatureKind::Preferences);
    TFakeFeature* preferences = owned.get();
    ASSERT_TRUE(Form->InstallFeature(std::move(owned)));
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    ASSERT_TRUE(Model().Paused());
    // While paused, the first trigger is spent on resuming and reaches no feature. Only the second
    // trigger runs Preferences.
    Acts().ActionToolsOptions->trigger();
    EXPECT_FALSE(Model().Paused());
    EXPECT_TRUE(preferences->Runs.empty());
    Acts().ActionToolsOptions->trigger();
    EXPECT_EQ(preferences->Runs.size(), 1u);
}

TEST_F(WindowFeature, ReviewsEntryActionFollowsTheModelOnceInstalled)
{
    Settle();
    ASSERT_TRUE(Form->InstallFeature(std::make_unique<TFakeFeature>(TFeatureKind::Review)));
    QAction* review = Acts().ActionToolsLearn;
    // Installing Review shows its tool button. The action is checkable, and its enabled state
    // follows the model.
    EXPECT_TRUE(WaitFor([&] { return ToolButton(review)->isVisible(); }, 5000));
    EXPECT_TRUE(review->isCheckable());
    EXPECT_FALSE(review->isEnabled()) << "no hands yet";
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Click(Button("Btn_Calculate"));
    Trigger(Acts().ActionGameEnd);
    Settle();
    // After a decided hand and End, the model enables review, and the window passes that on to
    // both the action and its button.
    EXPECT_TRUE(review->isEnabled());
    EXPECT_TRUE(ToolButton(review)->isEnabled());
}

// Dialogs that count what the window asked of them.
class TCountingDialogs : public IGameDialogs {
public:
    int NameQuestions = 0;
    bool Confirm(const QString&) override { return true; }
    // Every yes/no/cancel question is answered No.
    TAnswer AskYesNoCancel(const QString&) override { return TAnswer::No; }
    void ShowError(const QString&) override { }
    void ShowInformation(const QString&) override { }
    QString OpenFileName(const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&) override { return {}; }
    // Counts each name request and answers OK with a fixed name, which then shows in the title.
    bool AskPlayerName(QString& name, bool, int) override
    {
        ++NameQuestions;
        name = QStringLiteral("Injected");
        return true;
    }
    void ShowHiScores(int, int) override { }
};

TEST_F(WindowFeature, ServicesPutInReplaceTheWindowsOwn)
{
    TCountingDialogs dialogs;
    TManualClock clock;
    // Only Dialogs and Timer are set; the window takes the remaining services from the game
    // objects.
    TTableServices services;
    services.Dialogs = &dialogs;
    services.Timer = &clock;
    // A second window on the same game objects, separate from the fixture's Form.
    TFormMain second(Objects, services);
    EXPECT_EQ(second.Model().Services().Dialogs, &dialogs);
    EXPECT_EQ(second.Model().Services().Cards, Objects.Cards.get()) << "the rest from the game objects";
    second.StartTable();
    Settle();
    second.Actions().ActionToolsSetPlayer->trigger();
    EXPECT_EQ(dialogs.NameQuestions, 1);
    EXPECT_TRUE(second.windowTitle().contains(QStringLiteral("[Injected]")))
        << second.windowTitle().toStdString();
    // The scripted seam logged no request, so the name question went only to the injected dialogs.
    EXPECT_TRUE(Seam.Requests().empty()) << "nothing reached the window's own dialogs";
    second.Actions().ActionGameGo->trigger();
    // Go switches the game clock on through the timer source that was put in.
    EXPECT_TRUE(clock.Enabled()) << "the clock runs on the timer put in";
}

TEST_F(WindowFeature, NoTwoActionsShareAShortcut)
{
    std::set<QString> keys;
    for (QAction* action : Form->findChildren<QAction*>()) {
        // Actions without a shortcut are skipped. The set refuses a key string it already holds,
        // and that fails the check.
        if (action->shortcut().isEmpty()) continue;
        EXPECT_TRUE(keys.insert(action->shortcut().toString()).second)
            << action->objectName().toStdString() << " " << action->shortcut().toString().toStdString();
    }
    // F1 F2 F4 Ctrl+F4 Ctrl+P Ctrl+O Ctrl+S Ctrl+L F5..F8 F9, and review's
    // Ctrl+Home, Ctrl+Left, Ctrl+Right, Ctrl+End (the tutorial's keys are
    // there only while it shows).
    EXPECT_EQ(keys.size(), 17u);
}

TEST_F(WindowFeature, PaintingTheTableLeavesTheModelAsItWas)
{
    Settle();
    Form->Model().SetTimer(Clock);
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Click(Board().CardBox(1)); // a selected card paints inverted
    Trigger(Acts().ActionGamePause);
    // A tick runs only while the clock is enabled, and Settle lets each tick's queued work finish
    // before the snapshot.
    for (int i = 0; i < 9; ++i) {
        if (Clock.Enabled()) Model().OnClockTimer();
        Settle();
    }
    // The snapshot gathers board state, flags, counters and texts into one tuple, so a single
    // comparison covers them all.
    auto snapshot = [this] {
        const TTableModel& m = Model();
        return std::make_tuple(m.Board().CardCodes, m.Board().CardOrder, m.Board().Operators,
            m.Board().ParenOn, m.Board().SelectedCard, m.Paused(), m.Running(), m.GameTime(), m.ShoeCount(),
            m.Score(), m.HintText(), m.TimeText(), m.WinLoseText(), m.Title());
    };
    const auto before = snapshot();
    int emitted = 0;
    // Any emission of the three change signals while painting counts as a change to the model.
    for (auto changed :
        {&TTableModel::BoardChanged, &TTableModel::ReadoutChanged, &TTableModel::ActionsChanged})
        QObject::connect(&Model(), changed, [&] { ++emitted; });
    // repaint paints at once and grab renders the window again; the pair runs three times.
    for (int i = 0; i < 3; ++i) {
        Form->repaint();
        (void)Form->grab();
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(emitted, 0);
}

} // namespace
} // namespace zx::table::test

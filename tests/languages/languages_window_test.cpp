// Languages on the real main window: the Tools menu's Languages submenu,
// switching while a game runs, is paused, is reviewed or the tutorial is
// shown, and the language kept at exit.
#include "language_fixture.h"
#include "window_fixture.h"

#include <zx/scores/score_mng.h>
#include <zx/table/game_cmd.h>
#include <zx/table/languages_feature.h>
#include <zx/table/tutorial_feature.h>
#include <zx/ui/strings.h>

#include <QListView>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace zx::table::test {
namespace {

using zx::test::TModuleFolder;

// The stored settings as the next run reads them.
TSettings Stored()
{
    // Reads through a new TSettingsStore rather than the running program's settings object, so the
    // result is what was written to storage, as the next start would see it.
    TSettingsStore store;
    return store.Load();
}

void Store(const std::string& language)
{
    // Loads the whole stored record and changes only gLanguage, so other stored values are kept.
    // ASSERT_TRUE in this void helper only returns from the helper when saving fails.
    TSettingsStore store;
    TSettings settings = store.Load();
    settings.gLanguage = language;
    ASSERT_TRUE(store.Save(settings));
}

// Derived fixtures override PutModules, StoredLanguage and OpensTools to vary the module folder,
// the saved language and whether SetUp opens the Tools menu.
class LanguageWindow : public TManualClockWindow {
protected:
    // The modules a test starts with; German and French by default.
    virtual void PutModules()
    {
        Modules.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
        Modules.PutFixture("zentorix.FRA", QStringLiteral("zentorix.FRA"));
    }
    // "EXE" is the code of the program's own texts, which the submenu lists first as English.
    virtual std::string StoredLanguage() const { return "EXE"; }

    void ConfigureSettings() override
    {
        // The Configured flag makes the modules get written and the language get stored once per
        // fixture, even if this is called again.
        if (Configured) return;
        Configured = true;
        PutModules();
        // Only the test's module folder is searched, so the languages offered are the program's
        // own plus whatever PutModules wrote there.
        Objects.LanguageDirs = {Modules.Path()};
        Store(StoredLanguage());
    }
    // Whether the fixture opens the Tools menu once, as a player does before
    // reaching the languages (their list is read then).
    virtual bool OpensTools() const { return true; }
    void SetUp() override
    {
        TWindowFixture::SetUp();
        // The languages feature is installed after the base window is up. Settle lets its queued
        // work run before Tools is opened.
        Form->InstallFeature(std::make_unique<TLanguagesFeature>());
        Settle();
        if (OpensTools()) OpenTools();
    }
    void OpenTools()
    {
        QMenu* tools = Menu("MenuTools");
        // Pops the menu at the window's top-left corner so that whatever the menu does when shown
        // runs, then hides it again. Each Settle lets the resulting events run.
        tools->popup(Form->mapToGlobal(QPoint(0, 0)));
        Settle();
        tools->hide();
        Settle();
    }

    TLanguagesFeature& Feature()
    {
        // The static_cast relies on the Languages feature being the TLanguagesFeature installed in
        // SetUp.
        return *static_cast<TLanguagesFeature*>(Form->Feature(TFeatureKind::Languages));
    }
    QMenu* Menu(const char* name) { return Form->menuBar()->findChild<QMenu*>(QString::fromLatin1(name)); }
    QStringList Items()
    {
        QStringList items;
        // Each entry's text gets " *" when checked, e.g. {"English *", "Deutsch"} while the
        // program's own texts are in use.
        for (QAction* item : Feature().Menu()->actions())
            items << item->text() + (item->isChecked() ? QStringLiteral(" *") : QString());
        return items;
    }
    void Choose(const char* code)
    {
        // Relies on the submenu's actions being in the same order as Languages->Codes(). ASSERT_GE
        // reports the code when it is not listed. trigger() acts as a click on the entry.
        const int index = Objects.Languages->Codes().indexOf(QLatin1String(code));
        ASSERT_GE(index, 0) << code;
        Feature().Menu()->actions().at(index)->trigger();
    }

    // What must survive a switch.
    struct TGameState {
        // Running, Paused and Review are the model's flags. Slots, Operators and Parens copy the
        // board's four slot values, three operators and five parenthesis switches.
        bool Running, Paused, Review;
        std::int64_t Time;
        int Hands, Score;
        std::array<int, 4> Slots;
        std::array<char, 3> Operators;
        std::array<bool, 5> Parens;
        // The defaulted == compares every field, so one EXPECT_EQ checks the whole state.
        bool operator==(const TGameState&) const = default;
    };
    TGameState State()
    {
        // The three board arrays start empty ({}) and are filled from the model's board below.
        TGameState s {Model().Running(), Model().Paused(), Model().ReviewMode(), Model().GameTime(),
            Model().HandsAnswered(), Model().Score(), {}, {}, {}};
        for (int i = 0; i < 4; ++i) s.Slots[i] = Model().Board().SlotValue(i);
        for (int i = 0; i < 3; ++i) s.Operators[i] = Model().Board().Operators[i];
        for (int i = 0; i < 5; ++i) s.Parens[i] = Model().Board().ParenOn[i];
        return s;
    }

    // The folder the language modules are written to; as a member it lasts for the whole test.
    TModuleFolder Modules;
    bool Configured = false;
};

TEST_F(LanguageWindow, TheSubmenuListsEveryLanguageWithTheOneInUseMarked)
{
    EXPECT_TRUE(Acts().ActionTools_Languages->isVisible());
    EXPECT_TRUE(Menu("MenuTools")->actions().contains(Acts().ActionTools_Languages));
    EXPECT_EQ(Items(), (QStringList {"English *", "Deutsch", QString::fromUtf8("Français")}));
    EXPECT_EQ(Menu("MenuTools")->title(), QStringLiteral("&Tools"));
    // One of several: the items share one exclusive group (radio marks).
    QActionGroup* group = Feature().Menu()->actions().at(0)->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // The group holds exactly the submenu's actions, in the same order.
    EXPECT_EQ(group->actions(), Feature().Menu()->actions());

    // Choosing DEU retranslates menus, actions, buttons and the window title, and puts "DEU" into
    // the running settings.
    Choose("DEU");
    EXPECT_EQ(Items(), (QStringList {"English", "Deutsch *", QString::fromUtf8("Français")}));
    EXPECT_EQ(Menu("MenuTools")->title(), QStringLiteral("&Extras"));
    EXPECT_EQ(Menu("MenuFile")->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(Acts().ActionTools_Languages->text(), QStringLiteral("&Sprachen"));
    EXPECT_EQ(Acts().Action_GameOverall->text(), QStringLiteral("Gesamtspiel"));
    EXPECT_EQ(Button("Btn_Calculate")->text(), QStringLiteral("&Fertig"));
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("Unbekannt")))
        << Form->windowTitle().toStdString();
    EXPECT_EQ(Objects.Settings.Get().gLanguage, "DEU");
    // The readout's boxes are as wide as their new labels need.
    EXPECT_GE(Form->Readout()->width(), Form->Readout()->sizeHint().width());
    Shot("language-german");

    // The marked one again: nothing happens.
    Choose("DEU");
    EXPECT_EQ(Items(), (QStringList {"English", "Deutsch *", QString::fromUtf8("Français")}));
    // Switching back to EXE restores the English titles and sets the language setting to "EXE".
    Choose("EXE");
    EXPECT_EQ(Menu("MenuTools")->title(), QStringLiteral("&Tools"));
    EXPECT_EQ(Objects.Settings.Get().gLanguage, "EXE");
}

TEST_F(LanguageWindow, TheBoxesNamesAndTheButtonsSpokenNamesFollowTheSwitch)
{
    StartWithManualClock();
    // Before the switch the box's spoken name is in English.
    EXPECT_EQ(Board().OperatorBox(0)->accessibleName(), QStringLiteral("Operator 1: not set"));
    Choose("DEU");
    Settle();
    // Rebuilt at once, not at the next change of the board.
    EXPECT_EQ(Board().OperatorBox(0)->accessibleName(), QStringLiteral("Rechenzeichen 1: nicht gesetzt"));
    EXPECT_EQ(Board().ParenBox(0)->accessibleName(), QString::fromUtf8("Öffnende Klammer, Karten 1 bis 3"));
    // The access key written after the text is not read out.
    EXPECT_EQ(Button("Btn_Deal")->text(), QStringLiteral("Austeilen(&A)"));
    EXPECT_EQ(Button("Btn_Deal")->accessibleName(), QStringLiteral("Austeilen"));
    EXPECT_EQ(Button("Btn_Calculate")->accessibleName(), QStringLiteral("Fertig"));
    // Switching back rebuilds the spoken names in English too.
    Choose("EXE");
    Settle();
    EXPECT_EQ(Board().OperatorBox(0)->accessibleName(), QStringLiteral("Operator 1: not set"));
    EXPECT_EQ(Button("Btn_Deal")->accessibleName(), QStringLiteral("Deal"));
}

TEST_F(LanguageWindow, SwitchingKeepsARunningGameItsClockAndBoard)
{
    StartWithManualClock();
    // Twenty-five ticks of the manual clock move the game time past zero, as ASSERT_GT below
    // requires.
    for (int i = 0; i < 25; ++i) Tick();
    // Clicks the second operator box twice and the second parenthesis box once, so State() holds
    // board settings that a rebuild could lose.
    Click(Board().OperatorBox(1));
    Click(Board().OperatorBox(1));
    Click(Board().ParenBox(1));
    const TGameState before = State();
    ASSERT_TRUE(before.Running);
    ASSERT_GT(before.Time, 0);
    const QString readout = ReadoutTime();
    Choose("DEU");
    EXPECT_EQ(State(), before);
    EXPECT_EQ(ReadoutTime(), readout);
    // Pause stays enabled and Go disabled, as for a running game.
    EXPECT_TRUE(Acts().ActionGamePause->isEnabled());
    EXPECT_FALSE(Acts().ActionGameGo->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Board().CardBox(i)->isVisible());
    // The clock goes on counting.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_GT(Model().GameTime(), before.Time);
}

TEST_F(LanguageWindow, SwitchingKeepsAPausedGamePaused)
{
    StartWithManualClock();
    for (int i = 0; i < 15; ++i) Tick();
    Trigger(Acts().ActionGamePause);
    // One more tick after pausing, so the captured state is taken from the paused game.
    Tick();
    const TGameState before = State();
    ASSERT_TRUE(before.Paused);
    // The submenu is reached without the menu's resume: choose directly.
    Choose("FRA");
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(Board().MoveBox()->isVisible()) << "the pause picture";
    // The French title shows that the switch happened while the game stayed paused.
    EXPECT_EQ(Menu("MenuFile")->title(), QStringLiteral("&Fichier"));
}

TEST_F(LanguageWindow, SwitchingInReviewShowsTheSameHandAgain)
{
    // A saved game of three hands, opened and reviewed.
    const QString file = TempFile("review.vtx");
    {
        // The writer gets its own score file. It saves three hands, each marked with GiveUpMark in
        // the first board byte.
        scores::TGameScoreMng writer(TempFile("other-score.dat").toStdString());
        writer.NewGame(scores::gtOverall, "Player", "", 0, 0, 1);
        writer.StartGame();
        for (const auto& cards :
            {std::array<std::uint8_t, 4> {1, 15, 29, 43}, {5, 18, 31, 1}, {3, 16, 34, 47}}) {
            scores::TPuzzleRecord record;
            record.Cards = cards;
            record.Board[0] = static_cast<char>(scores::GiveUpMark);
            writer.AddPuzzle(record);
        }
        writer.SaveToFile(file.toStdString(), "Player");
    }
    Settle();
    // Opens the saved game through the model's command interface; 1 is the result the test
    // requires.
    ASSERT_EQ(Model().Send(gcOpenGame, 0, file), 1);
    Settle();
    Trigger(Acts().ActionToolsLearn);
    auto* list = Form->findChild<QListView*>(QStringLiteral("ListBoxTheme"));
    // Waits up to 5000 ms for review mode and a visible hand list.
    ASSERT_TRUE(WaitFor([&] { return Model().ReviewMode() && list->isVisible(); }, 5000));
    const QModelIndex row = list->model()->index(1, 0);
    // Clicks the second row, so the review shows a hand other than the first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    Settle();
    auto* result = Form->findChild<QLabel*>(QStringLiteral("LabelResult"));
    const TGameState before = State();
    const QString shownHint = Board().HintLabel()->text();
    ASSERT_EQ(list->currentIndex().row(), 1);
    ASSERT_TRUE(result->text().contains(QStringLiteral("for these 4 cards"))) << result->text().toStdString();

    // After the switch the same row stays selected, the list still has three rows and the hint is
    // unchanged. Only the result text changes language.
    Choose("DEU");
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(Board().HintLabel()->text(), shownHint);
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->text().contains(QStringLiteral("Karten"))) << result->text().toStdString();
    Shot("language-review-german");
}

class LanguageTutorial : public LanguageWindow {
protected:
    void SetUp() override
    {
        LanguageWindow::SetUp();
        // The raw pointer is taken before the unique_ptr is moved into the form. ASSERT_TRUE stops
        // SetUp if installing fails.
        auto tutorial = std::make_unique<TTutorialFeature>();
        FTutorial = tutorial.get();
        ASSERT_TRUE(Form->InstallFeature(std::move(tutorial)));
        FTutorial->Controller()->SetWaitPercent(5);
        Settle();
    }
    int Step() const { return FTutorial->Controller()->Step(); }
    // The step actions' enabled states as the panel's buttons show them.
    std::vector<bool> ButtonsEnabled() const
    {
        std::vector<bool> enabled;
        // Step-bar buttons come first, then close-bar buttons, so two results compare button by
        // button.
        for (QToolBar* bar : {FTutorial->StepBar(), FTutorial->CloseBar()})
            for (QAction* action : bar->actions())
                enabled.push_back(bar->widgetForAction(action)->isEnabled());
        return enabled;
    }
    // F2, then on to the swap of the three and the six, which waits for the player.
    void ReachSwapStep()
    {
        // The window must be active for the key clicks to reach it.
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        QTest::keyClick(Form.get(), Qt::Key_F2);
        ASSERT_TRUE(WaitFor([this] { return FTutorial->Controller()->Running(); }, 5000));
        // Three Next steps, then F4, lead to step 4. Two more Next steps reach step 6, the swap
        // task.
        for (int i = 0; i < 3; ++i) Trigger(Acts().ActionTutorNext);
        QTest::keyClick(Form.get(), Qt::Key_F4);
        ASSERT_TRUE(WaitFor([this] { return Step() == 4; }, 5000));
        Trigger(Acts().ActionTutorNext);
        Trigger(Acts().ActionTutorNext);
        ASSERT_EQ(Step(), 6);
        Settle();
    }

    TTutorialFeature* FTutorial = nullptr;
};

TEST_F(LanguageTutorial, SwitchingReloadsTheStepTextsAndKeepsTheStepHeld)
{
    ReachSwapStep();
    const QLabel* title = FTutorial->TitleLabel();
    const QLabel* text = FTutorial->TextLabel();
    ASSERT_EQ(title->text(), QStringLiteral("Cards sequence..."));
    const std::vector<bool> buttons = ButtonsEnabled();
    // A copy of the board, so the card order after the switch can be compared with it.
    const auto board = Model().Board();

    Choose("DEU");
    Settle();
    EXPECT_EQ(title->text().toStdString(), "Reihenfolge der Karten...");
    EXPECT_EQ(text->text().toStdString(), "Tauschen Sie jetzt bitte die KARO 3 und die PIK 6...");
    EXPECT_GE(title->width(), title->sizeHint().width()) << "the longer title is not cut";
    EXPECT_TRUE(FTutorial->Panel()->isVisible());
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(ButtonsEnabled(), buttons);
    EXPECT_EQ(Model().Board().CardOrder, board.CardOrder);
    // The task is still unmet: Next stays held.
    Trigger(Acts().ActionTutorNext);
    Settle();
    EXPECT_EQ(Step(), 6);
    EXPECT_EQ(title->text().toStdString(), "Reihenfolge der Karten...");
    Shot("language-tutorial-german");

    // Switching back reloads the English title and leaves the tutorial on step 6.
    Choose("EXE");
    EXPECT_EQ(title->text().toStdString(), "Cards sequence...");
    EXPECT_EQ(Step(), 6);
}

class LanguageWindowUnopened : public LanguageWindow {
protected:
    // SetUp leaves Tools unopened, so the test controls the first opening.
    bool OpensTools() const override { return false; }
};

// The modules are read when Tools first opens, not at start: the item is
// there, with every language, the first time the player looks.
TEST_F(LanguageWindowUnopened, TheLanguagesItemIsThereTheFirstTimeToolsOpens)
{
    // Copies the French fixture under a third file name after SetUp. Four entries appear only if
    // the folder is read at the first opening and not at start.
    Modules.PutFixture("zentorix.FRA", QStringLiteral("zentorix.CHS"));
    OpenTools();
    EXPECT_TRUE(Acts().ActionTools_Languages->isVisible());
    EXPECT_TRUE(Menu("MenuTools")->actions().contains(Acts().ActionTools_Languages));
    ASSERT_NE(Feature().Menu(), nullptr);
    EXPECT_EQ(Acts().ActionTools_Languages->menu(), Feature().Menu());
    EXPECT_EQ(Items().size(), 4) << Items().join('|').toStdString();
    EXPECT_EQ(Items().at(0), QStringLiteral("English *"));
    // Opened again: the same items, not a second set.
    OpenTools();
    EXPECT_EQ(Items().size(), 4);
    // The Languages item is placed in Tools only once.
    EXPECT_EQ(Menu("MenuTools")->actions().count(Acts().ActionTools_Languages), 1);
}

class LanguageWindowAlone : public LanguageWindow {
protected:
    // No modules are written, so only the program's own texts exist.
    void PutModules() override { }
};

TEST_F(LanguageWindowAlone, OnlyTheProgramsOwnTextsShowNoLanguagesItem)
{
    EXPECT_EQ(Objects.Languages->Codes(), QStringList {QStringLiteral("EXE")});
    EXPECT_FALSE(Acts().ActionTools_Languages->isVisible());
    EXPECT_EQ(Feature().Menu(), nullptr);
    // Every separator left in Tools must be hidden.
    for (QAction* item : Menu("MenuTools")->actions())
        EXPECT_TRUE(!item->isVisible() || !item->isSeparator()) << "a separator without its item";
}

TEST_F(LanguageWindowAlone, AChoiceWithOnlyTheProgramsOwnTextsChangesNothing)
{
    // Index 0 is the only entry, while 1 and -1 lie outside the one-entry list. None of them
    // changes the language or creates a menu.
    for (int index : {0, 1, -1}) {
        Feature().Choose(index);
        EXPECT_EQ(Objects.Languages->Language(), QStringLiteral("EXE")) << index;
    }
    EXPECT_EQ(Feature().Menu(), nullptr);
    EXPECT_FALSE(Acts().ActionTools_Languages->isVisible());
    EXPECT_EQ(Menu("MenuTools")->title(), QStringLiteral("&Tools"));
}

class LanguageWindowFallback : public LanguageWindow {
protected:
    // The German fixture is written under the two-letter file name, while the stored code stays
    // "DEU".
    void PutModules() override { Modules.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DE")); }
    std::string StoredLanguage() const override { return "DEU"; }
};

TEST_F(LanguageWindowFallback, AStoredCodeLoadsItsTwoLetterModuleAndThatIsKept)
{
    EXPECT_EQ(Objects.Languages->Language(), QStringLiteral("DE"));
    EXPECT_EQ(Menu("MenuTools")->title(), QStringLiteral("&Extras"));
    EXPECT_EQ(Items(), (QStringList {"English", "Deutsch *"}));
    // Destroying the window and shutting the objects down saves the settings as at exit. Stored()
    // then reads them back from storage.
    Form.reset();
    Objects.ShutDown();
    EXPECT_EQ(Stored().gLanguage, "DE");
}

} // namespace
} // namespace zx::table::test

// The real main window on the real card library, solver, parser, score
// manager and pictures, in a private home, with the dialog seam answering.
#pragma once

#include <zx/settings/settings.h>
#include <zx/settings/sound.h>
#include <zx/table/board_view.h>
#include <zx/table/form_main.h>
#include <zx/table/game_objects.h>
#include <zx/table/review_feature.h>
#include <zx/ui/dialogseam.h>
#include <zx/ui/resmodule.h>
#include <zx/ui/scripteddialogseam.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace zx::table::test {

// Waits (processing events) until Cond holds or a generous limit passes;
// the limit only ends a hung test, no timing is asserted.
template <class F> bool WaitFor(F cond, int limitMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!cond()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

class TManualClock : public ITimerSource {
public:
    void SetEnabled(bool enabled) override { FEnabled = enabled; }
    bool Enabled() const override { return FEnabled; }

private:
    bool FEnabled = false;
};

class TWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "table_window_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance()) {
            new QApplication(argc, argv);
            const int id
                = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
            if (id >= 0) {
                QFont font(QStringLiteral("Tahoma"));
                font.setPointSize(9);
                QApplication::setFont(font);
            }
        }
    }

    void SetUp() override
    {
        ASSERT_TRUE(Home.isValid());
        for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(var, Home.path().toLocal8Bit());
        ui::SetModuleDirectory(QStringLiteral(ZX_TEST_STAGE_DIR "/share/zentorix"));
        Objects.LibraryDir = QStringLiteral(ZX_TEST_STAGE_DIR "/lib/zentorix");
        ConfigureSettings();
        Objects.StartUp(
            [this] { return Form && Form->isVisible() ? Form->centralWidget()->size() : QSize(); });
        // The settings as the test wants them (start-up read the registry).
        ConfigureSettings();
        Form = std::make_unique<TFormMain>(Objects);
        // The features the program installs at start-up.
        if (InstallsFeatures()) Form->InstallFeature(std::make_unique<TReviewFeature>());
        Board().SetFlightStepDelay(0);
        Form->resize(820, 620);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        Form->StartTable();
    }

    virtual void ConfigureSettings() { }
    // False for tests that install features of their own.
    virtual bool InstallsFeatures() const { return true; }

    void TearDown() override
    {
        Form.reset();
        Objects.ShutDown();
        ui::SetModuleDirectory({});
    }

    TTableModel& Model() { return Form->Model(); }
    TBoardView& Board() const { return Form->Board(); }
    const TMainActions& Acts() const { return Form->Actions(); }
    // The readout as the player reads it: the time ("00:12:34"), the
    // wins/losses ("3/1") and the score ("20"), taken from what a screen
    // reader gets: "Time 00:12:34, won 3, lost 1, score 20".
    QString ReadoutPart(int part) const
    {
        return Form->Readout()->accessibleName().section(QStringLiteral(", "), part, part).section(QLatin1Char(' '), -1);
    }
    QString ReadoutTime() const { return ReadoutPart(0); }
    QString ReadoutWinLose() const { return ReadoutPart(1) + QLatin1Char('/') + ReadoutPart(2); }
    // The running score beside them.
    QString ReadoutScore() const { return ReadoutPart(3); }
    int ReadoutSeconds() const
    {
        return QTime::fromString(ReadoutTime(), QStringLiteral("hh:mm:ss")).msecsSinceStartOfDay() / 1000;
    }
    QPushButton* Button(const char* name) { return Form->findChild<QPushButton*>(QString::fromLatin1(name)); }

    static void Trigger(QAction* action)
    {
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // Processes what is queued (a posted new game, a posted deal).
    static void Settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    bool WaitHand()
    {
        return WaitFor([this] { return Model().HandOpen() && !Model().Dealing(); });
    }

    // Gives up the open hand (shown until Deal) and deals the next.
    bool GiveUpAndDeal()
    {
        Acts().Action_GiveUp->trigger();
        if (Model().HandOpen()) return false;
        Acts().Action_Deal->trigger();
        return WaitHand();
    }

    void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    // Builds a solution of the hand on the board by clicking cards, operators
    // and parentheses; false when the hand has none.
    bool SolveOnBoard()
    {
        ISolverService& solver = *Objects.Solver;
        const std::uint16_t set = Model().SolutionSetId();
        if (solver.SolutionCount(set) == 0) return false;
        const TSolverSolution solution = solver.GetSolution(set, 0);
        for (int s = 0; s < 4; ++s) {
            if (Model().Board().SlotValue(s) == solution.Values[s]) continue;
            int t = s + 1;
            while (t < 4 && Model().Board().SlotValue(t) != solution.Values[s]) ++t;
            EXPECT_LT(t, 4);
            if (t == 4) return false;
            Click(Board().CardBox(s));
            Click(Board().CardBox(t));
        }
        for (int k = 0; k < 3; ++k) {
            const char sign = "+-*/"[(solution.Pattern >> (5 + 2 * k)) & 3];
            for (int i = 0; i < 5 && Model().Board().Operators[k] != sign; ++i) Click(Board().OperatorBox(k));
        }
        for (int p = 0; p < 5; ++p)
            if (Model().Board().ParenOn[p] != bool(solution.Pattern & (1 << p))) Click(Board().ParenBox(p));
        return true;
    }

    // Answers the player-name dialog with a name (OK) once.
    void AnswerName(const QString& name)
    {
        Seam.AnswerDialog([name](QDialog& dialog) {
            if (auto* combo = dialog.findChild<QComboBox*>()) combo->setCurrentText(name);
            return int(QDialog::Accepted);
        });
    }
    void AnswerClose()
    {
        Seam.AnswerDialog([](QDialog&) { return int(QDialog::Accepted); });
    }

    void Shot(const char* name)
    {
        QDir().mkpath(QStringLiteral(ZX_TEST_SCREENSHOT_DIR));
        Form->grab().save(QStringLiteral(ZX_TEST_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(name)));
    }

    QString TempFile(const char* name) const { return Home.filePath(QString::fromLatin1(name)); }

    QTemporaryDir Home;
    ui::TScriptedDialogSeam Seam;
    ui::TScopedDialogSeam SeamGuard {Seam};
    TRecordingSoundPlayer Sounds;
    TScopedSoundPlayer SoundGuard {Sounds};
    TGameObjects Objects;
    std::unique_ptr<TFormMain> Form;
};

// A window whose game clock ticks only when the test says so.
class TManualClockWindow : public TWindowFixture {
protected:
    void StartWithManualClock()
    {
        Settle();
        Form->Model().SetTimer(Clock);
        Trigger(Acts().ActionGameGo);
        ASSERT_TRUE(WaitHand());
    }
    // One 100 ms timer event when the clock runs, and what it queued.
    void Tick()
    {
        if (Clock.Enabled()) Model().OnClockTimer();
        Settle();
    }
    TManualClock Clock;
};

} // namespace zx::table::test

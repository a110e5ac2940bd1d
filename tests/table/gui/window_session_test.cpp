// The end of a session: the window closed from inside a card flight, the
// end signals, and the unsaved game they keep for the next start.
#include "window_fixture.h"

#include <zx/control/hist_menu.h>
#include <zx/registry.h>
#include <zx/scores/data_paths.h>
#include <zx/table/kept_game.h>
#include <zx/table/session_guard.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace zx::table::test {
namespace {

// Answers as the scripted seam does, but only after a while of processing
// events, as a person at a real dialog: timers that fall due meanwhile (a
// flight's next step) fire inside the dialog's loop.
class TPersonAtTheDialogs : public ui::IDialogSeam {
public:
    explicit TPersonAtTheDialogs(ui::IDialogSeam& answers)
        : FAnswers(answers)
    {
    }
    QMessageBox::StandardButton MessageBox(QWidget* parent, ui::TMsgKind kind, const QString& caption,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override
    {
        Think();
        return FAnswers.MessageBox(parent, kind, caption, text, buttons, defaultButton);
    }
    QString OpenFileName(QWidget* parent, const ui::TFileRequest& request) override
    {
        Think();
        return FAnswers.OpenFileName(parent, request);
    }
    QString SaveFileName(QWidget* parent, const ui::TFileRequest& request) override
    {
        Think();
        return FAnswers.SaveFileName(parent, request);
    }
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& caption) override
    {
        Think();
        return FAnswers.ChooseFont(parent, initial, caption);
    }
    int ExecDialog(QDialog& dialog) override
    {
        Think();
        return FAnswers.ExecDialog(dialog);
    }

private:
    static void Think() { WaitPumpingEvents(60); }
    ui::IDialogSeam& FAnswers;
};

class WindowSession : public TWindowFixture {
protected:
    // Runs the application's loop as the program does; a loop that never
    // ends gives 99 after a generous limit.
    static int RunLoop()
    {
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        limit.start(20000);
        return QApplication::exec();
    }

    // F5 on an open hand: it is given up (a hand the game has not saved)
    // and the next one flies in; Then runs once inside the second flight.
    void DealThen(std::function<void()> then)
    {
        Board().SetFlightStepDelay(15);
        // An open hand is given up first: Deal then deals.
        if (Model().HandOpen()) Acts().Action_GiveUp->trigger();
        QTimer::singleShot(0, Form.get(), [this] { Acts().Action_Deal->trigger(); });
        auto* poll = new QTimer(Form.get());
        QObject::connect(poll, &QTimer::timeout, Form.get(), [this, poll, then] {
            if (!Model().Dealing() || Board().MoveBox()->isHidden()) return;
            poll->stop();
            InFlight = true;
            then();
        });
        poll->start(1);
    }

    static QStringList KeptFiles()
    {
        return QDir(QString::fromStdString(KeptGameDir().string()))
            .entryList({QStringLiteral("*.vtx")}, QDir::Files);
    }

    bool InFlight = false;
};

TEST_F(WindowSession, ExitDuringACardFlightEndsTheLoop)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    TSessionGuard guard(*Form);
    TPersonAtTheDialogs person(Seam);
    ui::TScopedDialogSeam personGuard(person);
    Seam.AnswerMessage(QMessageBox::Yes); // end the game
    Seam.AnswerMessage(QMessageBox::No); // do not save it
    DealThen([this] { Trigger(Acts().FileExit1); });
    EXPECT_EQ(RunLoop(), 0);
    EXPECT_TRUE(InFlight);
    EXPECT_TRUE(Seam.AllAnswered());
    EXPECT_EQ(Seam.Requests().size(), 2u) << "each question once";
    EXPECT_TRUE(Form->IsFinished());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(KeptFiles().isEmpty()) << "the player chose not to keep the game";
    // What the caller of the loop then writes.
    Form.reset();
    Objects.ShutDown();
    auto key = reg::RegKey::open("Software\\QK\\Zentorix");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDword("Tutorial"), 0u);
}

class WindowSignals : public WindowSession, public ::testing::WithParamInterface<int> { };

TEST_P(WindowSignals, EndTheGameWithoutQuestionsAndKeepItsHands)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    ASSERT_TRUE(GiveUpAndDeal());
    TSessionGuard guard(*Form);
    const int signal = GetParam();
    DealThen([signal] { ::raise(signal); });
    EXPECT_EQ(RunLoop(), 0);
    EXPECT_TRUE(InFlight);
    EXPECT_EQ(guard.ReceivedSignal(), signal);
    EXPECT_TRUE(Seam.Requests().empty()) << "no question on the way out";
    EXPECT_TRUE(Form->IsFinished());
    const QStringList kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1);
    // Two hands given up: the saved-game format, header and two records.
    const QFileInfo file(QDir(QString::fromStdString(KeptGameDir().string())).filePath(kept[0]));
    EXPECT_EQ(file.size(), 199 + 2 * 24);
    scores::TGameScoreMng reader(Home.filePath(QStringLiteral("other-score.dat")).toStdString());
    reader.LoadFromFile(file.absoluteFilePath().toStdString());
    EXPECT_EQ(reader.Header().Puzzles, 2);
}

INSTANTIATE_TEST_SUITE_P(Term, WindowSignals, ::testing::Values(SIGTERM, SIGINT, SIGHUP));

TEST_F(WindowSession, KeptGameIsOfferedOnceAtTheNextStart)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    ASSERT_TRUE(GiveUpAndDeal());
    ASSERT_FALSE(KeepUnsavedGame(*Objects.Scores, Model().GameTime()).isEmpty());
    Form.reset();

    Seam.AnswerMessage(QMessageBox::Yes); // open it
    auto next = std::make_unique<TFormMain>(Objects);
    next->StartTable();
    Settle();
    ASSERT_EQ(Seam.Requests().size(), 1u);
    EXPECT_TRUE(Seam.Requests()[0].Text.contains(QStringLiteral("was not saved")))
        << Seam.Requests()[0].Text.toStdString();
    EXPECT_TRUE(KeptFiles().isEmpty());
    const QString opened = QString::fromStdString(Objects.Scores->FileName());
    EXPECT_EQ(QFileInfo(opened).absolutePath(),
        QFileInfo(QString::fromStdString(scores::UserDataDir().string())).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(opened).fileName().startsWith(QStringLiteral("Unsaved game ")))
        << opened.toStdString();
    EXPECT_EQ(Objects.Scores->Header().Puzzles, 1);
    EXPECT_EQ(next->History().GetFile(0), opened);
    next.reset();

    // Once: the next start asks nothing.
    TFormMain third(Objects);
    third.StartTable();
    Settle();
    EXPECT_EQ(Seam.Requests().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(opened)) << "the game stays where it was put";
}

TEST_F(WindowSession, AKeptGameKeepsItsPlayer)
{
    Settle();
    Objects.Settings.Change([](TSettings& s) { s.gPlayerName = "Kim"; });
    Trigger(Acts().Action_GameOverall); // Kim's game
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Zentorix - Overall Game [Kim]"));
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().Action_GiveUp);
    ASSERT_FALSE(KeepUnsavedGame(*Objects.Scores, Model().GameTime()).isEmpty());
    Form.reset();
    Objects.Settings.Change([](TSettings& s) { s.gPlayerName.clear(); });

    Seam.AnswerMessage(QMessageBox::Yes); // open it
    auto next = std::make_unique<TFormMain>(Objects);
    next->StartTable();
    Settle();
    ASSERT_EQ(Objects.Scores->Header().Puzzles, 1);
    EXPECT_EQ(next->windowTitle(), QStringLiteral("Zentorix - Overall Game [Kim]"));
    EXPECT_EQ(Objects.Scores->PlayerName(), "Kim");
}

TEST_F(WindowSession, TakingKeptGamesReplacesNoOtherFile)
{
    const QDir recovery(QString::fromStdString(KeptGameDir().string()));
    const QDir data(QString::fromStdString(scores::UserDataDir().string()));
    ASSERT_TRUE(QDir().mkpath(recovery.path()));
    const QDateTime older = QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0));
    const QDateTime newer = older.addSecs(60);
    // A file of that name from an earlier run already lies in the data folder.
    const QString earlier = data.filePath(QStringLiteral("Unsaved game 2024-05-01 10.01.00.vtx"));
    for (auto [path, bytes, when] : {std::tuple {recovery.filePath("a.vtx"), "older", older},
             std::tuple {recovery.filePath("b.vtx"), "newer", newer},
             std::tuple {earlier, "earlier", newer}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.flush(); // before the time, which the write would change
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
    const QString offered = TakeKeptGame();
    EXPECT_EQ(offered.toStdString(),
        data.filePath(QStringLiteral("Unsaved game 2024-05-01 10.01.00 (2).vtx")).toStdString());
    auto content = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    EXPECT_EQ(content(offered), "newer");
    EXPECT_EQ(content(earlier), "earlier");
    EXPECT_EQ(content(data.filePath(QStringLiteral("Unsaved game 2024-05-01 10.00.00.vtx"))), "older");
    EXPECT_TRUE(KeptFiles().isEmpty());
    EXPECT_TRUE(TakeKeptGame().isEmpty());
}

} // namespace
} // namespace zx::table::test

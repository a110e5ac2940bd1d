// Start-up and shutdown of the global objects, the command-line file, help
// and links from the window, and the layout of the table.
#include "window_fixture.h"

#include <zx/control/help_window.h>
#include <zx/control/hist_menu.h>
#include <zx/control/web_links.h>
#include <zx/registry.h>
#include <zx/scores/data_paths.h>
#include <zx/table/session_guard.h>
#include <zx/ui/picture.h>

#include <QDirIterator>

#include <filesystem>
#include <map>

namespace zx::table::test {
namespace {

using WindowStartUp = TWindowFixture;

TEST_F(WindowStartUp, MissingPictureModuleStopsWithAClearMessage)
{
    QTemporaryDir empty;
    ui::SetModuleDirectory(empty.path());
    TGameObjects other;
    try {
        other.StartUp({});
        FAIL() << "start-up went on without its pictures";
    } catch (const EStartUpError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QStringLiteral("vorlatex.rcc"))) << e.what();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Zentorix cannot start"))) << e.what();
    }
    EXPECT_FALSE(other.Started());
}

TEST_F(WindowStartUp, UnreadableCommandLineFileLeavesAUsableWindow)
{
    TFormMain second(Objects);
    second.Board().SetFlightStepDelay(0);
    second.StartTable(TempFile("nowhere.vtx"));
    ASSERT_EQ(Seam.Requests().size(), 1u);
    EXPECT_TRUE(Seam.Requests()[0].Text.contains(QStringLiteral("not found")));
    EXPECT_EQ(second.windowTitle(), QStringLiteral("Zentorix"));
    EXPECT_TRUE(second.Actions().ActionGameGo->isEnabled());
    second.Actions().ActionGameGo->trigger();
    EXPECT_TRUE(WaitFor([&] { return second.Model().HandOpen(); }));
}

TEST_F(WindowStartUp, CommandLineFileIsOpenedInsteadOfANewGame)
{
    Settle();
    const QString file = TempFile("cmd.vtx");
    ASSERT_EQ(Model().Send(gcSaveGameAs, 0, file), 1);
    TFormMain second(Objects);
    second.StartTable(file);
    Settle();
    EXPECT_EQ(QString::fromStdString(Objects.Scores->FileName()), file);
    EXPECT_EQ(second.History().GetFile(0), file);
    EXPECT_TRUE(Seam.Requests().empty());
}

// At scale 1 on a 1x screen every picture is drawn at its own size: neither
// the start nor a dealt hand decodes a 2x variant (the tool bar's and the
// review's included); a grown table decodes those it draws.
TEST_F(WindowStartUp, AtScaleOneNoLargePictureIsDecoded)
{
    Form.reset();
    const int before = ui::HiResDecodeCount();
    TFormMain second(Objects);
    second.InstallFeature(std::make_unique<TReviewFeature>());
    second.Board().SetFlightStepDelay(0);
    second.resize(640, 480);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    second.StartTable();
    Settle();
    ASSERT_DOUBLE_EQ(second.Board().Layout().Scale(), 1.0);
    second.Actions().ActionGameGo->trigger();
    ASSERT_TRUE(WaitFor([&] { return second.Model().HandOpen() && !second.Model().Dealing(); }));
    Settle();
    second.grab();
    EXPECT_EQ(ui::HiResDecodeCount(), before);
    second.resize(1280, 960);
    Settle();
    ASSERT_GT(second.Board().Layout().Scale(), 1.5);
    second.grab();
    EXPECT_GT(ui::HiResDecodeCount(), before);
}

TEST_F(WindowStartUp, SettingsAreWrittenAtShutdown)
{
    Settle();
    Objects.Settings.Change([](TSettings& s) { s.gAutoDeal = true; });
    Form.reset();
    Objects.ShutDown();
    auto key = reg::RegKey::open("Software\\QK\\Zentorix");
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readDword("Auto Deal"), 1u);
    EXPECT_EQ(key->readDword("Tutorial"), 0u);
}

// Every file under dir with its content: what a start may have written.
std::map<std::string, std::string> FilesUnder(const QString& dir)
{
    std::map<std::string, std::string> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[path.toStdString()] = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    return files;
}

// A first start (the libraries registered, nothing of the player's yet)
// writes nothing before its window is shown: no settings key, no hi-score
// file, no folder. Both come when first needed: the settings when saved,
// the hi-score file with its first entry.
TEST_F(WindowStartUp, AFirstStartWritesNothingBeforeTheWindowIsShown)
{
    Form.reset();
    Objects.ShutDown();
    // A home as a first start finds it: the registrations (regsvr) only.
    const std::string settings = "Software\\QK\\Zentorix";
    reg::RegistryStore::user()->reload();
    reg::RegistryStore::user()->deleteKey(settings);
    reg::RegistryStore::user()->flush();
    // A data folder apart from the registry's, not made yet.
    qputenv("XDG_DATA_HOME", TempFile("data").toLocal8Bit());
    const std::filesystem::path scoreFile = scores::ScoreFilePath();
    ASSERT_FALSE(std::filesystem::exists(scoreFile.parent_path()));
    const auto before = FilesUnder(Home.path());

    TGameObjects objects;
    objects.LibraryDir = Objects.LibraryDir;
    objects.StartUp({});
    {
        TFormMain window(objects);
        window.InstallFeature(std::make_unique<TReviewFeature>());
        window.StartTable();
        EXPECT_TRUE(objects.HiScoreProblem.isEmpty()) << objects.HiScoreProblem.toStdString();
        EXPECT_EQ(FilesUnder(Home.path()), before);
        EXPECT_FALSE(std::filesystem::exists(scoreFile.parent_path()));
        EXPECT_FALSE(reg::RegistryStore(reg::RegistryStore::user()->path()).keyExists(settings));
    }
    // The first hi-score makes the folder and the file.
    scores::TGameHeader entry;
    entry.InUse = 1;
    entry.GameType = scores::gtOverall;
    entry.Score = 7;
    objects.Scores->HiScores().SetGameType(scores::gtOverall);
    objects.Scores->HiScores().Add(entry);
    objects.Scores->HiScores().Save();
    EXPECT_EQ(std::filesystem::file_size(scoreFile), scores::HiScoreFileSize);
    objects.ShutDown();
    EXPECT_TRUE(reg::RegistryStore(reg::RegistryStore::user()->path()).keyExists(settings));
}

// A hi-score file that cannot be used (here a folder in its place) costs
// the hi-scores, not the game: the start goes on and the player is told.
TEST_F(WindowStartUp, AnUnusableHiScoreFileLeavesAPlayableGameAndIsTold)
{
    const QString folder = TempFile("scores/score.dat");
    ASSERT_TRUE(QDir().mkpath(folder));
    Form.reset();
    Objects.Scores.reset();
    ASSERT_NO_THROW(Objects.StartScores(folder.toStdString()));
    ASSERT_TRUE(Objects.Scores);
    EXPECT_TRUE(Objects.HiScoreProblem.contains(QStringLiteral("Is a directory")))
        << Objects.HiScoreProblem.toStdString();
    EXPECT_TRUE(Objects.HiScoreProblem.contains(QStringLiteral("hi-scores cannot be kept")));
    Seam.AnswerMessage(QMessageBox::Ok);
    TFormMain second(Objects);
    second.Board().SetFlightStepDelay(0);
    second.StartTable();
    second.Model().Post(gcFirstRunPrompt);
    ASSERT_TRUE(WaitFor([&] { return !Seam.Requests().empty(); }));
    EXPECT_EQ(Seam.Requests()[0].Text, Objects.HiScoreProblem);
    second.Actions().ActionGameGo->trigger();
    EXPECT_TRUE(WaitFor([&] { return second.Model().HandOpen(); }));
}

// Settings that cannot be written when the player closes the window (the
// registry file's name taken by a folder) are named in the window.
TEST_F(WindowStartUp, SettingsNotWrittenAtCloseAreToldInTheWindow)
{
    Settle();
    Form->SetClosingSave([this] { return SaveRunSettings(*Form, Objects, [] { return true; }); });
    Objects.Settings.Change([](TSettings& s) { s.gAutoDeal = !s.gAutoDeal; });
    const std::filesystem::path registry = reg::RegistryStore::user()->path();
    std::filesystem::remove(registry);
    std::filesystem::create_directory(registry);
    Seam.AnswerMessage(QMessageBox::Ok);
    Form->close();
    ASSERT_EQ(Seam.Requests().size(), 1u);
    const QString told = Seam.Requests()[0].Text;
    EXPECT_TRUE(told.contains(QStringLiteral("could not save your settings"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromStdString(registry.string()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("the options"))) << told.toStdString();
    EXPECT_TRUE(Form->IsFinished());
    std::filesystem::remove(registry);
}

TEST_F(WindowStartUp, RulesOpenTheHelpWindowAndLinksStayCautious)
{
    Settle();
    Trigger(Acts().HelpRules1);
    ASSERT_NE(Form->HelpWindow(), nullptr);
    EXPECT_TRUE(Form->HelpWindow()->isVisible());
    EXPECT_EQ(Form->HelpWindow()->CurrentTopic(), QStringLiteral("rule.htm"));
    std::vector<QUrl> opened;
    control::SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    reg::RegistryStore::user()->setString("Software\\QK\\Zentorix", "Web Site", "file:///etc/passwd");
    Trigger(Acts().ActionInternetWeb);
    reg::RegistryStore::user()->setString("Software\\QK\\Zentorix", "Web Site", "https://example.org/");
    Trigger(Acts().ActionInternetWeb);
    Trigger(Acts().ActionInternetSendMail);
    control::SetUrlOpener({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/")));
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("mailto"));
}

} // namespace
} // namespace zx::table::test

namespace zx::table::test {
namespace {

using WindowLayout = TWindowFixture;

TEST_F(WindowLayout, BoardPlacesAndCentringOnResize)
{
    Settle();
    // Left edges of the 17 places from the board's origin, left to right.
    const int lefts[17] = {0, 20, 40, 112, 159, 179, 199, 271, 291, 338, 358, 430, 450, 470, 517, 589, 609};
    const int cards[4] = {2, 6, 10, 14}, ops[3] = {3, 8, 13}, opens[5] = {0, 1, 4, 5, 9},
              closes[5] = {7, 11, 12, 15, 16};
    for (QSize size : {QSize(820, 620), QSize(1000, 700), QSize(640, 480)}) {
        Form->resize(size);
        Settle();
        const QPoint o = Board().Layout().Origin();
        const QWidget* table = Board().Table();
        // Counted at the table's scale (1 for a 640x480 window).
        const TTableLayout& layout = Board().Layout();
        EXPECT_EQ(o.x(), (table->width() - layout.Px(629)) / 2);
        EXPECT_EQ(o.y(), (table->height() - layout.Px(96)) / 2);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(Board().CardBox(s)->x() - o.x(), layout.Px(lefts[cards[s]]));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(Board().OperatorBox(k)->x() - o.x(), layout.Px(lefts[ops[k]]));
            EXPECT_EQ(Board().OperatorBox(k)->y() - o.y(), layout.Px(24));
        }
        for (int p = 0; p < 5; ++p) {
            EXPECT_EQ(Board().ParenBox(p)->x() - o.x(), layout.Px(lefts[opens[p]]));
            EXPECT_EQ(Board().ParenBox(5 + p)->x() - o.x(), layout.Px(lefts[closes[p]]));
        }
        EXPECT_EQ(Board().ParenBox(9)->geometry().right() + 1 - o.x(), layout.Px(629));
        if (size == QSize(640, 480)) EXPECT_EQ(layout.Scale(), 1.0);
    }
    EXPECT_EQ(Form->minimumSize(), QSize(640, 480));
}

TEST_F(WindowLayout, ResizeWhilePausedCentresThePausePicture)
{
    Settle();
    Trigger(Acts().ActionGameGo);
    ASSERT_TRUE(WaitHand());
    Trigger(Acts().ActionGamePause);
    Form->resize(1000, 760);
    Settle();
    const QWidget* lower = Board().MoveBox();
    const QWidget* table = Board().Table();
    EXPECT_EQ(lower->x(), (table->width() - lower->width()) / 2);
    EXPECT_EQ(Board().Shoe()->y() + Board().Shoe()->height(), lower->y());
}

} // namespace
} // namespace zx::table::test

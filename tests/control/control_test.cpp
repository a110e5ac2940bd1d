// The recent-files menu, the web and mail links and the help viewer.
#include <zx/control/help_window.h>
#include <zx/control/hist_menu.h>
#include <zx/control/web_links.h>
#include <zx/registry.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zx::control::test {
namespace {

// All tests share one QApplication on the offscreen platform, so menus and browsers work without a
// display. argc and argv are static because QApplication keeps references to them for its whole
// lifetime.
class ControlTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "control_tests";
        static char* argv[] = {name, nullptr};
        // The instance check stops a second fixture class from constructing another QApplication
        // in the same process.
        if (!QApplication::instance()) new QApplication(argc, argv);
    }
};

using HistMenu = ControlTest;

// A File menu: Open, the separator the history follows, Exit.
struct TFileMenu {
    // The menu is declared first, so it is built before the following initializers add Open, the
    // separator and Exit to it.
    QMenu Menu;
    QAction* Open = Menu.addAction(QStringLiteral("Open"));
    QAction* After = Menu.addSeparator();
    QAction* Exit = Menu.addAction(QStringLiteral("Exit"));
    QStringList Visible() const
    {
        QStringList texts;
        for (QAction* a : Menu.actions())
            if (a->isVisible()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
};

TEST_F(HistMenu, ItemsFollowTheGivenItemWithAccessKeys)
{
    TFileMenu file;
    THistMenu history;
    history.SetHotKey(true);
    history.SetAfterSeparator(true);
    history.AttachTo(&file.Menu, file.After);
    // With no files in the history, only the menu's own separator shows; the history's trailing
    // separator appears only once there are items.
    EXPECT_EQ(file.Visible(), (QStringList {"Open", "-", "Exit"})) << "no separators while empty";
    // Six files are added but the default maximum is five, so g0 drops out. The newest file comes
    // first, with access keys &0 to &4.
    for (int i = 0; i < 6; ++i) history.AddFile(QStringLiteral("/games/g%1.vtx").arg(i));
    EXPECT_EQ(file.Visible(),
        (QStringList {"Open", "-", "&0 /games/g5.vtx", "&1 /games/g4.vtx", "&2 /games/g3.vtx",
            "&3 /games/g2.vtx", "&4 /games/g1.vtx", "-", "Exit"}));
    std::vector<int> clicked;
    history.OnClick = [&](int index) { clicked.push_back(index); };
    // Items() holds two entries beyond the files (38 for a maximum of 36), with file k at
    // Items()[k + 1]. Triggering Items()[3] therefore reports file index 2.
    history.Items()[3]->trigger();
    EXPECT_EQ(clicked, std::vector<int> {2});
}

TEST_F(HistMenu, OutlivesTheMenuItIsAttachedTo)
{
    // In the window the menu bar may be destroyed before the history.
    auto file = std::make_unique<TFileMenu>();
    THistMenu history;
    history.AttachTo(&file->Menu, file->After);
    history.AddFile(QStringLiteral("/games/a.vtx"));
    // The menu is destroyed before the history. Changing the maximum and adding a file afterwards
    // must still work and keep both entries.
    file.reset();
    history.SetMaxHistory(3);
    history.AddFile(QStringLiteral("/games/b.vtx"));
    EXPECT_EQ(history.ItemCount(), 2);
}

TEST_F(HistMenu, MovesFoundNamesAndKeepsNamesOfOtherCaseApart)
{
    THistMenu history;
    for (const char* f : {"/g/a.vtx", "/g/b.vtx", "/g/c.vtx"}) history.AddFile(QString::fromLatin1(f));
    // Re-adding a name moves it to the front without a duplicate, giving a, c, b.
    history.AddFile(QStringLiteral("/g/a.vtx"));
    EXPECT_EQ(history.ItemCount(), 3);
    EXPECT_EQ(history.GetFile(0), QStringLiteral("/g/a.vtx"));
    EXPECT_EQ(history.GetFile(1), QStringLiteral("/g/c.vtx"));
    EXPECT_EQ(history.GetFile(2), QStringLiteral("/g/b.vtx"));
    // Names differing only in letter case are two files: each keeps its entry.
    history.AddFile(QStringLiteral("/g/A.vtx"));
    EXPECT_EQ(history.ItemCount(), 4);
    EXPECT_EQ(history.GetFile(0), QStringLiteral("/g/A.vtx"));
    EXPECT_EQ(history.GetFile(1), QStringLiteral("/g/a.vtx"));
    EXPECT_EQ(history.Items()[1]->text(), QStringLiteral("/g/A.vtx"));
    EXPECT_EQ(history.Items()[2]->text(), QStringLiteral("/g/a.vtx"));
    // A name of only blanks is ignored. Indexes outside 0 to count - 1 give an empty string.
    history.AddFile(QStringLiteral("   "));
    EXPECT_EQ(history.ItemCount(), 4);
    EXPECT_EQ(history.GetFile(4), QString());
    EXPECT_EQ(history.GetFile(-1), QString());
}

TEST_F(HistMenu, MaxHistoryBoundsAndShrinking)
{
    THistMenu history;
    // The maximum must lie between 1 and 36; 0 and 37 both throw.
    EXPECT_THROW(history.SetMaxHistory(0), std::out_of_range);
    EXPECT_THROW(history.SetMaxHistory(37), std::out_of_range);
    history.SetMaxHistory(36);
    EXPECT_EQ(history.Items().size(), 38u);
    for (int i = 0; i < 40; ++i) history.AddFile(QStringLiteral("f%1").arg(i));
    EXPECT_EQ(history.ItemCount(), 36);
    // Shrinking keeps the newest files, so f39 and f38 remain.
    history.SetMaxHistory(2);
    EXPECT_EQ(history.Items().size(), 4u);
    EXPECT_EQ(history.ItemCount(), 2);
    EXPECT_EQ(history.GetFile(0), QStringLiteral("f39"));
}

TEST_F(HistMenu, HotKeysAndAttachErrors)
{
    // Keys 0 to 9 are digits and 10 to 35 are A to Z, which gives 36 keys to match the largest
    // maximum. Anything outside that range gives a null QChar.
    const std::pair<int, QChar> keys[]
        = {{0, u'0'}, {9, u'9'}, {10, u'A'}, {35, u'Z'}, {36, QChar()}, {-1, QChar()}};
    for (auto [n, c] : keys) EXPECT_EQ(THistMenu::HotKeyChar(n), c) << n;
    THistMenu history;
    QMenu menu, other;
    QAction* item = other.addAction(QStringLiteral("x"));
    // A null menu throws, and so does an item that belongs to a different menu.
    EXPECT_THROW(history.AttachTo(nullptr, item), std::invalid_argument);
    EXPECT_THROW(history.AttachTo(&menu, item), std::invalid_argument);
}

TEST_F(HistMenu, LoadTakesTheMostRecentAndSaveFires)
{
    THistMenu history;
    // The loader offers eight names. Only the first five are kept, with s0 as the most recent.
    history.OnLoadHis = [](QStringList& files) {
        for (int i = 0; i < 8; ++i) files << QStringLiteral("s%1").arg(i);
    };
    int saves = 0;
    history.OnSaveHis = [&] { ++saves; };
    history.LoadHistory();
    EXPECT_EQ(history.ItemCount(), 5);
    EXPECT_EQ(history.GetFile(0), QStringLiteral("s0"));
    history.SaveHistory();
    EXPECT_EQ(saves, 1);
}

TEST_F(HistMenu, NamesBesideTheProgramAreShownRelative)
{
    const QString dir = QCoreApplication::applicationDirPath();
    // A file in the program's own directory is shown by its bare name; any other path is shown in
    // full.
    EXPECT_EQ(THistMenu::DisplayName(dir + QStringLiteral("/saved.vtx")), QStringLiteral("saved.vtx"));
    EXPECT_EQ(THistMenu::DisplayName(QStringLiteral("/x.vtx")), QStringLiteral("/x.vtx"));
    // A name with "&" shows the character, not an access key.
    THistMenu history;
    history.AddFile(QStringLiteral("/tmp/a&b.vtx"));
    // The ampersand is doubled so Qt shows it as text and does not treat it as an access-key mark.
    EXPECT_EQ(history.Items()[1]->text(), QStringLiteral("/tmp/a&&b.vtx"));
}

using WebLinks = ControlTest;

TEST_F(WebLinks, OnlyHttpHttpsAndMailtoLeave)
{
    const std::pair<const char*, bool> cases[] = {{"https://zentorix.org/", true},
        {"http://example.com/x", true}, {"mailto:someone@example.com", true}, {"HTTPS://EXAMPLE.COM", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"ftp://example.com", false},
        {"/usr/bin/xterm", false}, {"http://", false}, {"mailto:", false}, {"", false}};
    std::vector<QUrl> opened;
    // The opener is replaced so no desktop program starts; passing {} afterwards puts the default
    // back. Only the four accepted URLs reach it.
    SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    for (auto [text, safe] : cases) {
        const QUrl url(QString::fromLatin1(text));
        EXPECT_EQ(IsSafeExternalUrl(url), safe) << text;
        EXPECT_EQ(OpenExternalUrl(url), safe) << text;
    }
    SetUrlOpener({});
    EXPECT_EQ(opened.size(), 4u);
}

TEST_F(WebLinks, AddressesAreSettingsWithDefaults)
{
    QTemporaryDir dir;
    // A fresh registry file gives the defaults. Set values override them, and a value of only
    // blanks falls back to the default again.
    auto store = std::make_shared<reg::RegistryStore>(dir.filePath(QStringLiteral("r.reg")).toStdString());
    EXPECT_EQ(WebSiteAddress(store), QString::fromLatin1(DefaultWebSite));
    EXPECT_EQ(MailUrl(SupportMailAddress(store)), QUrl(QStringLiteral("mailto:support@zentorix.org")));
    store->setString("Software\\QK\\Zentorix", "Web Site", "https://example.org/24");
    store->setString("Software\\QK\\Zentorix", "Support Mail", "mailto:me@example.org");
    EXPECT_EQ(WebSiteAddress(store), QStringLiteral("https://example.org/24"));
    EXPECT_EQ(MailUrl(SupportMailAddress(store)), QUrl(QStringLiteral("mailto:me@example.org")));
    store->setString("Software\\QK\\Zentorix", "Web Site", "  ");
    EXPECT_EQ(WebSiteAddress(store), QString::fromLatin1(DefaultWebSite));
}

using HelpWindow = ControlTest;

TEST_F(HelpWindow, ShowsTheRulesPageAndSendsOutsideLinksToTheDesktop)
{
    THelpWindow help;
    EXPECT_TRUE(help.ShowTopic(QString::fromLatin1(HelpRulesTopic)));
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("rule.htm"));
    EXPECT_FALSE(help.Browser()->toPlainText().trimmed().isEmpty());
    // A missing topic returns false and leaves the current page in place.
    EXPECT_FALSE(help.ShowTopic(QStringLiteral("missing.htm")));
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("rule.htm"));
    std::vector<QUrl> opened;
    SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // An https link goes to the opener, a file link is dropped, and a relative name is loaded in
    // the viewer itself.
    emit help.Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    emit help.Browser()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    emit help.Browser()->anchorClicked(QUrl(QStringLiteral("index.htm")));
    SetUrlOpener({});
    EXPECT_EQ(opened, std::vector<QUrl> {QUrl(QStringLiteral("https://example.org/"))});
    EXPECT_EQ(help.CurrentTopic(), QStringLiteral("index.htm"));
}

// The rules' tables keep their cells apart ("2 to 10" and "face value" are
// two cells, not "2 to 10face value"), in every language the help has.
TEST_F(HelpWindow, TableCellsOfTheRulesStandApart)
{
    // The empty string is the default language; the others are subdirectories of the help root.
    for (const char* language : {"", "DEU/", "FRA/", "CHS/"}) {
        SCOPED_TRACE(language);
        QTextBrowser browser;
        browser.setSearchPaths({QString::fromLatin1(HelpRoot)});
        browser.setSource(QUrl(QStringLiteral("qrc") + QString::fromLatin1(HelpRoot) + QString::fromLatin1(language)
            + QString::fromLatin1(HelpRulesTopic)));
        int tables = 0;
        for (QTextFrame* frame : browser.document()->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (!table) continue;
            ++tables;
            for (int r = 0; r < table->rows(); ++r)
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCellFormat cell = table->cellAt(r, c).format().toTableCellFormat();
                    // The gap between cells is the larger of the cell's own left padding and the
                    // table's cell padding, plus the spacing. It must reach 6.0 so neighbouring
                    // cells stay visibly apart.
                    const double padding = std::max(cell.leftPadding(), table->format().cellPadding());
                    EXPECT_GE(padding + table->format().cellSpacing(), 6.0) << "table " << tables << " row " << r;
                }
        }
        // Every language must have at least one table, so the cell checks cannot pass vacuously.
        EXPECT_GE(tables, 1);
    }
}

} // namespace
} // namespace zx::control::test

// The language modules: scan, loading with its fallback, the start-up
// choice, switching and what open windows show after it.
#include "language_fixture.h"

#include <zx/control/help_window.h>
#include <zx/scores/game_record.h>
#include <zx/ui/credits.h>
#include <zx/ui/gameinfo.h>
#include <zx/ui/languages.h>
#include <zx/ui/players.h>
#include <zx/ui/strings.h>

#include <QLabel>
#include <QLocale>
#include <QTextBrowser>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zx::ui {
namespace {

using test::TModuleFolder;

class Languages : public ::testing::Test {
protected:
    // One offscreen QApplication is needed before any test touches translators, widgets or
    // QLocale; EnsureApplication creates it only if none exists.
    static void SetUpTestSuite() { test::EnsureApplication(); }
};

// Looks up a form text through the installed translators, as a window's re-translation would.
QString File(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

TEST(LanguageNames, TheMenuShowsHostileOrSharedNamesSafely)
{
    const QString longName = QString(50, QLatin1Char('x'));
    // Worked cases follow. A name of 50 letters is cut to 39 plus an ellipsis. In the mixed name,
    // the direction override and the control are dropped while the line break and tab become
    // spaces, giving "English A B". A name made only of direction marks shows its code instead.
    struct {
        QStringList Names, Codes, Shown;
    } cases[] = {
        {{"English", "Deutsch", QString::fromUtf8("Français")}, {"EXE", "DEU", "FRA"},
            {"English", "Deutsch", QString::fromUtf8("Français")}},
        // Two modules under one name: the codes tell them apart.
        {{"English", "Deutsch", "deutsch"}, {"EXE", "DEU", "DEX"}, {"English", "Deutsch (DEU)", "deutsch (DEX)"}},
        // Too long: cut with an ellipsis.
        {{longName}, {"XXX"}, {QString(39, QLatin1Char('x')) + QChar(0x2026)}},
        // Controls, line breaks and direction overrides are left out.
        {{QString::fromUtf8("Eng\u202Elish\nA\tB\x01")}, {"EN"}, {"English A B"}},
        {{QString::fromUtf8("\u202E\u200F")}, {"RTL"}, {"RTL"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TLanguageModules::ShownNames(c.Names, c.Codes), c.Shown) << c.Names.join('|').toStdString();
}

TEST_F(Languages, OnlyTheProgramListsItsOwnTextsAlone)
{
    TModuleFolder dir;
    TLanguageModules modules({dir.Path()});
    modules.ScanLanguages();
    // An empty folder still lists the program's built-in English texts under the code EXE.
    EXPECT_EQ(modules.Names(), QStringList {QStringLiteral("English")});
    EXPECT_EQ(modules.Codes(), QStringList {QStringLiteral("EXE")});
}

TEST_F(Languages, ScanListsModulesThatNameThemselvesAndNothingElse)
{
    TModuleFolder beside, data;
    const QByteArray german = test::FixtureModule("zentorix.DEU");
    beside.Put(QStringLiteral("zentorix.DEU"), german);
    beside.Put(QStringLiteral("zentorix.DEU~"), german); // an editor's backup
    beside.Put(QStringLiteral("zentorix~1.ITA"), german);
    beside.Put(QStringLiteral("zentorix.NIL"), {}); // empty
    beside.Put(QStringLiteral("zentorix.BAD"), QByteArray(4096, '\x5a')); // no translation
    beside.Put(QStringLiteral("zentorix.CUT"), german.left(german.size() / 2)); // damaged
    beside.PutFixture("foreign.qm", QStringLiteral("zentorix.XYZ")); // another program's
    beside.Put(QStringLiteral("other.ESN"), german); // another program's name
    beside.Put(QStringLiteral("Zentorix.NLD"), german); // names are exact
    // A folder named like a module is not a file and is not listed either.
    ASSERT_TRUE(QDir(beside.Path()).mkdir(QStringLiteral("zentorix.PTG")));
    // The data folder's FRA is listed; its DEU is the one beside the program.
    data.PutFixture("zentorix.FRA", QStringLiteral("zentorix.FRA"));
    data.PutFixture("zentorix.FRA", QStringLiteral("zentorix.DEU"));

    // Folders are searched in the order given, so a code found beside the program hides the same
    // code in the data folder. Each other entry above fails a check and is left out, leaving EXE,
    // DEU and FRA.
    TLanguageModules modules({beside.Path(), data.Path()});
    modules.ScanLanguages();
    EXPECT_EQ(modules.Codes(), (QStringList {"EXE", "DEU", "FRA"}));
    EXPECT_EQ(modules.Names(), (QStringList {"English", "Deutsch", QString::fromUtf8("Français")}));
}

TEST_F(Languages, LoadingMakesTheModuleTheSourceOfEveryText)
{
    TModuleFolder dir;
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
    TLanguageModules modules({dir.Path()});
    // Loading returns the code it loaded and installs the module for every kind of text: string
    // ids, game-type names, form texts and the current code.
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("DEU")), QStringLiteral("DEU"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QStringLiteral("Deutsch"));
    EXPECT_EQ(GameTypeName(0), QStringLiteral("Gesamtspiel"));
    EXPECT_EQ(File("zx::table::TFormMain", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(CurrentLanguageCode(), QStringLiteral("DEU"));
    // Numbers follow the language.
    EXPECT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1,5"));
    // Formatting follows the module's locale too: 12.5 is shown with two decimals and a decimal
    // comma.
    EXPECT_EQ(FmtLoadStr(sid::InfoWinRate, {12.5}), QStringLiteral("Win rate: 12,50%"));

    // Going back to EXE drops the module, so form texts and numbers return to their English forms.
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("EXE")), QStringLiteral("EXE"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QStringLiteral("English"));
    EXPECT_EQ(File("zx::table::TFormMain", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(QLocale().toString(1.5, 'f', 1), QStringLiteral("1.5"));
}

TEST_F(Languages, AMissingModuleFallsBackToItsTwoLetterCode)
{
    TModuleFolder dir;
    // Only a two-letter file is present, so DEU falls back to DE and the reported code is DE.
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DE"));
    TLanguageModules modules({dir.Path()});
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("DEU")), QStringLiteral("DE"));
    EXPECT_EQ(modules.Language(), QStringLiteral("DE"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QStringLiteral("Deutsch"));
    // Nothing for FRA (nor FR): nothing changes.
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("FRA")), QString());
    // A failed load returns an empty code and keeps DE installed.
    EXPECT_EQ(modules.Language(), QStringLiteral("DE"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QStringLiteral("Deutsch"));
    // A code is a file name beside the others, never a path.
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("../zentorix.DE")), QString());
}

// A FIFO or a device under a module's name is left out at once: never
// waited on, never read without end. (A blocked open ends the test program
// by its alarm.)
TEST_F(Languages, AModuleThatIsNotARegularFileIsLeftOut)
{
    TModuleFolder dir;
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
    const QString fifo = QDir(dir.Path()).filePath(QStringLiteral("zentorix.FRA"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to /dev/zero under CHS: reading it would never reach an end.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/zero"), QDir(dir.Path()).filePath(QStringLiteral("zentorix.CHS"))));
    ::alarm(20);
    // The alarm ends the process if any open or read below blocks, so a hang shows as a failure
    // rather than a stall.
    TLanguageModules modules({dir.Path()});
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("FRA")), QString());
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("CHS")), QString());
    // The scan leaves both out too and still lists DEU, which loads as usual.
    modules.ScanLanguages();
    EXPECT_EQ(modules.Codes(), (QStringList {QStringLiteral("EXE"), QStringLiteral("DEU")}));
    EXPECT_EQ(modules.LoadLanguageModule(QStringLiteral("DEU")), QStringLiteral("DEU"));
    ::alarm(0);
}

TEST_F(Languages, StartUpTakesTheStoredCodeThenTheDesktopsLanguageThenItsOwn)
{
    TModuleFolder dir;
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
    dir.PutFixture("zentorix.FRA", QStringLiteral("zentorix.FRA"));
    struct TCase {
        const char* Stored;
        const char* Desktop;
        const char* Expected;
    };
    // With no stored code, the desktop locale picks a module by its language alone, so de_CH gives
    // DEU. A stored code is taken even if nothing loads for it, so XYZ ends in the program's own
    // texts instead of the desktop's German.
    const TCase cases[] = {
        {"", "de_DE", "DEU"},
        {"", "de_CH", "DEU"}, // Swiss German: the language's own module
        {"", "fr_FR", "FRA"},
        {"", "en_US", "EXE"}, // no ENU module: the program's own texts
        {"", "C", "EXE"},
        {"", "zh_TW", "EXE"}, // traditional script: no simplified Chinese for it
        {"FRA", "de_DE", "FRA"},
        {"XYZ", "de_DE", "EXE"}, // the stored code wins even without a module
        {"EXE", "de_DE", "EXE"},
    };
    for (const TCase& c : cases) {
        TLanguageModules modules({dir.Path()});
        EXPECT_EQ(modules.StartUp(QString::fromLatin1(c.Stored), QLocale(QString::fromLatin1(c.Desktop))),
            QString::fromLatin1(c.Expected))
            << c.Stored << " " << c.Desktop;
        // After start-up the list holds EXE and both modules, whatever was chosen.
        EXPECT_EQ(modules.Codes().size(), 3);
    }
}

// The start reads the module it uses and no other: the list of languages
// is read when it is first asked for, so it shows the folder as it is then.
TEST_F(Languages, StartUpReadsOnlyTheModuleInUseAndTheListWaitsForItsFirstUse)
{
    TModuleFolder dir;
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
    dir.PutFixture("zentorix.FRA", QStringLiteral("zentorix.FRA"));
    TLanguageModules modules({dir.Path()});
    // After start-up the folder changes: FRA goes and CHS arrives.
    EXPECT_EQ(modules.StartUp(QStringLiteral("DEU"), QLocale(QStringLiteral("en_US"))), QStringLiteral("DEU"));
    ASSERT_TRUE(QFile::remove(QDir(dir.Path()).filePath(QStringLiteral("zentorix.FRA"))));
    dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.CHS"));
    // The list is read now, at its first use, so it shows CHS and not FRA, while the language in
    // use stays DEU.
    EXPECT_EQ(modules.Codes(), (QStringList {"EXE", "CHS", "DEU"}));
    EXPECT_EQ(modules.Names().size(), 3);
    EXPECT_EQ(modules.Language(), QStringLiteral("DEU"));
}

TEST_F(Languages, LanguageCodesOfDesktopLocales)
{
    // A locale maps to a three-letter code whether or not a module exists for it; English differs
    // by country, and the C locale maps to the program's own EXE.
    const std::pair<const char*, const char*> cases[] = {{"de_DE", "DEU"}, {"fr_FR", "FRA"}, {"zh_CN", "CHS"},
        {"en_US", "ENU"}, {"en_GB", "ENG"}, {"C", "EXE"}};
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(LanguageCodeOfLocale(QLocale(QString::fromLatin1(locale))), QString::fromLatin1(code))
            << locale;
}

class Switching : public Languages {
protected:
    // Each test starts in German with DEU and FRA available; the repair callback counts its runs
    // and throws while Throws is above zero.
    void SetUp() override
    {
        Dir.PutFixture("zentorix.DEU", QStringLiteral("zentorix.DEU"));
        Dir.PutFixture("zentorix.FRA", QStringLiteral("zentorix.FRA"));
        Modules = std::make_unique<TLanguageModules>(QStringList {Dir.Path()});
        Modules->StartUp(QStringLiteral("DEU"), QLocale::c());
        Modules->SetRepairs([this] {
            ++Repairs;
            if (Throws > 0) {
                --Throws;
                throw std::runtime_error("re-reading failed");
            }
        });
    }
    // Choose takes a position in Codes; indexOf gives -1 for an absent code.
    int Index(const char* code) const
    {
        return static_cast<int>(Modules->Codes().indexOf(QLatin1String(code)));
    }

    TModuleFolder Dir;
    std::unique_ptr<TLanguageModules> Modules;
    int Repairs = 0;
    int Throws = 0;
};

TEST_F(Switching, ChoosingTheLanguageInUseDoesNothing)
{
    // Choosing the language already in use, or the position -1, changes nothing and runs no
    // repair.
    EXPECT_EQ(Modules->Choose(Index("DEU")), TLanguageModules::TChoice::Unchanged);
    EXPECT_EQ(Repairs, 0);
    EXPECT_EQ(Modules->Choose(-1), TLanguageModules::TChoice::Unchanged);
}

TEST_F(Switching, AChoiceSwitchesAndRepairsOnce)
{
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Switched);
    EXPECT_EQ(Modules->Language(), QStringLiteral("FRA"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QString::fromUtf8("Français"));
    // One switch runs the repair exactly once.
    EXPECT_EQ(Repairs, 1);
}

TEST_F(Switching, AFailedReReadingBringsThePreviousLanguageBack)
{
    // The repair throws once: the switch is undone, German is back, and the result is Restored.
    Throws = 1;
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Restored);
    EXPECT_EQ(Modules->Language(), QStringLiteral("DEU"));
    EXPECT_EQ(LoadStr(sid::LanguageName), QStringLiteral("Deutsch"));
    // Two throws in a row make the result Failed, not Restored.
    Throws = 2;
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Failed);
}

TEST_F(Switching, AModuleGoneSinceTheScanChangesNothing)
{
    // The module is deleted after the list was read; choosing it leaves German in place without a
    // repair.
    ASSERT_TRUE(QFile::remove(QDir(Dir.Path()).filePath(QStringLiteral("zentorix.FRA"))));
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Unchanged);
    EXPECT_EQ(Modules->Language(), QStringLiteral("DEU"));
    EXPECT_EQ(Repairs, 0);
}

// A window with a form text and a code-set text, as every window keeps them.
class TTextWindow : public QLabel {
public:
    // Sets its text on construction and again at each LanguageChange, which the module switch
    // sends.
    TTextWindow() { Retranslate(); }
    void Retranslate() { setText(QCoreApplication::translate("zx::table::TFormMain", "&Tools")); }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) Retranslate();
        QLabel::changeEvent(event);
    }
};

TEST_F(Switching, OpenWindowsShowTheNewTextsAtOnce)
{
    TTextWindow window;
    window.show();
    control::THelpWindow help;
    help.show();
    // Before the switch the German module gives &Extras and the German help title.
    EXPECT_EQ(window.text(), QStringLiteral("&Extras"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Zentorix-Hilfe"));
    Modules->Choose(Index("FRA"));
    // No event loop ran: the switch itself delivered the change.
    EXPECT_EQ(window.text(), QStringLiteral("&Outils"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Zentorix Help"));
    // Back in EXE, the form text is the source text again.
    Modules->Choose(Index("EXE"));
    EXPECT_EQ(window.text(), QStringLiteral("&Tools"));
}

// A window whose re-translation throws as often as it is told to.
class TFailingWindow : public QLabel {
public:
    int Failures = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            // RunLanguageChange wraps the re-translation; a throw inside it makes the switch
            // report failure, as the test below shows.
            RunLanguageChange([this] {
                if (Failures > 0) {
                    --Failures;
                    throw std::runtime_error("no texts");
                }
                setText(QCoreApplication::translate("zx::table::TFormMain", "&Tools"));
            });
        }
        QLabel::changeEvent(event);
    }
};

TEST_F(Switching, AWindowThatFailsToReTranslateBringsThePreviousLanguageBack)
{
    TFailingWindow window;
    window.show();
    window.Failures = 1;
    // One failure: the switch is undone and the window shows the German text again.
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Restored);
    EXPECT_EQ(Modules->Language(), QStringLiteral("DEU"));
    EXPECT_EQ(window.text(), QStringLiteral("&Extras"));
    window.Failures = 2;
    // Two failures give Failed; the count then reaches zero, so the next switch goes through.
    EXPECT_EQ(Modules->Choose(Index("FRA")), TLanguageModules::TChoice::Failed);
    // A later switch that goes through is not failed by the earlier ones.
    EXPECT_EQ(Modules->Choose(Index("EXE")), TLanguageModules::TChoice::Switched);
    EXPECT_EQ(window.text(), QStringLiteral("&Tools"));
}

TEST_F(Switching, AnOpenDialogShowsItsFormAndCodeTextsInTheNewLanguage)
{
    scores::TGameHeader header;
    header.GameType = scores::gtOverall;
    TFormInfo info;
    // FillInfo fills the dialog's lines from the header. The title comes from the form and the
    // line from code texts, and both are German at first.
    info.FillInfo(header, 10, 5);
    info.show();
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Spielinformation"));
    EXPECT_EQ(info.LineText(0), QStringLiteral("Spielart: Gesamtspiel"));
    // Switching while the dialog is open redoes both kinds of text: the title and the filled line.
    Modules->Choose(Index("EXE"));
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Game information"));
    EXPECT_EQ(info.LineText(0), QStringLiteral("Game type: Overall Game"));
}

TEST_F(Switching, EveryDialogTakesTheNewLanguageWhileOpen)
{
    TFormPlayer player(QString(), {}, false, 0);
    TCreditsForm credits(QString {});
    const std::pair<QWidget*, const char*> titles[] = {{&player, "Player name"}, {&credits, "Credits"}};
    for (const auto& [window, english] : titles) {
        window->show();
        // German is in use, so no title is English yet.
        EXPECT_NE(window->windowTitle(), QString::fromLatin1(english));
    }
    Modules->Choose(Index("EXE"));
    for (const auto& [window, english] : titles)
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(english));
}

TEST_F(Switching, HelpPagesFollowTheLanguageWhereTheyHaveOne)
{
    // A topic resolves to the resource folder of the language in use.
    EXPECT_EQ(
        control::THelpWindow::TopicPath(QStringLiteral("rule.htm")), QStringLiteral(":/help/DEU/rule.htm"));
    control::THelpWindow help;
    ASSERT_TRUE(help.ShowTopic(QStringLiteral("rule.htm")));
    EXPECT_EQ(help.Browser()->source().path(), QStringLiteral("/help/DEU/rule.htm"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Spielregeln")));
    // Switching reloads the shown topic from the new language's folder.
    Modules->Choose(Index("FRA"));
    EXPECT_EQ(help.Browser()->source().path(), QStringLiteral("/help/FRA/rule.htm"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Règles du jeu")));
    // The program's own texts have no subfolder: the program's page, at once.
    Modules->Choose(Index("EXE"));
    EXPECT_EQ(help.Browser()->source().path(), QStringLiteral("/help/rule.htm"));
    // The German text went with the German page.
    EXPECT_FALSE(help.Browser()->toPlainText().contains(QStringLiteral("Spielregeln")));
}

} // namespace
} // namespace zx::ui

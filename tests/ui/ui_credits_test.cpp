/*
 * Tests the credits text: ParseCredits on the shipped file and on small hand-made texts, the
 * translators' list from CreditsTexts, and the HTML from CreditsHtml. It also tests the dialog
 * that the About box opens. That test installs a TScriptedDialogSeam whose answer inspects the
 * dialog while it is open and closes it with its own button. The About box's click must then have
 * made exactly that one request.
 */
#include "ui_test_support.h"

#include "zx/ui/credits.h"
#include "zx/ui/resmodule.h"
#include "zx/ui/scripteddialogseam.h"
#include "zx/ui/splash.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

QString ShippedCredits()
{
    // The path comes from a macro. An unreadable file gives an empty string, which the first test
    // asserts against.
    QFile file(QStringLiteral(ZX_SHIPPED_CREDITS));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList SourceNames(const TCreditsSection& section)
{
    QStringList names;
    for (const auto& s : section.Sources) names << s.Name;
    return names;
}

// The headings the browser shows, as "level text".
QStringList Headings(const QTextBrowser& browser)
{
    QStringList headings;
    // Walks every block of the document and keeps those whose format has a heading level above 0,
    // e.g. "3 Card faces".
    for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            headings << QStringLiteral("%1 %2").arg(b.blockFormat().headingLevel()).arg(b.text());
    return headings;
}

// Polls until Widget is the active window; false after a generous deadline.
bool BecomesActive(const QWidget& widget)
{
    QDeadlineTimer deadline(5000);
    while (!widget.isActiveWindow() && !deadline.hasExpired()) QTest::qWait(10);
    return widget.isActiveWindow();
}

TEST(UiCredits, TheShippedFileGivesEverySourceItsCopyrightAndLicence)
{
    const QString text = ShippedCredits();
    ASSERT_FALSE(text.isEmpty());
    const TCredits credits = ParseCredits(text);
    EXPECT_EQ(credits.Title, QStringLiteral("Zentorix - credits for the pictures and sounds"));
    ASSERT_EQ(credits.Sections.size(), 3u);
    EXPECT_EQ(credits.Sections[0].Title, QString()) << "the introduction";
    EXPECT_TRUE(
        credits.Sections[0].Paragraphs.value(0).startsWith(QStringLiteral("Zentorix is free software")));
    EXPECT_EQ(credits.Sections[1].Title, QStringLiteral("Card faces"));
    EXPECT_EQ(credits.Sections[2].Title, QStringLiteral("Everything else"));
    EXPECT_EQ(SourceNames(credits.Sections[1]),
        QStringList({R"("Classic 1" - deck "Standard" (svg-standard/standard.svgz))",
            R"("Default" - deck "Nicu White" (svg-nicu-white/white.svgz))",
            R"("Classic 2" - deck "Bellot" (bellot.svgz))"}));
    EXPECT_EQ(SourceNames(credits.Sections[2]), QStringList({"Zentorix's own work"}));
    for (const auto& section : credits.Sections)
        for (const auto& source : section.Sources) {
            EXPECT_FALSE(source.Field(QStringLiteral("License")).isEmpty()) << source.Name.toStdString();
            if (section.Title == QStringLiteral("Card faces")) {
                EXPECT_FALSE(source.Field(QStringLiteral("Copyright")).isEmpty())
                    << source.Name.toStdString();
            }
        }
    const TCreditsSource& classic1 = credits.Sections[1].Sources[0];
    EXPECT_EQ(classic1.Field(QStringLiteral("License")),
        QStringLiteral("GPL-2+ (GNU General Public License, version 2 or later)"));
    EXPECT_TRUE(classic1.Field(QStringLiteral("Copyright")).endsWith(QStringLiteral("2012 Viranch Mehta")))
        << "the indented lines belong to the field";
}

TEST(UiCredits, EveryExplanatoryTextOfTheShippedFileReachesTheTranslators)
{
    zx::test::App();
    const TCredits credits = ParseCredits(ShippedCredits());
    // Collected as the translators' list should be: the title, non-empty section titles, all
    // paragraphs, and each non-empty Comment field with its whitespace simplified.
    QStringList texts {credits.Title};
    for (const auto& section : credits.Sections) {
        if (!section.Title.isEmpty()) texts << section.Title;
        texts << section.Paragraphs;
        for (const auto& source : section.Sources) {
            const QString comment = source.Field(QStringLiteral("Comment")).simplified();
            if (!comment.isEmpty()) texts << comment;
        }
    }
    // Our own work's entry is explained too; the decks' names are not.
    texts << QStringLiteral("Zentorix's own work")
          << credits.Sections.back().Sources.front().Field(QStringLiteral("Files")).simplified();
    QStringList listed;
    for (const char* text : CreditsTexts()) listed << QString::fromUtf8(text);
    // The check runs both ways. Each collected text must be listed, and equal sizes then rule out
    // an extra listed text, as long as neither list holds duplicates.
    for (const QString& text : texts) EXPECT_TRUE(listed.contains(text)) << text.toStdString();
    EXPECT_EQ(listed.size(), texts.size()) << "a listed text the file no longer has";
    // Shown translated where the language has the text; itself otherwise.
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(ZX_SHIPPED_DEU_MODULE)));
    QCoreApplication::installTranslator(&german);
    const QString html = CreditsHtml(credits);
    // The German module is removed right after CreditsHtml, so only that call runs translated.
    QCoreApplication::removeTranslator(&german);
    // The section title's absence shows it was translated. The licence string is not in the
    // translators' list and stays in English.
    EXPECT_FALSE(html.contains(QStringLiteral("Card faces")));
    EXPECT_TRUE(html.contains(QStringLiteral("GPL-2+ (GNU General Public License, version 2 or later)")))
        << "licences stay as published";
    EXPECT_EQ(CreditsText(QStringLiteral("no such text")), QStringLiteral("no such text"));
}

TEST(UiCredits, ParsingAnyText)
{
    // One row per text. FirstParagraph is checked only when not null, an empty FirstSource means
    // the last section must have no sources, and Licence is that source's License field.
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Title;
        std::size_t Sections;
        const char* FirstParagraph; // of the first section
        const char* FirstSource; // of the last section, "" for none
        const char* Licence;
    };
    // An underline shorter than its text is prose, so "a\n--\nb" joins into "a -- b". An
    // unindented line after a field is appended to it with a line break.
    const TCase cases[] = {
        {"empty", "", "", 0, nullptr, "", ""},
        {"one line of prose", "Test pictures: drawn by the fixture generator.\n", "", 1,
            "Test pictures: drawn by the fixture generator.", "", ""},
        {"CRLF and a section", "T\r\n=====\r\n\r\nS\r\n---\r\nSource: X\r\nLicense: MIT\r\n", "T", 1, nullptr,
            "X", "MIT"},
        {"source without a licence", "Source: Y\nCopyright: me\n", "", 1, nullptr, "Y", ""},
        {"stray unindented line joins the field", "Source: Z\nLicense: A\nB\n", "", 1, nullptr, "Z", "A\nB"},
        {"underline too short is text", "a\n--\nb\n", "", 1, "a -- b", "", ""},
        {"prose wrapped over lines", "one\n  two\nthree\n\nfour", "", 1, "one two three", "", ""},
        {"editors' notes are left out", "# note\nshown\n# note\n", "", 1, "shown", "", ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.Name);
        const TCredits c = ParseCredits(QString::fromUtf8(k.Text));
        EXPECT_EQ(c.Title, QString::fromUtf8(k.Title));
        ASSERT_EQ(c.Sections.size(), k.Sections);
        // With no section there is nothing more to compare, as for the empty input.
        if (k.Sections == 0) continue;
        if (k.FirstParagraph) {
            EXPECT_EQ(c.Sections.front().Paragraphs.value(0), QString::fromUtf8(k.FirstParagraph));
        }
        const auto& sources = c.Sections.back().Sources;
        if (*k.FirstSource == 0) {
            EXPECT_TRUE(sources.empty());
            continue;
        }
        ASSERT_FALSE(sources.empty());
        EXPECT_EQ(sources[0].Name, QString::fromUtf8(k.FirstSource));
        EXPECT_EQ(sources[0].Field(QStringLiteral("License")), QString::fromUtf8(k.Licence));
    }
    // Markup in the file is shown as text.
    EXPECT_TRUE(
        CreditsHtml(ParseCredits(QStringLiteral("Source: <b>x</b>"))).contains(QStringLiteral("&lt;b&gt;")));
}

// The About box's Credits button opens a scrollable dialog centred on the main
// window: a heading per section and per source, the licence under each source.
TEST(UiCredits, AboutOpensTheCreditsDialogOverTheMainWindow)
{
    zx::test::App();
    // Module files are looked up in the fixture share directory for this test, and the setting is
    // reset to empty at its end.
    SetModuleDirectory(zx::test::FixtureShareDir());
    QWidget main;
    // A fixed, exposed main window gives the centring check a known frame.
    main.setGeometry(40, 60, 900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    TSplashForm about(&main);
    about.SetCredits(ShippedCredits());
    about.ShowCloseButton(true);
    TScriptedDialogSeam script;
    // Runs when the About box asks the seam for the credits dialog. Everything inside checks the
    // dialog while it is shown, and the returned result is what the seam reports back.
    script.AnswerDialog([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("TCreditsForm"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Credits"));
        const auto* browser = d.findChild<QTextBrowser*>(QStringLiteral("BrowserCredits"));
        EXPECT_TRUE(browser->isVisible());
        // Level 2 is the title, level 3 each section and level 4 each source, in the file's order.
        EXPECT_EQ(Headings(*browser),
            QStringList({"2 Zentorix - credits for the pictures and sounds", "3 Card faces",
                R"(4 "Classic 1" - deck "Standard" (svg-standard/standard.svgz))",
                R"(4 "Default" - deck "Nicu White" (svg-nicu-white/white.svgz))",
                R"(4 "Classic 2" - deck "Bellot" (bellot.svgz))", "3 Everything else",
                "4 Zentorix's own work"}));
        const QString shown = browser->toPlainText();
        // Searching from the third deck's heading ensures its own licence follows it, not an
        // earlier source's.
        const qsizetype bellot = shown.indexOf(QStringLiteral("\"Classic 2\""));
        EXPECT_GT(shown.indexOf(QStringLiteral("Licence"), bellot), bellot);
        EXPECT_GT(
            shown.indexOf(QStringLiteral("GPL-3+ (GNU General Public License, version 3 or later)"), bellot),
            bellot);
        EXPECT_TRUE(shown.contains(QStringLiteral("2006-2007 Mauricio Piacentini")));
        // Readable width, within the screen, the rest reached by scrolling.
        EXPECT_GE(d.width(), 500);
        EXPECT_LE(d.width(), 1000);
        EXPECT_LE(d.height(), d.screen()->availableGeometry().height());
        EXPECT_GT(browser->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(d.focusWidget(), browser) << "the keys scroll the text";
        EXPECT_EQ(d.frameGeometry().center(), main.frameGeometry().center()) << "centred on the main window";
        // The About box, which keeps the focus from the program's other
        // windows, leaves it with the credits opened over it.
        d.activateWindow();
        EXPECT_TRUE(BecomesActive(d));
        // Whatever the activation queued runs now; the credits stay active.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.isActiveWindow());
        zx::test::SaveScreenshot(d, QStringLiteral("credits"));
        auto* close = d.findChild<QPushButton*>(QStringLiteral("BtnClose"));
        EXPECT_TRUE(close->isVisible());
        close->click();
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    // The scripted seam is in effect only while scope lives, which covers the click below.
    TScopedDialogSeam scope(script);
    about.show();
    about.findChild<QPushButton*>(QStringLiteral("ButtonCredits"))->click();
    // The click must have gone through the seam exactly once, as a dialog request that the script
    // answered.
    ASSERT_EQ(script.Requests().size(), 1u);
    EXPECT_EQ(script.Requests()[0].Kind, TScriptedDialogSeam::TKind::Dialog);
    EXPECT_TRUE(script.AllAnswered());
    SetModuleDirectory({});
}

} // namespace

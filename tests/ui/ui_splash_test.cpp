/*
 * Tests the splash and About screens. SplashTexts builds the notice, version and tagline from a
 * company name and version numbers, and ComposeSplash paints them with module pictures into a 430
 * by 300 image. TSplashForm reads the version from a program file, and ShowAbout shows its form
 * through the dialog seam. Rendering checks compare a composed image with one made from empty
 * texts and count differing pixels in a region, so they hold whatever font draws the text. Tests
 * that point the module directory at the fixture's share directory reset it before they end.
 */
#include "ui_test_support.h"

#include "zx/ui/resmodule.h"
#include "zx/ui/scripteddialogseam.h"
#include "zx/ui/splash.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace zx::ui;

namespace {

// Pixels that differ from Base inside Rect.
int Changed(const QImage& image, const QImage& base, const QRect& rect)
{
    // Bottom and right are inclusive, as QRect reports them: QRect(20, 260, 150, 14) covers x 20
    // to 169 and y 260 to 273, which is 2100 pixels.
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixel(x, y) != base.pixel(x, y) ? 1 : 0;
    return n;
}

TEST(UiSplash, TextsOfTheRightsNoticeAndVersion)
{
    // Major 1 and minor 2 give "Version 1.2".
    const TSplashTexts t = SplashTexts(QStringLiteral("QK"), 1, 2);
    EXPECT_EQ(t.Notice1, QString::fromUtf8("Copyright \u00A9 2025 QK"));
    EXPECT_FALSE(t.Notice2.isEmpty());
    EXPECT_EQ(t.Version, QStringLiteral("Version 1.2"));
    // Only the notice's own "_" becomes the sign.
    EXPECT_EQ(
        SplashTexts(QStringLiteral("Q_K"), 0, 0).Notice1, QString::fromUtf8("Copyright \u00A9 2025 Q_K"));
    // Without a version block: an empty company and version 0.0.
    const TSplashTexts none = SplashTexts(QString(), 0, 0);
    // With an empty company the notice keeps its trailing space.
    EXPECT_EQ(none.Notice1, QString::fromUtf8("Copyright \u00A9 2025 "));
    EXPECT_EQ(none.Version, QStringLiteral("Version 0.0"));
}

TEST(UiSplash, CompositionOfPicturesAndTexts)
{
    zx::test::App();
    TResourceModule module(zx::test::FixtureModule());
    const QFont font = QApplication::font();
    const QImage picture = ComposeSplash(&module, SplashTexts(QStringLiteral("QK"), 1, 0), font);
    // Composing with empty texts gives the reference image; pixels that differ from it are where
    // text was printed.
    const QImage blank = ComposeSplash(&module, TSplashTexts {}, font);
    ASSERT_EQ(picture.size(), QSize(430, 300));
    // A screen of ratio 1 gets the picture itself, not its 2x variant
    // (which the module has too) at four times the memory.
    EXPECT_EQ(picture.devicePixelRatio(), 1.0);
    // A background pixel at the left edge, away from every text region.
    EXPECT_EQ(picture.pixel(5, 150), qRgb(20, 90, 170));
    // Picture 156 at (175, 125): its ellipse shows, its key colour does not.
    EXPECT_EQ(picture.pixel(175 + 60, 125 + 30), qRgb(200, 30, 30));
    // The key colour of picture 156 must not show at its corner; the pixel there equals the
    // text-free image.
    EXPECT_NE(picture.pixel(175 + 1, 125 + 1), qRgb(0, 255, 255));
    EXPECT_EQ(picture.pixel(175 + 1, 125 + 1), blank.pixel(175 + 1, 125 + 1));
    // The texts are printed where they belong and nowhere else.
    EXPECT_GT(Changed(picture, blank, QRect(20, 260, 150, 14)), 20) << "rights notice, line 1";
    EXPECT_GT(Changed(picture, blank, QRect(20, 280, 150, 14)), 20) << "rights notice, line 2";
    EXPECT_GT(Changed(picture, blank, QRect(30, 130, 80, 14)), 20) << "version line";
    // A region away from all texts stays identical.
    EXPECT_EQ(Changed(picture, blank, QRect(340, 10, 80, 50)), 0);
    // The tagline is the interface's text, printed under the name.
    EXPECT_EQ(SplashTexts(QStringLiteral("QK"), 1, 0).Tagline, QStringLiteral("The 24 card puzzle"));
    EXPECT_GT(Changed(picture, blank, QRect(100, 70, 230, 24)), 20) << "tagline";
    TSplashTexts other = SplashTexts(QStringLiteral("QK"), 1, 0);
    other.Tagline = QString::fromUtf8("24 点纸牌游戏");
    // Changing only Tagline changes the tagline region, so the tagline is drawn from that field
    // and not from a fixed text.
    EXPECT_GT(Changed(picture, ComposeSplash(&module, other, font), QRect(100, 70, 230, 24)), 20)
        << "another language's tagline";
    // Without a module the texts still show on a plain picture.
    const QImage plain = ComposeSplash(nullptr, SplashTexts(QStringLiteral("QK"), 1, 0), font);
    EXPECT_EQ(plain.size(), QSize(430, 300));
}

TEST(UiSplash, VersionComesFromTheProgramFile)
{
    zx::test::App();
    SetModuleDirectory(zx::test::FixtureShareDir());
    TSplashForm form;
    // Reads the version block of the running test executable, so the expected texts depend on what
    // the build embeds.
    form.ComposeSplash(QCoreApplication::applicationFilePath());
    EXPECT_EQ(form.Texts().Notice1, QString::fromUtf8("Copyright \u00A9 2025 QK"));
    EXPECT_EQ(form.Texts().Version, QStringLiteral("Version 1.0"));
    QTemporaryDir dir;
    const QString noBlock = dir.filePath(QStringLiteral("plain"));
    QFile f(noBlock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no version here");
    f.close();
    // A file without a version block gives version 0.0.
    form.ComposeSplash(noBlock);
    EXPECT_EQ(form.Texts().Version, QStringLiteral("Version 0.0"));
    SetModuleDirectory({});
}

TEST(UiSplash, AboutBoxClosesByItsCloseButtonOrEsc)
{
    zx::test::App();
    SetModuleDirectory(zx::test::FixtureShareDir());
    TScriptedDialogSeam script;
    QString credits;
    script.AnswerDialog([&](QDialog& d) {
        auto* close = d.findChild<QPushButton*>(QStringLiteral("ButtonClose"));
        auto* creditsButton = d.findChild<QPushButton*>(QStringLiteral("ButtonCredits"));
        // Close sits at (328, 256), 75 by 25, in a frameless, stay-on-top window of 430 by 300.
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(close->geometry(), QRect(328, 256, 75, 25));
        EXPECT_EQ(d.size(), QSize(430, 300));
        EXPECT_TRUE(d.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        zx::test::SaveScreenshot(d, QStringLiteral("about"));
        EXPECT_TRUE(creditsButton->isVisible());
        // Credits opens a second dialog through the same seam, answered by the second handler.
        // About must still be visible after that returns.
        creditsButton->click();
        EXPECT_TRUE(d.isVisible());
        // Return reaches Close, which closes About and ends the first request.
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible()) << "Enter presses Close";
        return d.result();
    });
    script.AnswerDialog([&](QDialog& d) {
        credits = d.findChild<QTextBrowser*>()->toPlainText();
        return d.result();
    });
    TScopedDialogSeam scope(script);
    ShowAbout();
    // Two requests: About, then the credits form, and none unexpected.
    ASSERT_EQ(script.Requests().size(), 2u);
    EXPECT_EQ(script.Requests()[1].Text, QStringLiteral("TCreditsForm"));
    EXPECT_TRUE(credits.contains(QStringLiteral("fixture generator"))) << "the art credits";
    EXPECT_EQ(script.UnexpectedCount(), 0);
    // Esc closes the About box; the start-up splash (no Close button) stays.
    TScriptedDialogSeam escape;
    escape.AnswerDialog([](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible()) << "Esc closes the About box";
        return d.result();
    });
    {
        TScopedDialogSeam escapeScope(escape);
        ShowAbout();
    }
    EXPECT_TRUE(escape.AllAnswered());
    TSplashForm splash;
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible()) << "the splash waits for the program";
    SetModuleDirectory({});
}

} // namespace

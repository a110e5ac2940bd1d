// Shared set-up of the ui tests: one QApplication for the process, a private
// home, the fixture module and the screenshot directory.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <ostream>
#include <stdexcept>
#include <string>

// Failures print texts as texts, not as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zx::test {

// Headless, and with settings and data in a temporary home of this process,
// whatever environment the runner passed on.
inline void PrivateEnvironment()
{
    static QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray base = home.path().toUtf8();
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
}

inline QApplication& App()
{
    static int argc = 1;
    static char name[] = "ui_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        PrivateEnvironment();
        auto* a = new QApplication(argc, argv);
        a->setApplicationName(QStringLiteral("Zentorix"));
        return a;
    }();
    return *app;
}

inline QString FixtureDir()
{
    return QStringLiteral(ZX_UI_FIXTURE_DIR);
}
inline QString FixtureModule()
{
    return FixtureDir() + QStringLiteral("/fixture.rcc");
}

// Saves Widget's picture as <screenshot dir>/<Name>.png; answers the path.
// The dialog a seam answers as the form it must be; another form throws,
// which fails the test.
template <class TForm> TForm& FormOf(QDialog& dialog)
{
    TForm* form = qobject_cast<TForm*>(&dialog);
    if (!form) throw std::logic_error("the dialog is a " + std::string(dialog.metaObject()->className()));
    return *form;
}

inline QString SaveScreenshot(QWidget& widget, const QString& name)
{
    const QString dir = QStringLiteral(ZX_UI_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget.grab().save(path);
    return path;
}

} // namespace zx::test

namespace zx::test {

// The share directory of the fixture: vorlatex.rcc (the test pictures) and CREDITS.
inline QString FixtureShareDir()
{
    return FixtureDir() + QStringLiteral("/share");
}

} // namespace zx::test

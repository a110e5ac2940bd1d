#include "zx/table/startup_splash.h"

#include "zx/table/form_main.h"

#include <zx/settings/settings.h>
#include <zx/ui/splash.h>

#include <zx/table/startup_marks.h>

#include <QCoreApplication>
#include <QTimer>

namespace zx::table {

namespace {

void ShowSplash(TFormMain& window, int seconds)
{
    if (window.IsFinished()) return;
    auto* splash = new ui::TSplashForm(&window);
    splash->setObjectName(QStringLiteral("StartupSplash"));
    splash->ComposeSplash(QCoreApplication::applicationFilePath());
    splash->ShowCloseButton(false);
    splash->SetCredits({});
    splash->setModal(false);
    splash->show();
    window.SetSplash(splash);
    // The splash's own timer: it goes with the splash.
    TFormMain* shown = &window;
    QTimer::singleShot(seconds * 1000, splash, [shown] { shown->Model().Post(gcFirstRunPrompt); });
}

} // namespace

void PostStartupSplash(TFormMain& window, int seconds)
{
    // The first-run prompt ends the splash; the kept-game offer waits for it.
    window.SplashComing();
    // Neither the splash nor what follows it is part of the first frame:
    // the window's first frame never waits for them.
    const bool splash = window.Objects().Settings.Get().gShowSplash;
    AfterFirstFrame(window, [&window, seconds, splash] {
        if (splash)
            ShowSplash(window, seconds);
        else
            window.Model().Post(gcFirstRunPrompt);
    });
}

} // namespace zx::table

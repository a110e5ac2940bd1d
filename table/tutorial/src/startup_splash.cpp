#include "zx/table/startup_splash.h"

#include "zx/table/form_main.h"
#include "zx/table/free_memory.h"

#include <zx/settings/settings.h>
#include <zx/ui/splash.h>

#include <zx/table/startup_marks.h>

#include <QCoreApplication>
#include <QTimer>

namespace zx::table {

namespace {

// The splash's end hides it and leaves its deletion for later, which a modal
// question coming next (the first-run offer) would hold up while it waits
// for the player: the splash goes at once instead, with its pictures.
class TFreeWhenHidden : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            QTimer::singleShot(0, watched, [watched] { delete watched; });
        return false;
    }
};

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
    splash->installEventFilter(new TFreeWhenHidden(splash));
    // What the splash held (its pictures, the module they came from) is
    // not needed again.
    QObject::connect(splash, &QObject::destroyed, &window, [] { QTimer::singleShot(0, &ReturnFreedMemory); });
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

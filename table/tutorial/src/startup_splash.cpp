#include "zx/table/startup_splash.h"

#include "zx/table/form_main.h"
#include "zx/table/free_memory.h"

#include <zx/settings/settings.h>
#include <zx/ui/splash.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

// Opens the splash after the window's first expose, so that the window's
// first frame never waits for the picture.
class TAfterFirstFrame : public QObject {
public:
    TAfterFirstFrame(TFormMain& window, int seconds)
        : QObject(&window)
        , FWindow(&window)
        , FSeconds(seconds)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            const auto* handle = qobject_cast<QWindow*>(watched);
            if (handle && handle->isExposed() && !FPosted) {
                FPosted = true;
                QTimer::singleShot(0, this, [this] { ShowSplash(); });
            }
        }
        return false;
    }

    void ShowSplash()
    {
        if (FWindow->IsFinished()) return;
        auto* splash = new ui::TSplashForm(FWindow);
        splash->setObjectName(QStringLiteral("StartupSplash"));
        splash->ComposeSplash(QCoreApplication::applicationFilePath());
        splash->ShowCloseButton(false);
        splash->SetCredits({});
        splash->setModal(false);
        splash->show();
        FWindow->SetSplash(splash);
        // The splash's own timer: it goes with the splash.
        TFormMain* window = FWindow;
        QTimer::singleShot(FSeconds * 1000, splash, [window] { window->Model().Post(gcFirstRunPrompt); });
        splash->installEventFilter(new TFreeWhenHidden(splash));
        // What the splash held (its pictures, the module they came from) is
        // not needed again.
        connect(splash, &QObject::destroyed, window, [] { QTimer::singleShot(0, &ReturnFreedMemory); });
        deleteLater();
    }

private:
    TFormMain* FWindow;
    int FSeconds;
    bool FPosted = false;
};

} // namespace

void PostStartupSplash(TFormMain& window, int seconds)
{
    // The first-run prompt ends the splash; the kept-game offer waits for it.
    window.SplashComing();
    if (!window.Objects().Settings.Get().gShowSplash) {
        window.Model().Post(gcFirstRunPrompt);
        return;
    }
    auto* waiter = new TAfterFirstFrame(window, seconds);
    QWindow* handle = window.windowHandle();
    if (handle && handle->isExposed()) {
        QTimer::singleShot(0, waiter, [waiter] { waiter->ShowSplash(); });
    } else if (handle) {
        handle->installEventFilter(waiter);
    } else {
        QTimer::singleShot(0, waiter, [waiter] { waiter->ShowSplash(); });
    }
}

} // namespace zx::table

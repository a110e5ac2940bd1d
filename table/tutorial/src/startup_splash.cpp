#include "zx/table/startup_splash.h"

#include "zx/table/form_main.h"

#include <zx/settings/settings.h>
#include <zx/ui/splash.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace zx::table {

namespace {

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

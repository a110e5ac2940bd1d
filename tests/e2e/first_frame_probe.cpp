// Loaded into a program with LD_PRELOAD: ends the process the moment its
// first top-level window has been exposed and painted, so that whatever
// watches the run from outside (callgrind's instruction count, strace's list
// of opened files) sees exactly the work done before the first frame. The
// game and the bare window are cut at the same point this way, without a
// hook of their own. It prints "first frame" on stderr as it ends, after a
// line "loaded <path>" for each shared object in the process then (plug-ins
// included: a library loaded before the first frame is start-up work).
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <link.h>
#include <unistd.h>

namespace {

int PrintLoaded(dl_phdr_info* info, size_t, void*)
{
    if (info->dlpi_name && info->dlpi_name[0]) std::fprintf(stderr, "loaded %s\n", info->dlpi_name);
    return 0;
}

class TFirstFrameProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
        auto* window = static_cast<QWindow*>(watched);
        if (window->parent() || !window->isVisible() || !window->isExposed()) return false;
        // The window paints and flushes its frame while it handles the
        // expose; the process ends right after, without its teardown.
        static_cast<QObject*>(window)->event(event);
        dl_iterate_phdr(PrintLoaded, nullptr);
        std::fputs("first frame\n", stderr);
        std::fflush(stderr);
        _exit(0);
    }
};

void InstallProbe()
{
    QCoreApplication::instance()->installEventFilter(new TFirstFrameProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

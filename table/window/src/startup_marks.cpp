#include "zx/table/startup_marks.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStartupMarks, "zx.startup", QtWarningMsg)

namespace zx::table {

namespace {

double MonotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// When the process began on the same clock (field 22 of /proc/self/stat, in
// clock ticks since boot; the monotonic clock counts from boot as well, bar
// suspended time). Zero where it cannot be read: the marks then count from
// the first one.
double ProcessStartMs()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The command name may hold spaces; the fields after it are plain.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::string rest = line.substr(close + 2);
    long long ticks = 0;
    int field = 3;
    for (std::size_t pos = 0; pos < rest.size() && field <= 22; ++field) {
        const auto end = rest.find(' ', pos);
        if (field == 22) ticks = std::atoll(rest.substr(pos, end - pos).c_str());
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    const long hz = sysconf(_SC_CLK_TCK);
    return hz > 0 ? double(ticks) * 1e3 / double(hz) : 0;
}

class TFirstFrameWaiter : public QObject {
public:
    TFirstFrameWaiter(QWidget& window, std::function<void()> work)
        : QObject(&window)
        , FWork(std::move(work))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* handle = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && handle && handle->isExposed() && !FDone) {
            FDone = true;
            // Right after the frame: the expose paints it on return.
            QTimer::singleShot(0, this, [this] { Run(); });
        }
        return false;
    }

    void Run()
    {
        StartupMark("first frame");
        const auto work = std::move(FWork);
        deleteLater();
        if (work) work();
    }

private:
    std::function<void()> FWork;
    bool FDone = false;
};

} // namespace

void StartupMark(const char* what)
{
    if (!lcStartupMarks().isInfoEnabled()) return;
    static const double start = [] {
        const double began = ProcessStartMs();
        return began > 0 ? began : MonotonicMs();
    }();
    qCInfo(lcStartupMarks, "%8.1f ms  %s", MonotonicMs() - start, what);
}

void AfterFirstFrame(QWidget& window, std::function<void()> work)
{
    auto* waiter = new TFirstFrameWaiter(window, std::move(work));
    QWindow* handle = window.windowHandle();
    if (handle && handle->isExposed()) {
        QTimer::singleShot(0, waiter, [waiter] { waiter->Run(); });
        return;
    }
    // The native window exists once the widget is shown.
    window.winId();
    window.windowHandle()->installEventFilter(waiter);
}

} // namespace zx::table

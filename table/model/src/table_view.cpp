#include "zx/table/table_view.h"

#include <QEventLoop>
#include <QTimer>

namespace zx::table {

void WaitPumpingEvents(int milliseconds)
{
    // A nested loop sleeps between events instead of spinning; it quits on
    // its own timer, so nothing that runs inside can hold it.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void ITableView::WaitPumping(int milliseconds)
{
    WaitPumpingEvents(milliseconds);
}

} // namespace zx::table

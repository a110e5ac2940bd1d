// libzxstatsview.so: the statistics dialog, loaded by the game on its first
// opening.
#include "statistics_dialog.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) QDialog* ZxCreateStatisticsDialog(
    const zx::table::TStatisticsHost& host, QWidget* parent)
{
    return new zx::table::TFormStatistics(host, parent);
}

static_assert(std::is_same_v<decltype(&ZxCreateStatisticsDialog), zx::table::TCreateStatisticsDialog>,
    "the factory matches the feature's expectation");

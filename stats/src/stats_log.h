/*
 * Declares the logging category under which the statistics code writes its warnings.
 */
#pragma once

#include <QLoggingCategory>

namespace zx::stats {
Q_DECLARE_LOGGING_CATEGORY(lcStats)
}

/*
 * Turns a failed COM status into an ETableError that names the call, the status and any server
 * error description.
 */
#include "zx/table/com_services.h"

#include <zx/com/runtime.h>

#include <string>

namespace zx::table {

void CheckResult(long hr, const char* call)
{
    // Any non-negative status counts as success.
    if (static_cast<HRESULT>(hr) >= 0) return;
    std::string message = std::string(call) + " failed (" + com::hresultName(static_cast<HRESULT>(hr)) + ")";
    if (auto info = com::takeErrorInfo(); info && !info->description.empty())
        message += ": " + info->description;
    throw ETableError(message);
}

} // namespace zx::table

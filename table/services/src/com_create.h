// Creating a component through the COM layer, for the table's services.
#pragma once

#include "zx/table/com_services.h"

#include <zx/com/ptr.h>
#include <zx/com/runtime.h>

#include <string>

namespace zx::table {

// Creates the class (in process or as a local server) and asks it for
// interface I; throws ETableError naming the step that failed, as
// "CoCreateInstance(<className>)" or "QueryInterface(<interfaceName>)".
// With a library: the class is made from that file, registered or not.
template <class I>
com::ComPtr<I> CreateComObject(
    REFCLSID clsid, const char* className, const char* interfaceName, const std::string& library = {})
{
    com::ComPtr<IUnknown> unknown;
    if (library.empty())
        CheckResult(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                        unknown.putVoid()),
            ("CoCreateInstance(" + std::string(className) + ")").c_str());
    else
        CheckResult(com::createFromServerLibrary(library, clsid, IID_IUnknown, unknown.putVoid()),
            ("createFromServerLibrary(" + std::string(className) + ")").c_str());
    HRESULT hr = S_OK;
    com::ComPtr<I> object = unknown.as<I>(&hr);
    CheckResult(hr, ("QueryInterface(" + std::string(interfaceName) + ")").c_str());
    return object;
}

} // namespace zx::table

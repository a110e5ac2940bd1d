#include <zx/com/runtime.h>

#include <dlfcn.h>
#include <filesystem>

namespace zx::com {

ServerRegistration registerServerLibrary(const std::string& path, bool unregister)
{
    ServerRegistration result;
    result.exportName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    // A bare file name would make dlopen search the library path; the caller
    // means the file named.
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::exists(file)) {
        result.outcome = ServerRegistration::Outcome::NotFound;
        return result;
    }
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        result.outcome = ServerRegistration::Outcome::NotLoadable;
        result.detail = why ? why : "unknown error";
        return result;
    }
    auto entry = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, result.exportName.c_str()));
    if (!entry) {
        result.outcome = ServerRegistration::Outcome::NoExport;
        return result;
    }
    result.hr = entry();
    if (FAILED(result.hr)) {
        result.outcome = ServerRegistration::Outcome::Failed;
        if (auto info = takeErrorInfo()) result.detail = info->description;
    }
    return result;
}

} // namespace zx::com

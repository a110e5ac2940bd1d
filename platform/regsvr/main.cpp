// regsvr [-u] [-s] LIBRARY: loads a server library and runs its
// DllRegisterServer (or, with -u, DllUnregisterServer). -s prints nothing on
// success. Exit status: 0 success, 1 usage, 2 library not loadable, 3 export
// missing, 4 the export reported a failure.
#include <zx/com/runtime.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

int usage()
{
    std::fprintf(stderr,
        "usage: regsvr [-u] [-s] LIBRARY\n"
        "  -u  unregister (call DllUnregisterServer)\n"
        "  -s  silent: print nothing on success\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    bool unregister = false, silent = false;
    std::string library;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-u" || arg == "/u")
            unregister = true;
        else if (arg == "-s" || arg == "/s")
            silent = true;
        else if (arg == "-h" || arg == "--help")
            return usage(), 0;
        else if (!arg.empty() && arg[0] == '-')
            return usage();
        else if (library.empty())
            library = arg;
        else
            return usage();
    }
    if (library.empty()) return usage();

    // A bare file name would make dlopen search the library path; the user
    // means the file named.
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(library, ec);
    if (ec || !std::filesystem::exists(path)) {
        std::fprintf(stderr, "regsvr: %s: library not found\n", library.c_str());
        return 2;
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        std::fprintf(stderr, "regsvr: %s: cannot load the library: %s\n", library.c_str(),
            why ? why : "unknown error");
        return 2;
    }
    const char* exportName = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto entry = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, exportName));
    if (!entry) {
        std::fprintf(stderr, "regsvr: %s: the library does not export %s\n", library.c_str(), exportName);
        return 3;
    }
    HRESULT hr = entry();
    if (FAILED(hr)) {
        std::string detail;
        if (auto info = zx::com::takeErrorInfo(); info && !info->description.empty())
            detail = ": " + info->description;
        std::fprintf(stderr, "regsvr: %s failed in %s with HRESULT %s (%s)%s\n", exportName, library.c_str(),
            zx::com::hresultHex(hr).c_str(), zx::com::hresultName(hr).c_str(), detail.c_str());
        return 4;
    }
    if (!silent)
        std::printf("%s in %s succeeded (%s).\n", exportName, path.c_str(),
            unregister ? "unregistered" : "registered");
    // The library stays loaded until exit: its static objects may still be
    // referenced by registry state being flushed.
    return 0;
}

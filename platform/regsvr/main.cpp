// regsvr [-u] [-s] LIBRARY: loads a server library and runs its
// DllRegisterServer (or, with -u, DllUnregisterServer). -s prints nothing on
// success. Exit status: 0 success, 1 usage, 2 library not loadable, 3 export
// missing, 4 the export reported a failure.
#include <zx/com/runtime.h>

#include <csignal>
#include <cstdio>
#include <cstring>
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
    // Beyond the file-size limit the registry's write fails (EFBIG) and the
    // old file stays, instead of the program being killed midway.
    std::signal(SIGXFSZ, SIG_IGN);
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

    using Outcome = zx::com::ServerRegistration::Outcome;
    const auto result = zx::com::registerServerLibrary(library, unregister);
    const char* exportName = result.exportName.c_str();
    switch (result.outcome) {
    case Outcome::NotFound:
        std::fprintf(stderr, "regsvr: %s: library not found\n", library.c_str());
        return 2;
    case Outcome::NotLoadable:
        std::fprintf(
            stderr, "regsvr: %s: cannot load the library: %s\n", library.c_str(), result.detail.c_str());
        return 2;
    case Outcome::NoExport:
        std::fprintf(stderr, "regsvr: %s: the library does not export %s\n", library.c_str(), exportName);
        return 3;
    case Outcome::Failed: {
        const std::string detail = result.detail.empty() ? std::string() : ": " + result.detail;
        std::fprintf(stderr, "regsvr: %s failed in %s with HRESULT %s (%s)%s\n", exportName, library.c_str(),
            zx::com::hresultHex(result.hr).c_str(), zx::com::hresultName(result.hr).c_str(), detail.c_str());
        return 4;
    }
    case Outcome::Done:
        break;
    }
    if (!silent) {
        std::error_code ec;
        const std::filesystem::path shown = std::filesystem::absolute(library, ec);
        std::printf("%s in %s succeeded (%s).\n", exportName, ec ? library.c_str() : shown.c_str(),
            unregister ? "unregistered" : "registered");
    }
    return 0;
}

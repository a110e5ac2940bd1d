// Class creation from the registry store's class keys, and the library
// table behind it.
#include <zx/com/server.h>
#include <zx/registry.h>

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>

namespace {

using zx::com::guidToString;
using zx::com::reportError;

// One loaded server: its dlopen handle and two looked-up exports. canUnloadNow stays null when the
// server does not export it, and CoFreeUnusedLibraries then never unloads that server.
struct Library {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

// Guards the table returned by libraries(); CoGetClassObject and CoFreeUnusedLibraries both take
// it before touching the table.
std::mutex g_libraryMutex;
// Keyed by the InprocServer32 text exactly as read from the store, so each distinct string gets
// its own entry.
std::map<std::string, Library>& libraries()
{
    static auto* table
        = new std::map<std::string, Library>(); // outlives static destructors: handles stay loaded
    return *table;
}

std::string classKey(REFCLSID clsid)
{
    // The class GUID is appended in guidToString's text form under Software\\Classes\\CLSID.
    return "Software\\Classes\\CLSID\\" + guidToString(clsid);
}

} // namespace

extern "C" {

// There is no per-thread state to set up, so this call, CoInitializeEx and CoUninitialize only
// accept the call and succeed.
HRESULT CoInitialize(void*)
{
    return S_OK;
}
HRESULT CoInitializeEx(void*, uint32_t)
{
    return S_OK;
}
void CoUninitialize() { }

// Reloads the user store and requires the class key and a non-empty InprocServer32 default value.
// It loads that library at most once per path while holding the lock, then asks its
// DllGetClassObject for the interface. Any of the four server contexts is accepted, but only the
// in-process path is used.
HRESULT CoGetClassObject(REFCLSID clsid, uint32_t context, void*, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    const char* source = "CoGetClassObject";
    // Succeeds when at least one server bit is present; a context of 0 is rejected.
    if (!(context
            & (CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER)))
        return reportError(E_INVALIDARG, IID_IClassFactory, source, "No class context requested");
    try {
        std::shared_ptr<zx::reg::RegistryStore> store = zx::reg::RegistryStore::user();
        store->reload(); // see registrations made by other processes meanwhile
        std::string key = classKey(clsid);
        if (!store->keyExists(key))
            return reportError(REGDB_E_CLASSNOTREG, IID_IClassFactory, source,
                "Class " + guidToString(clsid) + " is not registered (" + store->path().string() + ")");
        // The empty value name reads the key's default value.
        std::optional<std::string> path = store->getString(key + "\\InprocServer32", "");
        if (!path || path->empty())
            return reportError(REGDB_E_CLASSNOTREG, IID_IClassFactory, source,
                "Class " + guidToString(clsid) + " has no in-process server");

        // Copied out of the table so that the call to getClassObject runs after the lock is
        // released. A server that re-enters CoGetClassObject then does not lock the non-recursive
        // mutex twice.
        Library lib;
        {
            std::lock_guard lock(g_libraryMutex);
            auto it = libraries().find(*path);
            if (it != libraries().end()) {
                lib = it->second;
            } else {
                // Clears any earlier error so that the text read after a failed dlopen belongs to
                // this call.
                dlerror();
                // RTLD_NOW resolves every symbol now, so an unresolved import fails here instead
                // of at a later call; RTLD_LOCAL keeps the server's symbols out of later lookups
                // by other libraries.
                void* handle = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
                if (!handle) {
                    const char* why = dlerror();
                    return reportError(CO_E_DLLNOTFOUND, IID_IClassFactory, source,
                        "Cannot load server " + *path + " of class " + guidToString(clsid) + ": "
                            + (why ? why : "unknown error"));
                }
                lib.handle = handle;
                lib.getClassObject
                    = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
                lib.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
                // A library without the export is closed and not recorded, so the next request
                // tries to load it again.
                if (!lib.getClassObject) {
                    dlclose(handle);
                    return reportError(CO_E_ERRORINDLL, IID_IClassFactory, source,
                        "Server " + *path + " does not export DllGetClassObject");
                }
                // Recorded only after both checks pass; it stays loaded until
                // CoFreeUnusedLibraries finds it unloadable.
                libraries()[*path] = lib;
            }
        }
        HRESULT hr = lib.getClassObject(clsid, iid, object);
        if (FAILED(hr)) {
            *object = nullptr;
            // Keep the server's own error information when it gave one.
            IErrorInfo* info = nullptr;
            // GetErrorInfo takes the thread's error object and clears it; setting it back leaves
            // the server's own message for the caller.
            if (GetErrorInfo(0, &info) == S_OK && info) {
                SetErrorInfo(0, info);
                info->Release();
            } else {
                reportError(hr, IID_IClassFactory, source,
                    "Server " + *path + " refused class " + guidToString(clsid) + " ("
                        + zx::com::hresultName(hr) + ")");
            }
        }
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
        return reportError(E_UNEXPECTED, IID_IClassFactory, source, e.what());
    }
}

// The factory comes from CoGetClassObject and is released by the ComPtr on every return.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, uint32_t context, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    zx::com::ComPtr<IClassFactory> factory;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.putVoid());
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(outer, iid, object);
    if (FAILED(hr)) *object = nullptr;
    return hr;
}

// Closes each library whose DllCanUnloadNow answers S_OK; erase returns the next iterator, so the
// walk continues past removed entries.
void CoFreeUnusedLibraries()
{
    std::lock_guard lock(g_libraryMutex);
    auto& table = libraries();
    for (auto it = table.begin(); it != table.end();) {
        if (it->second.canUnloadNow && it->second.canUnloadNow() == S_OK) {
            dlclose(it->second.handle);
            it = table.erase(it);
        } else {
            ++it;
        }
    }
}

// Reads the CLSID subkey of Software\\Classes\\<progId>. A missing value gives CO_E_CLASSSTRING
// and unparsable text gives REGDB_E_CLASSNOTREG; *clsid stays GUID_NULL on every failure.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (!clsid || !progId) return E_INVALIDARG;
    *clsid = GUID_NULL;
    try {
        auto store = zx::reg::RegistryStore::user();
        store->reload();
        std::string name = zx::com::utf8FromOleStr(progId);
        // A backslash would let the ProgID name a deeper key, so it is refused like an empty name.
        if (name.empty() || name.find('\\') != std::string::npos) return CO_E_CLASSSTRING;
        auto text = store->getString("Software\\Classes\\" + name + "\\CLSID", "");
        if (!text) return CO_E_CLASSSTRING;
        auto g = zx::com::guidFromString(*text);
        if (!g) return REGDB_E_CLASSNOTREG;
        *clsid = *g;
        return S_OK;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

} // extern "C"

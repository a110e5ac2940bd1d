// The COM runtime of this process: class creation from the registry store,
// per-thread error information, task memory. Exported once from
// libzxplatform, so that error information set inside a server library is
// seen by its caller.
#pragma once

#include <zx/com/interfaces.h>

enum : uint32_t {
    CLSCTX_INPROC_SERVER = 0x1,
    CLSCTX_INPROC_HANDLER = 0x2,
    CLSCTX_LOCAL_SERVER = 0x4,
    CLSCTX_REMOTE_SERVER = 0x10,
    CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER,
    CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
    CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
};

enum : uint32_t {
    COINIT_MULTITHREADED = 0x0,
    COINIT_APARTMENTTHREADED = 0x2,
};

// The signatures of the exports every in-process server provides.
using DllGetClassObjectFn = HRESULT (*)(REFCLSID clsid, REFIID iid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();

extern "C" {

// Apartments do not exist here: these succeed and do nothing, for clients
// that call them out of habit.
ZX_PLATFORM_API HRESULT CoInitialize(void* reserved);
ZX_PLATFORM_API HRESULT CoInitializeEx(void* reserved, uint32_t flags);
ZX_PLATFORM_API void CoUninitialize();

// Class creation. The class key "Software\Classes\CLSID\{clsid}\InprocServer32"
// of the user's registry store names the library (default value); it is
// loaded with dlopen(RTLD_NOW | RTLD_LOCAL) and its DllGetClassObject asked.
// Any of the in-process and local-server flags is accepted; only in-process
// servers exist, so they are what is created. Libraries stay loaded until
// CoFreeUnusedLibraries finds their DllCanUnloadNow answering S_OK.
// Failures: REGDB_E_CLASSNOTREG (no class key or no server path),
// CO_E_DLLNOTFOUND (the library cannot be loaded), CO_E_ERRORINDLL (no
// DllGetClassObject), E_INVALIDARG (no usable context flag), E_POINTER; each
// sets the thread's error information with a readable description.
ZX_PLATFORM_API HRESULT CoGetClassObject(
    REFCLSID clsid, uint32_t context, void* serverInfo, REFIID iid, void** object);
ZX_PLATFORM_API HRESULT CoCreateInstance(
    REFCLSID clsid, IUnknown* outer, uint32_t context, REFIID iid, void** object);
ZX_PLATFORM_API void CoFreeUnusedLibraries();

// "Software\Classes\<progId>\CLSID" default value.
ZX_PLATFORM_API HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
// "{...}" text to GUID: CO_E_CLASSSTRING when malformed.
ZX_PLATFORM_API HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid);
ZX_PLATFORM_API HRESULT IIDFromString(LPCOLESTR text, IID* iid);
// Writes the braced form (39 characters with the NUL); returns the characters
// written including the NUL, or 0 when the buffer is too small.
ZX_PLATFORM_API int32_t StringFromGUID2(REFGUID guid, LPOLESTR buffer, int32_t size);

ZX_PLATFORM_API void* CoTaskMemAlloc(size_t size);
ZX_PLATFORM_API void* CoTaskMemRealloc(void* block, size_t size);
ZX_PLATFORM_API void CoTaskMemFree(void* block);

// Per-thread error information. SetErrorInfo replaces the thread's object
// (null clears it); GetErrorInfo hands it over to the caller and clears it
// (S_FALSE and null when there is none). reserved must be 0.
ZX_PLATFORM_API HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info);
ZX_PLATFORM_API HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info);
ZX_PLATFORM_API HRESULT CreateErrorInfo(ICreateErrorInfo** info);

} // extern "C"

namespace zx::com {

// Sets the thread's error information in one step (UTF-8 texts).
ZX_PLATFORM_API void setErrorInfo(REFIID iid, std::string_view source, std::string_view description);
// Sets the error information and returns hr, for `return reportError(...)`.
ZX_PLATFORM_API HRESULT reportError(
    HRESULT hr, REFIID iid, std::string_view source, std::string_view description);

// The thread's error information, taken (and cleared) as plain texts.
struct ErrorText {
    GUID iid = GUID_NULL;
    std::string source;
    std::string description;
};
ZX_PLATFORM_API std::optional<ErrorText> takeErrorInfo();

// A readable name of an HRESULT ("E_NOINTERFACE"), or its hex form
// "0x80004002" when it has no name here.
ZX_PLATFORM_API std::string hresultName(HRESULT hr);
// "0x80004002" (8 hex digits, upper case).
ZX_PLATFORM_API std::string hresultHex(HRESULT hr);

// Runs a server library's DllRegisterServer (or DllUnregisterServer). Before
// loading, the file is checked (never throwing): a path that cannot be
// opened, a file that is not regular, not a shared library of this machine,
// or truncated is refused as NotLoadable with the reason in detail; a
// missing one is NotFound. What the export writes to the user's registry
// store is one batch, written once after the export succeeds. The
// library stays loaded afterwards, as CoCreateInstance keeps the ones it
// loads: the registry state it wrote may still refer to its objects.
struct ServerRegistration {
    enum class Outcome { Done, NotFound, NotLoadable, NoExport, Failed };
    Outcome outcome = Outcome::Done;
    HRESULT hr = S_OK; // what the export returned
    std::string exportName; // the export called
    std::string detail; // dlerror() text, or the server's error description
};
ZX_PLATFORM_API ServerRegistration registerServerLibrary(const std::string& path, bool unregister = false);

// Creates clsid from the server library at path, without its registration:
// for a program that knows its own library when the registry cannot take
// the registration (a file that is not ours, a lock held by another
// program, a full or read-only disk). The file is checked as above; the
// library stays loaded. Returns the failing HRESULT with error information.
ZX_PLATFORM_API HRESULT createFromServerLibrary(
    const std::string& path, REFCLSID clsid, REFIID iid, void** object);

} // namespace zx::com

// Registration of in-process servers in the user's registry store, for the
// DllRegisterServer/DllUnregisterServer of a server library:
//
//   Software\Classes\CLSID\{clsid}                  @ = description
//       InprocServer32                              @ = library path, "ThreadingModel"
//       ProgID                                      @ = progId
//       TypeLib                                     @ = {libid}
//       Version                                     @ = "1.0"
//   Software\Classes\<progId>                       @ = description
//       CLSID                                       @ = {clsid}
//   Software\Classes\TypeLib\{libid}\<maj.min>      @ = type library documentation
//       0\linux64                                   @ = library path
//       FLAGS                                       @ = "0"
//       HELPDIR                                     @ = library directory
//   Software\Classes\Interface\{iid}                @ = interface name
//       TypeLib                                     @ = {libid}, "Version"
//
// Each function's changes are one batch of the store (RegistryBatch): written
// whole when it succeeds, dropped when it fails, so a registration is never
// left half done. Inside an open batch (registerServerLibrary opens one for
// the whole export) the writing is left to that batch. A failed write is
// reported as SELFREG_E_CLASS / SELFREG_E_TYPELIB with error information.
#pragma once

#include <zx/com/typedesc.h>
#include <zx/registry.h>

#include <memory>
#include <string>
#include <vector>

namespace zx::com {

// The absolute path of the shared library (or program) containing address,
// found with dladdr and made canonical; empty when it cannot be found. A
// server passes the address of one of its own functions.
ZX_PLATFORM_API std::string modulePath(const void* address);

// The library registered as the in-process server of clsid (the file as
// it is now); empty when the class is not registered. The store defaults to
// RegistryStore::user().
ZX_PLATFORM_API std::string registeredServerPath(
    REFCLSID clsid, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);

struct ClassRegistration {
    CLSID clsid = GUID_NULL;
    std::string description;
    std::string progId; // empty: none
    std::string threadingModel = "Apartment";
    GUID typeLib = GUID_NULL; // GUID_NULL: none
    std::string typeLibVersion = "1.0";
};

struct TypeLibRegistration {
    GUID libid = GUID_NULL;
    uint16_t majorVersion = 1;
    uint16_t minorVersion = 0;
    std::string description;
    std::vector<std::pair<IID, std::string>> interfaces; // registered under Interface\{iid}
};

// The store defaults to RegistryStore::user().
ZX_PLATFORM_API HRESULT registerClass(const ClassRegistration& reg, const std::string& libraryPath,
    std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Removes the class key and the ProgID key (only when it still names this class).
ZX_PLATFORM_API HRESULT unregisterClass(
    const ClassRegistration& reg, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
ZX_PLATFORM_API HRESULT registerTypeLib(const TypeLibRegistration& reg, const std::string& libraryPath,
    std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
// Removes the version key, the library key when no version is left, and the
// interface keys that name this library.
ZX_PLATFORM_API HRESULT unregisterTypeLib(
    const TypeLibRegistration& reg, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);

// The same from a description: ProgID "<library name>.<class name>",
// description = the class's documentation, type library = the description's.
ZX_PLATFORM_API ClassRegistration classRegistration(
    const TypeLibDesc& lib, const CoclassDesc& coclass, std::string threadingModel = "Apartment");
ZX_PLATFORM_API TypeLibRegistration typeLibRegistration(const TypeLibDesc& lib);

// Registers (or removes) the type library and every class of the description.
ZX_PLATFORM_API HRESULT registerServer(const TypeLibDesc& lib, const std::string& libraryPath,
    std::string threadingModel = "Apartment", std::shared_ptr<zx::reg::RegistryStore> store = nullptr);
ZX_PLATFORM_API HRESULT unregisterServer(
    const TypeLibDesc& lib, std::shared_ptr<zx::reg::RegistryStore> store = nullptr);

} // namespace zx::com

// Writing and removing the class, ProgID, type library and interface keys.
#include <zx/com/registration.h>
#include <zx/com/runtime.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace zx::com {
namespace {

using zx::reg::RegistryStore;
// Every key written or removed here lies under this prefix in the store.
const std::string kClasses = "Software\\Classes\\";

std::string versionText(uint16_t major, uint16_t minor)
{
    char buf[24];
    // Versions are written in hex, so major 1 and minor 10 give "1.a".
    std::snprintf(buf, sizeof buf, "%x.%x", major, minor);
    return buf;
}

// When the commit fails, error information naming the store's path is recorded and the given
// failure code is returned.
HRESULT finish(zx::reg::RegistryBatch& batch, HRESULT failure, const char* what)
{
    if (batch.commit()) return S_OK;
    return reportError(failure, IID_NULL, "Registration",
        std::string("Cannot write the ") + what + " keys to " + batch.store()->path().string());
}

} // namespace

std::string modulePath(const void* address)
{
    Dl_info info {};
    // dladdr finds the shared object containing address, and its path is then canonicalized; any
    // failure gives an empty string.
    if (!dladdr(address, &info) || !info.dli_fname || !info.dli_fname[0]) return {};
    std::error_code ec;
    auto path = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::string() : path.string();
}

std::string registeredServerPath(REFCLSID clsid, std::shared_ptr<RegistryStore> store)
{
    // Without a store the per-user store is used. Reloading first picks up keys written by other
    // processes, and an unregistered class gives an empty string.
    if (!store) store = RegistryStore::user();
    store->reload(); // registrations made by other processes meanwhile
    return store->getString(kClasses + "CLSID\\" + guidToString(clsid) + "\\InprocServer32", "").value_or("");
}

HRESULT registerClass(
    const ClassRegistration& reg, const std::string& libraryPath, std::shared_ptr<RegistryStore> store)
{
    try {
        zx::reg::RegistryBatch batch(std::move(store));
        // store was moved into the batch, so the pointer used below must come from it.
        store = batch.store();
        std::string clsid = guidToString(reg.clsid);
        std::string key = kClasses + "CLSID\\" + clsid;
        store->setString(key, "", reg.description);
        store->setString(key + "\\InprocServer32", "", libraryPath);
        store->setString(key + "\\InprocServer32", "ThreadingModel", reg.threadingModel);
        // The ProgID is linked both ways: the class points to it, and it points back to the CLSID.
        if (!reg.progId.empty()) {
            store->setString(key + "\\ProgID", "", reg.progId);
            store->setString(kClasses + reg.progId, "", reg.description);
            store->setString(kClasses + reg.progId + "\\CLSID", "", clsid);
        }
        // The type library link is written only when typeLib is set.
        if (reg.typeLib != GUID_NULL) {
            store->setString(key + "\\TypeLib", "", guidToString(reg.typeLib));
            store->setString(key + "\\Version", "", reg.typeLibVersion);
        }
        return finish(batch, SELFREG_E_CLASS, "class");
    } catch (const std::exception& e) {
        return reportError(SELFREG_E_CLASS, IID_NULL, "Registration", e.what());
    }
}

HRESULT unregisterClass(const ClassRegistration& reg, std::shared_ptr<RegistryStore> store)
{
    try {
        zx::reg::RegistryBatch batch(std::move(store));
        store = batch.store();
        std::string clsid = guidToString(reg.clsid);
        store->deleteKey(kClasses + "CLSID\\" + clsid);
        if (!reg.progId.empty()) {
            // The ProgID key is deleted only when its CLSID value names this class or is absent. A
            // ProgID owned by another class, or one holding text that is not a GUID, is kept.
            auto owner = store->getString(kClasses + reg.progId + "\\CLSID", "");
            auto ownerGuid = owner ? guidFromString(*owner) : std::nullopt;
            if (!owner || (ownerGuid && *ownerGuid == reg.clsid)) store->deleteKey(kClasses + reg.progId);
        }
        return finish(batch, SELFREG_E_CLASS, "class");
    } catch (const std::exception& e) {
        return reportError(SELFREG_E_CLASS, IID_NULL, "Registration", e.what());
    }
}

HRESULT registerTypeLib(
    const TypeLibRegistration& reg, const std::string& libraryPath, std::shared_ptr<RegistryStore> store)
{
    try {
        zx::reg::RegistryBatch batch(std::move(store));
        store = batch.store();
        std::string libid = guidToString(reg.libid);
        std::string version = versionText(reg.majorVersion, reg.minorVersion);
        // The key has the form TypeLib\{libid}\{hex version}, with the library path under locale 0
        // and platform linux64.
        std::string key = kClasses + "TypeLib\\" + libid + "\\" + version;
        store->setString(key, "", reg.description);
        store->setString(key + "\\0\\linux64", "", libraryPath);
        store->setString(key + "\\FLAGS", "", "0");
        store->setString(key + "\\HELPDIR", "", std::filesystem::path(libraryPath).parent_path().string());
        // Each interface key points back to this library's id and version.
        for (const auto& [iid, name] : reg.interfaces) {
            std::string ikey = kClasses + "Interface\\" + guidToString(iid);
            store->setString(ikey, "", name);
            store->setString(ikey + "\\TypeLib", "", libid);
            store->setString(ikey + "\\TypeLib", "Version", version);
        }
        return finish(batch, SELFREG_E_TYPELIB, "type library");
    } catch (const std::exception& e) {
        return reportError(SELFREG_E_TYPELIB, IID_NULL, "Registration", e.what());
    }
}

HRESULT unregisterTypeLib(const TypeLibRegistration& reg, std::shared_ptr<RegistryStore> store)
{
    try {
        zx::reg::RegistryBatch batch(std::move(store));
        store = batch.store();
        std::string libid = guidToString(reg.libid);
        std::string libKey = kClasses + "TypeLib\\" + libid;
        store->deleteKey(libKey + "\\" + versionText(reg.majorVersion, reg.minorVersion));
        // The library key itself goes only when no other version remains under it.
        if (store->keyExists(libKey) && store->subkeyNames(libKey).empty()) store->deleteKey(libKey);
        for (const auto& [iid, name] : reg.interfaces) {
            std::string ikey = kClasses + "Interface\\" + guidToString(iid);
            auto owner = store->getString(ikey + "\\TypeLib", "");
            // An interface key is removed only when it names this library or has no TypeLib value.
            if (!owner || *owner == libid) store->deleteKey(ikey);
        }
        return finish(batch, SELFREG_E_TYPELIB, "type library");
    } catch (const std::exception& e) {
        return reportError(SELFREG_E_TYPELIB, IID_NULL, "Registration", e.what());
    }
}

ClassRegistration classRegistration(
    const TypeLibDesc& lib, const CoclassDesc& coclass, std::string threadingModel)
{
    ClassRegistration reg;
    reg.clsid = coclass.clsid;
    reg.description = std::string(coclass.doc);
    // The ProgID is the library name and coclass name joined by a dot; for example, library Shapes
    // and coclass Circle give "Shapes.Circle".
    reg.progId = std::string(lib.name) + "." + std::string(coclass.name);
    reg.threadingModel = std::move(threadingModel);
    reg.typeLib = lib.libid;
    reg.typeLibVersion = versionText(lib.majorVersion, lib.minorVersion);
    return reg;
}

TypeLibRegistration typeLibRegistration(const TypeLibDesc& lib)
{
    TypeLibRegistration reg;
    reg.libid = lib.libid;
    reg.majorVersion = lib.majorVersion;
    reg.minorVersion = lib.minorVersion;
    reg.description = std::string(lib.doc);
    for (const InterfaceDesc* i : lib.interfaces) reg.interfaces.emplace_back(i->iid, std::string(i->name));
    return reg;
}

// Registers the type library first and then each coclass, all through one shared batch, stopping
// at the first failure. A commit failure is reported as SELFREG_E_CLASS, even though type library
// keys are included.
HRESULT registerServer(const TypeLibDesc& lib, const std::string& libraryPath, std::string threadingModel,
    std::shared_ptr<RegistryStore> store)
{
    zx::reg::RegistryBatch batch(std::move(store));
    HRESULT hr = registerTypeLib(typeLibRegistration(lib), libraryPath, batch.store());
    for (const CoclassDesc* c : lib.coclasses) {
        if (FAILED(hr)) return hr; // the batch drops what was registered so far
        hr = registerClass(classRegistration(lib, *c, threadingModel), libraryPath, batch.store());
    }
    return FAILED(hr) ? hr : finish(batch, SELFREG_E_CLASS, "server");
}

HRESULT unregisterServer(const TypeLibDesc& lib, std::shared_ptr<RegistryStore> store)
{
    zx::reg::RegistryBatch batch(std::move(store));
    HRESULT result = S_OK;
    // Unlike registration, every class is attempted; the first failure is kept, and the type
    // library is removed afterwards regardless.
    for (const CoclassDesc* c : lib.coclasses) {
        HRESULT hr = unregisterClass(classRegistration(lib, *c), batch.store());
        if (FAILED(hr) && SUCCEEDED(result)) result = hr;
    }
    HRESULT hr = unregisterTypeLib(typeLibRegistration(lib), batch.store());
    // The batch is committed only when every class and the type library succeeded.
    if (FAILED(result) || FAILED(hr)) return FAILED(result) ? result : hr;
    return finish(batch, SELFREG_E_CLASS, "server");
}

} // namespace zx::com

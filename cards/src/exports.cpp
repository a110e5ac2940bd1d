// The library's entry points: class object, unload test and registration.
#include "banker_object.h"
#include "typelib.h"

#include <zx/com/registration.h>
#include <zx/com/server.h>

// Required by the zx COM server support used by the exported entry points below.
ZX_COM_DEFINE_MODULE();

namespace {

std::string LibraryPath()
{
    // This function-local static lies inside this library's image, so modulePath receives an
    // address that belongs to the library and not to the host process.
    static const char here = 0;
    return zx::com::modulePath(&here);
}

} // namespace

ZX_COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    // CardBanker is the only class this library hands out a class object for; any other CLSID gets
    // CLASS_E_CLASSNOTAVAILABLE with the CLSID named in the message.
    if (clsid != CLSID_CardBanker)
        return zx::com::reportError(CLASS_E_CLASSNOTAVAILABLE, IID_IClassFactory,
            qkcards::server::kErrorSource, "QKCards provides no class " + zx::com::guidToString(clsid));
    return zx::com::getClassObject<qkcards::server::CardBankerObject>(iid, object);
}

ZX_COM_EXPORT HRESULT DllCanUnloadNow()
{
    return zx::com::moduleState().canUnloadNow();
}

ZX_COM_EXPORT HRESULT DllRegisterServer()
{
    // Each interface table is validated before anything is written, and the first problem aborts
    // registration with SELFREG_E_TYPELIB.
    return zx::com::comGuard(IID_NULL, qkcards::server::kErrorSource, [] {
        // Never publish a type library whose tables disagree with the methods
        // they call.
        for (const zx::com::InterfaceDesc* desc : qkcards::server::TypeLibrary().interfaces) {
            const std::string problem = zx::com::validateDescription(*desc);
            if (!problem.empty()) throw zx::com::ComError(SELFREG_E_TYPELIB, problem);
        }
        const std::string path = LibraryPath();
        // An empty path would register a server location from which nothing can be loaded.
        if (path.empty()) throw zx::com::ComError(SELFREG_E_CLASS, "The library cannot find its own file");
        return zx::com::registerServer(qkcards::server::TypeLibrary(), path, "Apartment");
    });
}

ZX_COM_EXPORT HRESULT DllUnregisterServer()
{
    return zx::com::comGuard(IID_NULL, qkcards::server::kErrorSource,
        [] { return zx::com::unregisterServer(qkcards::server::TypeLibrary()); });
}

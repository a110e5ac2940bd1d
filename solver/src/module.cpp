// The exports of libvorlatex.so.
#include "solver_objects.h"

#include <zx/com/registration.h>
#include <zx/com/runtime.h>
#include <zx/com/server.h>

ZX_COM_DEFINE_MODULE();

namespace {

// Builds the one registration record used by both DllRegisterServer and DllUnregisterServer, so
// both act on the same class id and program id.
zx::com::ClassRegistration classRegistration()
{
    zx::com::ClassRegistration reg;
    reg.clsid = CLSID_CoVorlatex;
    reg.description = "Vorlatex 24 solver";
    reg.progId = kVorlatexProgId;
    reg.threadingModel = "Apartment";
    return reg;
}

} // namespace

ZX_COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (clsid == CLSID_CoVorlatex) return zx::com::getClassObject<vorlatex::CoVorlatex>(iid, object);
    // Any other class id gets a null output and CLASS_E_CLASSNOTAVAILABLE.
    if (object) *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

ZX_COM_EXPORT HRESULT DllCanUnloadNow()
{
    return zx::com::moduleState().canUnloadNow();
}

ZX_COM_EXPORT HRESULT DllRegisterServer()
{
    // The address of this exported function locates the loaded library, and that path is passed to
    // registerClass; an empty path fails with SELFREG_E_CLASS.
    const std::string path = zx::com::modulePath(reinterpret_cast<const void*>(&DllRegisterServer));
    if (path.empty())
        return zx::com::reportError(
            SELFREG_E_CLASS, IID_NULL, "Vorlatex", "Cannot find the path of libvorlatex.so");
    return zx::com::registerClass(classRegistration(), path);
}

ZX_COM_EXPORT HRESULT DllUnregisterServer()
{
    return zx::com::unregisterClass(classRegistration());
}

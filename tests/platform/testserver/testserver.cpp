/*
 * Implements the in-process server the platform tests load: one counter class that keeps a running
 * total and a label, and turns thrown errors into HRESULTs with error information through
 * comGuard. A static interface description maps each DispID and invoke kind to a bound method, so
 * IDispatch calls reach the same methods as direct calls through the table. The coclass and
 * type-library descriptions built on it are what registration writes. DllGetClassObject serves
 * only CLSID_TestCounter, DllCanUnloadNow defers to the module state, and an environment variable
 * can make DllRegisterServer refuse.
 */
#include "testserver.h"

#include <cstdlib>
#include <string>

ZX_COM_DEFINE_MODULE();

namespace {

// The dispatch implementation inside the class refers to this description, which is defined after
// the class.
extern const zx::com::InterfaceDesc kCounterDesc;

class TestCounter final : public zx::com::Object<TestCounter, ITestCounter, ISupportErrorInfo> {
public:
    HRESULT Add(int32_t amount, int32_t* total) override
    {
        return zx::com::comGuard(IID_ITestCounter, "TestServer.TestCounter", [&] {
            // Throwing inside comGuard turns a null out pointer into E_POINTER with error
            // information.
            if (!total) throw zx::com::ComError(E_POINTER, "total is null");
            m_total += amount;
            *total = m_total;
        });
    }
    HRESULT Fail(int32_t code) override
    {
        // The lambda never returns normally. Code 0 throws a plain std::exception; any other code
        // throws a ComError with that code.
        return zx::com::comGuard(IID_ITestCounter, "TestServer.TestCounter", [&]() -> HRESULT {
            if (code == 0) throw std::runtime_error("plain failure");
            throw zx::com::ComError(code, "failure " + zx::com::hresultHex(code));
        });
    }
    HRESULT get_Label(BSTR* label) override
    {
        // Outside comGuard, so a null out pointer gives E_POINTER without error information.
        if (!label) return E_POINTER;
        *label = SysAllocStringLen(m_label.data(), static_cast<uint32_t>(m_label.size()));
        return S_OK;
    }
    HRESULT put_Label(BSTR label) override
    {
        // A null BSTR stores an empty label, since SysStringLen of null is 0; otherwise the BSTR's
        // full length is copied.
        m_label.assign(label ? label : u"", SysStringLen(label));
        return S_OK;
    }
    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override
    {
        return iid == IID_ITestCounter ? S_OK : S_FALSE;
    }

    ZX_COM_IMPLEMENT_DISPATCH(ITestCounter, kCounterDesc);

private:
    int32_t m_total = 0;
    std::u16string m_label;
};

// Add's total is flagged out/retval, so late-bound callers receive it as the result. Label has two
// entries under DispID 3, one per invoke kind.
const zx::com::InterfaceDesc kCounterDesc {"ITestCounter", IID_ITestCounter, "Counter of the test server",
    {
        {"Add", 1, INVOKE_FUNC, {{"amount", VT_I4}, {"total", VT_I4, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            zx::com::bind<&ITestCounter::Add>()},
        {"Fail", 2, INVOKE_FUNC, {{"code", VT_I4}}, zx::com::bind<&ITestCounter::Fail>()},
        {"Label", 3, INVOKE_PROPERTYGET, {{"label", VT_BSTR, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            zx::com::bind<&ITestCounter::get_Label>()},
        {"Label", 3, INVOKE_PROPERTYPUT, {{"", VT_BSTR}}, zx::com::bind<&ITestCounter::put_Label>()},
    }};

const zx::com::CoclassDesc kCounterClass {
    "TestCounter", CLSID_TestCounter, "Test counter object", &kCounterDesc};

const zx::com::TypeLibDesc kLibrary {
    "TestServer", LIBID_TestServer, "Test server library", 1, 0, 0, {&kCounterDesc}, {&kCounterClass}};

} // namespace

ZX_COM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (clsid == CLSID_TestCounter) return zx::com::getClassObject<TestCounter>(iid, object);
    // Any other class id yields no object; the out pointer is cleared when one is given.
    if (object) *object = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

ZX_COM_EXPORT HRESULT DllCanUnloadNow()
{
    return zx::com::moduleState().canUnloadNow();
}

ZX_COM_EXPORT HRESULT DllRegisterServer()
{
    if (std::getenv(kTestServerFailRegister))
        return zx::com::reportError(
            SELFREG_E_CLASS, IID_NULL, "TestServer", "registration refused on request");
    // Registers the file this function was loaded from, found from its own address, with the
    // Apartment threading model.
    return zx::com::registerServer(
        kLibrary, zx::com::modulePath(reinterpret_cast<const void*>(&DllRegisterServer)), "Apartment");
}

ZX_COM_EXPORT HRESULT DllUnregisterServer()
{
    return zx::com::unregisterServer(kLibrary);
}

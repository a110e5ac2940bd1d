// Creation of a registered in-process server through the registry, calls
// through its interface table, error information across the module
// boundary, and unloading.
#include "test_support.h"
#include "testserver.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>

using zx::com::ComPtr;
using zx::com::Variant;

namespace {

// Runs the regsvr tool through the shell with its output discarded; the raw std::system status
// must be decoded, so this gives the exit code, or -1 when the tool did not exit normally (for
// example, it was killed by a signal).
int runRegsvr(const std::string& args)
{
    std::string cmd = std::string(ZX_REGSVR_PATH) + " " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A private registry (XDG_CONFIG_HOME) with the test server registered.
class Server : public ::testing::Test {
protected:
    void SetUp() override
    {
        // dir and xdg are members, so they are built before SetUp runs, and the registration
        // therefore goes into the private registry.
        ASSERT_EQ(runRegsvr(std::string("-s ") + ZX_TEST_SERVER_PATH), 0);
        // Drains error information left on this thread, so each test's takeErrorInfo sees only
        // what its own calls reported.
        while (zx::com::takeErrorInfo()) { }
    }
    zx::test::TTempDir dir;
    // dir is declared first so its path exists when it is put into the environment; members are
    // destroyed in reverse, so xdg goes before dir.
    zx::test::TScopedEnv xdg {"XDG_CONFIG_HOME", dir.path().string()};
};

TEST_F(Server, CreatesTheClassAndCallsIt)
{
    ComPtr<IUnknown> unknown;
    ASSERT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                  IID_IUnknown, unknown.putVoid()),
        S_OK);
    HRESULT hr = E_FAIL;
    // hr starts as E_FAIL, so the assertion also catches an as<> that never writes it.
    ComPtr<ITestCounter> counter = unknown.as<ITestCounter>(&hr);
    ASSERT_EQ(hr, S_OK);
    int32_t total = 0;
    EXPECT_EQ(counter->Add(5, &total), S_OK);
    EXPECT_EQ(counter->Add(-2, &total), S_OK);
    // Add accumulates into the object and writes the new sum each time: 5, then 5 - 2 = 3.
    EXPECT_EQ(total, 3);

    // Two creations give two objects.
    ComPtr<ITestCounter> second;
    // A second object, asked for ITestCounter directly; its total starts at zero, so adding 1
    // gives 1 rather than 4.
    ASSERT_EQ(
        CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_LOCAL_SERVER, IID_ITestCounter, second.putVoid()),
        S_OK);
    EXPECT_EQ(second->Add(1, &total), S_OK);
    EXPECT_EQ(total, 1);
}

TEST_F(Server, ErrorInformationCrossesTheModuleBoundary)
{
    ComPtr<ITestCounter> counter;
    ASSERT_EQ(CoCreateInstance(
                  CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_ITestCounter, counter.putVoid()),
        S_OK);
    ComPtr<ISupportErrorInfo> support = counter.as<ISupportErrorInfo>();
    ASSERT_TRUE(support);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(IID_ITestCounter), S_OK);
    // Fail throws a ComError with the given code inside comGuard, which returns that code and
    // records description, source and interface.
    EXPECT_EQ(counter->Fail(static_cast<int32_t>(E_INVALIDARG)), E_INVALIDARG);
    auto info = zx::com::takeErrorInfo();
    ASSERT_TRUE(info);
    // The description is "failure " followed by the code in hexadecimal as hresultHex formats it.
    EXPECT_EQ(info->description, "failure 0x80070057");
    EXPECT_EQ(info->source, "TestServer.TestCounter");
    EXPECT_EQ(info->iid, IID_ITestCounter);
    // Code 0 makes Fail throw std::runtime_error; comGuard maps that to E_UNEXPECTED and keeps the
    // exception's message as the description.
    EXPECT_EQ(counter->Fail(0), E_UNEXPECTED); // a std::exception
    info = zx::com::takeErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, "plain failure");
}

TEST_F(Server, LateBoundThroughTheDescription)
{
    ComPtr<IDispatch> disp;
    ASSERT_EQ(
        CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, disp.putVoid()),
        S_OK);
    LPOLESTR name = const_cast<LPOLESTR>(u"add");
    DISPID id = 0;
    // The lowercase name must still find the description's "Add", whose DispID is 1.
    ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK);
    EXPECT_EQ(id, 1);
    Variant arg = Variant::i4(24), result;
    // One positional argument and no named ones. Add's out/retval total is not passed but comes
    // back in result: 0 + 24 gives 24.
    DISPPARAMS params {arg.get(), nullptr, 1, 0};
    ASSERT_EQ(disp->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, result.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(result->vt, VT_I4);
    EXPECT_EQ(result->lVal, 24);

    Variant label = Variant::string("Zentorix"), none;
    DISPID put = DISPID_PROPERTYPUT;
    // A property put needs its one argument named DISPID_PROPERTYPUT, so there is one named
    // argument.
    DISPPARAMS putParams {label.get(), &put, 1, 1};
    ASSERT_EQ(
        disp->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYPUT, &putParams, nullptr, nullptr, nullptr), S_OK);
    DISPPARAMS noArgs {nullptr, nullptr, 0, 0};
    ASSERT_EQ(
        disp->Invoke(3, IID_NULL, 0, DISPATCH_PROPERTYGET, &noArgs, none.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(zx::com::utf8FromBstr(none->bstrVal), "Zentorix");
}

TEST_F(Server, UnknownOrBrokenRegistrationsFailClearly)
{
    // p starts non-null so the check below shows that a failed creation writes nullptr.
    void* p = reinterpret_cast<void*>(1);
    constexpr CLSID unknown = zx::com::makeGuid("{00000000-1111-2222-3333-444444444444}");
    EXPECT_EQ(
        CoCreateInstance(unknown, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(p, nullptr);
    auto info = zx::com::takeErrorInfo();
    ASSERT_TRUE(info);
    // The error description names the unregistered class in its braced string form.
    EXPECT_NE(info->description.find("{00000000-1111-2222-3333-444444444444}"), std::string::npos);

    // A zero class context is refused with E_INVALIDARG.
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, 0, IID_IUnknown, &p), E_INVALIDARG);

    auto store = zx::reg::RegistryStore::user();
    std::string key
        = "Software\\Classes\\CLSID\\" + zx::com::guidToString(CLSID_TestCounter) + "\\InprocServer32";
    // Each row gives a server path to register, the HRESULT creation must then give, and text the
    // error description must contain.
    struct Row {
        std::string path;
        HRESULT hr;
        const char* mentions;
    } rows[] = {
        {(dir.path() / "missing.so").string(), CO_E_DLLNOTFOUND, "missing.so"},
        {ZX_PLATFORM_LIB_PATH, CO_E_ERRORINDLL, "DllGetClassObject"}, // loads, but is no server
        {"", REGDB_E_CLASSNOTREG, "no in-process server"},
    };
    for (const Row& r : rows) {
        // Overwrites the unnamed value of the class's InprocServer32 key; the flush makes the new
        // path visible to CoCreateInstance.
        store->setString(key, "", r.path);
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &p), r.hr)
            << r.path;
        auto why = zx::com::takeErrorInfo();
        ASSERT_TRUE(why) << r.path;
        EXPECT_NE(why->description.find(r.mentions), std::string::npos) << why->description;
    }
}

TEST_F(Server, ClassObjectForAnotherClassIsRefusedByTheServer)
{
    void* lib = dlopen(ZX_TEST_SERVER_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr);
    auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(lib, "DllGetClassObject"));
    ASSERT_NE(get, nullptr);
    void* p = reinterpret_cast<void*>(1);
    // IID_IDispatch stands here as a class id the server does not serve; the export refuses it and
    // nulls the out pointer.
    EXPECT_EQ(get(IID_IDispatch, IID_IClassFactory, &p), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(p, nullptr);
    dlclose(lib);
}

TEST_F(Server, CanUnloadOnlyWhenNothingIsAliveOrLocked)
{
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(
                  CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.putVoid()),
        S_OK);
    // The library CoGetClassObject loaded (RTLD_NOLOAD finds it without loading again).
    void* lib = dlopen(ZX_TEST_SERVER_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr);
    auto canUnload = reinterpret_cast<DllCanUnloadNowFn>(dlsym(lib, "DllCanUnloadNow"));
    ASSERT_NE(canUnload, nullptr);

    ComPtr<ITestCounter> counter;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_ITestCounter, counter.putVoid()), S_OK);
    // One live object and one lock remain once the factory itself is released.
    ASSERT_EQ(factory->LockServer(1), S_OK);
    factory.reset();
    EXPECT_EQ(canUnload(), S_FALSE); // an object and a lock
    counter.reset();
    EXPECT_EQ(canUnload(), S_FALSE); // the lock
    ASSERT_EQ(CoGetClassObject(
                  CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.putVoid()),
        S_OK);
    // A new factory is fetched only to call LockServer(0), balancing the earlier lock.
    factory->LockServer(0);
    factory.reset();
    EXPECT_EQ(canUnload(), S_OK);
    dlclose(lib); // our extra reference

    // DllCanUnloadNow now says S_OK, and dlclose dropped the test's own handle, so the library is
    // unloaded; the RTLD_NOLOAD probe then finds nothing.
    CoFreeUnusedLibraries();
    EXPECT_EQ(dlopen(ZX_TEST_SERVER_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    // Creation loads it again.
    ComPtr<ITestCounter> again;
    EXPECT_EQ(
        CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_ITestCounter, again.putVoid()),
        S_OK);
}

// A client that knows only the interface table: its own declarations of
// the slots as plain function pointers, no C++ classes of ours.
struct RawCounterVtbl {
    HRESULT (*QueryInterface)(void*, const GUID*, void**);
    uint32_t (*AddRef)(void*);
    uint32_t (*Release)(void*);
    // IDispatch's four methods are kept as opaque slots so that Add and the later slots sit at the
    // same offsets as in ITestCounter.
    void* dispatch[4];
    HRESULT (*Add)(void*, int32_t, int32_t*);
    HRESULT (*Fail)(void*, int32_t);
    HRESULT (*get_Label)(void*, uint16_t**);
    HRESULT (*put_Label)(void*, uint16_t*);
};
struct RawCounter {
    const RawCounterVtbl* vtbl;
};

TEST_F(Server, ClientWithItsOwnDeclarationsCallsThroughTheTable)
{
    void* p = nullptr;
    ASSERT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_INPROC_SERVER, IID_ITestCounter, &p), S_OK);
    // The interface pointer points at the object, whose first word is the table pointer.
    auto* raw = static_cast<RawCounter*>(p);
    int32_t total = 0;
    EXPECT_EQ(raw->vtbl->Add(raw, 40, &total), S_OK);
    EXPECT_EQ(raw->vtbl->Add(raw, 2, &total), S_OK);
    EXPECT_EQ(total, 42);
    EXPECT_EQ(raw->vtbl->Fail(raw, static_cast<int32_t>(E_NOTIMPL)), E_NOTIMPL);
    // Discards the error information Fail recorded so it does not linger on the thread.
    zx::com::takeErrorInfo();

    uint16_t* text = nullptr;
    EXPECT_EQ(raw->vtbl->get_Label(raw, &text), S_OK);
    // A fresh object's label is empty, so the returned string has length 0; the caller owns it and
    // frees it.
    EXPECT_EQ(SysStringLen(reinterpret_cast<BSTR>(text)), 0u);
    SysFreeString(reinterpret_cast<BSTR>(text));

    void* unk = nullptr;
    EXPECT_EQ(raw->vtbl->QueryInterface(raw, &IID_IUnknown, &unk), S_OK);
    // QueryInterface added a reference, so the object held two: releasing raw leaves 1, and
    // releasing unk leaves 0.
    EXPECT_EQ(raw->vtbl->Release(raw), 1u);
    EXPECT_EQ(static_cast<RawCounter*>(unk)->vtbl->Release(unk), 0u);
}

} // namespace

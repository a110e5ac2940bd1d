// The object base: QueryInterface table, reference counts, module counts,
// and the class factory.
#include <zx/com/com.h>

#include <gtest/gtest.h>

ZX_COM_DEFINE_MODULE();

using zx::com::ComPtr;

namespace {

// The three IIDs differ only in their last digit; makeGuid turns each into a compile-time
// constant.
inline constexpr IID IID_IFirst = zx::com::makeGuid("{0F1E2D3C-0000-4000-8000-000000000001}");
inline constexpr IID IID_IBase = zx::com::makeGuid("{0F1E2D3C-0000-4000-8000-000000000002}");
inline constexpr IID IID_IDerived = zx::com::makeGuid("{0F1E2D3C-0000-4000-8000-000000000003}");

struct IFirst : IDispatch {
    virtual HRESULT One(int32_t* out) = 0;
};
struct IBase : IDispatch {
    virtual HRESULT Two(int32_t* out) = 0;
};
// IDerived inherits Two from IBase. Thing lists IDerived but not IBase, which lets the
// QueryInterface test tell a base interface's IID apart from the methods it provides.
struct IDerived : IBase {
    virtual HRESULT Three(int32_t* out) = 0;
};

} // namespace

ZX_COM_DECLARE_IID(IFirst, IID_IFirst);
ZX_COM_DECLARE_IID(IBase, IID_IBase);
ZX_COM_DECLARE_IID(IDerived, IID_IDerived);

namespace {

// NoDispatch answers all four IDispatch methods with E_NOTIMPL, so each test class implements only
// its own interface methods. Because it derives from its Self parameter, these overrides fill the
// same tables the Object base sets up.
template <class Self> struct NoDispatch : Self {
    HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, uint32_t*) override
    {
        return E_NOTIMPL;
    }
};

// constructed counts every construction, so the factory test can check that each CreateInstance
// builds a new object.
class Thing final : public NoDispatch<zx::com::Object<Thing, IFirst, IDerived>> {
public:
    static inline int constructed = 0;
    Thing() { ++constructed; }
    // The comma expression stores the result first and then returns S_OK.
    HRESULT One(int32_t* out) override { return *out = 1, S_OK; }
    HRESULT Two(int32_t* out) override { return *out = 2, S_OK; }
    HRESULT Three(int32_t* out) override { return *out = 3, S_OK; }
};

class Failing final : public NoDispatch<zx::com::Object<Failing, IFirst>> {
public:
    // The constructor throws a ComError. The factory test expects CreateInstance to turn it into
    // E_ACCESSDENIED, with the message kept as error info.
    Failing() { throw zx::com::ComError(E_ACCESSDENIED, "no deck today"); }
    HRESULT One(int32_t*) override { return S_OK; }
};

TEST(Object, QueryInterfaceAnswersExactlyItsTable)
{
    ComPtr<Thing> thing = zx::com::makeObject<Thing>();
    struct Row {
        const IID* iid;
        bool answered;
    } rows[] = {{&IID_IUnknown, true}, {&IID_IDispatch, true}, {&IID_IFirst, true}, {&IID_IDerived, true},
        {&IID_IBase, false} /* base only */, {&IID_IClassFactory, false}, {&IID_ISupportErrorInfo, false}};
    for (const Row& r : rows) {
        // The out pointer starts as a non-null sentinel, so a refused query must visibly set it to
        // nullptr.
        void* p = reinterpret_cast<void*>(1);
        HRESULT hr = thing->QueryInterface(*r.iid, &p);
        EXPECT_EQ(hr, r.answered ? S_OK : E_NOINTERFACE) << zx::com::guidToString(*r.iid);
        EXPECT_EQ(p != nullptr, r.answered);
        // A successful query added a reference; releasing it keeps the object's count where it
        // was.
        if (p) static_cast<IUnknown*>(p)->Release();
    }
    // Identity: IUnknown from any interface is the same pointer.
    ComPtr<IDerived> derived = thing.as<IDerived>();
    ComPtr<IUnknown> u1 = thing.as<IUnknown>(), u2 = derived.as<IUnknown>();
    EXPECT_EQ(u1.get(), u2.get());
    int32_t v = 0;
    derived->Three(&v);
    EXPECT_EQ(v, 3);
    // Two is reached through IDerived's table even though IBase itself cannot be queried.
    derived->Two(&v);
    EXPECT_EQ(v, 2);
    // A null out pointer is rejected with E_POINTER before any table lookup result is returned.
    EXPECT_EQ(thing->QueryInterface(IID_IFirst, nullptr), E_POINTER);
}

TEST(Object, ReferenceCountsAndModuleCount)
{
    // Counts are compared against the value read here, so the test does not depend on what other
    // tests in the binary left behind.
    int32_t before = zx::com::moduleState().objects();
    IFirst* raw = nullptr;
    {
        ComPtr<Thing> thing = zx::com::makeObject<Thing>();
        EXPECT_EQ(zx::com::moduleState().objects(), before + 1);
        EXPECT_EQ(zx::com::moduleState().canUnloadNow(), S_FALSE);
        // as<IFirst>() adds a reference and detach hands it to raw without releasing it. The count
        // is then 2, one for thing and one for raw, so AddRef returns 3.
        raw = thing.as<IFirst>().detach();
        EXPECT_EQ(raw->AddRef(), 3u);
        EXPECT_EQ(raw->Release(), 2u);
    }
    // thing has released its reference, but raw's reference keeps the object alive, so the module
    // still counts it.
    EXPECT_EQ(zx::com::moduleState().objects(), before + 1);
    // The last Release returns 0 and destroys the object, and the module count drops back to
    // before.
    EXPECT_EQ(raw->Release(), 0u);
    EXPECT_EQ(zx::com::moduleState().objects(), before);
}

TEST(ClassFactory, CreatesNewObjectsAndReportsFailures)
{
    ComPtr<IClassFactory> factory;
    // putVoid lets getClassObject write the interface pointer straight into the ComPtr.
    ASSERT_EQ(zx::com::getClassObject<Thing>(IID_IClassFactory, factory.putVoid()), S_OK);
    int before = Thing::constructed;
    ComPtr<IFirst> a, b;
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IFirst, a.putVoid()), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IFirst, b.putVoid()), S_OK);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(Thing::constructed, before + 2);

    ComPtr<IUnknown> outer = a.as<IUnknown>();
    void* p = reinterpret_cast<void*>(1);
    // A non-null outer unknown is refused, because these objects cannot be aggregated, and the out
    // pointer is cleared.
    EXPECT_EQ(factory->CreateInstance(outer.get(), IID_IUnknown, &p), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(p, nullptr);
    // IClassFactory is not in Thing's table, so the request fails with E_NOINTERFACE and p is set
    // back to null.
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &p), E_NOINTERFACE);
    EXPECT_EQ(p, nullptr);

    int32_t locks = zx::com::moduleState().locks();
    // LockServer(1) raises the module's lock count and LockServer(0) lowers it again, separately
    // from the object count.
    factory->LockServer(1);
    EXPECT_EQ(zx::com::moduleState().locks(), locks + 1);
    factory->LockServer(0);
    EXPECT_EQ(zx::com::moduleState().locks(), locks);

    ComPtr<IClassFactory> failing;
    ASSERT_EQ(zx::com::getClassObject<Failing>(IID_IClassFactory, failing.putVoid()), S_OK);
    EXPECT_EQ(failing->CreateInstance(nullptr, IID_IFirst, &p), E_ACCESSDENIED);
    // takeErrorInfo returns the error info recorded when CreateInstance caught the constructor's
    // ComError, carrying its message.
    auto info = zx::com::takeErrorInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, "no deck today");
}

} // namespace

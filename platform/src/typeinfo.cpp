// ITypeInfo backed by an interface or class description: names,
// documentation, GetIDsOfNames and Invoke; the record-returning methods are
// not offered.
#include <zx/com/server.h>
#include <zx/com/typedesc.h>

namespace zx::com {
namespace {

// A null out pointer is not an error: nothing is written and S_OK comes back, so callers can pass
// null for texts they do not want. E_OUTOFMEMORY is returned only when bstrFromUtf8 hands back no
// string.
HRESULT putText(std::string_view text, BSTR* out)
{
    if (!out) return S_OK;
    *out = bstrFromUtf8(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Shared behaviour of both kinds: the description, the module pin and the
// E_NOTIMPL members.
template <class Derived, class Desc> class TypeInfoBase : public Object<Derived, ITypeInfo> {
public:
    // Only a reference to the description is kept, so the description must outlive this object. A
    // non-null module is counted up here and down again in the destructor, which keeps the module
    // alive while any type info exists.
    TypeInfoBase(const Desc& desc, ModuleState* module)
        : m_desc(desc)
        , m_module(module)
    {
        if (m_module) m_module->objectCreated();
    }
    ~TypeInfoBase() override
    {
        if (m_module) m_module->objectDestroyed();
    }

    // Each record-returning member goes through clear, which nulls the caller's out pointer and
    // answers E_NOTIMPL, so a caller never reads a stale pointer.
    HRESULT GetTypeAttr(TYPEATTR** attr) override { return clear(attr); }
    HRESULT GetTypeComp(ITypeComp** comp) override { return clear(comp); }
    HRESULT GetFuncDesc(uint32_t, FUNCDESC** desc) override { return clear(desc); }
    HRESULT GetVarDesc(uint32_t, VARDESC** desc) override { return clear(desc); }
    HRESULT GetRefTypeOfImplType(uint32_t, HREFTYPE*) override { return E_NOTIMPL; }
    HRESULT GetImplTypeFlags(uint32_t, int32_t*) override { return E_NOTIMPL; }
    HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, uint16_t*) override
    {
        // Every member id gets this answer, and the three outputs are left as the caller passed
        // them.
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo** info) override { return clear(info); }
    HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void** address) override { return clear(address); }
    HRESULT CreateInstance(IUnknown*, REFIID, void** object) override { return clear(object); }
    HRESULT GetMops(MEMBERID, BSTR* mops) override
    {
        if (mops) *mops = nullptr;
        return S_OK;
    }
    HRESULT GetContainingTypeLib(ITypeLib** lib, uint32_t* index) override
    {
        // The index is set to 0 even though no library is returned.
        if (index) *index = 0;
        return clear(lib);
    }
    // Nothing is ever handed out by the Get* calls above, so there is nothing to free.
    void ReleaseTypeAttr(TYPEATTR*) override { }
    void ReleaseFuncDesc(FUNCDESC*) override { }
    void ReleaseVarDesc(VARDESC*) override { }

protected:
    // GetDocumentation's outputs start empty, whatever the lookup finds.
    static void clearDocumentation(BSTR* name, BSTR* doc, uint32_t* helpContext, BSTR* helpFile)
    {
        if (helpContext) *helpContext = 0;
        if (helpFile) *helpFile = nullptr;
        if (name) *name = nullptr;
        if (doc) *doc = nullptr;
    }

    const Desc& m_desc;

private:
    template <class T> static HRESULT clear(T** out)
    {
        if (out) *out = nullptr;
        return E_NOTIMPL;
    }
    ModuleState* m_module;
};

class InterfaceTypeInfo final : public TypeInfoBase<InterfaceTypeInfo, InterfaceDesc> {
public:
    using TypeInfoBase::TypeInfoBase;

    HRESULT GetNames(MEMBERID id, BSTR* names, uint32_t maxNames, uint32_t* count) override
    {
        // The count is zeroed before the member lookup, so an unknown id returns
        // TYPE_E_ELEMENTNOTFOUND with a count of 0.
        if (!names || !count) return E_INVALIDARG;
        *count = 0;
        const MethodDesc* m = findMember(id);
        if (!m) return TYPE_E_ELEMENTNOTFOUND;
        // The list is the member name followed by its parameter names, in order, up to the first
        // retval parameter or unnamed parameter. For Foo(a, b, [retval] r) the list is Foo, a, b;
        // with maxNames = 2 the caller gets Foo and a, and the count is 2.
        std::vector<std::string_view> all {m->name};
        for (const ParamDesc& p : m->params) {
            if (p.flags & PARAMFLAG_FRETVAL) break;
            if (p.name.empty()) break; // a put's unnamed value ends the list
            all.push_back(p.name);
        }
        // The list is cut at maxNames without an error, and the count grows once for each name
        // written.
        for (uint32_t i = 0; i < all.size() && i < maxNames; ++i) {
            names[i] = bstrFromUtf8(all[i]);
            ++*count;
        }
        return S_OK;
    }
    HRESULT GetIDsOfNames(LPOLESTR* names, uint32_t count, MEMBERID* ids) override
    {
        // Name lookup and late-bound calls both go through the shared dispatch helpers, working on
        // the same description the names come from.
        return dispatchGetIDsOfNames(m_desc, names, count, ids);
    }
    HRESULT Invoke(void* instance, MEMBERID id, uint16_t flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, uint32_t* argError) override
    {
        return dispatchInvoke(m_desc, instance, id, flags, params, result, exception, argError);
    }
    HRESULT GetDocumentation(
        MEMBERID id, BSTR* name, BSTR* doc, uint32_t* helpContext, BSTR* helpFile) override
    {
        clearDocumentation(name, doc, helpContext, helpFile);
        // MEMBERID_NIL describes the interface itself; any other id describes the matching member.
        std::string_view n = m_desc.name, d = m_desc.doc;
        if (id != MEMBERID_NIL) {
            const MethodDesc* m = findMember(id);
            if (!m) return TYPE_E_ELEMENTNOTFOUND;
            n = m->name;
            d = m->doc;
        }
        if (FAILED(putText(n, name))) return E_OUTOFMEMORY;
        // An empty documentation text is not converted, so the doc output stays null.
        if (doc && !d.empty() && FAILED(putText(d, doc))) return E_OUTOFMEMORY;
        return S_OK;
    }

private:
    // A member by id: its method or property get, else its property put.
    const MethodDesc* findMember(MEMBERID id) const
    {
        // A method or property get is found first, so a property with both a get and a put reports
        // the get's name and parameters.
        const MethodDesc* m = findMethod(m_desc, id, DISPATCH_METHOD);
        return m ? m : findMethod(m_desc, id, DISPATCH_PROPERTYPUT);
    }
};

class ClassTypeInfo final : public TypeInfoBase<ClassTypeInfo, CoclassDesc> {
public:
    using TypeInfoBase::TypeInfoBase;

    HRESULT GetNames(MEMBERID id, BSTR* names, uint32_t maxNames, uint32_t* count) override
    {
        // A coclass has no members, so MEMBERID_NIL is the only id it answers to.
        if (!names || !count) return E_INVALIDARG;
        *count = 0;
        if (id != MEMBERID_NIL) return TYPE_E_ELEMENTNOTFOUND;
        // With maxNames = 0 the call still succeeds, with a count of 0.
        if (maxNames > 0) {
            names[0] = bstrFromUtf8(m_desc.name);
            *count = 1;
        }
        return S_OK;
    }
    HRESULT GetIDsOfNames(LPOLESTR* names, uint32_t count, MEMBERID* ids) override
    {
        if (!names || !ids) return E_INVALIDARG;
        // Every id is set to DISPID_UNKNOWN without reading the names. The result is
        // DISP_E_UNKNOWNNAME unless count is 0, which gives S_OK.
        for (uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
        return count ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT Invoke(void*, MEMBERID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, uint32_t*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT GetDocumentation(
        MEMBERID id, BSTR* name, BSTR* doc, uint32_t* helpContext, BSTR* helpFile) override
    {
        clearDocumentation(name, doc, helpContext, helpFile);
        if (id != MEMBERID_NIL) return TYPE_E_ELEMENTNOTFOUND;
        if (FAILED(putText(m_desc.name, name))) return E_OUTOFMEMORY;
        // Unlike the interface version, the doc text is written whenever doc is non-null, even
        // when it is empty.
        if (doc && FAILED(putText(m_desc.doc, doc))) return E_OUTOFMEMORY;
        return S_OK;
    }
};

template <class T, class D> HRESULT make(const D& desc, ModuleState* module, ITypeInfo** info)
{
    // The out pointer is nulled before construction, so on failure the caller sees null. Any
    // exception from makeObject is reported as E_OUTOFMEMORY, and detach passes the single
    // reference to the caller.
    if (!info) return E_POINTER;
    *info = nullptr;
    try {
        *info = makeObject<T>(desc, module).detach();
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

} // namespace

// The description is held by reference, so it must outlive the returned type info.
HRESULT createTypeInfo(const InterfaceDesc& desc, ModuleState* module, ITypeInfo** info)
{
    return make<InterfaceTypeInfo>(desc, module, info);
}

HRESULT createClassTypeInfo(const CoclassDesc& desc, ModuleState* module, ITypeInfo** info)
{
    return make<ClassTypeInfo>(desc, module, info);
}

} // namespace zx::com

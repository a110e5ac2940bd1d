// The standard interfaces as classes of pure virtual functions in their
// table order, and their interface identifiers. No interface declares a
// virtual destructor (it would add table slots): objects are freed through
// Release.
#pragma once

#include <zx/com/automation.h>
#include <zx/com/types.h>

// Forward declared because IDispatch refers to ITypeInfo before its definition; ITypeLib and
// ITypeComp appear only behind pointers and stay incomplete.
struct ITypeInfo;
struct ITypeLib;
struct ITypeComp;
// Type description records of ITypeInfo. Our type information does not hand
// them out (those methods answer E_NOTIMPL), so they stay opaque.
struct TYPEATTR;
struct FUNCDESC;
struct VARDESC;

// Each kind is its own bit. Here the type is used only as the kind argument of GetDllEntry and
// AddressOfMember.
enum INVOKEKIND : int32_t {
    INVOKE_FUNC = 1,
    INVOKE_PROPERTYGET = 2,
    INVOKE_PROPERTYPUT = 4,
    INVOKE_PROPERTYPUTREF = 8,
};

// The three slots every interface table starts with. Each derived struct appends its methods after
// its base's, so declaration order is table order.
struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    // Protected and non-virtual: deleting through an interface pointer does not compile, and no
    // destructor slot shifts the table.
    ~IUnknown() = default;
};

// Table order is QueryInterface, AddRef, Release, then these four.
struct IDispatch : IUnknown {
    virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** info) = 0;
    virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, uint32_t count, LCID lcid, DISPID* ids) = 0;
    // The pure-specifier sits on its own line only because of the wrapped parameter list.
    virtual HRESULT Invoke(DISPID id, REFIID iid, LCID lcid, uint16_t flags, DISPPARAMS* params,
        VARIANT* result, EXCEPINFO* exception, uint32_t* argError)
        = 0;

protected:
    ~IDispatch() = default;
};

// LockServer takes an int32_t flag: nonzero locks and zero unlocks.
struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(int32_t lock) = 0;

protected:
    ~IClassFactory() = default;
};

struct ISupportErrorInfo : IUnknown {
    virtual HRESULT InterfaceSupportsErrorInfo(REFIID iid) = 0;

protected:
    ~ISupportErrorInfo() = default;
};

// IErrorInfo reads the fields that ICreateErrorInfo sets, slot for slot in the same order: GUID,
// source, description, help file, help context.
struct IErrorInfo : IUnknown {
    virtual HRESULT GetGUID(GUID* guid) = 0;
    virtual HRESULT GetSource(BSTR* source) = 0;
    virtual HRESULT GetDescription(BSTR* description) = 0;
    virtual HRESULT GetHelpFile(BSTR* helpFile) = 0;
    virtual HRESULT GetHelpContext(uint32_t* helpContext) = 0;

protected:
    ~IErrorInfo() = default;
};

struct ICreateErrorInfo : IUnknown {
    virtual HRESULT SetGUID(REFGUID guid) = 0;
    virtual HRESULT SetSource(LPOLESTR source) = 0;
    virtual HRESULT SetDescription(LPOLESTR description) = 0;
    virtual HRESULT SetHelpFile(LPOLESTR helpFile) = 0;
    virtual HRESULT SetHelpContext(uint32_t helpContext) = 0;

protected:
    ~ICreateErrorInfo() = default;
};

struct IProvideClassInfo : IUnknown {
    virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;

protected:
    ~IProvideClassInfo() = default;
};

// Slots are called by position, so inserting, removing or reordering a method moves every later
// slot and breaks callers built against this order.
struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(TYPEATTR** attr) = 0;
    virtual HRESULT GetTypeComp(ITypeComp** comp) = 0;
    virtual HRESULT GetFuncDesc(uint32_t index, FUNCDESC** desc) = 0;
    virtual HRESULT GetVarDesc(uint32_t index, VARDESC** desc) = 0;
    virtual HRESULT GetNames(MEMBERID id, BSTR* names, uint32_t maxNames, uint32_t* count) = 0;
    virtual HRESULT GetRefTypeOfImplType(uint32_t index, HREFTYPE* ref) = 0;
    virtual HRESULT GetImplTypeFlags(uint32_t index, int32_t* flags) = 0;
    virtual HRESULT GetIDsOfNames(LPOLESTR* names, uint32_t count, MEMBERID* ids) = 0;
    virtual HRESULT Invoke(void* instance, MEMBERID id, uint16_t flags, DISPPARAMS* params, VARIANT* result,
        EXCEPINFO* exception, uint32_t* argError)
        = 0;
    virtual HRESULT GetDocumentation(
        MEMBERID id, BSTR* name, BSTR* docString, uint32_t* helpContext, BSTR* helpFile)
        = 0;
    virtual HRESULT GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dllName, BSTR* name, uint16_t* ordinal)
        = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) = 0;
    virtual HRESULT AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) = 0;
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT GetMops(MEMBERID id, BSTR* mops) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** lib, uint32_t* index) = 0;
    // The three release methods return void, unlike every other slot, and take back what
    // GetTypeAttr, GetFuncDesc and GetVarDesc handed out.
    virtual void ReleaseTypeAttr(TYPEATTR* attr) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* desc) = 0;
    virtual void ReleaseVarDesc(VARDESC* desc) = 0;

protected:
    ~ITypeInfo() = default;
};

// makeGuid parses the braced text into an IID at compile time; inline constexpr gives one
// definition shared by every translation unit that includes this header.
inline constexpr IID IID_IUnknown = zx::com::makeGuid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID IID_IClassFactory = zx::com::makeGuid("{00000001-0000-0000-C000-000000000046}");
inline constexpr IID IID_IDispatch = zx::com::makeGuid("{00020400-0000-0000-C000-000000000046}");
inline constexpr IID IID_ITypeInfo = zx::com::makeGuid("{00020401-0000-0000-C000-000000000046}");
inline constexpr IID IID_ITypeLib = zx::com::makeGuid("{00020402-0000-0000-C000-000000000046}");
inline constexpr IID IID_ITypeComp = zx::com::makeGuid("{00020403-0000-0000-C000-000000000046}");
inline constexpr IID IID_IErrorInfo = zx::com::makeGuid("{1CF2B120-547D-101B-8E65-08002B2BD119}");
inline constexpr IID IID_ICreateErrorInfo = zx::com::makeGuid("{22F03340-547D-101B-8E65-08002B2BD119}");
inline constexpr IID IID_ISupportErrorInfo = zx::com::makeGuid("{DF0B3D60-548F-101B-8E65-08002B2BD119}");
inline constexpr IID IID_IProvideClassInfo = zx::com::makeGuid("{B196B283-BAB4-101A-B69C-00AA00341D07}");

namespace zx::com {

// The identifier of an interface type, for templates (ComPtr::as, Object's
// default QueryInterface). Declare it for your own interfaces with
// ZX_COM_DECLARE_IID(IFoo, IID_IFoo) at global scope after IFoo.
template <class I> struct InterfaceId;

} // namespace zx::com

// Expands to an explicit specialization whose value is a reference to the constant, not a copy.
// The caller supplies the trailing semicolon, and the qualified specialization must appear outside
// namespace zx::com.
#define ZX_COM_DECLARE_IID(Interface, iidConstant)                                                           \
    template <> struct zx::com::InterfaceId<Interface> {                                                     \
        static constexpr const IID& value = iidConstant;                                                     \
    }

// Eight interfaces of this header get identifiers for templates. ITypeLib and ITypeComp have IID
// constants but no InterfaceId, so iidOf cannot be used with them.
ZX_COM_DECLARE_IID(IUnknown, IID_IUnknown);
ZX_COM_DECLARE_IID(IDispatch, IID_IDispatch);
ZX_COM_DECLARE_IID(IClassFactory, IID_IClassFactory);
ZX_COM_DECLARE_IID(ISupportErrorInfo, IID_ISupportErrorInfo);
ZX_COM_DECLARE_IID(IErrorInfo, IID_IErrorInfo);
ZX_COM_DECLARE_IID(ICreateErrorInfo, IID_ICreateErrorInfo);
ZX_COM_DECLARE_IID(IProvideClassInfo, IID_IProvideClassInfo);
ZX_COM_DECLARE_IID(ITypeInfo, IID_ITypeInfo);

namespace zx::com {
// The primary InterfaceId is only declared, so iidOf on an interface without a ZX_COM_DECLARE_IID
// fails to compile instead of yielding a wrong identifier.
template <class I> inline constexpr const IID& iidOf = InterfaceId<I>::value;
} // namespace zx::com

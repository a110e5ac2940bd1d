// Type library as a description: tables of interfaces, methods and
// parameters that a server embeds, serving late-bound IDispatch calls,
// ITypeInfo and registration from them.
//
//   const zx::com::InterfaceDesc kBankerDesc{
//       "ICardBanker", IID_ICardBanker, "Dispatch interface for coCard Object",
//       {{"DesignOf", 201, INVOKE_FUNC,
//         {{"dwCard", VT_I4}, {"Param2", VT_I4, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
//         zx::com::bind<&ICardBanker::DesignOf>()},
//        ...}};
//
// A binding calls the interface's own virtual method with the arguments
// converted from DISPPARAMS; the parameter types of the description say what
// the arguments are coerced to and how results are returned. C++ parameter
// types understood: integers, float, double (VARIANT_BOOL is int16_t), BSTR,
// VARIANT, pointers to interfaces, and one pointer level of each for out and
// in/out parameters. validateDescription checks a table against its bindings.
#pragma once

#include <zx/com/dispatchcall.h>
#include <zx/com/interfaces.h>

#include <string>
#include <string_view>
#include <vector>

enum : uint16_t {
    PARAMFLAG_NONE = 0x0,
    PARAMFLAG_FIN = 0x1,
    PARAMFLAG_FOUT = 0x2,
    PARAMFLAG_FLCID = 0x4,
    PARAMFLAG_FRETVAL = 0x8,
    PARAMFLAG_FOPT = 0x10,
};

enum : uint16_t {
    TYPEFLAG_FAPPOBJECT = 0x1,
    TYPEFLAG_FCANCREATE = 0x2,
    TYPEFLAG_FHIDDEN = 0x10,
    TYPEFLAG_FNONEXTENSIBLE = 0x80,
    TYPEFLAG_FDUAL = 0x40,
    TYPEFLAG_FOLEAUTOMATION = 0x100,
    TYPEFLAG_FDISPATCHABLE = 0x1000,
};

namespace zx::com {

class ModuleState;

struct ParamDesc {
    std::string_view name; // may be empty (a property put's new value)
    VARTYPE type = VT_I4; // the value's type; for out parameters the pointed-to type
    uint16_t flags = PARAMFLAG_FIN;
    const IID* iid = nullptr; // VT_UNKNOWN/VT_DISPATCH: the interface asked of an argument
    std::string_view typeName = {}; // shown to readers for interface types ("IDeck2")
};

struct MethodDesc {
    std::string_view name;
    DISPID id = 0;
    INVOKEKIND kind = INVOKE_FUNC;
    std::vector<ParamDesc> params;
    Binding binding = {};
    std::string_view doc = {};
};

struct InterfaceDesc {
    std::string_view name;
    IID iid;
    std::string_view doc;
    std::vector<MethodDesc> methods;
    const InterfaceDesc* base = nullptr; // its methods come first (IShuffle2 : IShuffle)
    uint16_t flags = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
};

struct CoclassDesc {
    std::string_view name;
    CLSID clsid;
    std::string_view doc;
    const InterfaceDesc* defaultInterface = nullptr;
    std::vector<const InterfaceDesc*> interfaces = {};
    uint16_t flags = TYPEFLAG_FCANCREATE;
};

struct EnumDesc {
    std::string_view name;
    GUID guid;
    std::vector<std::pair<std::string_view, int32_t>> members;
    std::string_view doc = {};
};

struct TypeLibDesc {
    std::string_view name;
    GUID libid;
    std::string_view doc;
    uint16_t majorVersion = 1;
    uint16_t minorVersion = 0;
    LCID lcid = 0;
    std::vector<const InterfaceDesc*> interfaces;
    std::vector<const CoclassDesc*> coclasses;
    std::vector<const EnumDesc*> enums = {};
};

// Finds a method by DispID and invoke kind, the interface's base included.
// DISPATCH_METHOD and DISPATCH_PROPERTYGET (alone or together) match a
// function or a property get; DISPATCH_PROPERTYPUT a property put.
ZX_PLATFORM_API const MethodDesc* findMethod(const InterfaceDesc& desc, DISPID id, uint16_t dispatchFlags);
// Finds a method by name (case-insensitive); the first match in table order.
ZX_PLATFORM_API const MethodDesc* findMethod(const InterfaceDesc& desc, std::string_view name);

// Empty when every method's binding fits its parameters, else a text
// naming the first problem (for tests of server tables).
ZX_PLATFORM_API std::string validateDescription(const InterfaceDesc& desc);

// ---- IDispatch through a description ----------------------------------------

// GetIDsOfNames: names[0] a member, the others its parameters (their
// indices). Case-insensitive. DISP_E_UNKNOWNNAME with DISPID_UNKNOWN in each
// position that has no match.
ZX_PLATFORM_API HRESULT dispatchGetIDsOfNames(
    const InterfaceDesc& desc, LPOLESTR* names, uint32_t count, DISPID* ids);

// Invoke: finds the method (DISP_E_MEMBERNOTFOUND), maps DISPPARAMS to its
// parameters (arguments arrive in reverse order; named arguments by
// parameter index and DISPID_PROPERTYPUT for a put's value), coerces each to
// the declared type (DISP_E_TYPEMISMATCH / DISP_E_OVERFLOW with *argError
// set to the argument's index in rgvarg), checks the count
// (DISP_E_BADPARAMCOUNT, DISP_E_PARAMNOTOPTIONAL), calls the binding with
// self (a pointer to the described interface), puts the retval into result
// and out values into VT_BYREF arguments. When the method fails and
// exception is given, it is filled from the thread's error information (or
// the HRESULT's name) with scode = the failure and DISP_E_EXCEPTION is
// returned; without it the failure itself is returned.
ZX_PLATFORM_API HRESULT dispatchInvoke(const InterfaceDesc& desc, void* self, DISPID id, uint16_t flags,
    DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* argError);

// Type information of an interface or a class, backed by the description
// (which must outlive it). Implemented: GetNames, GetIDsOfNames, Invoke,
// GetDocumentation, GetContainingTypeLib (E_NOTIMPL), the rest E_NOTIMPL.
// The object counts in module's state while alive (pass the server's
// &moduleState(), or null) so a server is not unloaded under it.
ZX_PLATFORM_API HRESULT createTypeInfo(const InterfaceDesc& desc, ModuleState* module, ITypeInfo** info);
ZX_PLATFORM_API HRESULT createClassTypeInfo(const CoclassDesc& desc, ModuleState* module, ITypeInfo** info);

} // namespace zx::com

// Implements the four IDispatch methods of a class from a description, for
// the interface Interface (the pointer Invoke calls through).
#define ZX_COM_IMPLEMENT_DISPATCH(Interface, desc)                                                           \
    HRESULT GetTypeInfoCount(uint32_t* count) override                                                       \
    {                                                                                                        \
        if (!count) return E_POINTER;                                                                        \
        *count = 1;                                                                                          \
        return S_OK;                                                                                         \
    }                                                                                                        \
    HRESULT GetTypeInfo(uint32_t index, LCID, ITypeInfo** info) override                                     \
    {                                                                                                        \
        if (!info) return E_POINTER;                                                                         \
        *info = nullptr;                                                                                     \
        if (index != 0) return DISP_E_BADINDEX;                                                              \
        return zx::com::createTypeInfo(desc, &zx::com::moduleState(), info);                                 \
    }                                                                                                        \
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, uint32_t count, LCID, DISPID* ids) override           \
    {                                                                                                        \
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;                                                 \
        return zx::com::dispatchGetIDsOfNames(desc, names, count, ids);                                      \
    }                                                                                                        \
    HRESULT Invoke(DISPID id, REFIID iid, LCID, uint16_t flags, DISPPARAMS* params, VARIANT* result,         \
        EXCEPINFO* exception, uint32_t* argError) override                                                   \
    {                                                                                                        \
        if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;                                                 \
        return zx::com::dispatchInvoke(                                                                      \
            desc, static_cast<Interface*>(this), id, flags, params, result, exception, argError);            \
    }                                                                                                        \
    static_assert(true)

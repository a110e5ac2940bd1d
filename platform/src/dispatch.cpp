// Late-bound calls through a description: method lookup, argument mapping
// and coercion, out values, and failures as EXCEPINFO.
#include <zx/com/runtime.h>
#include <zx/com/typedesc.h>

#include "registry_tree.h"

#include <cstring>
#include <new>

namespace zx::com {
namespace {

// Interface types are never converted with VariantChangeType; input and prepareOutput send them
// through QueryInterface or a type check instead.
bool isInterface(VARTYPE vt)
{
    return vt == VT_UNKNOWN || vt == VT_DISPATCH;
}

// A trailing PARAMFLAG_FRETVAL parameter is filled from the method's result, not by the caller, so
// it is left out of what callers can address. For example, three parameters whose last is retval
// give 2. Only the last parameter is tested, which matches validateDescription's rule that retval
// comes last.
size_t visibleParams(const MethodDesc& m)
{
    return !m.params.empty() && (m.params.back().flags & PARAMFLAG_FRETVAL) ? m.params.size() - 1
                                                                            : m.params.size();
}

// A method call or a property get matches both plain functions and property getters, since callers
// often pass DISPATCH_METHOD|DISPATCH_PROPERTYGET together. Put and putref match only their own
// kind. When several flag bits are set, a kind that fits any one of them matches.
bool kindMatches(INVOKEKIND kind, uint16_t flags)
{
    if (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))
        if (kind == INVOKE_FUNC || kind == INVOKE_PROPERTYGET) return true;
    if ((flags & DISPATCH_PROPERTYPUT) && kind == INVOKE_PROPERTYPUT) return true;
    if ((flags & DISPATCH_PROPERTYPUTREF) && kind == INVOKE_PROPERTYPUTREF) return true;
    return false;
}

// VT_ERROR holding DISP_E_PARAMNOTFOUND is the usual placeholder for an omitted optional
// positional argument; source treats such a slot as absent.
bool isMissingMarker(const VARIANT& v)
{
    return v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND;
}

// Stores a by-value variant into the storage a VT_BYREF variant points at,
// freeing what was there. Takes ownership of value on success.
HRESULT storeByRef(VARIANT& target, VARIANT& value)
{
    // This is the storage type with the byref bit removed; for example, VT_BYREF|VT_I4 gives
    // VT_I4.
    VARTYPE base = static_cast<VARTYPE>(target.vt & ~VT_BYREF);
    if (!target.byref) return E_POINTER;
    // A VARIANT* target takes value whatever its type. The old contents are cleared first, and
    // value is reset so that a later VariantClear by the caller cannot free what the target now
    // owns.
    if (base == VT_VARIANT) {
        VariantClear(target.pvarVal);
        *target.pvarVal = value;
        VariantInit(&value);
        return S_OK;
    }
    VARIANT converted;
    VariantInit(&converted);
    if (value.vt == base) {
        converted = value;
        VariantInit(&value);
    } else {
        // Arrays are never converted. A mismatched array fails before anything is written, and
        // value stays the caller's to clear.
        if (base & VT_ARRAY) return DISP_E_TYPEMISMATCH;
        // If conversion fails, value is still the caller's to clear. If it succeeds, the converted
        // copy is kept and the original is freed.
        HRESULT hr = VariantChangeType(&converted, &value, 0, base);
        if (FAILED(hr)) return hr;
        VariantClear(&value);
    }
    // The old SAFEARRAY is destroyed and the converted array's ownership passes to the target.
    if (base & VT_ARRAY) {
        SafeArrayDestroy(*target.pparray);
        *target.pparray = converted.parray;
        return S_OK;
    }
    switch (base) {
    case VT_BSTR:
        SysFreeString(*target.pbstrVal);
        *target.pbstrVal = converted.bstrVal;
        return S_OK;
    case VT_UNKNOWN:
    case VT_DISPATCH:
        // The old interface is released, and the converted reference moves in without an extra
        // AddRef.
        if (*target.ppunkVal) (*target.ppunkVal)->Release();
        *target.ppunkVal = converted.punkVal;
        return S_OK;
    // Signed and unsigned types of one width share storage, so a single union member copies both.
    case VT_I1:
    case VT_UI1:
        *target.pbVal = converted.bVal;
        return S_OK;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        *target.piVal = converted.iVal;
        return S_OK;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        *target.plVal = converted.lVal;
        return S_OK;
    case VT_R4:
        *target.pfltVal = converted.fltVal;
        return S_OK;
    case VT_R8:
        *target.pdblVal = converted.dblVal;
        return S_OK;
    case VT_I8:
    case VT_UI8:
        *target.pllVal = converted.llVal;
        return S_OK;
    // Base types not listed here, such as VT_DATE or VT_CY, are not written. converted is cleared
    // so nothing leaks, and the caller gets a type mismatch.
    default:
        VariantClear(&converted);
        return DISP_E_TYPEMISMATCH;
    }
}

// This is the case-folded UTF-8 form that dispatchGetIDsOfNames uses to match parameter names
// regardless of case.
std::string folded(const OLECHAR* name)
{
    return reg::detail::foldCase(utf8FromOleStr(name));
}

} // namespace

// ---- DispatchCall -------------------------------------------------------------

DispatchCall::DispatchCall(const MethodDesc& method, DISPPARAMS* params, VARIANT* result)
    : m_method(&method)
    , m_params(params)
    , m_result(result)
{
}

// Only the first failure is kept, so a later error cannot hide the one that stopped the call.
// rgIndex is a position in rgvarg, later reported through argError.
void DispatchCall::fail(HRESULT hr, uint32_t rgIndex)
{
    if (SUCCEEDED(m_error)) {
        m_error = hr;
        m_errorArg = rgIndex;
    }
}

// Finds the caller's VARIANT for a parameter given by its zero-based declared index and stores its
// rgvarg position in rgIndex. Named arguments sit in the first cNamedArgs slots, and
// DISPID_PROPERTYPUT names the last visible parameter. Positional arguments fill the remaining
// slots in reverse order: with cArgs 3 and cNamedArgs 1, index 0 maps to rgvarg[2] and index 1 to
// rgvarg[1]. The result is null for an absent argument or a missing marker.
VARIANT* DispatchCall::source(uint32_t index, uint32_t* rgIndex) const
{
    if (!m_params || !m_params->rgvarg) return nullptr;
    size_t visible = visibleParams(*m_method);
    if (index >= visible) return nullptr;
    for (uint32_t k = 0; k < m_params->cNamedArgs && k < m_params->cArgs; ++k) {
        DISPID id = m_params->rgdispidNamedArgs ? m_params->rgdispidNamedArgs[k] : DISPID_UNKNOWN;
        bool match = id == DISPID_PROPERTYPUT ? index == visible - 1 : id == static_cast<DISPID>(index);
        if (match) {
            *rgIndex = k;
            return &m_params->rgvarg[k];
        }
    }
    // std::min keeps the unsigned subtraction from wrapping when cNamedArgs exceeds cArgs.
    uint32_t positional = m_params->cArgs - std::min(m_params->cNamedArgs, m_params->cArgs);
    if (index < positional) {
        *rgIndex = m_params->cArgs - 1 - index;
        VARIANT* v = &m_params->rgvarg[*rgIndex];
        return isMissingMarker(*v) ? nullptr : v;
    }
    return nullptr;
}

// Validates the arguments before the bound method runs, so count errors are reported before any
// side effects. The checks run in order: the total count, then each named DISPID, then that every
// required visible parameter has a source.
bool DispatchCall::checkCount()
{
    uint32_t cArgs = m_params ? m_params->cArgs : 0;
    uint32_t cNamed = m_params ? m_params->cNamedArgs : 0;
    size_t visible = visibleParams(*m_method);
    if (cNamed > cArgs || cArgs > visible) {
        fail(DISP_E_BADPARAMCOUNT, 0);
        return false;
    }
    for (uint32_t k = 0; k < cNamed; ++k) {
        DISPID id = m_params->rgdispidNamedArgs ? m_params->rgdispidNamedArgs[k] : DISPID_UNKNOWN;
        // DISPID_PROPERTYPUT is valid for any method with a visible parameter. Any other name must
        // be an in-range parameter index; negative ids fail.
        bool known = id == DISPID_PROPERTYPUT ? visible > 0 : id >= 0 && static_cast<size_t>(id) < visible;
        if (!known) {
            fail(DISP_E_PARAMNOTFOUND, k);
            return false;
        }
    }
    for (uint32_t i = 0; i < visible; ++i) {
        uint32_t rg = 0;
        if (!source(i, &rg) && !(m_method->params[i].flags & PARAMFLAG_FOPT)) {
            // If only positional arguments were passed and there are too few (for example two of
            // three required), the error is DISP_E_BADPARAMCOUNT. If named arguments were used, or
            // a missing marker fills a required slot, it is DISP_E_PARAMNOTOPTIONAL.
            fail(cNamed == 0 && cArgs < visible ? DISP_E_BADPARAMCOUNT : DISP_E_PARAMNOTOPTIONAL, 0);
            return false;
        }
    }
    return true;
}

// A parameter with none of FIN, FOUT or FRETVAL counts as input; a FIN|FOUT parameter is both
// input and output.
bool DispatchCall::isInput(uint32_t index) const
{
    uint16_t flags = m_method->params.at(index).flags;
    return (flags & PARAMFLAG_FIN) || !(flags & (PARAMFLAG_FOUT | PARAMFLAG_FRETVAL));
}

VARTYPE DispatchCall::paramType(uint32_t index) const
{
    return m_method->params.at(index).type;
}

// Puts the method's value for the parameter into out, coerced to the declared type. out is
// initialized first so the caller can always clear it, even after a failure, which has already
// been recorded through fail.
bool DispatchCall::input(uint32_t index, VARIANT* out)
{
    VariantInit(out);
    const ParamDesc& p = m_method->params.at(index);
    uint32_t rg = 0;
    VARIANT* src = source(index, &rg);
    if (!src) {
        if (!(p.flags & PARAMFLAG_FOPT)) {
            fail(DISP_E_PARAMNOTOPTIONAL, 0);
            return false;
        }
        // For an absent optional parameter, VT_VARIANT gets the missing marker, interface types
        // get a null pointer of the declared type, and other types get VT_EMPTY converted, for
        // example zero for VT_I4.
        if (p.type == VT_VARIANT) {
            out->vt = VT_ERROR;
            out->scode = DISP_E_PARAMNOTFOUND;
            return true;
        }
        VARIANT empty;
        VariantInit(&empty);
        if (isInterface(p.type)) {
            out->vt = p.type;
            return true;
        }
        HRESULT hr = VariantChangeType(out, &empty, 0, p.type);
        if (FAILED(hr)) fail(hr, rg);
        return SUCCEEDED(hr);
    }
    if (p.type == VT_VARIANT) {
        // VariantCopyInd dereferences a byref argument, so the method receives its own copy. Any
        // failure here is reported as a type mismatch.
        HRESULT hr = VariantCopyInd(out, src);
        if (FAILED(hr)) fail(DISP_E_TYPEMISMATCH, rg);
        return SUCCEEDED(hr);
    }
    if (isInterface(p.type)) {
        VARIANT value;
        VariantInit(&value);
        if (FAILED(VariantCopyInd(&value, src))) {
            fail(DISP_E_TYPEMISMATCH, rg);
            return false;
        }
        out->vt = p.type;
        // VT_EMPTY or a null interface passes as a null pointer of the declared type. Any other
        // value that is not an interface is rejected.
        if (value.vt == VT_EMPTY || (isInterface(value.vt) && !value.punkVal)) return true;
        if (!isInterface(value.vt)) {
            VariantClear(&value);
            fail(DISP_E_TYPEMISMATCH, rg);
            return false;
        }
        // Without a declared IID, the query uses IDispatch or IUnknown according to the
        // parameter's type.
        const IID& wanted = p.iid ? *p.iid : (p.type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown);
        void* q = nullptr;
        HRESULT hr = value.punkVal->QueryInterface(wanted, &q);
        // The copy's reference is released, so out keeps only the reference that QueryInterface
        // added.
        VariantClear(&value);
        if (FAILED(hr) || !q) {
            fail(DISP_E_TYPEMISMATCH, rg);
            return false;
        }
        out->punkVal = static_cast<IUnknown*>(q);
        return true;
    }
    HRESULT hr = VariantChangeType(out, src, 0, p.type);
    if (FAILED(hr)) {
        // Overflow is passed on so callers can tell an out-of-range number from a wrong type;
        // every other conversion failure becomes DISP_E_TYPEMISMATCH.
        fail(hr == DISP_E_OVERFLOW ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH, rg);
        return false;
    }
    return true;
}

// Checks before the call that an output parameter has a valid place to write, so that output
// afterwards only stores. A retval needs no caller slot, and an absent optional output is
// accepted.
bool DispatchCall::prepareOutput(uint32_t index)
{
    const ParamDesc& p = m_method->params.at(index);
    if (p.flags & PARAMFLAG_FRETVAL) return true;
    uint32_t rg = 0;
    VARIANT* src = source(index, &rg);
    if (!src) {
        if (p.flags & PARAMFLAG_FOPT) return true; // nowhere to put it: the value is dropped
        fail(DISP_E_PARAMNOTOPTIONAL, 0);
        return false;
    }
    // A by-value argument is accepted only for an in/out parameter.
    if (!(src->vt & VT_BYREF)) {
        if (p.flags & PARAMFLAG_FIN) return true; // passed by value: the update stays inside
        fail(DISP_E_TYPEMISMATCH, rg);
        return false;
    }
    VARTYPE base = static_cast<VARTYPE>(src->vt & ~VT_BYREF);
    bool ok = src->byref != nullptr;
    // When neither side is VT_VARIANT, an interface parameter needs an interface byref slot, and
    // any other parameter needs a slot that is neither an interface nor an array. Numeric
    // conversion is left to storeByRef.
    if (ok && base != VT_VARIANT && p.type != VT_VARIANT) {
        if (isInterface(p.type))
            ok = isInterface(base);
        else
            ok = !isInterface(base) && !(base & VT_ARRAY);
    }
    if (!ok) fail(DISP_E_TYPEMISMATCH, rg);
    return ok;
}

// Takes ownership of value in every case: it is moved into the result, stored through the byref
// slot, or cleared. The caller never clears it afterwards.
void DispatchCall::output(uint32_t index, VARIANT* value)
{
    const ParamDesc& p = m_method->params.at(index);
    // Any nonzero VT_BOOL is normalized to VARIANT_TRUE, so 1 becomes -1.
    if (value->vt == VT_BOOL) value->boolVal = value->boolVal ? VARIANT_TRUE : VARIANT_FALSE;
    if (p.flags & PARAMFLAG_FRETVAL) {
        if (m_result) {
            *m_result = *value;
            VariantInit(value);
        } else {
            VariantClear(value);
        }
        return;
    }
    uint32_t rg = 0;
    VARIANT* src = source(index, &rg);
    // When there is nowhere to store (an absent optional argument or a by-value in/out argument),
    // the value is discarded.
    if (!src || !(src->vt & VT_BYREF)) {
        VariantClear(value);
        return;
    }
    HRESULT hr = storeByRef(*src, *value);
    if (FAILED(hr)) {
        VariantClear(value);
        // Overflow is kept as it is; every other store failure is reported as a type mismatch.
        fail(hr == DISP_E_OVERFLOW ? hr : DISP_E_TYPEMISMATCH, rg);
    }
}

// ---- Lookup -------------------------------------------------------------------

const MethodDesc* findMethod(const InterfaceDesc& desc, DISPID id, uint16_t flags)
{
    // The interface is searched first, then each base in turn, so a derived method hides a base
    // method with the same DISPID and a matching kind.
    for (const InterfaceDesc* d = &desc; d; d = d->base)
        for (const MethodDesc& m : d->methods)
            if (m.id == id && kindMatches(m.kind, flags)) return &m;
    return nullptr;
}

// Kind is not considered here: the first method whose case-folded name matches is returned.
const MethodDesc* findMethod(const InterfaceDesc& desc, std::string_view name)
{
    std::string key = reg::detail::foldCase(name);
    // Base methods come first in the table order.
    std::vector<const InterfaceDesc*> chain;
    // Inserting each level at the front reverses the chain. For derived→base→root, the search
    // order becomes root, base, derived, so a base method wins over a same-named derived one.
    for (const InterfaceDesc* d = &desc; d; d = d->base) chain.insert(chain.begin(), d);
    for (const InterfaceDesc* d : chain)
        for (const MethodDesc& m : d->methods)
            if (reg::detail::foldCase(m.name) == key) return &m;
    return nullptr;
}

// Returns an empty string when the description is consistent. Otherwise it returns a message for
// the first problem found, naming the interface, the method and, where relevant, the 1-based
// parameter. Base interfaces' methods are not checked.
std::string validateDescription(const InterfaceDesc& desc)
{
    for (size_t i = 0; i < desc.methods.size(); ++i) {
        const MethodDesc& m = desc.methods[i];
        std::string where = std::string(desc.name) + "." + std::string(m.name) + ": ";
        // Only earlier methods in this table are compared. A getter and a setter may share a
        // DISPID because their kinds differ.
        for (size_t j = 0; j < i; ++j)
            if (desc.methods[j].id == m.id && desc.methods[j].kind == m.kind)
                return where + "DispID and kind repeat an earlier method";
        if (!m.binding.invoke) return where + "no binding";
        if (m.binding.arity != m.params.size()) return where + "parameter count differs from the binding";
        for (size_t k = 0; k < m.params.size(); ++k) {
            const ParamDesc& p = m.params[k];
            const ArgKind& a = m.binding.signature[k];
            std::string param = where + "parameter " + std::to_string(k + 1) + ": ";
            if ((p.flags & PARAMFLAG_FRETVAL) && k + 1 != m.params.size()) return param + "retval not last";
            // Out and retval parameters must be bound to pointer arguments, and all other
            // parameters must not be.
            bool out = p.flags & (PARAMFLAG_FOUT | PARAMFLAG_FRETVAL);
            if (out != a.pointer)
                return param + (out ? "out parameter needs a pointer" : "in parameter is a pointer");
            // Besides an exact match, these declared-type and C++-type pairs are accepted: VT_BOOL
            // with VT_I2, VT_INT with VT_I4, VT_UINT with VT_UI4, and VT_UNKNOWN with VT_DISPATCH.
            bool typeOk = p.type == a.vt || (p.type == VT_BOOL && a.vt == VT_I2)
                || (p.type == VT_INT && a.vt == VT_I4) || (p.type == VT_UINT && a.vt == VT_UI4)
                || (p.type == VT_UNKNOWN && a.vt == VT_DISPATCH);
            if (!typeOk) return param + "declared type does not match the C++ type";
        }
    }
    return {};
}

// ---- IDispatch ----------------------------------------------------------------

HRESULT dispatchGetIDsOfNames(const InterfaceDesc& desc, LPOLESTR* names, uint32_t count, DISPID* ids)
{
    if (!names || !ids) return E_INVALIDARG;
    if (count == 0) return S_OK;
    // Every id starts as DISPID_UNKNOWN, so each name that fails to match reports that value.
    for (uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    try {
        const MethodDesc* m = names[0] ? findMethod(desc, utf8FromOleStr(names[0])) : nullptr;
        // An unknown member name fails at once. Unknown parameter names, by contrast, leave
        // DISPID_UNKNOWN in their own slot while the rest are still resolved.
        if (!m) return DISP_E_UNKNOWNNAME;
        ids[0] = m->id;
        HRESULT hr = S_OK;
        for (uint32_t i = 1; i < count; ++i) {
            std::string wanted = names[i] ? folded(names[i]) : std::string();
            // Parameters are mapped to their zero-based position. Unnamed parameters never match,
            // and if two names fold alike the later index wins because the loop does not stop
            // early.
            for (size_t k = 0; k < visibleParams(*m); ++k)
                if (!m->params[k].name.empty() && reg::detail::foldCase(m->params[k].name) == wanted)
                    ids[i] = static_cast<DISPID>(k);
            if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Validates the DISPPARAMS, finds the method, resets the outputs, checks the argument counts and
// then runs the binding. An argument error that DispatchCall records during the binding takes
// precedence over the binding's own HRESULT.
HRESULT dispatchInvoke(const InterfaceDesc& desc, void* self, DISPID id, uint16_t flags, DISPPARAMS* params,
    VARIANT* result, EXCEPINFO* exception, uint32_t* argError)
{
    // A null params is treated as a call with no arguments.
    DISPPARAMS none {nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    if (params->cArgs && !params->rgvarg) return E_INVALIDARG;
    if (params->cNamedArgs && !params->rgdispidNamedArgs) return E_INVALIDARG;
    if (!self) return E_POINTER;
    const MethodDesc* m = findMethod(desc, id, flags);
    if (!m || !m->binding.invoke) return DISP_E_MEMBERNOTFOUND;
    // result and exception are reset only after the method is found, so a DISP_E_MEMBERNOTFOUND
    // return leaves them untouched.
    if (result) VariantInit(result);
    if (exception) std::memset(static_cast<void*>(exception), 0, sizeof *exception);

    DispatchCall call(*m, params, result);
    auto argumentFailure = [&] {
        if (argError) *argError = call.errorArgument();
        return call.error();
    };
    if (!call.checkCount()) return argumentFailure();

    SetErrorInfo(0, nullptr); // what the method reports, not a leftover
    HRESULT hr;
    try {
        // Exceptions from the binding are turned into HRESULTs so that none escapes through the
        // COM call.
        hr = m->binding.invoke(self, call);
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    } catch (...) {
        hr = E_UNEXPECTED;
    }
    // An argument failure wins even when the binding returned success.
    if (FAILED(call.error())) return argumentFailure();
    if (SUCCEEDED(hr)) return hr;
    if (!exception) return hr;
    // Error information set by the method supplies the source and description. Otherwise the
    // interface name is the source and the text reads like "Open failed: E_ACCESSDENIED". The real
    // code goes into scode.
    std::optional<ErrorText> info = takeErrorInfo();
    exception->scode = hr;
    exception->bstrSource = bstrFromUtf8(info ? info->source : std::string(desc.name));
    exception->bstrDescription = bstrFromUtf8(info && !info->description.empty()
            ? info->description
            : std::string(m->name) + " failed: " + hresultName(hr));
    return DISP_E_EXCEPTION;
}

} // namespace zx::com

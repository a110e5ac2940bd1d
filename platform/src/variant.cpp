// VARIANT life cycle and coercion between the automation scalar types.
#include <zx/com/interfaces.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace {

bool isInterface(VARTYPE vt)
{
    return vt == VT_UNKNOWN || vt == VT_DISPATCH;
}

// A number read from a variant: integers exactly, the rest as double.
struct Number {
    // The kind defaults to Signed, and readNumber relies on this: most of its cases set only i.
    enum Kind { Signed, Unsigned, Real } kind = Signed;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
};

bool readText(BSTR text, Number& n, bool& isBool, bool& boolValue)
{
    // Only spaces and tabs are trimmed. Text that is empty after trimming is rejected, which makes
    // readNumber report DISP_E_TYPEMISMATCH.
    std::string s = zx::com::utf8FromBstr(text);
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    s = s.substr(b, e - b + 1);
    std::string lower;
    // Lowercasing is ASCII-only, so "TRUE" and "False" are matched but non-ASCII letters are left
    // alone.
    for (char c : s) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    if (lower == "true" || lower == "false") {
        isBool = true;
        boolValue = lower == "true";
        return true;
    }
    const char* p = s.c_str();
    char* end = nullptr;
    errno = 0;
    // Each parse must consume the whole trimmed text without a range error. Signed is tried first,
    // then unsigned, then double. For example, "18446744073709551615" overflows strtoll and is
    // read as Unsigned, while "2.5" is read as Real.
    long long ll = std::strtoll(p, &end, 10);
    if (end && *end == '\0' && errno == 0) {
        n.kind = Number::Signed;
        n.i = ll;
        return true;
    }
    errno = 0;
    unsigned long long ull = std::strtoull(p, &end, 10);
    // strtoull accepts a leading minus and wraps it, so minus-signed text is kept from this
    // branch. For example, "-99999999999999999999" falls through to strtod and becomes a Real.
    if (s[0] != '-' && end && *end == '\0' && errno == 0) {
        n.kind = Number::Unsigned;
        n.u = ull;
        return true;
    }
    errno = 0;
    double d = std::strtod(p, &end);
    // Infinity and NaN texts parse, but they are rejected here.
    if (end && *end == '\0' && std::isfinite(d)) {
        n.kind = Number::Real;
        n.d = d;
        return true;
    }
    return false;
}

HRESULT readNumber(const VARIANT& v, Number& n)
{
    // Unsigned types up to 32 bits fit in int64, so they are stored as Signed; only VT_UI8 needs
    // the Unsigned kind. True, whether stored or given as text, reads as -1, and empty reads as 0.
    switch (v.vt) {
    case VT_EMPTY:
        n.i = 0;
        return S_OK;
    case VT_I1:
        n.i = v.cVal;
        return S_OK;
    case VT_I2:
        n.i = v.iVal;
        return S_OK;
    case VT_I4:
    case VT_INT:
        n.i = v.lVal;
        return S_OK;
    case VT_I8:
        n.i = v.llVal;
        return S_OK;
    case VT_BOOL:
        n.i = v.boolVal ? -1 : 0;
        return S_OK;
    case VT_UI1:
        n.i = v.bVal;
        return S_OK;
    case VT_UI2:
        n.i = v.uiVal;
        return S_OK;
    case VT_UI4:
    case VT_UINT:
        n.i = v.ulVal;
        return S_OK;
    case VT_UI8:
        n.kind = Number::Unsigned;
        n.u = v.ullVal;
        return S_OK;
    case VT_R4:
        n.kind = Number::Real;
        n.d = v.fltVal;
        return S_OK;
    case VT_R8:
        n.kind = Number::Real;
        n.d = v.dblVal;
        return S_OK;
    case VT_BSTR: {
        bool isBool = false, b = false;
        if (!readText(v.bstrVal, n, isBool, b)) return DISP_E_TYPEMISMATCH;
        if (isBool) n = Number {Number::Signed, b ? -1 : 0, 0, 0};
        return S_OK;
    }
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

// The number as an integer in [lo, hi], rounding reals half to even.
HRESULT toInteger(
    const Number& n, long double lo, long double hi, int64_t& si, uint64_t& ui, bool wantUnsigned)
{
    // Limits come in as long double so both int64 and uint64 ends compare without wrapping.
    // nearbyint follows the current rounding mode; with the default mode, 2.5 gives 2 and 3.5
    // gives 4.
    if (n.kind == Number::Real) {
        if (!std::isfinite(n.d)) return DISP_E_OVERFLOW;
        long double r = std::nearbyint(static_cast<long double>(n.d));
        if (r < lo || r > hi) return DISP_E_OVERFLOW;
        if (wantUnsigned)
            ui = static_cast<uint64_t>(r);
        else
            si = static_cast<int64_t>(r);
        return S_OK;
    }
    if (n.kind == Number::Unsigned) {
        // An Unsigned value is never negative, so only the upper limit is checked.
        if (static_cast<long double>(n.u) > hi) return DISP_E_OVERFLOW;
        if (wantUnsigned)
            ui = n.u;
        else
            si = static_cast<int64_t>(n.u);
        return S_OK;
    }
    if (n.i < lo || n.i > hi) return DISP_E_OVERFLOW;
    if (wantUnsigned)
        ui = static_cast<uint64_t>(n.i);
    else
        si = n.i;
    return S_OK;
}

// The number in an integer field of a variant: checked against the field's
// own range, then narrowed.
template <class T> HRESULT toField(const Number& n, T& field)
{
    constexpr bool wantUnsigned = std::is_unsigned_v<T>;
    int64_t si = 0;
    uint64_t ui = 0;
    // For example, 300 into VT_UI1 fails against 255 with DISP_E_OVERFLOW. On failure si and ui
    // are still 0, so the field is written as 0.
    HRESULT hr = toInteger(n, static_cast<long double>(std::numeric_limits<T>::min()),
        static_cast<long double>(std::numeric_limits<T>::max()), si, ui, wantUnsigned);
    field = wantUnsigned ? static_cast<T>(ui) : static_cast<T>(si);
    return hr;
}

double toReal(const Number& n)
{
    if (n.kind == Number::Real) return n.d;
    if (n.kind == Number::Unsigned) return static_cast<double>(n.u);
    return static_cast<double>(n.i);
}

HRESULT toText(const VARIANT& v, uint16_t flags, VARIANT& out)
{
    std::string s;
    // Without VARIANT_ALPHABOOL, a bool goes through readNumber and prints as "-1" or "0". An
    // empty source gives an empty string.
    if (v.vt == VT_BOOL && (flags & VARIANT_ALPHABOOL)) {
        s = v.boolVal ? "True" : "False";
    } else if (v.vt != VT_EMPTY) {
        Number n;
        if (HRESULT hr = readNumber(v, n); FAILED(hr)) return hr;
        char buf[64];
        if (n.kind == Number::Real)
            std::snprintf(buf, sizeof buf, "%.15g", n.d);
        else if (n.kind == Number::Unsigned)
            std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(n.u));
        else
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n.i));
        s = buf;
    }
    out.vt = VT_BSTR;
    out.bstrVal = zx::com::bstrFromUtf8(s);
    return out.bstrVal ? S_OK : E_OUTOFMEMORY;
}

HRESULT convert(const VARIANT& v, uint16_t flags, VARTYPE vt, VARIANT& out)
{
    // A VT_EMPTY target leaves out as the caller initialised it.
    if (vt == VT_EMPTY) return S_OK;
    // The same type is deep-copied. This also covers BSTR to BSTR, so toText never sees a string
    // source.
    if (v.vt == vt) return VariantCopy(&out, &v);
    if (v.vt == VT_NULL || (v.vt & VT_ARRAY) || (vt & (VT_ARRAY | VT_BYREF))) return DISP_E_TYPEMISMATCH;
    if (isInterface(vt)) {
        if (!isInterface(v.vt)) return DISP_E_TYPEMISMATCH;
        // A null interface pointer converts to a null pointer of the target kind.
        if (!v.punkVal) {
            out.vt = vt;
            out.punkVal = nullptr;
            return S_OK;
        }
        void* p = nullptr;
        // QueryInterface adds a reference, and out then owns that reference.
        if (FAILED(v.punkVal->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &p)))
            return DISP_E_TYPEMISMATCH;
        out.vt = vt;
        out.punkVal = static_cast<IUnknown*>(p);
        return S_OK;
    }
    if (isInterface(v.vt)) return DISP_E_TYPEMISMATCH;
    if (vt == VT_BSTR) return toText(v, flags, out);
    if (vt == VT_BOOL) {
        Number n;
        if (HRESULT hr = readNumber(v, n); FAILED(hr)) return hr;
        // Any nonzero value, including 0.5, becomes VARIANT_TRUE.
        bool b = n.kind == Number::Real ? n.d != 0 : (n.kind == Number::Unsigned ? n.u != 0 : n.i != 0);
        out.vt = VT_BOOL;
        out.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    Number n;
    if (HRESULT hr = readNumber(v, n); FAILED(hr)) return hr;
    HRESULT hr = S_OK;
    // The eight-byte field is cleared so narrower fields leave no stale bytes behind them.
    out.llVal = 0;
    switch (vt) {
    case VT_R4: {
        double d = toReal(n);
        // Only VT_R4 can overflow; VT_R8 takes any value that readNumber produced.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
        out.fltVal = static_cast<float>(d);
        break;
    }
    case VT_R8:
        out.dblVal = toReal(n);
        break;
    case VT_I1:
        hr = toField(n, out.cVal);
        break;
    case VT_I2:
        hr = toField(n, out.iVal);
        break;
    case VT_I4:
    case VT_INT:
        hr = toField(n, out.lVal);
        break;
    case VT_I8:
        hr = toField(n, out.llVal);
        break;
    case VT_UI1:
        hr = toField(n, out.bVal);
        break;
    case VT_UI2:
        hr = toField(n, out.uiVal);
        break;
    case VT_UI4:
    case VT_UINT:
        hr = toField(n, out.ulVal);
        break;
    case VT_UI8:
        hr = toField(n, out.ullVal);
        break;
    default:
        // Targets with no case here, such as VT_DATE or VT_CY, are refused unless the source
        // already has that type.
        return DISP_E_BADVARTYPE;
    }
    if (FAILED(hr)) return hr;
    // vt is set last, so every failure above leaves out as VT_EMPTY with nothing to free.
    out.vt = vt;
    return S_OK;
}

// The value a VT_BYREF variant points at, as a by-value variant (shallow).
bool dereference(const VARIANT& v, VARIANT& out)
{
    // The result is shallow: out borrows the pointed-to string, interface or array without AddRef.
    // Fields are copied by width, so I1 and UI1 share bVal, and BOOL shares iVal. A
    // VT_BYREF|VT_VARIANT is followed recursively. A null byref pointer, or a base type not listed
    // here, gives false.
    VariantInit(&out);
    if (!(v.vt & VT_BYREF)) {
        out = v;
        return true;
    }
    if (!v.byref) return false;
    VARTYPE base = static_cast<VARTYPE>(v.vt & ~VT_BYREF);
    if (base == VT_VARIANT) return dereference(*v.pvarVal, out);
    out.vt = base;
    if (base & VT_ARRAY) {
        out.parray = *v.pparray;
        return true;
    }
    switch (base) {
    case VT_I1:
    case VT_UI1:
        out.bVal = *v.pbVal;
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        out.iVal = *v.piVal;
        break;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
        out.lVal = *v.plVal;
        break;
    case VT_R4:
        out.fltVal = *v.pfltVal;
        break;
    case VT_R8:
    case VT_DATE:
        out.dblVal = *v.pdblVal;
        break;
    case VT_I8:
    case VT_UI8:
    case VT_CY:
        out.llVal = *v.pllVal;
        break;
    case VT_BSTR:
        out.bstrVal = *v.pbstrVal;
        break;
    case VT_UNKNOWN:
    case VT_DISPATCH:
        out.punkVal = *v.ppunkVal;
        break;
    default:
        return false;
    }
    return true;
}

} // namespace

extern "C" {

void VariantInit(VARIANT* v)
{
    if (!v) return;
    // The whole struct is zeroed, not just vt, so every union field starts at 0.
    std::memset(static_cast<void*>(v), 0, sizeof *v);
    v->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_INVALIDARG;
    // A by-reference variant owns nothing, so it is only reset.
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            if (v->parray) {
                HRESULT hr = SafeArrayDestroy(v->parray);
                // If the array cannot be destroyed, v is left as it was and the error is returned.
                if (FAILED(hr)) return hr;
            }
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if (isInterface(v->vt)) {
            if (v->punkVal) v->punkVal->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* dest, const VARIANT* source)
{
    if (!dest || !source) return E_INVALIDARG;
    if (dest == source) return S_OK;
    // The copy is completed before dest is touched, so a failed array or string copy leaves dest
    // unchanged. A by-reference source is copied as a pointer only.
    VARIANT copy = *source;
    if (!(source->vt & VT_BYREF)) {
        if (source->vt & VT_ARRAY) {
            copy.parray = nullptr;
            if (source->parray) {
                HRESULT hr = SafeArrayCopy(source->parray, &copy.parray);
                if (FAILED(hr)) return hr;
            }
        } else if (source->vt == VT_BSTR) {
            if (source->bstrVal) {
                // The string is duplicated by its byte length, so embedded nulls and odd byte
                // counts survive the copy.
                copy.bstrVal = SysAllocStringByteLen(
                    reinterpret_cast<const char*>(source->bstrVal), SysStringByteLen(source->bstrVal));
                if (!copy.bstrVal) return E_OUTOFMEMORY;
            }
        } else if (isInterface(source->vt)) {
            if (source->punkVal) source->punkVal->AddRef();
        }
    }
    HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) {
        // If clearing dest fails, the fresh copy is released so its references do not leak.
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source)
{
    if (!dest || !source) return E_INVALIDARG;
    VARIANT value;
    if (!dereference(*source, value)) return DISP_E_BADVARTYPE;
    // value borrows whatever source points at, so when dest is source the owned copy is built in a
    // temporary before source is overwritten. A non-reference self-copy has nothing to do.
    if (dest == source) {
        if (!(source->vt & VT_BYREF)) return S_OK;
        VARIANT copy;
        VariantInit(&copy);
        if (HRESULT hr = VariantCopy(&copy, &value); FAILED(hr)) return hr;
        *dest = copy; // a by-reference variant owns nothing
        return S_OK;
    }
    return VariantCopy(dest, &value);
}

HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE vt)
{
    if (!dest || !source) return E_INVALIDARG;
    VARIANT value;
    if (!dereference(*source, value)) return DISP_E_BADVARTYPE;
    VARIANT out;
    VariantInit(&out);
    // out owns its own references whatever the target type, so clearing dest afterwards is safe
    // even when dest is source and value borrows from it. On failure dest is untouched.
    HRESULT hr = convert(value, flags, vt, out);
    if (FAILED(hr)) return hr;
    if (HRESULT c = VariantClear(dest); FAILED(c)) {
        VariantClear(&out);
        return c;
    }
    *dest = out;
    return S_OK;
}

} // extern "C"

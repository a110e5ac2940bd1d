// Basic COM types with their binary layout: GUID, HRESULT and its standard
// values, and the integer aliases of the interface tables. 32-bit integers
// are int32_t/uint32_t; LP64's long is never used.
#pragma once

#include <zx/platform_api.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// ---- GUID ------------------------------------------------------------------

struct GUID {
    // Data1 to Data3 are native integers, so their byte order is the host's; only Data4 is a plain
    // byte sequence.
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
// Pins the 16-byte layout with no padding, so a GUID can be handed through interface tables as raw
// memory in this form.
static_assert(sizeof(GUID) == 16 && offsetof(GUID, Data2) == 4 && offsetof(GUID, Data3) == 6
    && offsetof(GUID, Data4) == 8);

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

// Compares field by field rather than with memcmp, which keeps it usable in constant evaluation;
// the IsEqual helpers below only forward here.
constexpr bool operator==(const GUID& a, const GUID& b) noexcept
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}
// Orders by Data1, then Data2, then Data3, then the Data4 bytes from first to last, so GUIDs can
// key ordered containers; equal GUIDs give false.
constexpr bool operator<(const GUID& a, const GUID& b) noexcept
{
    if (a.Data1 != b.Data1) return a.Data1 < b.Data1;
    if (a.Data2 != b.Data2) return a.Data2 < b.Data2;
    if (a.Data3 != b.Data3) return a.Data3 < b.Data3;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return a.Data4[i] < b.Data4[i];
    return false;
}
inline constexpr bool IsEqualGUID(REFGUID a, REFGUID b) noexcept
{
    return a == b;
}
inline constexpr bool IsEqualIID(REFIID a, REFIID b) noexcept
{
    return a == b;
}
inline constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) noexcept
{
    return a == b;
}

inline constexpr GUID GUID_NULL {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_NULL = GUID_NULL;
inline constexpr CLSID CLSID_NULL = GUID_NULL;

template <> struct std::hash<GUID> {
    size_t operator()(const GUID& g) const noexcept
    {
        // On a 64-bit size_t, Data1 fills the low 32 bits and Data2 and Data3 land in bits 32 to
        // 47 and 48 to 63, so they don't overlap; the Data4 bytes are then folded in, in order.
        size_t h = g.Data1 ^ (size_t(g.Data2) << 32) ^ (size_t(g.Data3) << 48);
        for (int i = 0; i < 8; ++i) h = h * 131 + g.Data4[i];
        return h;
    }
};

// ---- Scalar aliases of the interface tables ---------------------------------

using HRESULT = int32_t;
using SCODE = int32_t;
using DISPID = int32_t;
using MEMBERID = int32_t;
using LCID = uint32_t;
using HREFTYPE = uint32_t;
using VARTYPE = uint16_t;
using VARIANT_BOOL = int16_t; // -1 true, 0 false
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*; // length-prefixed UTF-16, see automation.h

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// ---- HRESULT ----------------------------------------------------------------

inline constexpr bool SUCCEEDED(HRESULT hr) noexcept
{
    // Only the sign bit decides, so S_FALSE (1) counts as success just like S_OK.
    return hr >= 0;
}
inline constexpr bool FAILED(HRESULT hr) noexcept
{
    return hr < 0;
}
// Severity goes to bit 31, facility from bit 16 up, and the code is cut to 16 bits:
// MAKE_HRESULT(1, 7, 5) gives 0x80070005, E_ACCESSDENIED below.
inline constexpr HRESULT MAKE_HRESULT(uint32_t severity, uint32_t facility, uint32_t code) noexcept
{
    return static_cast<HRESULT>((severity << 31) | (facility << 16) | (code & 0xFFFFu));
}
inline constexpr uint32_t HRESULT_CODE(HRESULT hr) noexcept
{
    return static_cast<uint32_t>(hr) & 0xFFFFu;
}
// The 13 bits from 16 to 28; for E_OUTOFMEMORY (0x8007000E) this gives 7, and HRESULT_CODE gives
// 0x0E.
inline constexpr uint32_t HRESULT_FACILITY(HRESULT hr) noexcept
{
    return (static_cast<uint32_t>(hr) >> 16) & 0x1FFFu;
}
// An operating-system error code (errno here) as an HRESULT of FACILITY_WIN32.
inline constexpr HRESULT HRESULT_FROM_WIN32(uint32_t code) noexcept
{
    // Zero stays S_OK rather than becoming a failure; any other code keeps its low 16 bits under
    // severity 1 and facility 7, so 0x57 yields 0x80070057, E_INVALIDARG.
    return code == 0 ? 0 : static_cast<HRESULT>((code & 0xFFFFu) | 0x80070000u);
}

// The u suffix makes literals above 0x7FFFFFFF unsigned, and the cast wraps them to the negative
// values that FAILED expects.
#define ZX_HR(name, value) inline constexpr HRESULT name = static_cast<HRESULT>(value##u)
ZX_HR(S_OK, 0x00000000);
ZX_HR(S_FALSE, 0x00000001);
ZX_HR(E_NOTIMPL, 0x80004001);
ZX_HR(E_NOINTERFACE, 0x80004002);
ZX_HR(E_POINTER, 0x80004003);
ZX_HR(E_ABORT, 0x80004004);
ZX_HR(E_FAIL, 0x80004005);
ZX_HR(E_UNEXPECTED, 0x8000FFFF);
ZX_HR(E_ACCESSDENIED, 0x80070005);
ZX_HR(E_HANDLE, 0x80070006);
ZX_HR(E_OUTOFMEMORY, 0x8007000E);
ZX_HR(E_INVALIDARG, 0x80070057);
ZX_HR(CLASS_E_NOAGGREGATION, 0x80040110);
ZX_HR(CLASS_E_CLASSNOTAVAILABLE, 0x80040111);
ZX_HR(REGDB_E_READREGDB, 0x80040150);
ZX_HR(REGDB_E_WRITEREGDB, 0x80040151);
ZX_HR(REGDB_E_KEYMISSING, 0x80040152);
ZX_HR(REGDB_E_CLASSNOTREG, 0x80040154);
ZX_HR(SELFREG_E_TYPELIB, 0x80040200);
ZX_HR(SELFREG_E_CLASS, 0x80040201);
ZX_HR(CO_E_NOTINITIALIZED, 0x800401F0);
ZX_HR(CO_E_CLASSSTRING, 0x800401F3);
ZX_HR(CO_E_APPNOTFOUND, 0x800401F5);
ZX_HR(CO_E_DLLNOTFOUND, 0x800401F8);
ZX_HR(CO_E_ERRORINDLL, 0x800401F9);
ZX_HR(DISP_E_UNKNOWNINTERFACE, 0x80020001);
ZX_HR(DISP_E_MEMBERNOTFOUND, 0x80020003);
ZX_HR(DISP_E_PARAMNOTFOUND, 0x80020004);
ZX_HR(DISP_E_TYPEMISMATCH, 0x80020005);
ZX_HR(DISP_E_UNKNOWNNAME, 0x80020006);
ZX_HR(DISP_E_NONAMEDARGS, 0x80020007);
ZX_HR(DISP_E_BADVARTYPE, 0x80020008);
ZX_HR(DISP_E_EXCEPTION, 0x80020009);
ZX_HR(DISP_E_OVERFLOW, 0x8002000A);
ZX_HR(DISP_E_BADINDEX, 0x8002000B);
ZX_HR(DISP_E_UNKNOWNLCID, 0x8002000C);
ZX_HR(DISP_E_ARRAYISLOCKED, 0x8002000D);
ZX_HR(DISP_E_BADPARAMCOUNT, 0x8002000E);
ZX_HR(DISP_E_PARAMNOTOPTIONAL, 0x8002000F);
ZX_HR(TYPE_E_LIBNOTREGISTERED, 0x8002801D);
ZX_HR(TYPE_E_ELEMENTNOTFOUND, 0x8002802B);
#undef ZX_HR

namespace zx::com {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (upper-case hex).
ZX_PLATFORM_API std::string guidToString(const GUID& guid);
// Accepts the braced form (either hex case); nullopt for anything else.
ZX_PLATFORM_API std::optional<GUID> guidFromString(std::string_view text);

namespace detail {
constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Reads exactly digits characters, most significant first, without looking for the string's end,
// so the caller must guarantee they exist; "B1" gives 0xB1.
template <class T> constexpr T hexField(const char* s, int digits)
{
    T v = 0;
    for (int i = 0; i < digits; ++i) {
        int d = hexDigit(s[i]);
        if (d < 0) throw "malformed GUID literal"; // a compile error in constant evaluation
        v = static_cast<T>((v << 4) | static_cast<T>(d));
    }
    return v;
}
} // namespace detail

// A GUID from its braced text at compile time:
//   inline constexpr CLSID CLSID_Foo = zx::com::makeGuid("{86F1A64F-EE4A-48DB-B188-51738F000EAD}");
consteval GUID makeGuid(const char (&s)[39])
{
    // The array size admits only a 38-character literal plus its NUL; once the braces and dashes
    // are checked, the other 32 positions must be hex digits, which hexField enforces.
    if (s[0] != '{' || s[9] != '-' || s[14] != '-' || s[19] != '-' || s[24] != '-' || s[37] != '}')
        throw "malformed GUID literal";
    GUID g {detail::hexField<uint32_t>(s + 1, 8), detail::hexField<uint16_t>(s + 10, 4),
        detail::hexField<uint16_t>(s + 15, 4), {}};
    // Data4 takes two bytes before the last dash and six after it; the example above gives B1 88,
    // then 51 73 8F 00 0E AD.
    g.Data4[0] = detail::hexField<uint8_t>(s + 20, 2);
    g.Data4[1] = detail::hexField<uint8_t>(s + 22, 2);
    for (int i = 0; i < 6; ++i) g.Data4[2 + i] = detail::hexField<uint8_t>(s + 25 + 2 * i, 2);
    return g;
}

} // namespace zx::com

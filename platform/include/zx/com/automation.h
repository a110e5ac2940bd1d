// Automation data types with their 64-bit binary layout: BSTR, VARIANT,
// one-dimensional SAFEARRAY, DISPPARAMS, EXCEPINFO, and the runtime
// functions that allocate and free them (exported once, from libzxplatform,
// so that what one module allocates another can free).
#pragma once

#include <zx/com/types.h>

#include <string>
#include <string_view>

struct IUnknown;
struct IDispatch;

// ---- VARTYPE ----------------------------------------------------------------

enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_VOID = 24,
    VT_HRESULT = 25,
    VT_PTR = 26,
    VT_SAFEARRAY = 27,
    VT_USERDEFINED = 29,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// ---- SAFEARRAY --------------------------------------------------------------

struct SAFEARRAYBOUND {
    uint32_t cElements;
    int32_t lLbound;
};

struct SAFEARRAY {
    uint16_t cDims;
    uint16_t fFeatures;
    uint32_t cbElements;
    uint32_t cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
};

enum : uint16_t {
    FADF_AUTO = 0x0001,
    FADF_STATIC = 0x0002,
    FADF_EMBEDDED = 0x0004,
    FADF_FIXEDSIZE = 0x0010,
    FADF_HAVEVARTYPE = 0x0080,
};

// ---- VARIANT ----------------------------------------------------------------

struct VARIANT {
    VARTYPE vt;
    uint16_t wReserved1;
    uint16_t wReserved2;
    uint16_t wReserved3;
    union {
        int64_t llVal;
        int32_t lVal;
        uint8_t bVal;
        int16_t iVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        double date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        uint8_t* pbVal;
        int16_t* piVal;
        int32_t* plVal;
        int64_t* pllVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        SCODE* pscode;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
        int8_t cVal;
        uint16_t uiVal;
        uint32_t ulVal;
        uint64_t ullVal;
        int32_t intVal;
        uint32_t uintVal;
        struct {
            void* pvRecord;
            void* pRecInfo;
        } brecVal;
    };
};
using VARIANTARG = VARIANT;

static_assert(sizeof(VARIANT) == 24 && offsetof(VARIANT, lVal) == 8, "VARIANT must keep the COM layout");
static_assert(
    sizeof(SAFEARRAY) == 32 && offsetof(SAFEARRAY, pvData) == 16 && offsetof(SAFEARRAY, rgsabound) == 24);

// ---- Dispatch call records --------------------------------------------------

struct DISPPARAMS {
    VARIANTARG* rgvarg; // arguments in reverse order
    DISPID* rgdispidNamedArgs;
    uint32_t cArgs;
    uint32_t cNamedArgs;
};

struct EXCEPINFO {
    uint16_t wCode;
    uint16_t wReserved;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    uint32_t dwHelpContext;
    void* pvReserved;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*);
    SCODE scode;
};
static_assert(sizeof(DISPPARAMS) == 24 && sizeof(EXCEPINFO) == 64 && offsetof(EXCEPINFO, scode) == 56);

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_VALUE = 0;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
inline constexpr DISPID DISPID_NEWENUM = -4;
inline constexpr MEMBERID MEMBERID_NIL = -1;

enum : uint16_t {
    DISPATCH_METHOD = 0x1,
    DISPATCH_PROPERTYGET = 0x2,
    DISPATCH_PROPERTYPUT = 0x4,
    DISPATCH_PROPERTYPUTREF = 0x8,
};

// VariantChangeType flags.
enum : uint16_t {
    VARIANT_NOVALUEPROP = 0x1,
    VARIANT_ALPHABOOL = 0x2,
};

extern "C" {

// BSTR: a pointer to UTF-16 text, NUL-terminated, preceded by a 32-bit byte
// length. Null is a valid empty string.
ZX_PLATFORM_API BSTR SysAllocString(const OLECHAR* text);
ZX_PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length); // text may be null
ZX_PLATFORM_API BSTR SysAllocStringByteLen(const char* bytes, uint32_t length);
ZX_PLATFORM_API int32_t SysReAllocString(BSTR* target, const OLECHAR* text);
ZX_PLATFORM_API void SysFreeString(BSTR text);
ZX_PLATFORM_API uint32_t SysStringLen(BSTR text);
ZX_PLATFORM_API uint32_t SysStringByteLen(BSTR text);

ZX_PLATFORM_API void VariantInit(VARIANT* v);
ZX_PLATFORM_API HRESULT VariantClear(VARIANT* v);
ZX_PLATFORM_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* source);
// Like VariantCopy, but a VT_BYREF source is copied as the value it points at.
ZX_PLATFORM_API HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* source);
// Coerces between EMPTY, I1, I2, I4, I8, UI1, UI2, UI4, UI8, INT, UINT, R4, R8,
// BOOL and BSTR (numbers as decimal text, VARIANT_ALPHABOOL: "True"/"False");
// source may be VT_BYREF. dest may equal source. DISP_E_OVERFLOW when the
// number does not fit, DISP_E_TYPEMISMATCH for other combinations.
ZX_PLATFORM_API HRESULT VariantChangeType(VARIANT* dest, const VARIANT* source, uint16_t flags, VARTYPE vt);

// One-dimensional arrays of plain elements (VT_UI1, VT_I1, VT_I2, VT_UI2,
// VT_I4, VT_UI4, VT_INT, VT_UINT, VT_R4, VT_R8, VT_BOOL, VT_I8, VT_UI8);
// other element types give null / DISP_E_BADVARTYPE.
ZX_PLATFORM_API SAFEARRAY* SafeArrayCreate(VARTYPE vt, uint32_t dims, const SAFEARRAYBOUND* bounds);
ZX_PLATFORM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, int32_t lowerBound, uint32_t elements);
ZX_PLATFORM_API HRESULT SafeArrayDestroy(SAFEARRAY* array); // DISP_E_ARRAYISLOCKED while locked
ZX_PLATFORM_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
ZX_PLATFORM_API uint32_t SafeArrayGetDim(SAFEARRAY* array);
ZX_PLATFORM_API uint32_t SafeArrayGetElemsize(SAFEARRAY* array);
ZX_PLATFORM_API HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* vt);
ZX_PLATFORM_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, uint32_t dim, int32_t* bound); // dim is 1-based
ZX_PLATFORM_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, uint32_t dim, int32_t* bound);
ZX_PLATFORM_API HRESULT SafeArrayLock(SAFEARRAY* array);
ZX_PLATFORM_API HRESULT SafeArrayUnlock(SAFEARRAY* array);
ZX_PLATFORM_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
ZX_PLATFORM_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
ZX_PLATFORM_API HRESULT SafeArrayGetElement(SAFEARRAY* array, const int32_t* indices, void* element);
ZX_PLATFORM_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const int32_t* indices, const void* element);

} // extern "C"

namespace zx::com {

// UTF-8 <-> UTF-16. Invalid sequences become U+FFFD; never throws on content.
ZX_PLATFORM_API std::u16string utf8ToUtf16(std::string_view text);
ZX_PLATFORM_API std::string utf16ToUtf8(std::u16string_view text);

// A new BSTR holding the UTF-8 text (caller frees with SysFreeString).
ZX_PLATFORM_API BSTR bstrFromUtf8(std::string_view text);
// The text of a BSTR (null reads as empty), with embedded NULs kept.
ZX_PLATFORM_API std::string utf8FromBstr(BSTR text);
// A NUL-terminated UTF-16 string (LPOLESTR) as UTF-8.
ZX_PLATFORM_API std::string utf8FromOleStr(const OLECHAR* text);

} // namespace zx::com

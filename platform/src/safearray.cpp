// One-dimensional SAFEARRAYs of plain elements. A descriptor we allocate is
// preceded by 16 bytes: a marker and the element VARTYPE (in the 4 bytes
// right before the descriptor, where FADF_HAVEVARTYPE says to find it).
#include <zx/com/automation.h>

#include <cstdlib>
#include <cstring>

namespace {

// Header layout: bytes 0 to 7 stay zero from calloc, bytes 8 to 11 hold kMarker and bytes 12 to 15
// hold the VARTYPE, which ends exactly at the descriptor.
constexpr size_t kHeader = 16;
// Written on creation and zeroed by SafeArrayDestroy before the block is freed.
constexpr uint32_t kMarker = 0x5A585341; // "ZXSA"

// Bytes per element for the plain types supported. 0 means unsupported, so SafeArrayCreate rejects
// types such as VT_BSTR or VT_VARIANT.
uint32_t elementSize(VARTYPE vt)
{
    switch (vt) {
    case VT_UI1:
    case VT_I1:
        return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
        return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
        return 8;
    default:
        return 0;
    }
}

// Meaningful only for descriptors that SafeArrayCreate allocated.
unsigned char* headerOf(SAFEARRAY* a)
{
    return reinterpret_cast<unsigned char*>(a) - kHeader;
}

// Any of these flags means the caller supplied the descriptor's memory, so no header precedes it.
bool foreign(const SAFEARRAY* a)
{
    return a->fFeatures & (FADF_AUTO | FADF_STATIC | FADF_EMBEDDED);
}

// The flag check comes first, so the header of a caller-supplied descriptor is never read.
bool ours(SAFEARRAY* a)
{
    if (foreign(a)) return false;
    uint32_t marker;
    std::memcpy(&marker, headerOf(a) + 8, 4);
    return marker == kMarker;
}

// Handles one dimension only. The offset is computed in 64 bits, so index minus lower bound cannot
// overflow. With lLbound 5 and cElements 3, index 7 gives offset 2 and points at pvData + 2 *
// cbElements; index 8 gives DISP_E_BADINDEX.
HRESULT locate(SAFEARRAY* a, const int32_t* indices, unsigned char** element)
{
    if (!a || !indices || !element) return E_INVALIDARG;
    if (a->cDims != 1) return E_INVALIDARG;
    const SAFEARRAYBOUND& b = a->rgsabound[0];
    int64_t offset = int64_t(indices[0]) - b.lLbound;
    if (offset < 0 || offset >= int64_t(b.cElements)) return DISP_E_BADINDEX;
    *element = static_cast<unsigned char*>(a->pvData) + offset * a->cbElements;
    return S_OK;
}

} // namespace

extern "C" {

SAFEARRAY* SafeArrayCreate(VARTYPE vt, uint32_t dims, const SAFEARRAYBOUND* bounds)
{
    uint32_t size = elementSize(vt);
    if (dims != 1 || !bounds || size == 0) return nullptr;
    // Computed in 64 bits: 0x80000000 elements of 4 bytes is 2^33 bytes, which exceeds the cap, so
    // the call returns nullptr instead of wrapping.
    uint64_t bytes = uint64_t(bounds[0].cElements) * size;
    if (bytes > 0x7FFFFFFFu) return nullptr;
    // The header and descriptor share one zeroed block; the element data is a second block that is
    // also zeroed.
    auto* block = static_cast<unsigned char*>(std::calloc(1, kHeader + sizeof(SAFEARRAY)));
    if (!block) return nullptr;
    // An empty array still gets one byte, so pvData is never null and a null result can only mean
    // failure.
    void* data = std::calloc(bytes ? bytes : 1, 1);
    if (!data) {
        std::free(block);
        return nullptr;
    }
    uint32_t vt32 = vt;
    std::memcpy(block + 8, &kMarker, 4);
    // SafeArrayGetVartype reads this back from the 4 bytes just before the descriptor.
    std::memcpy(block + 12, &vt32, 4);
    auto* a = reinterpret_cast<SAFEARRAY*>(block + kHeader);
    a->cDims = 1;
    a->fFeatures = FADF_HAVEVARTYPE;
    a->cbElements = size;
    a->cLocks = 0;
    a->pvData = data;
    a->rgsabound[0] = bounds[0];
    return a;
}

// The bound's fields are in the order cElements, then lLbound.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, int32_t lowerBound, uint32_t elements)
{
    SAFEARRAYBOUND b {elements, lowerBound};
    return SafeArrayCreate(vt, 1, &b);
}

// Null is accepted, a locked array is refused, and caller-owned arrays are left untouched.
// Unrecognised descriptors get E_INVALIDARG; otherwise both blocks are freed, the marker first
// being cleared.
HRESULT SafeArrayDestroy(SAFEARRAY* a)
{
    if (!a) return S_OK;
    if (a->cLocks) return DISP_E_ARRAYISLOCKED;
    if (foreign(a)) return S_OK; // the caller owns both descriptor and data
    if (!ours(a)) return E_INVALIDARG;
    std::free(a->pvData);
    std::memset(headerOf(a) + 8, 0, 4);
    std::free(headerOf(a));
    return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* a, VARTYPE* vt)
{
    if (!a || !vt) return E_INVALIDARG;
    if (a->fFeatures & FADF_HAVEVARTYPE) {
        uint32_t v;
        std::memcpy(&v, reinterpret_cast<unsigned char*>(a) - 4, 4);
        *vt = static_cast<VARTYPE>(v);
        return S_OK;
    }
    // Element size alone cannot tell types apart, so 8 bytes reports VT_R8 even for 64-bit
    // integers.
    switch (a->cbElements) { // arrays made elsewhere without a type: go by size
    case 1:
        *vt = VT_UI1;
        return S_OK;
    case 2:
        *vt = VT_I2;
        return S_OK;
    case 4:
        *vt = VT_I4;
        return S_OK;
    case 8:
        *vt = VT_R8;
        return S_OK;
    default:
        return E_INVALIDARG;
    }
}

// A null source gives S_OK with *copy null. The copy keeps the source's bounds and bytes but is
// always an array of this file's kind, with FADF_HAVEVARTYPE set and no locks, even when the
// source was caller-owned.
HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (!copy) return E_INVALIDARG;
    *copy = nullptr;
    if (!source) return S_OK;
    VARTYPE vt;
    if (HRESULT hr = SafeArrayGetVartype(source, &vt); FAILED(hr)) return hr;
    // Requires the stored element size to match the type's size, so the byte count copied below is
    // the one the new array holds.
    if (source->cDims != 1 || elementSize(vt) != source->cbElements) return E_INVALIDARG;
    SAFEARRAY* a = SafeArrayCreate(vt, 1, source->rgsabound);
    if (!a) return E_OUTOFMEMORY;
    if (source->rgsabound[0].cElements)
        std::memcpy(a->pvData, source->pvData, size_t(source->rgsabound[0].cElements) * source->cbElements);
    *copy = a;
    return S_OK;
}

uint32_t SafeArrayGetDim(SAFEARRAY* a)
{
    return a ? a->cDims : 0;
}

uint32_t SafeArrayGetElemsize(SAFEARRAY* a)
{
    return a ? a->cbElements : 0;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* a, uint32_t dim, int32_t* bound)
{
    if (!a || !bound) return E_INVALIDARG;
    // Dimensions count from 1; with cDims 1 only dim 1 is valid.
    if (dim < 1 || dim > a->cDims) return DISP_E_BADINDEX;
    // Bounds are stored last dimension first.
    *bound = a->rgsabound[a->cDims - dim].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* a, uint32_t dim, int32_t* bound)
{
    if (!a || !bound) return E_INVALIDARG;
    if (dim < 1 || dim > a->cDims) return DISP_E_BADINDEX;
    const SAFEARRAYBOUND& b = a->rgsabound[a->cDims - dim];
    *bound = static_cast<int32_t>(int64_t(b.lLbound) + int64_t(b.cElements) - 1);
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* a)
{
    if (!a) return E_INVALIDARG;
    // 0xFFFF is the ceiling of the 16-bit lock count.
    if (a->cLocks == 0xFFFFu) return E_UNEXPECTED;
    ++a->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* a)
{
    if (!a) return E_INVALIDARG;
    // An unlock without a matching lock is refused instead of wrapping the count.
    if (a->cLocks == 0) return E_UNEXPECTED;
    --a->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* a, void** data)
{
    if (!a || !data) return E_INVALIDARG;
    // The lock makes SafeArrayDestroy refuse the array until SafeArrayUnaccessData.
    HRESULT hr = SafeArrayLock(a);
    *data = SUCCEEDED(hr) ? a->pvData : nullptr;
    return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* a)
{
    return SafeArrayUnlock(a);
}

HRESULT SafeArrayGetElement(SAFEARRAY* a, const int32_t* indices, void* element)
{
    unsigned char* p = nullptr;
    if (!element) return E_INVALIDARG;
    if (HRESULT hr = locate(a, indices, &p); FAILED(hr)) return hr;
    // Copies cbElements raw bytes, with no type conversion.
    std::memcpy(element, p, a->cbElements);
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* a, const int32_t* indices, const void* element)
{
    unsigned char* p = nullptr;
    if (!element) return E_INVALIDARG;
    if (HRESULT hr = locate(a, indices, &p); FAILED(hr)) return hr;
    std::memcpy(p, element, a->cbElements);
    return S_OK;
}

} // extern "C"

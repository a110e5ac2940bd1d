// BSTR allocation: a 32-bit byte length, then the UTF-16 text and a NUL.
// Task memory is the C heap.
#include <zx/com/runtime.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kPrefix = sizeof(uint32_t);

// The returned pointer sits just past the 4-byte length, so it reads as a NUL-ended OLECHAR string
// with its length stored just before it; null data gives zero-filled content.
BSTR allocBytes(const void* data, uint32_t byteLength)
{
    // Lengths beyond what the prefix can hold (with the NUL) are refused.
    if (byteLength > 0xFFFFFFFFu - 8) return nullptr;
    // Prefix, data and three zero bytes: SysAllocStringLen for 3 characters asks for 4 + 6 + 3 =
    // 13 bytes.
    auto* block
        = static_cast<unsigned char*>(std::malloc(kPrefix + size_t(byteLength) + sizeof(OLECHAR) + 1));
    if (!block) return nullptr;
    std::memcpy(block, &byteLength, kPrefix);
    if (data)
        std::memcpy(block + kPrefix, data, byteLength);
    else
        std::memset(block + kPrefix, 0, byteLength);
    // Room for the NUL even when an odd byte count ends mid-character.
    std::memset(block + kPrefix + byteLength, 0, sizeof(OLECHAR) + 1);
    return reinterpret_cast<BSTR>(block + kPrefix);
}

uint32_t byteLength(BSTR s)
{
    uint32_t n;
    // memcpy reads the prefix without assuming alignment; the string must come from these
    // allocators, as SysFreeString also steps back over the prefix.
    std::memcpy(&n, reinterpret_cast<const unsigned char*>(s) - kPrefix, kPrefix);
    return n;
}

} // namespace

extern "C" {

BSTR SysAllocString(const OLECHAR* text)
{
    if (!text) return nullptr;
    size_t n = 0;
    while (text[n]) ++n;
    if (n > 0x7FFFFFF0u) return nullptr;
    return SysAllocStringLen(text, static_cast<uint32_t>(n));
}

BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length)
{
    // This bound keeps length times two within 32 bits, so the byte length cannot wrap before
    // allocBytes checks it.
    if (length > 0x7FFFFFF0u) return nullptr;
    return allocBytes(text, length * static_cast<uint32_t>(sizeof(OLECHAR)));
}

BSTR SysAllocStringByteLen(const char* bytes, uint32_t length)
{
    return allocBytes(bytes, length);
}

int32_t SysReAllocString(BSTR* target, const OLECHAR* text)
{
    if (!target) return 0;
    BSTR fresh = SysAllocString(text);
    // A null text rightly yields a null BSTR; only a failed allocation for real text returns 0,
    // leaving *target untouched, since the old string is freed only once the new one exists.
    if (text && !fresh) return 0;
    SysFreeString(*target);
    *target = fresh;
    return 1;
}

void SysFreeString(BSTR text)
{
    if (text) std::free(reinterpret_cast<unsigned char*>(text) - kPrefix);
}

uint32_t SysStringLen(BSTR text)
{
    // An odd byte length from SysAllocStringByteLen rounds down: 5 bytes count as 2 characters.
    return text ? byteLength(text) / sizeof(OLECHAR) : 0;
}

uint32_t SysStringByteLen(BSTR text)
{
    return text ? byteLength(text) : 0;
}

void* CoTaskMemAlloc(size_t size)
{
    // A zero size is raised to 1, so a null result can only mean the allocation failed.
    return std::malloc(size ? size : 1);
}

void* CoTaskMemRealloc(void* block, size_t size)
{
    return std::realloc(block, size ? size : 1);
}

void CoTaskMemFree(void* block)
{
    std::free(block);
}

} // extern "C"

namespace zx::com {

BSTR bstrFromUtf8(std::string_view text)
{
    std::u16string wide = utf8ToUtf16(text);
    return SysAllocStringLen(wide.data(), static_cast<uint32_t>(wide.size()));
}

std::string utf8FromBstr(BSTR text)
{
    if (!text) return {};
    return utf16ToUtf8(std::u16string_view(text, SysStringLen(text)));
}

std::string utf8FromOleStr(const OLECHAR* text)
{
    if (!text) return {};
    return utf16ToUtf8(std::u16string_view(text));
}

} // namespace zx::com

// GUID text form and its runtime functions.
#include <zx/com/runtime.h>

#include <cstdio>

namespace zx::com {

std::string guidToString(const GUID& g)
{
    char buf[40];
    // Produces the braced 38-character form with uppercase hex; Data4's first two bytes make up
    // the fourth group.
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2,
        g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6],
        g.Data4[7]);
    return buf;
}

std::optional<GUID> guidFromString(std::string_view s)
{
    // Only the exact braced form is accepted, with dashes at positions 9, 14, 19 and 24.
    if (s.size() != 38 || s.front() != '{' || s.back() != '}') return std::nullopt;
    for (size_t i : {9u, 14u, 19u, 24u})
        if (s[i] != '-') return std::nullopt;
    // Reads a fixed number of hex digits starting at pos, most significant first; any non-hex
    // character fails the whole parse.
    auto field = [&](size_t pos, int digits, uint64_t& out) {
        out = 0;
        for (int i = 0; i < digits; ++i) {
            int d = detail::hexDigit(s[pos + i]);
            if (d < 0) return false;
            out = (out << 4) | static_cast<uint64_t>(d);
        }
        return true;
    };
    GUID g {};
    uint64_t v = 0;
    if (!field(1, 8, v)) return std::nullopt;
    g.Data1 = static_cast<uint32_t>(v);
    if (!field(10, 4, v)) return std::nullopt;
    g.Data2 = static_cast<uint16_t>(v);
    if (!field(15, 4, v)) return std::nullopt;
    g.Data3 = static_cast<uint16_t>(v);
    // Data4[0] and Data4[1] come from the fourth group, and the last twelve digits give Data4[2]
    // to Data4[7], skipping the dash at 24.
    const size_t bytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!field(bytePos[i], 2, v)) return std::nullopt;
        g.Data4[i] = static_cast<uint8_t>(v);
    }
    return g;
}

} // namespace zx::com

extern "C" {

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid)
{
    if (!clsid) return E_POINTER;
    *clsid = GUID_NULL;
    if (!text) return CO_E_CLASSSTRING;
    auto g = zx::com::guidFromString(zx::com::utf8FromOleStr(text));
    if (!g) return CO_E_CLASSSTRING;
    *clsid = *g;
    return S_OK;
}

HRESULT IIDFromString(LPCOLESTR text, IID* iid)
{
    HRESULT hr = CLSIDFromString(text, iid);
    // Uses the same parser but reports bad text as E_INVALIDARG instead of CO_E_CLASSSTRING.
    return hr == CO_E_CLASSSTRING ? E_INVALIDARG : hr;
}

int32_t StringFromGUID2(REFGUID guid, LPOLESTR buffer, int32_t size)
{
    std::string s = zx::com::guidToString(guid);
    // Returns 39, the characters written including the terminator, or 0 when the buffer is null or
    // shorter than that.
    if (!buffer || size < static_cast<int32_t>(s.size() + 1)) return 0;
    for (size_t i = 0; i < s.size(); ++i) buffer[i] = static_cast<OLECHAR>(s[i]);
    buffer[s.size()] = 0;
    return static_cast<int32_t>(s.size() + 1);
}

} // extern "C"

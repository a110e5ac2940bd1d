// Per-thread error information and the error-information object.
#include <zx/com/server.h>

#include <cstdio>
#include <string>

namespace {

using zx::com::Bstr;
using zx::com::ComPtr;

// Holds the fields of one error report, written through ICreateErrorInfo and read through
// IErrorInfo. One object implements both interfaces, so CreateErrorInfo's result can be queried
// for IErrorInfo. Text is kept as UTF-16.
class ErrorInfo final : public zx::com::Object<ErrorInfo, IErrorInfo, ICreateErrorInfo> {
public:
    HRESULT GetGUID(GUID* guid) override
    {
        if (!guid) return E_INVALIDARG;
        *guid = m_guid;
        return S_OK;
    }
    HRESULT GetSource(BSTR* out) override { return copyOut(m_source, out); }
    HRESULT GetDescription(BSTR* out) override { return copyOut(m_description, out); }
    HRESULT GetHelpFile(BSTR* out) override { return copyOut(m_helpFile, out); }
    HRESULT GetHelpContext(uint32_t* context) override
    {
        if (!context) return E_INVALIDARG;
        *context = m_helpContext;
        return S_OK;
    }

    HRESULT SetGUID(REFGUID guid) override
    {
        m_guid = guid;
        return S_OK;
    }
    HRESULT SetSource(LPOLESTR text) override { return assign(m_source, text); }
    HRESULT SetDescription(LPOLESTR text) override { return assign(m_description, text); }
    HRESULT SetHelpFile(LPOLESTR text) override { return assign(m_helpFile, text); }
    HRESULT SetHelpContext(uint32_t context) override
    {
        m_helpContext = context;
        return S_OK;
    }

private:
    // Each call returns a new BSTR that the caller must free. Empty text still yields an empty
    // BSTR, so only a failed allocation gives E_OUTOFMEMORY.
    static HRESULT copyOut(const std::u16string& text, BSTR* out)
    {
        if (!out) return E_INVALIDARG;
        *out = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    // A null text clears the field. An allocation failure while copying becomes E_OUTOFMEMORY
    // instead of escaping through the COM method.
    static HRESULT assign(std::u16string& target, LPOLESTR text)
    {
        try {
            target = text ? std::u16string(text) : std::u16string();
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    GUID m_guid = GUID_NULL;
    std::u16string m_source, m_description, m_helpFile;
    uint32_t m_helpContext = 0;
};

// Each thread has its own pending error. SetErrorInfo replaces it, and GetErrorInfo hands it over
// and leaves the slot empty.
thread_local ComPtr<IErrorInfo> t_errorInfo;

} // namespace

extern "C" {

// Replaces the calling thread's pending error with info; a null info clears it.
HRESULT SetErrorInfo(uint32_t reserved, IErrorInfo* info)
{
    if (reserved != 0) return E_INVALIDARG;
    t_errorInfo = ComPtr<IErrorInfo>(info);
    return S_OK;
}

// *info is set to null before the reserved check, so it is null on every failure. Detaching means
// a second call gives S_FALSE until a new error is set, and the caller owns the returned
// reference.
HRESULT GetErrorInfo(uint32_t reserved, IErrorInfo** info)
{
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    if (reserved != 0) return E_INVALIDARG;
    *info = t_errorInfo.detach();
    return *info ? S_OK : S_FALSE;
}

// Any exception during construction becomes E_OUTOFMEMORY. On success the caller receives the
// object's reference through ICreateErrorInfo.
HRESULT CreateErrorInfo(ICreateErrorInfo** info)
{
    if (!info) return E_INVALIDARG;
    *info = nullptr;
    try {
        auto object = zx::com::makeObject<ErrorInfo>();
        *info = static_cast<ICreateErrorInfo*>(object.detach());
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

} // extern "C"

namespace zx::com {

// Builds an error object from UTF-8 text and makes it the thread's pending error. If creation
// fails, nothing changes and the previous pending error stays; the setters' results are not
// checked.
void setErrorInfo(REFIID iid, std::string_view source, std::string_view description)
{
    ComPtr<ICreateErrorInfo> create;
    if (FAILED(CreateErrorInfo(create.put()))) return;
    std::u16string src = utf8ToUtf16(source), desc = utf8ToUtf16(description);
    create->SetGUID(iid);
    create->SetSource(src.data());
    create->SetDescription(desc.data());
    ComPtr<IErrorInfo> info = create.as<IErrorInfo>();
    SetErrorInfo(0, info.get());
}

// Lets a failure be recorded and returned in one statement, for example return reportError(E_FAIL,
// iid, source, text).
HRESULT reportError(HRESULT hr, REFIID iid, std::string_view source, std::string_view description)
{
    setErrorInfo(iid, source, description);
    return hr;
}

// Consumes the pending error, returning nullopt when none is set; the BSTR fields are converted to
// UTF-8.
std::optional<ErrorText> takeErrorInfo()
{
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.put()) != S_OK || !info) return std::nullopt;
    ErrorText text;
    info->GetGUID(&text.iid);
    Bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    text.source = source.utf8();
    text.description = description.utf8();
    return text;
}

std::string hresultHex(HRESULT hr)
{
    char buf[16];
    // The cast to unsigned prints failure codes without a sign, so 0x80004005 appears as
    // "0x80004005" (ten characters plus the terminator, well within buf).
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<uint32_t>(hr));
    return buf;
}

std::string hresultName(HRESULT hr)
{
    struct Name {
        HRESULT hr;
        const char* name;
    };
    static const Name names[] = {
        {S_OK, "S_OK"},
        {S_FALSE, "S_FALSE"},
        {E_NOTIMPL, "E_NOTIMPL"},
        {E_NOINTERFACE, "E_NOINTERFACE"},
        {E_POINTER, "E_POINTER"},
        {E_ABORT, "E_ABORT"},
        {E_FAIL, "E_FAIL"},
        {E_UNEXPECTED, "E_UNEXPECTED"},
        {E_ACCESSDENIED, "E_ACCESSDENIED"},
        {E_HANDLE, "E_HANDLE"},
        {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
        {E_INVALIDARG, "E_INVALIDARG"},
        {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION"},
        {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE"},
        {REGDB_E_READREGDB, "REGDB_E_READREGDB"},
        {REGDB_E_WRITEREGDB, "REGDB_E_WRITEREGDB"},
        {REGDB_E_KEYMISSING, "REGDB_E_KEYMISSING"},
        {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
        {SELFREG_E_TYPELIB, "SELFREG_E_TYPELIB"},
        {SELFREG_E_CLASS, "SELFREG_E_CLASS"},
        {CO_E_NOTINITIALIZED, "CO_E_NOTINITIALIZED"},
        {CO_E_CLASSSTRING, "CO_E_CLASSSTRING"},
        {CO_E_APPNOTFOUND, "CO_E_APPNOTFOUND"},
        {CO_E_DLLNOTFOUND, "CO_E_DLLNOTFOUND"},
        {CO_E_ERRORINDLL, "CO_E_ERRORINDLL"},
        {DISP_E_UNKNOWNINTERFACE, "DISP_E_UNKNOWNINTERFACE"},
        {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND"},
        {DISP_E_PARAMNOTFOUND, "DISP_E_PARAMNOTFOUND"},
        {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH"},
        {DISP_E_UNKNOWNNAME, "DISP_E_UNKNOWNNAME"},
        {DISP_E_NONAMEDARGS, "DISP_E_NONAMEDARGS"},
        {DISP_E_BADVARTYPE, "DISP_E_BADVARTYPE"},
        {DISP_E_EXCEPTION, "DISP_E_EXCEPTION"},
        {DISP_E_OVERFLOW, "DISP_E_OVERFLOW"},
        {DISP_E_BADINDEX, "DISP_E_BADINDEX"},
        {DISP_E_UNKNOWNLCID, "DISP_E_UNKNOWNLCID"},
        {DISP_E_ARRAYISLOCKED, "DISP_E_ARRAYISLOCKED"},
        {DISP_E_BADPARAMCOUNT, "DISP_E_BADPARAMCOUNT"},
        {DISP_E_PARAMNOTOPTIONAL, "DISP_E_PARAMNOTOPTIONAL"},
        {TYPE_E_LIBNOTREGISTERED, "TYPE_E_LIBNOTREGISTERED"},
        {TYPE_E_ELEMENTNOTFOUND, "TYPE_E_ELEMENTNOTFOUND"},
    };
    // A code in the table gives its symbolic name; any other code falls back to hresultHex.
    for (const Name& n : names)
        if (n.hr == hr) return n.name;
    return hresultHex(hr);
}

} // namespace zx::com

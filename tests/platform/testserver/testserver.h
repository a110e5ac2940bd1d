// A tiny in-process server for the COM runtime tests: one class, one dual
// interface, registered through regsvr.
#pragma once

#include <zx/com/com.h>

inline constexpr CLSID CLSID_TestCounter = zx::com::makeGuid("{6B2D7C0A-3E51-4F6B-9A77-2C1D5E0F4A11}");
inline constexpr IID IID_ITestCounter = zx::com::makeGuid("{6B2D7C0A-3E51-4F6B-9A77-2C1D5E0F4A12}");
inline constexpr GUID LIBID_TestServer = zx::com::makeGuid("{6B2D7C0A-3E51-4F6B-9A77-2C1D5E0F4A13}");

struct ITestCounter : IDispatch {
    virtual HRESULT Add(int32_t amount, int32_t* total) = 0; // DispID 1
    virtual HRESULT Fail(int32_t code) = 0; // DispID 2: fails with code as HRESULT
    virtual HRESULT get_Label(BSTR* label) = 0; // DispID 3 get
    virtual HRESULT put_Label(BSTR label) = 0; // DispID 3 put

protected:
    ~ITestCounter() = default;
};
ZX_COM_DECLARE_IID(ITestCounter, IID_ITestCounter);

// Set in the environment to make DllRegisterServer fail (for regsvr tests).
inline constexpr const char* kTestServerFailRegister = "ZX_TESTSERVER_FAIL_REGISTER";

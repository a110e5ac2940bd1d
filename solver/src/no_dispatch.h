// IDispatch for interfaces that are only bound early: no type information,
// no late-bound calls.
#pragma once

#include <zx/com/interfaces.h>

namespace vorlatex {

template <class I> class NoDispatch : public I {
public:
    HRESULT GetTypeInfoCount(uint32_t* count) override
    {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo** info) override
    {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, uint32_t, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*, uint32_t*) override
    {
        return E_NOTIMPL;
    }

protected:
    ~NoDispatch() = default;
};

} // namespace vorlatex

// QueryInterface finds NoDispatch<IFoo> under IFoo's identifier.
template <class I> struct zx::com::InterfaceId<vorlatex::NoDispatch<I>> {
    static constexpr const IID& value = zx::com::InterfaceId<I>::value;
};

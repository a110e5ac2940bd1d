// Owning wrappers for clients and servers: ComPtr (interface reference),
// Bstr (BSTR) and Variant (VARIANT). They free what they hold when destroyed.
#pragma once

#include <zx/com/automation.h>
#include <zx/com/interfaces.h>

#include <string>
#include <string_view>
#include <utility>

namespace zx::com {

template <class T> class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) { }
    // Takes a new reference (AddRef).
    explicit ComPtr(T* p)
        : m_p(p)
    {
        if (m_p) m_p->AddRef();
    }
    ComPtr(const ComPtr& o)
        : ComPtr(o.m_p)
    {
    }
    ComPtr(ComPtr&& o) noexcept
        : m_p(std::exchange(o.m_p, nullptr))
    {
    }
    ~ComPtr() { reset(); }
    ComPtr& operator=(ComPtr o) noexcept
    {
        std::swap(m_p, o.m_p);
        return *this;
    }

    // Adopts a reference the caller already owns (no AddRef).
    static ComPtr adopt(T* p)
    {
        ComPtr r;
        r.m_p = p;
        return r;
    }

    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    void reset()
    {
        if (T* p = std::exchange(m_p, nullptr)) p->Release();
    }
    // Gives the reference away (no Release).
    T* detach() { return std::exchange(m_p, nullptr); }
    // For out parameters: releases what is held and returns the slot.
    T** put()
    {
        reset();
        return &m_p;
    }
    void** putVoid() { return reinterpret_cast<void**>(put()); }

    // QueryInterface for another interface; empty on failure (hr tells why).
    template <class U> ComPtr<U> as(HRESULT* hr = nullptr) const
    {
        ComPtr<U> r;
        HRESULT h = m_p ? m_p->QueryInterface(iidOf<U>, r.putVoid()) : E_POINTER;
        if (hr) *hr = h;
        return r;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.m_p == b.m_p; }

private:
    T* m_p = nullptr;
};

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view utf8)
        : m_s(bstrFromUtf8(utf8))
    {
    }
    explicit Bstr(std::u16string_view text)
        : m_s(SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size())))
    {
    }
    Bstr(const Bstr& o)
        : m_s(o.m_s ? SysAllocStringLen(o.m_s, SysStringLen(o.m_s)) : nullptr)
    {
    }
    Bstr(Bstr&& o) noexcept
        : m_s(std::exchange(o.m_s, nullptr))
    {
    }
    ~Bstr() { SysFreeString(m_s); }
    Bstr& operator=(Bstr o) noexcept
    {
        std::swap(m_s, o.m_s);
        return *this;
    }
    static Bstr adopt(BSTR s)
    {
        Bstr r;
        r.m_s = s;
        return r;
    }

    BSTR get() const { return m_s; }
    BSTR detach() { return std::exchange(m_s, nullptr); }
    BSTR* put()
    {
        SysFreeString(std::exchange(m_s, nullptr));
        return &m_s;
    }
    uint32_t length() const { return SysStringLen(m_s); }
    std::string utf8() const { return utf8FromBstr(m_s); }

private:
    BSTR m_s = nullptr;
};

class Variant {
public:
    Variant() { VariantInit(&m_v); }
    Variant(const Variant& o)
        : Variant()
    {
        VariantCopy(&m_v, &o.m_v);
    }
    Variant(Variant&& o) noexcept
        : m_v(o.m_v)
    {
        VariantInit(&o.m_v);
    }
    explicit Variant(const VARIANT& v)
        : Variant()
    {
        VariantCopy(&m_v, &v);
    }
    ~Variant() { VariantClear(&m_v); }
    Variant& operator=(Variant o) noexcept
    {
        std::swap(m_v, o.m_v);
        return *this;
    }

    static Variant i4(int32_t n)
    {
        Variant r;
        r.m_v.vt = VT_I4;
        r.m_v.lVal = n;
        return r;
    }
    static Variant boolean(bool b)
    {
        Variant r;
        r.m_v.vt = VT_BOOL;
        r.m_v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        return r;
    }
    static Variant string(std::string_view utf8)
    {
        Variant r;
        r.m_v.vt = VT_BSTR;
        r.m_v.bstrVal = bstrFromUtf8(utf8);
        return r;
    }
    // Takes ownership of the array.
    static Variant array(SAFEARRAY* a, VARTYPE elementType = VT_UI1)
    {
        Variant r;
        r.m_v.vt = static_cast<VARTYPE>(VT_ARRAY | elementType);
        r.m_v.parray = a;
        return r;
    }
    // Holds a new reference of the interface.
    static Variant unknown(IUnknown* p) { return holding(VT_UNKNOWN, p); }
    static Variant dispatch(IDispatch* p) { return holding(VT_DISPATCH, p); }

    VARIANT* get() { return &m_v; }
    const VARIANT* get() const { return &m_v; }
    VARIANT* operator->() { return &m_v; }
    const VARIANT* operator->() const { return &m_v; }
    VARTYPE vt() const { return m_v.vt; }
    // Clears and returns the variant for use as an out parameter.
    VARIANT* put()
    {
        VariantClear(&m_v);
        return &m_v;
    }
    VARIANT detach()
    {
        VARIANT v = m_v;
        VariantInit(&m_v);
        return v;
    }

private:
    // VT_UNKNOWN and VT_DISPATCH share the slot: an IDispatch is an IUnknown.
    static Variant holding(VARTYPE vt, IUnknown* p)
    {
        Variant r;
        r.m_v.vt = vt;
        r.m_v.punkVal = p;
        if (p) p->AddRef();
        return r;
    }

    VARIANT m_v;
};

} // namespace zx::com

// The bridge between a late-bound call and an interface's virtual method:
// bind<&IFoo::Method>() makes a Binding whose thunk converts the DISPPARAMS
// of a call (through DispatchCall) into the method's C++ arguments, calls it
// and hands its out values back. Used by the descriptions of typedesc.h.
#pragma once

#include <zx/com/automation.h>
#include <zx/com/interfaces.h>

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zx::com {

struct MethodDesc;
class DispatchCall;

// What a C++ parameter is: its natural VARTYPE and whether it is an out
// pointer. Checked against the description by validateDescription.
struct ArgKind {
    VARTYPE vt;
    bool pointer;
};

struct Binding {
    HRESULT (*invoke)(void* self, DispatchCall& call) = nullptr;
    uint32_t arity = 0;
    const ArgKind* signature = nullptr;
};

// One late-bound call in progress; made by dispatchInvoke. Indices are the
// method's parameter positions in declared order.
class ZX_PLATFORM_API DispatchCall {
public:
    DispatchCall(const MethodDesc& method, DISPPARAMS* params, VARIANT* result);

    // The argument coerced to the parameter's declared type, into out
    // (initialised here, owned by the caller). False when it is missing or
    // does not convert; the call's error is then set.
    bool input(uint32_t index, VARIANT* out);
    // Checks that an out argument can receive a value (a VT_BYREF argument,
    // or the retval). False and the error set otherwise.
    bool prepareOutput(uint32_t index);
    // Hands an out value over (takes ownership, leaves *value VT_EMPTY):
    // the retval goes to the result, others into their VT_BYREF argument.
    void output(uint32_t index, VARIANT* value);

    bool isInput(uint32_t index) const;
    VARTYPE paramType(uint32_t index) const;
    const MethodDesc& method() const { return *m_method; }

    // The conversion failure so far (S_OK when none) and the rgvarg index.
    HRESULT error() const { return m_error; }
    uint32_t errorArgument() const { return m_errorArg; }
    // Checks the argument count against the method; sets the error.
    bool checkCount();

private:
    VARIANT* source(uint32_t index, uint32_t* rgIndex) const;
    void fail(HRESULT hr, uint32_t rgIndex);

    const MethodDesc* m_method;
    DISPPARAMS* m_params;
    VARIANT* m_result;
    HRESULT m_error = S_OK;
    uint32_t m_errorArg = 0;
};

namespace detail {

template <class T>
inline constexpr bool isInterfacePointer
    = std::is_pointer_v<T>&& std::is_base_of_v<IUnknown, std::remove_cv_t<std::remove_pointer_t<T>>>;

template <class T> constexpr VARTYPE naturalType()
{
    if constexpr (std::is_same_v<T, BSTR>)
        return VT_BSTR;
    else if constexpr (std::is_same_v<T, VARIANT>)
        return VT_VARIANT;
    else if constexpr (isInterfacePointer<T>)
        return std::is_base_of_v<IDispatch, std::remove_pointer_t<T>> ? VT_DISPATCH : VT_UNKNOWN;
    else if constexpr (std::is_same_v<T, int32_t>)
        return VT_I4;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return VT_UI4;
    else if constexpr (std::is_same_v<T, int16_t>)
        return VT_I2; // also VT_BOOL
    else if constexpr (std::is_same_v<T, uint16_t>)
        return VT_UI2;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return VT_UI1;
    else if constexpr (std::is_same_v<T, int8_t>)
        return VT_I1;
    else if constexpr (std::is_same_v<T, int64_t>)
        return VT_I8;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return VT_UI8;
    else if constexpr (std::is_same_v<T, float>)
        return VT_R4;
    else if constexpr (std::is_same_v<T, double>)
        return VT_R8;
    else
        static_assert(sizeof(T) == 0, "parameter type not supported by late binding");
}

template <class A> constexpr ArgKind argKind()
{
    if constexpr (std::is_pointer_v<A> && !std::is_same_v<A, BSTR> && !isInterfacePointer<A>)
        return {naturalType<std::remove_pointer_t<A>>(), true};
    else
        return {naturalType<A>(), false};
}

template <class... A> inline constexpr std::array<ArgKind, sizeof...(A)> kSignature {argKind<A>()...};

// Reads the value of a coerced VARIANT as T.
template <class T> T valueOf(VARIANT& v)
{
    if constexpr (std::is_same_v<T, BSTR>)
        return v.bstrVal;
    else if constexpr (isInterfacePointer<T>)
        return static_cast<T>(v.punkVal);
    else if constexpr (std::is_same_v<T, int32_t>)
        return v.lVal;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return v.ulVal;
    else if constexpr (std::is_same_v<T, int16_t>)
        return v.iVal;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return v.uiVal;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return v.bVal;
    else if constexpr (std::is_same_v<T, int8_t>)
        return v.cVal;
    else if constexpr (std::is_same_v<T, int64_t>)
        return v.llVal;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return v.ullVal;
    else if constexpr (std::is_same_v<T, float>)
        return v.fltVal;
    else
        return v.dblVal;
}

// Stores T into a VARIANT of the declared type (ownership moves in).
template <class T> void setValue(VARIANT& v, VARTYPE declared, T value)
{
    VariantInit(&v);
    if constexpr (std::is_same_v<T, BSTR>) {
        v.vt = VT_BSTR;
        v.bstrVal = value;
    } else if constexpr (isInterfacePointer<T>) {
        if constexpr (std::is_base_of_v<IDispatch, std::remove_pointer_t<T>>) {
            v.vt = VT_DISPATCH;
            v.pdispVal = value;
        } else {
            v.vt = VT_UNKNOWN;
            v.punkVal = value;
        }
    } else {
        v.vt = declared;
        v.llVal = 0;
        if constexpr (std::is_same_v<T, int32_t>) v.lVal = value;
        if constexpr (std::is_same_v<T, uint32_t>) v.ulVal = value;
        if constexpr (std::is_same_v<T, int16_t>) v.iVal = value;
        if constexpr (std::is_same_v<T, uint16_t>) v.uiVal = value;
        if constexpr (std::is_same_v<T, uint8_t>) v.bVal = value;
        if constexpr (std::is_same_v<T, int8_t>) v.cVal = value;
        if constexpr (std::is_same_v<T, int64_t>) v.llVal = value;
        if constexpr (std::is_same_v<T, uint64_t>) v.ullVal = value;
        if constexpr (std::is_same_v<T, float>) v.fltVal = value;
        if constexpr (std::is_same_v<T, double>) v.dblVal = value;
    }
}

// An argument passed by value: the coerced VARIANT is kept until the call
// returns (the callee does not own in-parameters).
template <class T> struct InArg {
    VARIANT v;
    InArg() { VariantInit(&v); }
    ~InArg() { VariantClear(&v); }
    bool load(DispatchCall& c, uint32_t i) { return c.input(i, &v); }
    T get()
    {
        if constexpr (std::is_same_v<T, VARIANT>)
            return v;
        else
            return valueOf<T>(v);
    }
    void store(DispatchCall&, uint32_t) { }
};

// An out or in/out parameter: the value lives here during the call and is
// handed over afterwards; whatever was not handed over is freed.
template <class T> struct OutArg {
    T value {};
    bool stored = false;
    ~OutArg()
    {
        if (stored) return;
        if constexpr (std::is_same_v<T, BSTR>)
            SysFreeString(value);
        else if constexpr (isInterfacePointer<T>) {
            if (value) value->Release();
        } else if constexpr (std::is_same_v<T, VARIANT>)
            VariantClear(&value);
    }
    bool load(DispatchCall& c, uint32_t i)
    {
        if constexpr (std::is_same_v<T, VARIANT>) VariantInit(&value);
        if (c.isInput(i)) {
            VARIANT v;
            if (!c.input(i, &v)) return false;
            if constexpr (std::is_same_v<T, VARIANT>)
                value = v; // ownership moves
            else if constexpr (std::is_same_v<T, BSTR> || isInterfacePointer<T>)
                value = valueOf<T>(v); // ownership moves
            else {
                value = valueOf<T>(v);
                VariantClear(&v);
            }
        }
        return c.prepareOutput(i);
    }
    T* get() { return &value; }
    void store(DispatchCall& c, uint32_t i)
    {
        stored = true;
        if constexpr (std::is_same_v<T, VARIANT>) {
            c.output(i, &value);
        } else {
            VARIANT v;
            setValue<T>(v, c.paramType(i), value);
            c.output(i, &v);
        }
    }
};

template <class A>
using ArgHolder = std::conditional_t<argKind<A>().pointer, OutArg<std::remove_pointer_t<A>>, InArg<A>>;

template <auto M, class I, class... A, size_t... Is>
HRESULT invokeThunk(void* self, DispatchCall& call, std::index_sequence<Is...>)
{
    std::tuple<ArgHolder<A>...> args;
    if (!(std::get<Is>(args).load(call, static_cast<uint32_t>(Is)) && ...)) return call.error();
    HRESULT hr = (static_cast<I*>(self)->*M)(std::get<Is>(args).get()...);
    if (SUCCEEDED(hr)) (std::get<Is>(args).store(call, static_cast<uint32_t>(Is)), ...);
    return hr;
}

template <auto M, class I, class... A> HRESULT thunk(void* self, DispatchCall& call)
{
    return invokeThunk<M, I, A...>(self, call, std::index_sequence_for<A...> {});
}

template <auto M, class I, class... A> constexpr Binding makeBinding(HRESULT (I::*)(A...))
{
    return Binding {&thunk<M, I, A...>, static_cast<uint32_t>(sizeof...(A)), kSignature<A...>.data()};
}

} // namespace detail

// The binding of an interface method: bind<&ICardBanker::PointOf>().
template <auto M> constexpr Binding bind()
{
    return detail::makeBinding<M>(M);
}

} // namespace zx::com

// Helpers for writing in-process servers: the per-module object and lock
// count behind DllCanUnloadNow, a reference-counted object base with a
// QueryInterface table, a guard that turns exceptions into HRESULT plus
// error information, and a generic class factory.
//
// A server library defines its module state once, in one source file:
//     ZX_COM_DEFINE_MODULE();
// and exports its entry points with ZX_COM_EXPORT, e.g.
//     ZX_COM_EXPORT HRESULT DllCanUnloadNow() { return zx::com::moduleState().canUnloadNow(); }
#pragma once

#include <zx/com/ptr.h>
#include <zx/com/runtime.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#define ZX_COM_EXPORT extern "C" __attribute__((visibility("default")))
#define ZX_COM_MODULE_LOCAL __attribute__((visibility("hidden")))

namespace zx::com {

// Live objects and server locks of one module (one shared library).
class ModuleState {
public:
    void objectCreated() noexcept { m_objects.fetch_add(1, std::memory_order_relaxed); }
    void objectDestroyed() noexcept { m_objects.fetch_sub(1, std::memory_order_acq_rel); }
    void lock() noexcept { m_locks.fetch_add(1, std::memory_order_relaxed); }
    void unlock() noexcept { m_locks.fetch_sub(1, std::memory_order_acq_rel); }
    int32_t objects() const noexcept { return m_objects.load(std::memory_order_acquire); }
    int32_t locks() const noexcept { return m_locks.load(std::memory_order_acquire); }
    // S_OK when no object is alive and no lock is held, else S_FALSE.
    HRESULT canUnloadNow() const noexcept { return objects() == 0 && locks() == 0 ? S_OK : S_FALSE; }

private:
    std::atomic<int32_t> m_objects {0};
    std::atomic<int32_t> m_locks {0};
};

// The state of the module being compiled. Hidden, so every library has its
// own even when several are loaded into one process.
ZX_COM_MODULE_LOCAL ModuleState& moduleState();

} // namespace zx::com

#define ZX_COM_DEFINE_MODULE()                                                                               \
    zx::com::ModuleState& zx::com::moduleState()                                                             \
    {                                                                                                        \
        static zx::com::ModuleState state;                                                                   \
        return state;                                                                                        \
    }                                                                                                        \
    static_assert(true)

namespace zx::com {

// A failure carrying its HRESULT; comGuard returns that HRESULT.
class ComError : public std::runtime_error {
public:
    ComError(HRESULT hr, const std::string& message)
        : std::runtime_error(message)
        , m_hr(hr)
    {
    }
    HRESULT hr() const noexcept { return m_hr; }

private:
    HRESULT m_hr;
};

// Throws ComError when hr is a failure.
inline void check(HRESULT hr, const char* what)
{
    if (FAILED(hr)) throw ComError(hr, std::string(what) + " failed (" + hresultHex(hr) + ")");
}

// Runs a method body and turns every exception into an HRESULT: ComError
// gives its own, std::bad_alloc E_OUTOFMEMORY, anything else E_UNEXPECTED.
// On failure the thread's error information is set: the interface's IID,
// source, and the exception's message as description. The body returns
// void (S_OK) or an HRESULT.
template <class F> HRESULT comGuard(REFIID iid, const char* source, F&& body) noexcept
{
    HRESULT hr = E_UNEXPECTED;
    const char* message = "Unknown failure";
    std::string text;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const ComError& e) {
        hr = e.hr();
        text = e.what();
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
        message = "Out of memory";
    } catch (const std::exception& e) {
        try {
            text = e.what();
        } catch (...) {
        }
    } catch (...) {
    }
    if (!text.empty()) message = text.c_str();
    try {
        setErrorInfo(iid, source ? source : "", message);
    } catch (...) {
    }
    return hr;
}

// Reference-counted object implementing the given interfaces. Derived
// classes list their interfaces and get IUnknown for free:
//     class TCard : public zx::com::Object<TCard, ICard, ISupportErrorInfo> { ... };
// QueryInterface answers IUnknown (through the first interface), each
// listed interface (by zx::com::iidOf), and IDispatch when a listed
// interface derives from it (the first such). To change that, define
//     IUnknown* findInterface(REFIID iid)
// in the derived class (return null for "no"; call Object::findInterface for
// the default). Objects count in the module state while alive.
template <class Derived, class First, class... Rest> class Object : public First, public Rest... {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        IUnknown* p = static_cast<Derived*>(this)->findInterface(iid);
        *object = p;
        if (!p) return E_NOINTERFACE;
        p->AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return m_refs.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t Release() override
    {
        uint32_t left = m_refs.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0) delete this;
        return left;
    }

    IUnknown* findInterface(REFIID iid)
    {
        if (iid == IID_IUnknown) return static_cast<First*>(this);
        IUnknown* found = nullptr;
        if (iid == iidOf<First>) found = static_cast<First*>(this);
        ((found = found ? found
                        : (iid == iidOf<Rest> ? static_cast<IUnknown*>(static_cast<Rest*>(this)) : nullptr)),
            ...);
        if (!found && iid == IID_IDispatch) found = firstDispatch<First, Rest...>();
        return found;
    }

protected:
    Object() noexcept { moduleState().objectCreated(); }
    virtual ~Object() { moduleState().objectDestroyed(); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t refCount() const noexcept { return m_refs.load(std::memory_order_acquire); }

private:
    template <class I, class... More> IUnknown* firstDispatch()
    {
        if constexpr (std::is_base_of_v<IDispatch, I>)
            return static_cast<IDispatch*>(static_cast<I*>(this));
        else if constexpr (sizeof...(More) > 0)
            return firstDispatch<More...>();
        else
            return nullptr;
    }

    std::atomic<uint32_t> m_refs {0};
};

// A new object held by a ComPtr (reference count 1).
template <class T, class... A> ComPtr<T> makeObject(A&&... args)
{
    return ComPtr<T>(new T(std::forward<A>(args)...));
}

// Multi-instance class factory: every CreateInstance makes a new T (default
// constructed; an exception from the constructor becomes the HRESULT with
// error information). No aggregation. LockServer counts in the module state.
template <class T> class ClassFactory final : public Object<ClassFactory<T>, IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return comGuard(IID_IClassFactory, "ClassFactory", [&] {
            ComPtr<T> instance = makeObject<T>();
            return instance->QueryInterface(iid, object);
        });
    }
    HRESULT LockServer(int32_t lock) override
    {
        if (lock)
            moduleState().lock();
        else
            moduleState().unlock();
        return S_OK;
    }
};

// The body of a DllGetClassObject serving one class:
//     if (clsid == CLSID_Foo) return zx::com::getClassObject<TFoo>(iid, object);
template <class T> HRESULT getClassObject(REFIID iid, void** object) noexcept
{
    if (!object) return E_POINTER;
    *object = nullptr;
    return comGuard(IID_IClassFactory, "DllGetClassObject", [&] {
        ComPtr<ClassFactory<T>> factory = makeObject<ClassFactory<T>>();
        return factory->QueryInterface(iid, object);
    });
}

} // namespace zx::com

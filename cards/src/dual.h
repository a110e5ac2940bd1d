// Building blocks shared by the library's objects: the IDispatch part of a
// dual interface served from its type description, the "no" answer of
// ISupportErrorInfo, and the error source every method reports.
#pragma once

#include "qkcards/qkcards.h"
#include "typelib.h"

#include <zx/com/server.h>
#include <zx/com/typedesc.h>

namespace qkcards::server {

inline constexpr const char* kErrorSource = "QKCards";

// A dual interface whose IDispatch methods answer from I's own description.
// Each interface of an object keeps its own IDispatch slots, so a late-bound
// call through IDeck2 sees IDeck2's members and one through IDeck3 the
// dealer's, although the three interfaces share one object.
template <class I> struct Dual : I {
    ZX_COM_IMPLEMENT_DISPATCH(I, DescriptionOf<I>());
};

// The objects other than the banker do not promise error information per
// interface (they set it all the same).
struct NoErrorInfoSupport : ISupportErrorInfo {
    HRESULT InterfaceSupportsErrorInfo(REFIID) override { return S_FALSE; }
};

// Runs a method body of interface I under the guard.
template <class I, class F> HRESULT Guard(F&& body) noexcept
{
    return zx::com::comGuard(zx::com::iidOf<I>, kErrorSource, std::forward<F>(body));
}

// Throws E_POINTER for a missing out parameter.
inline void Require(const void* out)
{
    if (!out) throw zx::com::ComError(E_POINTER, "A required pointer is null");
}

inline VARIANT_BOOL ToVariantBool(bool b)
{
    return b ? VARIANT_TRUE : VARIANT_FALSE;
}

} // namespace qkcards::server

template <class I> struct zx::com::InterfaceId<qkcards::server::Dual<I>> {
    static constexpr const IID& value = zx::com::iidOf<I>;
};
ZX_COM_DECLARE_IID(qkcards::server::NoErrorInfoSupport, IID_ISupportErrorInfo);

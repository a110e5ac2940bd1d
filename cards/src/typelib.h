// The embedded type library of QKCards: interfaces, the CardBanker class and
// the enumerations, with the bindings that serve late-bound calls.
#pragma once

#include "qkcards/qkcards.h"

#include <zx/com/typedesc.h>

namespace qkcards::server {

const zx::com::TypeLibDesc& TypeLibrary();
const zx::com::CoclassDesc& CardBankerClass();

// The description of one of the library's interfaces.
template <class I> const zx::com::InterfaceDesc& DescriptionOf();

template <> const zx::com::InterfaceDesc& DescriptionOf<ICardBanker>();
template <> const zx::com::InterfaceDesc& DescriptionOf<ICard>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IDeck>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IDeck2>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IDeck3>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IBonusDeck>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IShuffle>();
template <> const zx::com::InterfaceDesc& DescriptionOf<IShuffle2>();

} // namespace qkcards::server

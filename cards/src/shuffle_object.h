// The shuffle object (IShuffle2; IShuffle alone is not answered).
#pragma once

#include "dual.h"

#include "qkcards/core/shuffle.h"

namespace qkcards::server {

// Only IShuffle2 is listed. Because IShuffle2 extends IShuffle, Base and Seed reach callers
// through it.
class ShuffleObject final : public zx::com::Object<ShuffleObject, Dual<IShuffle2>, NoErrorInfoSupport> {
public:
    HRESULT get_Base(int32_t* Value) override;
    HRESULT put_Base(int32_t Value) override;
    HRESULT ShuffleCards(VARIANT* ArrayOfCards) override;
    HRESULT get_Seed(int32_t* Value) override;
    HRESULT put_Seed(int32_t Value) override;
    HRESULT ShuffleDeck(IDeck* Decks) override;

private:
    // Holds Base and Seed between calls; both shuffle methods go through it.
    TShuffle FShuffle;
};

} // namespace qkcards::server

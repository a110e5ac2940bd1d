// The card object (ICard).
#pragma once

#include "dual.h"

#include "qkcards/core/card.h"

#include <memory>

namespace qkcards::server {

class CardObject final : public zx::com::Object<CardObject, Dual<ICard>, NoErrorInfoSupport> {
public:
    // A card of its own, or one shared with a deck (the deck's item card).
    explicit CardObject(std::shared_ptr<TCard> card = std::make_shared<TCard>());

    HRESULT get_Value(int32_t* Value) override;
    HRESULT put_Value(int32_t Value) override;
    HRESULT Design(int32_t* Param1) override;
    HRESULT Point(int32_t* Param1) override;
    HRESULT Compare(ICard* IntfCard, int32_t dwFlags, int32_t* Param2) override;

private:
    std::shared_ptr<TCard> FCard;
};

} // namespace qkcards::server

// The card banker (ICardBanker), the library's one creatable class. It owns
// a deck (also its dealer), a bonus deck and a shuffle for its whole life and
// hands out references to these same objects.
#pragma once

#include "deck_objects.h"
#include "dual.h"
#include "shuffle_object.h"

namespace qkcards::server {

class CardBankerObject final
    : public zx::com::Object<CardBankerObject, Dual<ICardBanker>, ISupportErrorInfo, IProvideClassInfo> {
public:
    CardBankerObject();
    ~CardBankerObject() override;

    HRESULT DesignOf(int32_t dwCard, int32_t* Param2) override;
    HRESULT PointOf(int32_t dwCard, int32_t* Param2) override;
    HRESULT _Deck(IDeck2** Param1) override;
    HRESULT _Dealer(IDealer** Param1) override;
    HRESULT _Bonus(IBonusDeck** Param1) override;
    HRESULT _Shuffle(IShuffle2** Param1) override;

    HRESULT InterfaceSupportsErrorInfo(REFIID iid) override;
    HRESULT GetClassInfo(ITypeInfo** info) override;

private:
    zx::com::ComPtr<DeckObject> FDeck;
    zx::com::ComPtr<BonusDeckObject> FBonus;
    zx::com::ComPtr<ShuffleObject> FShuffle;
};

} // namespace qkcards::server

// The deck objects: the card deck with its dealer (IDeck, IDeck3, IDeck2)
// and the bonus deck (IDeck, IBonusDeck). Both are byte decks (IDeck).
#pragma once

#include "card_object.h"
#include "dual.h"

#include "qkcards/core/deck.h"

namespace qkcards::server {

// IDeck over a core deck, with the deck's one item card published as a
// card object that shares the core's item card.
template <class Core> class DeckBaseImpl : public Dual<IDeck> {
public:
    HRESULT get_Values(int32_t Index, int32_t* Value) final;
    HRESULT put_Values(int32_t Index, int32_t Value) final;
    HRESULT Capacity(int32_t* Value) override;
    HRESULT Init(VARIANT FromArray, VARIANT_BOOL* Value) final;
    HRESULT get_Items(int32_t Index, ICard** Value) final;

    Core& CoreDeck() { return FDeck; }

protected:
    DeckBaseImpl();
    ~DeckBaseImpl() = default;
    // The item card for the caller (AddRef'd), or null when card is null.
    void HandOut(TCard* card, ICard** out);

    Core FDeck;

private:
    zx::com::ComPtr<CardObject> FItemCard;
};

// IDeck3's Items differs from IDeck's (it counts from the deal position), so
// the dealer's slot forwards to a method of its own name.
struct DealerItemsSlot : Dual<IDeck3> {
    HRESULT get_Items(int32_t Index, ICard** Value) final { return DealerItems(Index, Value); }
    virtual HRESULT DealerItems(int32_t Index, ICard** Value) = 0;

protected:
    ~DealerItemsSlot() = default;
};

class DeckObject final : public zx::com::Object<DeckObject, DeckBaseImpl<TDeck>, DealerItemsSlot,
                             Dual<IDeck2>, NoErrorInfoSupport> {
public:
    // IDeck2 (Capacity also answers IDeck)
    HRESULT Capacity(int32_t* Param1) override;
    HRESULT get_Decks(int32_t* Value) override;
    HRESULT put_Decks(int32_t Value) override;
    HRESULT get_UseMagic(VARIANT_BOOL* Value) override;
    HRESULT put_UseMagic(VARIANT_BOOL Value) override;
    HRESULT Init(IDeck* FromDeck) override;

    // IDeck3
    HRESULT Deal(int32_t dwNum, VARIANT* vaCards, int32_t* Value) override;
    HRESULT Deal1(int32_t* dwCard, int32_t* Value) override;
    HRESULT Deal2(int32_t* dwC1, int32_t* dwC2, int32_t* Value) override;
    HRESULT Deal4(int32_t* dwC1, int32_t* dwC2, int32_t* dwC3, int32_t* dwC4, int32_t* Value) override;
    HRESULT Count(int32_t* Value) override;
    HRESULT Reset() override;
    HRESULT DealerItems(int32_t Index, ICard** Value) override;
};

class BonusDeckObject final : public zx::com::Object<BonusDeckObject, DeckBaseImpl<TBonusDeck>,
                                  Dual<IBonusDeck>, NoErrorInfoSupport> {
public:
    HRESULT Add(VARIANT FromArray, VARIANT_BOOL* Value) override;
    HRESULT Add1(int32_t dwCard) override;
    HRESULT Add2(int32_t dwC1, int32_t dwC2) override;
    HRESULT Add4(int32_t dwC1, int32_t dwC2, int32_t dwC3, int32_t dwC4) override;
    HRESULT Clear() override;
};

// Reads any deck through its interface: the low bytes of Values[0..Capacity-1].
std::vector<std::uint8_t> ReadDeck(IDeck& deck);

} // namespace qkcards::server

template <class Core> struct zx::com::InterfaceId<qkcards::server::DeckBaseImpl<Core>> {
    static constexpr const IID& value = IID_IDeck;
};
ZX_COM_DECLARE_IID(qkcards::server::DealerItemsSlot, IID_IDeck3);

/*
 * Implements the card banker. DesignOf and PointOf work on a temporary TCard, so codes above 54
 * are clamped first. The four part getters hand out AddRef'd pointers to the three objects the
 * constructor made; _Deck and _Dealer both give the one deck object.
 */
#include "banker_object.h"

namespace qkcards::server {

namespace {

// A new reference to part for the caller.
template <class I> void HandOut(I* part, I** out)
{
    Require(out);
    // The caller releases its own reference, while the banker keeps its reference in the ComPtr
    // until destruction.
    part->AddRef();
    *out = part;
}

} // namespace

CardBankerObject::CardBankerObject()
    : FDeck(zx::com::makeObject<DeckObject>())
    , FBonus(zx::com::makeObject<BonusDeckObject>())
    , FShuffle(zx::com::makeObject<ShuffleObject>())
{
}

CardBankerObject::~CardBankerObject()
{
    // The parts go in the order they were made.
    FDeck.reset();
    FBonus.reset();
    FShuffle.reset();
}

HRESULT CardBankerObject::DesignOf(int32_t dwCard, int32_t* Param2)
{
    return Guard<ICardBanker>([&] {
        Require(Param2);
        *Param2 = TCard(dwCard).Design();
    });
}

HRESULT CardBankerObject::PointOf(int32_t dwCard, int32_t* Param2)
{
    return Guard<ICardBanker>([&] {
        Require(Param2);
        *Param2 = TCard(dwCard).Point();
    });
}

HRESULT CardBankerObject::_Deck(IDeck2** Param1)
{
    return Guard<ICardBanker>([&] { HandOut<IDeck2>(FDeck.get(), Param1); });
}

HRESULT CardBankerObject::_Dealer(IDealer** Param1)
{
    // This is the same object _Deck returns, seen through its dealer interface.
    return Guard<ICardBanker>([&] { HandOut<IDeck3>(FDeck.get(), Param1); });
}

HRESULT CardBankerObject::_Bonus(IBonusDeck** Param1)
{
    return Guard<ICardBanker>([&] { HandOut<IBonusDeck>(FBonus.get(), Param1); });
}

HRESULT CardBankerObject::_Shuffle(IShuffle2** Param1)
{
    return Guard<ICardBanker>([&] { HandOut<IShuffle2>(FShuffle.get(), Param1); });
}

HRESULT CardBankerObject::InterfaceSupportsErrorInfo(REFIID iid)
{
    // Only ICardBanker reports error information; S_FALSE tells the client that any other
    // interface does not.
    return iid == IID_ICardBanker ? S_OK : S_FALSE;
}

HRESULT CardBankerObject::GetClassInfo(ITypeInfo** info)
{
    if (!info) return E_POINTER;
    *info = nullptr;
    return zx::com::createClassTypeInfo(CardBankerClass(), &zx::com::moduleState(), info);
}

} // namespace qkcards::server

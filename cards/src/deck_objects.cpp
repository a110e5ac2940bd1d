/*
 * Serves the COM deck objects over core decks. DeckBaseImpl answers IDeck for both the card deck
 * (TDeck) and the bonus deck (TBonusDeck). DeckObject adds IDeck2 setup and IDeck3 dealing, and
 * BonusDeckObject adds IBonusDeck. Each method runs its body under Guard, tagged with the
 * interface it belongs to, and rejects null out pointers through Require. Each deck holds a single
 * CardObject created at construction that shares the core's item card, so get_Items and
 * DealerItems return that same object on every call. ReadDeck copies any IDeck through its
 * interface; Init of IDeck2 and the shuffle object use it.
 */
#include "deck_objects.h"

#include "byte_array.h"

#include <algorithm>

namespace qkcards::server {

using zx::com::check;
using zx::com::ComError;

// ---- IDeck ------------------------------------------------------------------

template <class Core>
DeckBaseImpl<Core>::DeckBaseImpl()
    : FItemCard(zx::com::makeObject<CardObject>(FDeck.ItemCard()))
{
}

// The card pointer serves only as a null test. Every non-null lookup yields the same FItemCard, so
// what the caller sees is whatever the core has left in its shared item card.
template <class Core> void DeckBaseImpl<Core>::HandOut(TCard* card, ICard** out)
{
    *out = nullptr;
    if (card) {
        // The caller receives a reference of its own and will Release it, while FItemCard keeps
        // the object's own reference.
        FItemCard->AddRef();
        *out = FItemCard.get();
    }
}

// Index goes to the core unchecked, so any range handling belongs to the core.
template <class Core> HRESULT DeckBaseImpl<Core>::get_Values(int32_t Index, int32_t* Value)
{
    return Guard<IDeck>([&] {
        Require(Value);
        *Value = FDeck.Values(Index);
    });
}

template <class Core> HRESULT DeckBaseImpl<Core>::put_Values(int32_t Index, int32_t Value)
{
    return Guard<IDeck>([&] { FDeck.SetValues(Index, Value); });
}

template <class Core> HRESULT DeckBaseImpl<Core>::Capacity(int32_t* Value)
{
    return Guard<IDeck>([&] {
        Require(Value);
        *Value = FDeck.Capacity();
    });
}

template <class Core> HRESULT DeckBaseImpl<Core>::Init(VARIANT FromArray, VARIANT_BOOL* Value)
{
    return Guard<IDeck>([&] {
        Require(Value);
        // An empty optional means FromArray held no usable byte array. In that case the deck is
        // left untouched and the method answers false.
        const auto bytes = ReadBytes(FromArray);
        // The call is qualified, so TDeckBase's byte-array Init runs even when the core type
        // declares Init overloads of its own.
        if (bytes) FDeck.TDeckBase::Init(*bytes);
        *Value = ToVariantBool(bytes.has_value());
    });
}

template <class Core> HRESULT DeckBaseImpl<Core>::get_Items(int32_t Index, ICard** Value)
{
    return Guard<IDeck>([&] {
        Require(Value);
        HandOut(FDeck.Items(Index), Value);
    });
}

// The member definitions exist only in this file, so these two cores are the only types
// DeckBaseImpl links for.
template class DeckBaseImpl<TDeck>;
template class DeckBaseImpl<TBonusDeck>;

// Only the low byte of each value is kept. For example, a capacity of 3 with values 1, 257 and -1
// gives the bytes {1, 1, 255}.
std::vector<std::uint8_t> ReadDeck(IDeck& deck)
{
    int32_t n = 0;
    check(deck.Capacity(&n), "Reading the source deck's capacity");
    // The check comes before the cast to size_t, where -1 would otherwise turn into a huge
    // allocation size.
    if (n < 0) throw ComError(E_INVALIDARG, "The source deck reports a negative capacity");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        int32_t value = 0;
        check(deck.get_Values(i, &value), "Reading the source deck's values");
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

// ---- IDeck2 -----------------------------------------------------------------

HRESULT DeckObject::Capacity(int32_t* Param1)
{
    // The call is qualified, so it reaches the base body directly; an unqualified Capacity would
    // dispatch back to this override and recurse.
    return DeckBaseImpl<TDeck>::Capacity(Param1);
}

HRESULT DeckObject::get_Decks(int32_t* Value)
{
    return Guard<IDeck2>([&] {
        Require(Value);
        *Value = FDeck.Decks();
    });
}

HRESULT DeckObject::put_Decks(int32_t Value)
{
    return Guard<IDeck2>([&] { FDeck.SetDecks(Value); });
}

HRESULT DeckObject::get_UseMagic(VARIANT_BOOL* Value)
{
    return Guard<IDeck2>([&] {
        Require(Value);
        *Value = ToVariantBool(FDeck.UseMagic());
    });
}

HRESULT DeckObject::put_UseMagic(VARIANT_BOOL Value)
{
    return Guard<IDeck2>([&] { FDeck.SetUseMagic(Value != 0); });
}

// A null FromDeck makes the core reinitialise with no source. Any other deck, including one from
// outside this library, is read through ReadDeck.
HRESULT DeckObject::Init(IDeck* FromDeck)
{
    return Guard<IDeck2>([&] {
        if (FromDeck)
            FDeck.Init(ReadDeck(*FromDeck));
        else
            FDeck.Init();
    });
}

// ---- IDeck3 -----------------------------------------------------------------

HRESULT DeckObject::Deal(int32_t dwNum, VARIANT* vaCards, int32_t* Value)
{
    return Guard<IDeck3>([&] {
        Require(vaCards);
        Require(Value);
        // An out variant may still hold an earlier result: free it.
        VariantClear(vaCards);
        VariantInit(vaCards);
        *Value = 0;
        // A request of zero or fewer cards deals nothing and answers 0.
        if (dwNum <= 0) return;
        // Everything that can fail comes before the first card leaves the deck.
        ArrayHolder array = NewByteArray(static_cast<std::size_t>(dwNum));
        // ArrayHolder owns the array until release, so it is freed if anything throws before
        // ownership passes to the variant.
        int32_t dealt = 0;
        const auto cards = FDeck.Deal(dwNum, dealt);
        UpdateBytes(array.get(),
            [&](std::span<std::uint8_t> bytes) { std::copy(cards->begin(), cards->end(), bytes.begin()); });
        // Ownership passes to the variant only once the array is filled; vt is set after parray so
        // the type never claims an array that is not there.
        vaCards->parray = array.release();
        vaCards->vt = VT_ARRAY | VT_UI1;
        *Value = dealt;
    });
}

HRESULT DeckObject::Deal1(int32_t* dwCard, int32_t* Value)
{
    return Guard<IDeck3>([&] {
        Require(dwCard);
        Require(Value);
        *Value = FDeck.Deal1(*dwCard);
    });
}

HRESULT DeckObject::Deal2(int32_t* dwC1, int32_t* dwC2, int32_t* Value)
{
    return Guard<IDeck3>([&] {
        Require(dwC1);
        Require(dwC2);
        Require(Value);
        *Value = FDeck.Deal2(*dwC1, *dwC2);
    });
}

HRESULT DeckObject::Deal4(int32_t* dwC1, int32_t* dwC2, int32_t* dwC3, int32_t* dwC4, int32_t* Value)
{
    return Guard<IDeck3>([&] {
        Require(dwC1);
        Require(dwC2);
        Require(dwC3);
        Require(dwC4);
        Require(Value);
        *Value = FDeck.Deal4(*dwC1, *dwC2, *dwC3, *dwC4);
    });
}

HRESULT DeckObject::Count(int32_t* Value)
{
    return Guard<IDeck3>([&] {
        Require(Value);
        *Value = FDeck.Count();
    });
}

HRESULT DeckObject::Reset()
{
    return Guard<IDeck3>([&] { FDeck.Reset(); });
}

HRESULT DeckObject::DealerItems(int32_t Index, ICard** Value)
{
    return Guard<IDeck3>([&] {
        Require(Value);
        HandOut(FDeck.DealerItems(Index), Value);
    });
}

// ---- IBonusDeck ---------------------------------------------------------------

HRESULT BonusDeckObject::Add(VARIANT FromArray, VARIANT_BOOL* Value)
{
    return Guard<IBonusDeck>([&] {
        Require(Value);
        // Thanks to short-circuiting, FDeck.Add is not called when the variant is not a byte
        // array, and the answer is then false.
        const auto bytes = ReadBytes(FromArray);
        *Value = ToVariantBool(bytes && FDeck.Add(*bytes));
    });
}

HRESULT BonusDeckObject::Add1(int32_t dwCard)
{
    return Guard<IBonusDeck>([&] { FDeck.Add1(dwCard); });
}

HRESULT BonusDeckObject::Add2(int32_t dwC1, int32_t dwC2)
{
    return Guard<IBonusDeck>([&] { FDeck.Add2(dwC1, dwC2); });
}

HRESULT BonusDeckObject::Add4(int32_t dwC1, int32_t dwC2, int32_t dwC3, int32_t dwC4)
{
    return Guard<IBonusDeck>([&] { FDeck.Add4(dwC1, dwC2, dwC3, dwC4); });
}

HRESULT BonusDeckObject::Clear()
{
    return Guard<IBonusDeck>([&] { FDeck.Clear(); });
}

} // namespace qkcards::server

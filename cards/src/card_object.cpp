/*
 * Implements ICard over a TCard held by shared ownership, so the card lives as long as this
 * object. Reads and writes go straight to that card. Compare gathers the other card's facts
 * through its interface and leaves the ordering to CompareCards.
 */
#include "card_object.h"

namespace qkcards::server {

using zx::com::check;

CardObject::CardObject(std::shared_ptr<TCard> card)
    : FCard(std::move(card))
{
}

HRESULT CardObject::get_Value(int32_t* Value)
{
    return Guard<ICard>([&] {
        Require(Value);
        *Value = FCard->Value();
    });
}

HRESULT CardObject::put_Value(int32_t Value)
{
    return Guard<ICard>([&] { FCard->SetValue(Value); });
}

HRESULT CardObject::Design(int32_t* Param1)
{
    return Guard<ICard>([&] {
        Require(Param1);
        *Param1 = FCard->Design();
    });
}

HRESULT CardObject::Point(int32_t* Param1)
{
    return Guard<ICard>([&] {
        Require(Param1);
        *Param1 = FCard->Point();
    });
}

HRESULT CardObject::Compare(ICard* IntfCard, int32_t dwFlags, int32_t* Param2)
{
    return Guard<ICard>([&] {
        Require(IntfCard);
        Require(Param2);
        // The other card may be anyone's: ask it through its interface.
        TCardFacts other;
        // CST_DEFAULT compares values only, so design and point are read only when a flag is set;
        // the fields that are not read stay 0, and CompareCards does not use them in that case.
        if (dwFlags == CST_DEFAULT) {
            check(IntfCard->get_Value(&other.value), "Reading the other card's value");
        } else {
            check(IntfCard->Design(&other.design), "Reading the other card's design");
            check(IntfCard->Point(&other.point), "Reading the other card's point");
        }
        *Param2 = CompareCards(FCard->Facts(), other, dwFlags);
    });
}

} // namespace qkcards::server

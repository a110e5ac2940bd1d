/*
 * Defines the library's type description as constant tables. Each interface lists its members with
 * a dispatch ID, an invoke kind, parameters and a bind<> to the C++ method that serves late-bound
 * calls. The tables are collected into one TypeLibDesc together with the CardBanker class and two
 * enumerations. DescriptionOf<I> hands each table to Dual<I>, so IDispatch on an object answers
 * from the same entries that registration publishes. The get and put of a property share a name
 * and a dispatch ID and differ only in invoke kind.
 */
#include "typelib.h"

namespace qkcards::server {

namespace {

using zx::com::bind;
using zx::com::CoclassDesc;
using zx::com::EnumDesc;
using zx::com::InterfaceDesc;
using zx::com::MethodDesc;
using zx::com::ParamDesc;
using zx::com::TypeLibDesc;

constexpr uint16_t kIn = PARAMFLAG_FIN;
constexpr uint16_t kOut = PARAMFLAG_FOUT;
constexpr uint16_t kInOut = PARAMFLAG_FIN | PARAMFLAG_FOUT;
// The retval parameter is the last out parameter, and callers that use the type information see it
// as the method's return value.
constexpr uint16_t kRetval = PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
constexpr uint16_t kDual = TYPEFLAG_FDUAL | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
// Adding FNONEXTENSIBLE tells late-bound clients that the listed members are all there is. Every
// interface uses this flag except ICardBanker, which keeps plain kDual.
constexpr uint16_t kSealedDual = kDual | TYPEFLAG_FNONEXTENSIBLE;

// All these helpers default to an input parameter, so only out and retval parameters pass flags.
ParamDesc I4(std::string_view name, uint16_t flags = kIn)
{
    return {name, VT_I4, flags};
}
ParamDesc Bool(std::string_view name, uint16_t flags = kIn)
{
    return {name, VT_BOOL, flags};
}
ParamDesc Var(std::string_view name, uint16_t flags = kIn)
{
    return {name, VT_VARIANT, flags};
}
// An interface parameter is typed VT_DISPATCH, with the interface's IID and type name attached for
// the type information.
ParamDesc Intf(std::string_view name, const IID& iid, std::string_view typeName, uint16_t flags = kIn)
{
    return {name, VT_DISPATCH, flags, &iid, typeName};
}

// The value parameter of a property put is left unnamed (""), as in every put entry below.
const InterfaceDesc kCard {"ICard", IID_ICard, "",
    {
        {"Value", 201, INVOKE_PROPERTYGET, {I4("Value", kRetval)}, bind<&ICard::get_Value>()},
        {"Value", 201, INVOKE_PROPERTYPUT, {I4("")}, bind<&ICard::put_Value>()},
        {"Design", 202, INVOKE_FUNC, {I4("Param1", kRetval)}, bind<&ICard::Design>()},
        {"Point", 203, INVOKE_FUNC, {I4("Param1", kRetval)}, bind<&ICard::Point>()},
        {"Compare", 204, INVOKE_FUNC,
            {Intf("IntfCard", IID_ICard, "ICard"), I4("dwFlags"), I4("Param2", kRetval)},
            bind<&ICard::Compare>()},
    },
    nullptr, kSealedDual};

// Values uses DISPID_VALUE, which makes it the default member, so a late-bound deck(i) reads
// Values(i).
const InterfaceDesc kDeck {"IDeck", IID_IDeck, "not only for cards, but also for others",
    {
        {"Values", DISPID_VALUE, INVOKE_PROPERTYGET, {I4("Index"), I4("Value", kRetval)},
            bind<&IDeck::get_Values>()},
        {"Values", DISPID_VALUE, INVOKE_PROPERTYPUT, {I4("Index"), I4("")}, bind<&IDeck::put_Values>()},
        {"Capacity", 201, INVOKE_FUNC, {I4("Value", kRetval)}, bind<&IDeck::Capacity>()},
        {"Init", 202, INVOKE_FUNC, {Var("FromArray"), Bool("Value", kRetval)}, bind<&IDeck::Init>()},
        {"Items", 203, INVOKE_PROPERTYGET, {I4("Index"), Intf("Value", IID_ICard, "ICard", kRetval)},
            bind<&IDeck::get_Items>()},
    },
    nullptr, kSealedDual};

// Dispatch IDs are per interface, so Capacity can be 202 here and 201 in IDeck; Init takes 201
// here even though it is listed last.
const InterfaceDesc kDeck2 {"IDeck2", IID_IDeck2, "for cards only, as in Init, it use 52 or 54",
    {
        {"Capacity", 202, INVOKE_FUNC, {I4("Param1", kRetval)}, bind<&IDeck2::Capacity>()},
        {"Decks", 203, INVOKE_PROPERTYGET, {I4("Value", kRetval)}, bind<&IDeck2::get_Decks>()},
        {"Decks", 203, INVOKE_PROPERTYPUT, {I4("")}, bind<&IDeck2::put_Decks>()},
        {"UseMagic", 204, INVOKE_PROPERTYGET, {Bool("Value", kRetval)}, bind<&IDeck2::get_UseMagic>()},
        {"UseMagic", 204, INVOKE_PROPERTYPUT, {Bool("")}, bind<&IDeck2::put_UseMagic>()},
        {"Init", 201, INVOKE_FUNC, {Intf("FromDeck", IID_IDeck, "IDeck")}, bind<&IDeck2::Init>()},
    },
    nullptr, kSealedDual};

// Deal1, Deal2 and Deal4 return cards through kOut parameters and the count as retval. Items (207)
// binds IDeck3::get_Items, which DeckObject forwards to DealerItems.
const InterfaceDesc kDeck3 {"IDeck3", IID_IDeck3, "dealer",
    {
        {"Deal", 201, INVOKE_FUNC, {I4("dwNum"), Var("vaCards", kOut), I4("Value", kRetval)},
            bind<&IDeck3::Deal>()},
        {"Deal1", 202, INVOKE_FUNC, {I4("dwCard", kOut), I4("Value", kRetval)}, bind<&IDeck3::Deal1>()},
        {"Deal2", 203, INVOKE_FUNC, {I4("dwC1", kOut), I4("dwC2", kOut), I4("Value", kRetval)},
            bind<&IDeck3::Deal2>()},
        {"Deal4", 204, INVOKE_FUNC,
            {I4("dwC1", kOut), I4("dwC2", kOut), I4("dwC3", kOut), I4("dwC4", kOut), I4("Value", kRetval)},
            bind<&IDeck3::Deal4>()},
        {"Count", 205, INVOKE_FUNC, {I4("Value", kRetval)}, bind<&IDeck3::Count>(), "Cards left"},
        {"Reset", 206, INVOKE_FUNC, {}, bind<&IDeck3::Reset>()},
        {"Items", 207, INVOKE_PROPERTYGET, {I4("Index"), Intf("Value", IID_ICard, "ICard", kRetval)},
            bind<&IDeck3::get_Items>()},
    },
    nullptr, kSealedDual};

const InterfaceDesc kBonusDeck {"IBonusDeck", IID_IBonusDeck, "",
    {
        {"Add", 201, INVOKE_FUNC, {Var("FromArray"), Bool("Value", kRetval)}, bind<&IBonusDeck::Add>()},
        {"Add1", 202, INVOKE_FUNC, {I4("dwCard")}, bind<&IBonusDeck::Add1>()},
        {"Add2", 203, INVOKE_FUNC, {I4("dwC1"), I4("dwC2")}, bind<&IBonusDeck::Add2>()},
        {"Add4", 204, INVOKE_FUNC, {I4("dwC1"), I4("dwC2"), I4("dwC3"), I4("dwC4")},
            bind<&IBonusDeck::Add4>()},
        {"Clear", 205, INVOKE_FUNC, {}, bind<&IBonusDeck::Clear>()},
    },
    nullptr, kSealedDual};

const InterfaceDesc kShuffle {"IShuffle", IID_IShuffle, "",
    {
        {"Base", 201, INVOKE_PROPERTYGET, {I4("Value", kRetval)}, bind<&IShuffle::get_Base>()},
        {"Base", 201, INVOKE_PROPERTYPUT, {I4("")}, bind<&IShuffle::put_Base>()},
        {"ShuffleCards", 202, INVOKE_FUNC, {Var("ArrayOfCards", kInOut)}, bind<&IShuffle::ShuffleCards>()},
        {"Seed", 203, INVOKE_PROPERTYGET, {I4("Value", kRetval)}, bind<&IShuffle::get_Seed>()},
        {"Seed", 203, INVOKE_PROPERTYPUT, {I4("")}, bind<&IShuffle::put_Seed>()},
    },
    nullptr, kSealedDual};

// With kShuffle as its base, IShuffle2 presents kShuffle's five entries plus ShuffleDeck, whose ID
// 204 follows Seed's 203.
const InterfaceDesc kShuffle2 {"IShuffle2", IID_IShuffle2, "",
    {
        {"ShuffleDeck", 204, INVOKE_FUNC, {Intf("Decks", IID_IDeck, "IDeck")},
            bind<&IShuffle2::ShuffleDeck>()},
    },
    &kShuffle, kSealedDual};

const InterfaceDesc kCardBanker {"ICardBanker", IID_ICardBanker, "Dispatch interface for coCard Object",
    {
        {"DesignOf", 201, INVOKE_FUNC, {I4("dwCard"), I4("Param2", kRetval)}, bind<&ICardBanker::DesignOf>()},
        {"PointOf", 202, INVOKE_FUNC, {I4("dwCard"), I4("Param2", kRetval)}, bind<&ICardBanker::PointOf>()},
        {"_Deck", 203, INVOKE_FUNC, {Intf("Param1", IID_IDeck2, "IDeck2", kRetval)},
            bind<&ICardBanker::_Deck>()},
        {"_Dealer", 204, INVOKE_FUNC, {Intf("Param1", IID_IDeck3, "IDealer", kRetval)},
            bind<&ICardBanker::_Dealer>()},
        {"_Bonus", 205, INVOKE_FUNC, {Intf("Param1", IID_IBonusDeck, "IBonusDeck", kRetval)},
            bind<&ICardBanker::_Bonus>()},
        {"_Shuffle", 206, INVOKE_FUNC, {Intf("Param1", IID_IShuffle2, "IShuffle2", kRetval)},
            bind<&ICardBanker::_Shuffle>()},
    },
    nullptr, kDual};

// ICardBanker is both the default interface and the only interface of the class.
const CoclassDesc kCardBankerClass {
    "CardBanker", CLSID_CardBanker, "coCard Object", &kCardBanker, {&kCardBanker}};

const EnumDesc kCardDesigns {"EnumCardDesigns", GUID_EnumCardDesigns,
    {{"EnumCardClub", EnumCardClub}, {"EnumCardDiamond", EnumCardDiamond}, {"EnumCardHeart", EnumCardHeart},
        {"EnumCardSpade", EnumCardSpade}, {"EnumCardMagic", EnumCardMagic}}};

const EnumDesc kCardSortType {"EnumCardSortType", GUID_EnumCardSortType,
    {{"CST_DEFAULT", CST_DEFAULT}, {"CST_NO_DESIGN", CST_NO_DESIGN}, {"CST_A_GE_K", CST_A_GE_K}}};

// Version numbers and locale come from the library header; the interface list covers all eight
// tables, including IShuffle, which no object answers alone.
const TypeLibDesc kTypeLibrary {"QKCards", LIBID_QKCards, "QKCards Library", QKCards_MajorVersion,
    QKCards_MinorVersion, QKCards_Lcid,
    {&kCardBanker, &kDeck, &kDeck2, &kDeck3, &kBonusDeck, &kCard, &kShuffle, &kShuffle2}, {&kCardBankerClass},
    {&kCardDesigns, &kCardSortType}};

} // namespace

const TypeLibDesc& TypeLibrary()
{
    return kTypeLibrary;
}
const CoclassDesc& CardBankerClass()
{
    return kCardBankerClass;
}

// typelib.h declares the primary template without defining it, so DescriptionOf for any interface
// not listed here fails to link.
template <> const InterfaceDesc& DescriptionOf<ICardBanker>()
{
    return kCardBanker;
}
template <> const InterfaceDesc& DescriptionOf<ICard>()
{
    return kCard;
}
template <> const InterfaceDesc& DescriptionOf<IDeck>()
{
    return kDeck;
}
template <> const InterfaceDesc& DescriptionOf<IDeck2>()
{
    return kDeck2;
}
template <> const InterfaceDesc& DescriptionOf<IDeck3>()
{
    return kDeck3;
}
template <> const InterfaceDesc& DescriptionOf<IBonusDeck>()
{
    return kBonusDeck;
}
template <> const InterfaceDesc& DescriptionOf<IShuffle>()
{
    return kShuffle;
}
template <> const InterfaceDesc& DescriptionOf<IShuffle2>()
{
    return kShuffle2;
}

} // namespace qkcards::server

// QKCards: the card library's client interface. Create the class
// CLSID_CardBanker (ProgID "QKCards.CardBanker") and ask for ICardBanker; its
// parts lead to the deck, the dealer, the bonus deck and the shuffle.
//
// Binary contract: every interface derives from IDispatch and lists its own
// methods after IDispatch's, in the order below. I4 is int32_t, BOOL is
// VARIANT_BOOL (-1 true, 0 false). Interfaces handed out are AddRef'd for
// the caller. Byte arrays travel as a VARIANT holding a one-dimensional
// SAFEARRAY whose data is read as bytes (Deal returns VT_UI1). A failing
// method returns its HRESULT and sets the thread's error information.
#pragma once

#include <zx/com/automation.h>
#include <zx/com/interfaces.h>
#include <zx/com/types.h>

#include <cstdint>

// ---- Identifiers ------------------------------------------------------------

inline constexpr GUID LIBID_QKCards = zx::com::makeGuid("{BF79F5E1-1B74-4DBE-BAE5-E2BC54F9936B}");
inline constexpr CLSID CLSID_CardBanker = zx::com::makeGuid("{86F1A64F-EE4A-48DB-B188-51738F000EAD}");
inline constexpr IID IID_ICardBanker = zx::com::makeGuid("{5143E0B7-64E5-470C-BF93-5EBCC4722991}");
inline constexpr IID IID_IDeck = zx::com::makeGuid("{946FA28F-8FEB-4D03-9A38-17D0A8CA528F}");
inline constexpr IID IID_IDeck2 = zx::com::makeGuid("{7D7A4C57-CC05-48AF-82E2-9DC5863FCE27}");
inline constexpr IID IID_IDeck3 = zx::com::makeGuid("{9BA9A19C-B3AC-444A-B71D-E33A785ABC15}");
inline constexpr IID IID_IBonusDeck = zx::com::makeGuid("{D0AB6987-6E9A-44CA-8206-47F277B715C2}");
inline constexpr IID IID_ICard = zx::com::makeGuid("{41F1A80E-D8A9-454E-BEBA-C1572B9AADAE}");
inline constexpr IID IID_IShuffle = zx::com::makeGuid("{305D654B-351E-4EB3-BD3B-1C8095E58034}");
inline constexpr IID IID_IShuffle2 = zx::com::makeGuid("{1DB54B57-F282-4156-ACBA-0AB74C7DD77D}");
inline constexpr GUID GUID_EnumCardDesigns = zx::com::makeGuid("{40EB3B46-4703-4646-BF01-55C1304F92C3}");
inline constexpr GUID GUID_EnumCardSortType = zx::com::makeGuid("{38FC5C7A-1EDC-42D8-A328-116D0DF9F87D}");

// The type library's version and locale, and the class's registration texts.
inline constexpr uint16_t QKCards_MajorVersion = 1;
inline constexpr uint16_t QKCards_MinorVersion = 0;
inline constexpr LCID QKCards_Lcid = 0x409;
inline constexpr const char* QKCards_ProgID = "QKCards.CardBanker";

// ---- Enumerations -----------------------------------------------------------

// Suit of a card code (ICard::Design, ICardBanker::DesignOf).
enum EnumCardDesigns : int32_t {
    EnumCardClub = 0,
    EnumCardDiamond = 1,
    EnumCardHeart = 2,
    EnumCardSpade = 3,
    EnumCardMagic = 4,
};

// Flags of ICard::Compare; the non-zero values are bits and combine.
enum EnumCardSortType : int32_t {
    CST_DEFAULT = 0,
    CST_NO_DESIGN = 1,
    CST_A_GE_K = 2,
};

// ---- Interfaces -------------------------------------------------------------

struct ICard;
struct IDeck;
struct IDeck2;
struct IDeck3;
struct IBonusDeck;
struct IShuffle2;
using IDealer = IDeck3;

// A card. DispIDs: Value 201, Design 202, Point 203, Compare 204.
struct ICard : IDispatch {
    virtual HRESULT get_Value(int32_t* Value) = 0;
    virtual HRESULT put_Value(int32_t Value) = 0; // codes above 54 are stored as 54
    virtual HRESULT Design(int32_t* Param1) = 0;
    virtual HRESULT Point(int32_t* Param1) = 0;
    // dwFlags: EnumCardSortType bits.
    virtual HRESULT Compare(ICard* IntfCard, int32_t dwFlags, int32_t* Param2) = 0;

protected:
    ~ICard() = default;
};

// A byte deck ("not only for cards, but also for others"). DispIDs: Values 0
// (default member), Capacity 201, Init 202, Items 203.
struct IDeck : IDispatch {
    virtual HRESULT get_Values(int32_t Index, int32_t* Value) = 0;
    virtual HRESULT put_Values(int32_t Index, int32_t Value) = 0;
    virtual HRESULT Capacity(int32_t* Value) = 0;
    // Replaces the content with the array's bytes; *Value is false when
    // FromArray holds no array.
    virtual HRESULT Init(VARIANT FromArray, VARIANT_BOOL* Value) = 0;
    // The deck's one item card, set to the code at Index; null outside range.
    virtual HRESULT get_Items(int32_t Index, ICard** Value) = 0;

protected:
    ~IDeck() = default;
};

// The card deck ("for cards only, as in Init, it use 52 or 54"). DispIDs:
// Capacity 202, Decks 203, UseMagic 204, Init 201.
struct IDeck2 : IDispatch {
    virtual HRESULT Capacity(int32_t* Param1) = 0;
    virtual HRESULT get_Decks(int32_t* Value) = 0;
    virtual HRESULT put_Decks(int32_t Value) = 0;
    virtual HRESULT get_UseMagic(VARIANT_BOOL* Value) = 0;
    virtual HRESULT put_UseMagic(VARIANT_BOOL Value) = 0;
    // Copies FromDeck, or with null builds Decks packs in code order.
    virtual HRESULT Init(IDeck* FromDeck) = 0;

protected:
    ~IDeck2() = default;
};

// The dealer. DispIDs: Deal 201, Deal1 202, Deal2 203, Deal4 204, Count 205,
// Reset 206, Items 207. A place with no card left is not written.
struct IDeck3 : IDispatch {
    virtual HRESULT Deal(int32_t dwNum, VARIANT* vaCards, int32_t* Value) = 0;
    virtual HRESULT Deal1(int32_t* dwCard, int32_t* Value) = 0;
    virtual HRESULT Deal2(int32_t* dwC1, int32_t* dwC2, int32_t* Value) = 0;
    virtual HRESULT Deal4(int32_t* dwC1, int32_t* dwC2, int32_t* dwC3, int32_t* dwC4, int32_t* Value) = 0;
    virtual HRESULT Count(int32_t* Value) = 0; // cards left
    virtual HRESULT Reset() = 0;
    virtual HRESULT get_Items(int32_t Index, ICard** Value) = 0;

protected:
    ~IDeck3() = default;
};

// An append-only deck. DispIDs: Add 201, Add1 202, Add2 203, Add4 204,
// Clear 205.
struct IBonusDeck : IDispatch {
    virtual HRESULT Add(VARIANT FromArray, VARIANT_BOOL* Value) = 0;
    virtual HRESULT Add1(int32_t dwCard) = 0;
    virtual HRESULT Add2(int32_t dwC1, int32_t dwC2) = 0;
    virtual HRESULT Add4(int32_t dwC1, int32_t dwC2, int32_t dwC3, int32_t dwC4) = 0;
    virtual HRESULT Clear() = 0;

protected:
    ~IBonusDeck() = default;
};

// The shuffle. DispIDs: Base 201, ShuffleCards 202, Seed 203. Objects answer
// only IShuffle2, which begins with these slots.
struct IShuffle : IDispatch {
    virtual HRESULT get_Base(int32_t* Value) = 0;
    virtual HRESULT put_Base(int32_t Value) = 0;
    virtual HRESULT ShuffleCards(VARIANT* ArrayOfCards) = 0;
    virtual HRESULT get_Seed(int32_t* Value) = 0;
    virtual HRESULT put_Seed(int32_t Value) = 0;

protected:
    ~IShuffle() = default;
};

// DispID of ShuffleDeck: 204.
struct IShuffle2 : IShuffle {
    virtual HRESULT ShuffleDeck(IDeck* Decks) = 0;

protected:
    ~IShuffle2() = default;
};

// The root object ("Dispatch interface for coCard Object"). DispIDs:
// DesignOf 201, PointOf 202, _Deck 203, _Dealer 204, _Bonus 205, _Shuffle 206.
// The four parts are the banker's own objects; each call returns a new
// reference to the same one.
struct ICardBanker : IDispatch {
    virtual HRESULT DesignOf(int32_t dwCard, int32_t* Param2) = 0;
    virtual HRESULT PointOf(int32_t dwCard, int32_t* Param2) = 0;
    virtual HRESULT _Deck(IDeck2** Param1) = 0;
    virtual HRESULT _Dealer(IDealer** Param1) = 0;
    virtual HRESULT _Bonus(IBonusDeck** Param1) = 0;
    virtual HRESULT _Shuffle(IShuffle2** Param1) = 0;

protected:
    ~ICardBanker() = default;
};

ZX_COM_DECLARE_IID(ICard, IID_ICard);
ZX_COM_DECLARE_IID(IDeck, IID_IDeck);
ZX_COM_DECLARE_IID(IDeck2, IID_IDeck2);
ZX_COM_DECLARE_IID(IDeck3, IID_IDeck3);
ZX_COM_DECLARE_IID(IBonusDeck, IID_IBonusDeck);
ZX_COM_DECLARE_IID(IShuffle, IID_IShuffle);
ZX_COM_DECLARE_IID(IShuffle2, IID_IShuffle2);
ZX_COM_DECLARE_IID(ICardBanker, IID_ICardBanker);

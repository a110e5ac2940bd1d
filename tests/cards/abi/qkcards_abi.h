// A client's own declarations of the card library, made from its interface
// tables alone (no header of the library or of our COM layer): GUID layout,
// HRESULT, the IUnknown and IDispatch slots, then each interface's methods in
// table order. I4 = int32_t, BOOL = int16_t (-1/0), VARIANT = 24 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qkabi {

// Matches the 16-byte GUID layout: one 32-bit, two 16-bit and eight byte fields with no padding,
// as the assert below checks.
struct Guid {
    uint32_t d1;
    uint16_t d2;
    uint16_t d3;
    uint8_t d4[8];
};
static_assert(sizeof(Guid) == 16);

using Hresult = int32_t;
using Bool16 = int16_t;

// A 24-byte VARIANT: an 8-byte header of the type tag and three reserved words, then a union sized
// by its largest member, two pointers.
struct Variant {
    uint16_t vt;
    uint16_t reserved[3];
    union {
        int32_t lVal;
        int64_t llVal;
        void* parray;
        struct {
            void* a;
            void* b;
        } record;
    };
};
static_assert(sizeof(Variant) == 24 && offsetof(Variant, lVal) == 8);

// The type tags this client writes into vt.
inline constexpr uint16_t kVtEmpty = 0;
inline constexpr uint16_t kVtI4 = 3;

inline constexpr Guid kIIDUnknown {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid kIIDClassFactory {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr Guid kCLSIDCardBanker {
    0x86F1A64F, 0xEE4A, 0x48DB, {0xB1, 0x88, 0x51, 0x73, 0x8F, 0x00, 0x0E, 0xAD}};
inline constexpr Guid kIIDCardBanker {
    0x5143E0B7, 0x64E5, 0x470C, {0xBF, 0x93, 0x5E, 0xBC, 0xC4, 0x72, 0x29, 0x91}};
inline constexpr Guid kIIDDeck {0x946FA28F, 0x8FEB, 0x4D03, {0x9A, 0x38, 0x17, 0xD0, 0xA8, 0xCA, 0x52, 0x8F}};
inline constexpr Guid kIIDDeck3 {
    0x9BA9A19C, 0xB3AC, 0x444A, {0xB7, 0x1D, 0xE3, 0x3A, 0x78, 0x5A, 0xBC, 0x15}};

// No virtual destructor and no data: every struct here is a bare pointer to a table of slots, and
// a destructor would add slots that shift the rest.
struct Unknown {
    virtual Hresult QueryInterface(const Guid& iid, void** object) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;
};

// The four IDispatch slots; this client never calls them.
struct Dispatch : Unknown {
    virtual Hresult GetTypeInfoCount(uint32_t* count) = 0;
    virtual Hresult GetTypeInfo(uint32_t index, uint32_t lcid, void** info) = 0;
    virtual Hresult GetIDsOfNames(
        const Guid& iid, char16_t** names, uint32_t count, uint32_t lcid, int32_t* ids)
        = 0;
    virtual Hresult Invoke(int32_t id, const Guid& iid, uint32_t lcid, uint16_t flags, void* params,
        Variant* result, void* exception, uint32_t* argError)
        = 0;
};

// CreateInstance fills object with the interface that iid asks for; the test passes no outer
// object.
struct ClassFactory : Unknown {
    virtual Hresult CreateInstance(Unknown* outer, const Guid& iid, void** object) = 0;
    virtual Hresult LockServer(int32_t lock) = 0;
};

// Each interface's methods must stay in table order: moving one, or inserting one before another,
// calls the wrong slot in the library.
struct Card : Dispatch {
    virtual Hresult GetValue(int32_t* value) = 0;
    virtual Hresult SetValue(int32_t value) = 0;
    virtual Hresult Design(int32_t* design) = 0;
    virtual Hresult Point(int32_t* point) = 0;
    virtual Hresult Compare(Card* other, int32_t flags, int32_t* result) = 0;
};

struct Deck : Dispatch {
    virtual Hresult GetValues(int32_t index, int32_t* value) = 0;
    virtual Hresult SetValues(int32_t index, int32_t value) = 0;
    virtual Hresult Capacity(int32_t* value) = 0;
    // The VARIANT is passed by value, so the library reads the whole 24-byte layout checked above
    // straight from the call.
    virtual Hresult Init(Variant fromArray, Bool16* value) = 0;
    virtual Hresult GetItems(int32_t index, Card** card) = 0;
};

// A separate table from Deck, so its Capacity sits in the first slot after IDispatch here but in
// the third on Deck.
struct Deck2 : Dispatch {
    virtual Hresult Capacity(int32_t* value) = 0;
    virtual Hresult GetDecks(int32_t* value) = 0;
    virtual Hresult SetDecks(int32_t value) = 0;
    virtual Hresult GetUseMagic(Bool16* value) = 0;
    virtual Hresult SetUseMagic(Bool16 value) = 0;
    // The test passes null here and gets a deck built from the decks and magic settings.
    virtual Hresult Init(Deck* fromDeck) = 0;
};

struct Deck3 : Dispatch {
    // Deal fills a VARIANT with the cards and reports how many it dealt; Deal1, Deal2 and Deal4
    // return codes in plain integers instead.
    virtual Hresult Deal(int32_t count, Variant* cards, int32_t* dealt) = 0;
    virtual Hresult Deal1(int32_t* c, int32_t* dealt) = 0;
    virtual Hresult Deal2(int32_t* c1, int32_t* c2, int32_t* dealt) = 0;
    virtual Hresult Deal4(int32_t* c1, int32_t* c2, int32_t* c3, int32_t* c4, int32_t* dealt) = 0;
    virtual Hresult Count(int32_t* left) = 0;
    virtual Hresult Reset() = 0;
    virtual Hresult GetItems(int32_t index, Card** card) = 0;
};

struct BonusDeck : Dispatch {
    virtual Hresult Add(Variant fromArray, Bool16* value) = 0;
    virtual Hresult Add1(int32_t c) = 0;
    virtual Hresult Add2(int32_t c1, int32_t c2) = 0;
    virtual Hresult Add4(int32_t c1, int32_t c2, int32_t c3, int32_t c4) = 0;
    virtual Hresult Clear() = 0;
};

struct Shuffle2 : Dispatch {
    virtual Hresult GetBase(int32_t* value) = 0;
    virtual Hresult SetBase(int32_t value) = 0;
    virtual Hresult ShuffleCards(Variant* cards) = 0;
    virtual Hresult GetSeed(int32_t* value) = 0;
    virtual Hresult SetSeed(int32_t value) = 0;
    virtual Hresult ShuffleDeck(Deck* deck) = 0;
};

struct CardBanker : Dispatch {
    // Take a card code and answer its design and point without building a card.
    virtual Hresult DesignOf(int32_t code, int32_t* design) = 0;
    virtual Hresult PointOf(int32_t code, int32_t* point) = 0;
    virtual Hresult GetDeck(Deck2** deck) = 0;
    virtual Hresult GetDealer(Deck3** dealer) = 0;
    virtual Hresult GetBonus(BonusDeck** bonus) = 0;
    virtual Hresult GetShuffle(Shuffle2** shuffle) = 0;
};

using GetClassObjectFn = Hresult (*)(const Guid& clsid, const Guid& iid, void** object);
using CanUnloadNowFn = Hresult (*)();

} // namespace qkabi

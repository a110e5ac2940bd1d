// Decks of card codes. A deck stores each code in one byte; a wider value
// keeps only its low 8 bits.
#pragma once

#include "qkcards/core/card.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace qkcards {

// A general byte deck ("not only for cards, but also for others").
class TDeckBase {
public:
    TDeckBase();
    virtual ~TDeckBase() = default;
    TDeckBase(const TDeckBase&) = delete;
    TDeckBase& operator=(const TDeckBase&) = delete;

    std::int32_t Capacity() const { return static_cast<std::int32_t>(FContent.size()); }
    // The code at index, or 0 outside 0..Capacity-1.
    std::int32_t Values(std::int32_t index) const;
    // Stores the low byte of value; ignored outside 0..Capacity-1.
    void SetValues(std::int32_t index, std::int32_t value);
    // Replaces the whole content; a deal position is not touched.
    void Init(std::span<const std::uint8_t> codes);
    // The deck's one item card set to the code at index, or nullptr outside
    // 0..Capacity-1. Every call hands out the same card object.
    TCard* Items(std::int32_t index);

    std::span<std::uint8_t> Content() { return FContent; }
    std::span<const std::uint8_t> Content() const { return FContent; }
    // Shared so that a card object published to callers can outlive the deck.
    const std::shared_ptr<TCard>& ItemCard() const { return FItemCard; }

protected:
    std::vector<std::uint8_t> FContent;
    TCard* PresentItem(std::int32_t code);

private:
    std::shared_ptr<TCard> FItemCard;
};

// The card deck and its dealer.
class TDeck : public TDeckBase {
public:
    using TDeckBase::Init;

    std::int32_t Decks() const { return FDecks; }
    void SetDecks(std::int32_t decks) { FDecks = decks; }
    bool UseMagic() const { return FUseMagic; }
    void SetUseMagic(bool useMagic) { FUseMagic = useMagic; }
    std::int32_t CardsPerPack() const { return kCardsPerPack[FUseMagic ? 1 : 0]; }

    // Fresh packs in code order, Decks of them one after the other. Throws
    // std::invalid_argument for a negative or oversized Decks and leaves the
    // deck empty then; the deal position is never touched.
    void Init();
    // Copies a source deck's codes.
    void Init(const TDeckBase& source) { TDeckBase::Init(source.Content()); }

    // Each deal returns the number of cards dealt; a place with no card left
    // is not written.
    std::int32_t Deal1(std::int32_t& card);
    std::int32_t Deal2(std::int32_t& c1, std::int32_t& c2);
    std::int32_t Deal4(std::int32_t& c1, std::int32_t& c2, std::int32_t& c3, std::int32_t& c4);
    // Deals up to count cards into a new array of exactly count places, 0 in
    // the places past the last card; no array at all when count <= 0.
    std::optional<std::vector<std::uint8_t>> Deal(std::int32_t count, std::int32_t& dealt);

    // Cards left; negative when Init made the deck shorter than the position.
    std::int32_t Count() const { return Capacity() - FPosition; }
    void Reset() { FPosition = 0; }
    std::int32_t Position() const { return FPosition; }
    // The item card set to the index-th card not yet dealt, or nullptr.
    TCard* DealerItems(std::int32_t index);

private:
    std::int32_t FDecks = 1;
    bool FUseMagic = false;
    std::int32_t FPosition = 0;
};

// An append-only list of codes.
class TBonusDeck : public TDeckBase {
public:
    // Appends the bytes; false (and nothing changes) when there are none.
    bool Add(std::span<const std::uint8_t> codes);
    void Add1(std::int32_t card);
    void Add2(std::int32_t c1, std::int32_t c2);
    void Add4(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4);
    void Clear();
};

} // namespace qkcards

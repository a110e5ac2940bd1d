/*
 * Implements the byte decks. TDeckBase keeps the codes in FContent and handles reads, writes and
 * whole replacement; TDeck builds fresh packs and deals forward from FPosition; TBonusDeck only
 * grows. Items and DealerItems both go through PresentItem, which rewrites the one shared item
 * card, so a pointer from an earlier call shows the latest code.
 */
#include "qkcards/core/deck.h"

#include <limits>
#include <stdexcept>

namespace qkcards {

namespace {

// The longest a deck may be, so that Capacity's cast to int32 never overflows.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

bool InRange(std::int32_t index, std::int32_t length)
{
    return index >= 0 && index < length;
}

} // namespace

TDeckBase::TDeckBase()
    : FItemCard(std::make_shared<TCard>())
{
}

std::int32_t TDeckBase::Values(std::int32_t index) const
{
    // Stored bytes are 0..255, so a code read back is never negative; for example, SetValues(i,
    // 300) followed by Values(i) gives 44.
    return InRange(index, Capacity()) ? FContent[static_cast<std::size_t>(index)] : kNoCard;
}

void TDeckBase::SetValues(std::int32_t index, std::int32_t value)
{
    if (InRange(index, Capacity()))
        FContent[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(value);
}

void TDeckBase::Init(std::span<const std::uint8_t> codes)
{
    if (codes.size() > kMaxLength) throw std::length_error("Too many cards for one deck");
    // Copy first: the source may be this deck's own content.
    std::vector<std::uint8_t> copy(codes.begin(), codes.end());
    FContent.swap(copy);
}

TCard* TDeckBase::Items(std::int32_t index)
{
    if (!InRange(index, Capacity())) return nullptr;
    return PresentItem(FContent[static_cast<std::size_t>(index)]);
}

TCard* TDeckBase::PresentItem(std::int32_t code)
{
    // SetValue clamps at 54, so a stored byte such as 200 reads as 54 through the item card, while
    // Values still gives 200.
    FItemCard->SetValue(code);
    return FItemCard.get();
}

void TDeck::Init()
{
    const std::int64_t perPack = CardsPerPack();
    // Computed in 64 bits: with 54 cards per pack, Decks = 40,000,000 gives 2,160,000,000, which
    // is past the int32 maximum, so it is rejected instead of wrapping.
    const std::int64_t n = perPack * FDecks;
    if (n < 0 || static_cast<std::uint64_t>(n) > kMaxLength) {
        // A deck that cannot be built deals nothing until the next good Init.
        FContent.clear();
        FContent.shrink_to_fit();
        throw std::invalid_argument(
            FDecks < 0 ? "The number of decks must not be negative" : "Too many decks");
    }
    std::vector<std::uint8_t> fresh(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < fresh.size(); ++i)
        fresh[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(perPack) + 1);
    FContent.swap(fresh);
}

std::int32_t TDeck::Deal1(std::int32_t& card)
{
    // The position only moves forward, and only Reset sets it back to 0, so after Reset the same
    // cards are dealt again.
    if (FPosition >= Capacity()) return 0;
    card = FContent[static_cast<std::size_t>(FPosition++)];
    return 1;
}

std::int32_t TDeck::Deal2(std::int32_t& c1, std::int32_t& c2)
{
    const std::int32_t dealt = Deal1(c1);
    return dealt + Deal1(c2);
}

std::int32_t TDeck::Deal4(std::int32_t& c1, std::int32_t& c2, std::int32_t& c3, std::int32_t& c4)
{
    const std::int32_t dealt = Deal2(c1, c2);
    return dealt + Deal2(c3, c4);
}

std::optional<std::vector<std::uint8_t>> TDeck::Deal(std::int32_t count, std::int32_t& dealt)
{
    dealt = 0;
    if (count <= 0) return std::nullopt;
    std::vector<std::uint8_t> cards(static_cast<std::size_t>(count), static_cast<std::uint8_t>(kNoCard));
    const std::int32_t start = FPosition;
    for (auto& place : cards) {
        if (FPosition >= Capacity()) break;
        place = FContent[static_cast<std::size_t>(FPosition++)];
    }
    // Counted from start, so with 3 cards left and count 5, dealt is 3 and the array is 5 long,
    // ending in two zeros.
    dealt = FPosition - start;
    return cards;
}

TCard* TDeck::DealerItems(std::int32_t index)
{
    // After a shortening Init, Count is negative, so InRange rejects every index and FPosition +
    // index never reaches past Capacity.
    if (!InRange(index, Count())) return nullptr;
    return PresentItem(FContent[static_cast<std::size_t>(FPosition + index)]);
}

bool TBonusDeck::Add(std::span<const std::uint8_t> codes)
{
    if (codes.empty()) return false;
    // Written as a subtraction so that adding to the current size cannot overflow.
    if (codes.size() > kMaxLength - FContent.size()) throw std::length_error("Too many cards for one deck");
    // Copy first: the source may be this deck's own content.
    std::vector<std::uint8_t> added(codes.begin(), codes.end());
    FContent.insert(FContent.end(), added.begin(), added.end());
    return true;
}

void TBonusDeck::Add1(std::int32_t card)
{
    if (FContent.size() >= kMaxLength) throw std::length_error("Too many cards for one deck");
    // Only the low byte is kept, as in SetValues.
    FContent.push_back(static_cast<std::uint8_t>(card));
}

void TBonusDeck::Add2(std::int32_t c1, std::int32_t c2)
{
    Add1(c1);
    Add1(c2);
}

void TBonusDeck::Add4(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4)
{
    Add2(c1, c2);
    Add2(c3, c4);
}

void TBonusDeck::Clear()
{
    FContent.clear();
    // Releases the storage as well as the codes.
    FContent.shrink_to_fit();
}

} // namespace qkcards

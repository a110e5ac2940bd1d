/*
 * Turns a deal mark into a repeatable series of shuffled shoes. The mark seeds one generator, and
 * each shoe is a fresh ordered set of packs shuffled with it. Hands are cut four cards at a time
 * from successive shoes. Because the generator is shared, shoe n depends on every draw before it.
 */
#include "zx/deals/seeded_shoe.h"

#include <utility>

namespace zx::deals {

std::uint64_t TSplitMix64::Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t TSplitMix64::Next()
{
    FState += 0x9E3779B97F4A7C15ULL;
    return Mix(FState);
}

std::uint32_t TSplitMix64::Below(std::uint32_t bound)
{
    // Scales the top 32 bits into [0, bound) through the high word, and redraws when the low word
    // is under (2^32 - bound) % bound to remove bias; for example, bound 3 gives threshold 1.
    std::uint64_t m = (Next() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = (Next() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

TSplitMix64 DealGenerator(const TDealMark& deal)
{
    const std::uint64_t seed = std::uint64_t {deal.Kind} * 0xD1B54A32D192ED03ULL
        ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(deal.Number)) << 8) ^ std::uint64_t {deal.Packs};
    return TSplitMix64(TSplitMix64::Mix(seed));
}

void Shuffle(std::vector<std::uint8_t>& cards, TSplitMix64& random)
{
    // Walks from the back so each card swaps with one at or before it, which keeps j in [0, i-1].
    for (std::size_t i = cards.size(); i > 1; --i) {
        const std::size_t j = random.Below(static_cast<std::uint32_t>(i));
        std::swap(cards[i - 1], cards[j]);
    }
}

std::vector<std::uint8_t> FreshShoe(int packs)
{
    std::vector<std::uint8_t> shoe;
    shoe.reserve(static_cast<std::size_t>(packs > 0 ? packs : 0) * CardsPerPack);
    for (int p = 0; p < packs; ++p)
        for (int c = 1; c <= CardsPerPack; ++c) shoe.push_back(static_cast<std::uint8_t>(c));
    return shoe;
}

TDealShoes::TDealShoes(const TDealMark& deal)
    : FPacks(deal.Packs)
    , FRandom(DealGenerator(deal))
{
}

std::vector<std::uint8_t> TDealShoes::Next()
{
    std::vector<std::uint8_t> shoe = FreshShoe(FPacks);
    Shuffle(shoe, FRandom);
    return shoe;
}

std::vector<std::uint8_t> NumberedShoe(const TDealMark& deal, int index)
{
    TDealShoes shoes(deal);
    std::vector<std::uint8_t> shoe = shoes.Next();
    // Index 0 returns the first shoe; index 2 draws three shoes and keeps the last.
    for (int i = 0; i < index; ++i) shoe = shoes.Next();
    return shoe;
}

std::vector<std::array<std::uint8_t, 4>> NumberedHands(const TDealMark& deal, int count)
{
    std::vector<std::array<std::uint8_t, 4>> hands;
    // An empty shoe yields no hand, so without this check the loop below would never end.
    if (deal.Packs < 1) return hands;
    TDealShoes shoes(deal);
    while (static_cast<int>(hands.size()) < count) {
        const std::vector<std::uint8_t> shoe = shoes.Next();
        for (std::size_t i = 0; i + 4 <= shoe.size() && static_cast<int>(hands.size()) < count; i += 4)
            hands.push_back({shoe[i], shoe[i + 1], shoe[i + 2], shoe[i + 3]});
    }
    return hands;
}

} // namespace zx::deals

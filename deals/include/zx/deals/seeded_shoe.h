// Seeded shoes: the card order of a numbered deal, the same on every machine
// and in every version that keeps this file's rules.
//
// Generator: SplitMix64 (Steele, Lea, Flood, "Fast splittable pseudorandom
// number generators", OOPSLA 2014; Java's SplittableRandom), all arithmetic
// modulo 2^64:
//     state += 0x9E3779B97F4A7C15
//     z = state
//     z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//     z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//     next = z ^ (z >> 31)
// Seed: the state starts at Mix(kind * 0xD1B54A32D192ED03 ^ (number << 8) ^
// packs), Mix being the three finalising steps above, so that numbers next
// to each other start at unrelated states.
// Bounded draw Below(n), 0 <= r < n, without bias (Lemire, "Fast random
// integer generation in an interval", 2019): x = next >> 32; m = x * n;
// while the low 32 bits of m are below 2^32 mod n, draw x again; r = m >> 32.
// Shuffle: Fisher-Yates from the end: for i = n - 1 down to 1,
// j = Below(i + 1), swap cards i and j.
// A shoe is packs x 52 codes in the card library's fresh order (pack after
// pack, codes 1..52 each), then shuffled. Shoe k of a deal is shuffled by the
// same generator right after shoe k - 1, so one number fixes every shoe.
#pragma once

#include <zx/scores/game_record.h>

#include <array>
#include <cstdint>
#include <vector>

namespace zx::deals {

using scores::TDealMark;

inline constexpr std::int32_t MaxDealNumber = 2147483647;
inline constexpr int CardsPerPack = 52;

class TSplitMix64 {
public:
    explicit TSplitMix64(std::uint64_t state)
        : FState(state)
    {
    }
    std::uint64_t Next();
    // 0 <= result < bound; bound >= 1.
    std::uint32_t Below(std::uint32_t bound);

    static std::uint64_t Mix(std::uint64_t z);

private:
    std::uint64_t FState;
};

// The generator of a deal (kind, number and packs; Replay plays no part).
TSplitMix64 DealGenerator(const TDealMark& deal);

// Fisher-Yates as above.
void Shuffle(std::vector<std::uint8_t>& cards, TSplitMix64& random);

// packs x 52 codes in fresh order.
std::vector<std::uint8_t> FreshShoe(int packs);

// The shoes of a numbered deal in order: each call gives the next one.
class TDealShoes {
public:
    explicit TDealShoes(const TDealMark& deal);
    std::vector<std::uint8_t> Next();

private:
    int FPacks;
    TSplitMix64 FRandom;
};

// Shoe `index` (0 = the first) of a numbered deal.
std::vector<std::uint8_t> NumberedShoe(const TDealMark& deal, int index);

// The first `count` hands of a numbered deal, in dealing order.
std::vector<std::array<std::uint8_t, 4>> NumberedHands(const TDealMark& deal, int count);

} // namespace zx::deals

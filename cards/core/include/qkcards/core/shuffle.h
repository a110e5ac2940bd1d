// Shuffling with the library's process-wide generator.
#pragma once

#include <cstdint>
#include <span>

namespace qkcards {

class TDeckBase;

// The generator shared by every shuffle of the process: a 32-bit linear
// congruential state, seeded from a clock when the library is loaded.
namespace random {
std::uint32_t State();
void SetState(std::uint32_t state);
// A number in 0..m-1 for m >= 1; advances the state once.
std::int32_t Random(std::int32_t m);
} // namespace random

class TShuffle {
public:
    static constexpr std::int32_t kDefaultBase = 10;

    std::int32_t Base() const { return FBase; }
    // Never below 1, so a shuffle always makes at least two passes.
    void SetBase(std::int32_t base) { FBase = base < 1 ? 1 : base; }
    std::int32_t Seed() const { return FSeed; }
    // 0 lets the shared generator run on; any other value is loaded into it at
    // the start of every shuffle.
    void SetSeed(std::int32_t seed) { FSeed = seed; }

    // Shuffles in place; an empty range leaves the generator untouched.
    void ShuffleBytes(std::span<std::uint8_t> bytes) const;
    // Shuffles a deck's whole content, dealt cards included; a dealer's
    // position does not change.
    void ShuffleDeck(TDeckBase& deck) const;

private:
    std::int32_t FBase = kDefaultBase;
    std::int32_t FSeed = 0;
};

} // namespace qkcards

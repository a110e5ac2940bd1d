#include "qkcards/core/shuffle.h"

#include "qkcards/core/deck.h"

#include <atomic>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

namespace qkcards {

namespace random {

namespace {

constexpr std::uint32_t kMultiplier = 134775813u;

// Seeded once per loaded library from the high-resolution clock's low 32 bits.
// Atomic only so that objects living on different threads never race on it;
// the sequence itself is unsynchronised by design.
std::uint32_t InitialState()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

std::atomic<std::uint32_t> gState {InitialState()};

} // namespace

std::uint32_t State()
{
    return gState.load(std::memory_order_relaxed);
}

void SetState(std::uint32_t state)
{
    gState.store(state, std::memory_order_relaxed);
}

std::int32_t Random(std::int32_t m)
{
    const std::uint32_t next = State() * kMultiplier + 1u; // wraps mod 2^32
    SetState(next);
    return static_cast<std::int32_t>((std::uint64_t {next} * static_cast<std::uint32_t>(m)) >> 32);
}

} // namespace random

void TShuffle::ShuffleBytes(std::span<std::uint8_t> bytes) const
{
    const std::size_t n = bytes.size();
    if (n == 0) return;
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("Too many cards to shuffle");
    if (FSeed != 0) random::SetState(static_cast<std::uint32_t>(FSeed));
    const std::int32_t passes = random::Random(FBase) + 2;
    for (std::int32_t pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j
                = i + static_cast<std::size_t>(random::Random(static_cast<std::int32_t>(n - i)));
            std::swap(bytes[i], bytes[j]);
        }
    }
}

void TShuffle::ShuffleDeck(TDeckBase& deck) const
{
    ShuffleBytes(deck.Content());
}

} // namespace qkcards

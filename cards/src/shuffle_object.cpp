/*
 * Serves IShuffle2 over a TShuffle core. Base and Seed pass straight through to the core.
 * ShuffleCards shuffles a caller's byte array in place inside its variant. ShuffleDeck reads any
 * IDeck, shuffles the bytes and then writes each one back.
 */
#include "shuffle_object.h"

#include "byte_array.h"
#include "deck_objects.h"

namespace qkcards::server {

HRESULT ShuffleObject::get_Base(int32_t* Value)
{
    return Guard<IShuffle2>([&] {
        Require(Value);
        *Value = FShuffle.Base();
    });
}

HRESULT ShuffleObject::put_Base(int32_t Value)
{
    return Guard<IShuffle2>([&] { FShuffle.SetBase(Value); });
}

HRESULT ShuffleObject::ShuffleCards(VARIANT* ArrayOfCards)
{
    return Guard<IShuffle2>([&] {
        Require(ArrayOfCards);
        // UpdateBytes hands the lambda the variant's own bytes, so the shuffle changes the
        // caller's array directly.
        UpdateBytes(*ArrayOfCards, [&](std::span<std::uint8_t> bytes) { FShuffle.ShuffleBytes(bytes); });
    });
}

HRESULT ShuffleObject::get_Seed(int32_t* Value)
{
    return Guard<IShuffle2>([&] {
        Require(Value);
        *Value = FShuffle.Seed();
    });
}

HRESULT ShuffleObject::put_Seed(int32_t Value)
{
    return Guard<IShuffle2>([&] { FShuffle.SetSeed(Value); });
}

HRESULT ShuffleObject::ShuffleDeck(IDeck* Decks)
{
    return Guard<IShuffle2>([&] {
        Require(Decks);
        // Through the interface, so any deck can be shuffled, not only ours.
        std::vector<std::uint8_t> bytes = ReadDeck(*Decks);
        FShuffle.ShuffleBytes(bytes);
        // Values are written back one index at a time; if a write fails, the indices before it
        // already hold shuffled values.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            zx::com::check(Decks->put_Values(static_cast<int32_t>(i), bytes[i]), "Writing the shuffled deck");
    });
}

} // namespace qkcards::server

// Test access to libqkcards.so loaded the way a client loads it (dlopen),
// with small helpers for its objects.
#pragma once

#include "qkcards/qkcards.h"

#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cardstest {

using zx::com::ComPtr;

struct Server {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
};

// The library, loaded once for the process (it stays loaded, like a server
// that CoFreeUnusedLibraries was never asked to drop).
const Server& LoadedServer();

// The library's file as built.
std::string LibraryPath();

// A new banker from the library's class factory; fails the test otherwise.
ComPtr<ICardBanker> NewBanker();

// Interface parts of a banker.
ComPtr<IDeck2> DeckOf(ICardBanker* banker);
ComPtr<IDeck3> DealerOf(ICardBanker* banker);
ComPtr<IBonusDeck> BonusOf(ICardBanker* banker);
ComPtr<IShuffle2> ShuffleOf(ICardBanker* banker);

// A VARIANT holding a new VT_UI1 SAFEARRAY with the given lower bound.
zx::com::Variant ByteArray(const std::vector<std::uint8_t>& bytes, std::int32_t lowerBound = 0);
// The bytes of a variant's array and its bounds.
struct ArrayContent {
    std::int32_t lower = 0;
    std::int32_t upper = -1;
    std::vector<std::uint8_t> bytes;
};
ArrayContent ReadArray(const VARIANT& v);

// The deck's content read through IDeck.
std::vector<std::uint8_t> ContentOf(IDeck* deck);

// Live objects of the library as DllCanUnloadNow sees them.
inline bool CanUnload()
{
    return LoadedServer().canUnloadNow() == S_OK;
}

// Reference count after one AddRef/Release pair (the count the caller holds).
inline std::uint32_t RefCount(IUnknown* p)
{
    p->AddRef();
    return p->Release();
}

} // namespace cardstest

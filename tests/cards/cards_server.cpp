/*
 * Loads the card library once with dlopen and builds bankers through DllGetClassObject and the
 * returned class factory, the same path a COM client takes. The other helpers fetch the banker's
 * parts through its property getters and move bytes into and out of one-dimensional VT_UI1
 * SAFEARRAYs. Every failed call is reported as a non-fatal gtest failure instead of stopping the
 * helper. A test therefore keeps running with a null pointer or a partial result, and the log
 * names the call that failed.
 */
#include "cards_server.h"

#include <dlfcn.h>

namespace cardstest {

std::string LibraryPath()
{
    // QKCARDS_LIBRARY is a macro supplied at build time; the same path is passed to dlopen.
    return QKCARDS_LIBRARY;
}

const Server& LoadedServer()
{
    // The function-local static runs the lambda only on the first call. If loading fails, the
    // failure is recorded once and the Server keeps its null pointers for the rest of the process.
    static const Server server = [] {
        Server s;
        // RTLD_NOW makes an unresolved symbol fail here, at load time, and not in the middle of a
        // test. RTLD_LOCAL keeps the library's symbols out of the global namespace.
        s.handle = dlopen(QKCARDS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!s.handle) {
            ADD_FAILURE() << "cannot load " << QKCARDS_LIBRARY << ": " << dlerror();
            return s;
        }
        // dlsym returns a null pointer for a missing export, so each entry point stays null on its
        // own if absent.
        s.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(s.handle, "DllGetClassObject"));
        s.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(s.handle, "DllCanUnloadNow"));
        s.registerServer = reinterpret_cast<DllRegisterServerFn>(dlsym(s.handle, "DllRegisterServer"));
        s.unregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(s.handle, "DllUnregisterServer"));
        return s;
    }();
    return server;
}

ComPtr<ICardBanker> NewBanker()
{
    const Server& s = LoadedServer();
    // The pointer is null when dlopen failed or the export is missing; returning an empty ComPtr
    // avoids calling through null.
    if (!s.getClassObject) {
        ADD_FAILURE() << "no DllGetClassObject";
        return {};
    }
    ComPtr<IClassFactory> factory;
    // EXPECT is used here, not ASSERT, because this function returns a value. The factory is
    // null-checked below instead.
    EXPECT_EQ(s.getClassObject(CLSID_CardBanker, IID_IClassFactory, factory.putVoid()), S_OK);
    ComPtr<ICardBanker> banker;
    if (factory) {
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_ICardBanker, banker.putVoid()), S_OK);
    }
    return banker;
}

namespace {

// One of the banker's interface properties; fails the test when it fails.
template <class I> ComPtr<I> PartOf(ICardBanker* banker, HRESULT (ICardBanker::*get)(I**), const char* name)
{
    ComPtr<I> p;
    // The getter is called through a pointer to member. p.put() hands it the ComPtr's storage, and
    // a failure message names the getter.
    EXPECT_EQ((banker->*get)(p.put()), S_OK) << "ICardBanker::" << name;
    return p;
}

} // namespace

ComPtr<IDeck2> DeckOf(ICardBanker* banker)
{
    return PartOf(banker, &ICardBanker::_Deck, "_Deck");
}

ComPtr<IDeck3> DealerOf(ICardBanker* banker)
{
    return PartOf(banker, &ICardBanker::_Dealer, "_Dealer");
}

ComPtr<IBonusDeck> BonusOf(ICardBanker* banker)
{
    return PartOf(banker, &ICardBanker::_Bonus, "_Bonus");
}

ComPtr<IShuffle2> ShuffleOf(ICardBanker* banker)
{
    return PartOf(banker, &ICardBanker::_Shuffle, "_Shuffle");
}

zx::com::Variant ByteArray(const std::vector<std::uint8_t>& bytes, std::int32_t lowerBound)
{
    // Element i is stored at index lowerBound + i. For lowerBound 1 and three bytes, the indexes
    // are 1, 2 and 3.
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, lowerBound, static_cast<uint32_t>(bytes.size()));
    EXPECT_NE(array, nullptr);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int32_t index = lowerBound + static_cast<int32_t>(i);
        EXPECT_EQ(SafeArrayPutElement(array, &index, &bytes[i]), S_OK);
    }
    return zx::com::Variant::array(array, VT_UI1);
}

ArrayContent ReadArray(const VARIANT& v)
{
    ArrayContent content;
    EXPECT_EQ(v.vt, VT_ARRAY | VT_UI1);
    // On a wrong type or a null array, the defaults lower 0 and upper -1 describe an empty range,
    // so the returned content stays consistent.
    if (v.vt != (VT_ARRAY | VT_UI1) || !v.parray) return content;
    EXPECT_EQ(SafeArrayGetDim(v.parray), 1u);
    EXPECT_EQ(SafeArrayGetLBound(v.parray, 1, &content.lower), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(v.parray, 1, &content.upper), S_OK);
    // The bounds are inclusive. Lower 1 and upper 3 read three bytes; an empty array has upper =
    // lower - 1, so the loop never runs.
    for (int32_t i = content.lower; i <= content.upper; ++i) {
        std::uint8_t b = 0;
        EXPECT_EQ(SafeArrayGetElement(v.parray, &i, &b), S_OK);
        content.bytes.push_back(b);
    }
    return content;
}

std::vector<std::uint8_t> ContentOf(IDeck* deck)
{
    int32_t n = 0;
    // Capacity is used, not a count of undealt cards, so every slot is read, dealt ones included.
    // Each value is cut to its low byte.
    EXPECT_EQ(deck->Capacity(&n), S_OK);
    std::vector<std::uint8_t> bytes;
    for (int32_t i = 0; i < n; ++i) {
        int32_t v = 0;
        EXPECT_EQ(deck->get_Values(i, &v), S_OK);
        bytes.push_back(static_cast<std::uint8_t>(v));
    }
    return bytes;
}

} // namespace cardstest

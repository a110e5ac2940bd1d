// The card banker's deck, dealer and shuffle behind ICardService. Every call
// has its status tested; a failure ends the current command.
#include "com_create.h"
#include "zx/table/com_services.h"

#include <qkcards/qkcards.h>

#include <algorithm>
#include <zx/com/automation.h>
#include <zx/com/ptr.h>
#include <zx/com/registration.h>
#include <zx/com/runtime.h>

namespace zx::table {

namespace {

using com::ComPtr;

// Holds only the banker; the deck and dealer interfaces are fetched again on every call.
class TComCardService final : public ICardService {
public:
    explicit TComCardService(ComPtr<ICardBanker> banker)
        : FBanker(std::move(banker))
    {
    }

    void SetDecks(int packs) override { CheckResult(Deck()->put_Decks(packs), "IDeck2::Decks"); }
    void InitDeck() override { CheckResult(Deck()->Init(nullptr), "IDeck2::Init"); }
    int Capacity() override
    {
        int32_t n = 0;
        CheckResult(Deck()->Capacity(&n), "IDeck2::Capacity");
        return n;
    }
    void ShuffleDeck() override
    {
        HRESULT hr = S_OK;
        // The shuffler takes the deck as IDeck, so the banker's IDeck2 is queried for that
        // interface first.
        ComPtr<IDeck> deck = Deck().as<IDeck>(&hr);
        CheckResult(hr, "QueryInterface(IDeck)");
        ComPtr<IShuffle2> shuffle;
        CheckResult(FBanker->_Shuffle(shuffle.put()), "ICardBanker::_Shuffle");
        CheckResult(shuffle->ShuffleDeck(deck.get()), "IShuffle2::ShuffleDeck");
    }
    void LoadDeck(const std::vector<std::uint8_t>& codes) override
    {
        HRESULT hr = S_OK;
        ComPtr<IDeck> deck = Deck().as<IDeck>(&hr);
        CheckResult(hr, "QueryInterface(IDeck)");
        // A zero-based byte vector with one element per card code.
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<uint32_t>(codes.size()));
        // A null array is turned into an out-of-memory failure, which throws here.
        if (!array) CheckResult(E_OUTOFMEMORY, "SafeArrayCreateVector");
        com::Variant value = com::Variant::array(array);
        void* data = nullptr;
        // The data must be accessed before copying and unaccessed afterwards, or the array stays
        // locked.
        CheckResult(SafeArrayAccessData(array, &data), "SafeArrayAccessData");
        std::copy(codes.begin(), codes.end(), static_cast<std::uint8_t*>(data));
        SafeArrayUnaccessData(array);
        VARIANT_BOOL done = VARIANT_FALSE;
        CheckResult(deck->Init(*value.get(), &done), "IDeck::Init");
        // Init can succeed as a call yet report it did not take the codes; that is thrown as an
        // invalid argument.
        if (done == VARIANT_FALSE) CheckResult(E_INVALIDARG, "IDeck::Init");
    }
    int Count() override
    {
        int32_t n = 0;
        CheckResult(Dealer()->Count(&n), "IDeck3::Count");
        return n;
    }
    void ResetDealer() override { CheckResult(Dealer()->Reset(), "IDeck3::Reset"); }
    std::array<int, 4> Deal4() override
    {
        int32_t c[4] = {0, 0, 0, 0};
        int32_t dealt = 0;
        // The dealt count is not checked; codes the call leaves unwritten come back as 0.
        CheckResult(Dealer()->Deal4(&c[0], &c[1], &c[2], &c[3], &dealt), "IDeck3::Deal4");
        return {c[0], c[1], c[2], c[3]};
    }
    int PointOf(int code) override
    {
        int32_t p = 0;
        CheckResult(FBanker->PointOf(code, &p), "ICardBanker::PointOf");
        return p;
    }
    int DesignOf(int code) override
    {
        int32_t d = 0;
        CheckResult(FBanker->DesignOf(code, &d), "ICardBanker::DesignOf");
        return d;
    }

private:
    // A failed fetch throws, so callers never use a null deck.
    ComPtr<IDeck2> Deck()
    {
        ComPtr<IDeck2> deck;
        CheckResult(FBanker->_Deck(deck.put()), "ICardBanker::_Deck");
        return deck;
    }
    ComPtr<IDeck3> Dealer()
    {
        ComPtr<IDeck3> dealer;
        CheckResult(FBanker->_Dealer(dealer.put()), "ICardBanker::_Dealer");
        return dealer;
    }

    ComPtr<ICardBanker> FBanker;
};

} // namespace

std::unique_ptr<ICardService> CreateCardService()
{
    return std::make_unique<TComCardService>(
        CreateComObject<ICardBanker>(CLSID_CardBanker, "CardBanker", "ICardBanker"));
}

// The same class, made from the given library file instead of the registry.
std::unique_ptr<ICardService> CreateCardServiceFrom(const std::string& library)
{
    return std::make_unique<TComCardService>(
        CreateComObject<ICardBanker>(CLSID_CardBanker, "CardBanker", "ICardBanker", library));
}

std::unique_ptr<ICardService> CreateCardService(ICardBanker* banker)
{
    // Wraps the caller's banker; nothing is created here.
    return std::make_unique<TComCardService>(ComPtr<ICardBanker>(banker));
}

std::string RegisteredCardServer()
{
    return com::registeredServerPath(CLSID_CardBanker);
}

} // namespace zx::table

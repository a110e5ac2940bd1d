// Late-bound calls: the banker's IDispatch served from the embedded type
// description, the per-interface dispatch of the deck, and class info.
#include "cards_server.h"

#include <string>

namespace {

using namespace cardstest;
using zx::com::Bstr;
using zx::com::ComPtr;
using zx::com::Variant;

// Looks up one name and returns its DISPID. The id is seeded with 12345 so a failed lookup is seen
// to write DISPID_UNKNOWN. The HRESULT goes to the caller only on request.
DISPID IdOf(IDispatch* dispatch, const std::u16string& name, HRESULT* hr = nullptr)
{
    std::u16string text = name;
    LPOLESTR names[] = {text.data()};
    DISPID id = 12345;
    const HRESULT result = dispatch->GetIDsOfNames(IID_NULL, names, 1, QKCards_Lcid, &id);
    if (hr) *hr = result;
    return id;
}

// Calls a method with positional arguments given in declared order.
HRESULT Call(IDispatch* dispatch, DISPID id, uint16_t flags, std::vector<Variant> args, Variant& result,
    EXCEPINFO* exception = nullptr)
{
    // IDispatch takes positional arguments last-first in rgvarg. The VARIANT structs are copied
    // shallowly, so 'args' keeps ownership and must outlive the Invoke call.
    std::vector<VARIANT> reversed;
    for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(*it->get());
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params {reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
    // A property put must name its value argument DISPID_PROPERTYPUT, or Invoke would not treat
    // the argument as the value being assigned.
    if (flags & DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &putId;
        params.cNamedArgs = 1;
    }
    uint32_t argError = 0;
    return dispatch->Invoke(id, IID_NULL, QKCards_Lcid, flags, &params, result.put(), exception, &argError);
}

class CardsDispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        banker = NewBanker();
        ASSERT_TRUE(banker);
        dispatch = banker.as<IDispatch>();
        ASSERT_TRUE(dispatch);
    }
    void TearDown() override
    {
        banker.reset();
        dispatch.reset();
        EXPECT_TRUE(CanUnload());
    }

    ComPtr<ICardBanker> banker;
    ComPtr<IDispatch> dispatch;
};

TEST_F(CardsDispatch, BankerNamesAndIds)
{
    uint32_t count = 0;
    ASSERT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    const struct {
        std::u16string name;
        DISPID id;
    } cases[] = {{u"DesignOf", 201}, {u"PointOf", 202}, {u"_Deck", 203}, {u"_Dealer", 204}, {u"_Bonus", 205},
        {u"_Shuffle", 206}, {u"pointof", 202}, {u"DESIGNOF", 201}};
    // Name lookup ignores case: "pointof" and "DESIGNOF" map to the same ids as the proper names.
    for (const auto& c : cases) {
        HRESULT hr = E_FAIL;
        EXPECT_EQ(IdOf(dispatch.get(), c.name, &hr), c.id);
        EXPECT_EQ(hr, S_OK);
    }
    HRESULT hr = S_OK;
    // Deal4 belongs to the dealer interface, not the banker, so the banker does not know the name.
    EXPECT_EQ(IdOf(dispatch.get(), u"Deal4", &hr), DISPID_UNKNOWN);
    EXPECT_EQ(hr, DISP_E_UNKNOWNNAME);
}

TEST_F(CardsDispatch, InvokePointOfAndDesignOf)
{
    const DISPID pointOf = IdOf(dispatch.get(), u"PointOf");
    const DISPID designOf = IdOf(dispatch.get(), u"DesignOf");
    const struct {
        int32_t code, design, point;
    } cases[] = {{24, 1, 11}, {0, 0, 0}, {53, 4, 53}, {60, 4, 54}, {40, 3, 1}};
    for (const auto& c : cases) {
        Variant result;
        ASSERT_EQ(Call(dispatch.get(), pointOf, DISPATCH_METHOD, {Variant::i4(c.code)}, result), S_OK);
        ASSERT_EQ(result.vt(), VT_I4);
        EXPECT_EQ(result->lVal, c.point) << "code " << c.code;
        ASSERT_EQ(Call(dispatch.get(), designOf, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                      {Variant::i4(c.code)}, result),
            S_OK);
        ASSERT_EQ(result.vt(), VT_I4);
        EXPECT_EQ(result->lVal, c.design) << "code " << c.code;
    }
    // Arguments are coerced to I4 as a late-bound caller expects.
    Variant result;
    // The string "24" is converted to the integer 24, which gives point 11, the same as code 24 in
    // the table.
    ASSERT_EQ(Call(dispatch.get(), pointOf, DISPATCH_METHOD, {Variant::string("24")}, result), S_OK);
    EXPECT_EQ(result->lVal, 11);
    // With no arguments PointOf cannot be called, and an id the banker lacks gives
    // DISP_E_MEMBERNOTFOUND.
    EXPECT_TRUE(FAILED(Call(dispatch.get(), pointOf, DISPATCH_METHOD, {}, result)));
    EXPECT_EQ(Call(dispatch.get(), 299, DISPATCH_METHOD, {}, result), DISP_E_MEMBERNOTFOUND);
}

TEST_F(CardsDispatch, PartsAnswerLateBoundThroughTheirOwnInterface)
{
    Variant deckResult;
    // DispID 203 is _Deck, found by name in BankerNamesAndIds. It returns the deck as a
    // VT_DISPATCH holding the IDeck2 pointer itself.
    ASSERT_EQ(Call(dispatch.get(), 203, DISPATCH_METHOD, {}, deckResult), S_OK);
    ASSERT_EQ(deckResult.vt(), VT_DISPATCH);
    IDispatch* asDeck2 = deckResult->pdispVal;
    ASSERT_NE(asDeck2, nullptr);
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    EXPECT_EQ(static_cast<IDispatch*>(deck.get()), asDeck2); // the IDeck2 pointer itself

    // Through IDeck2: Decks = 2, Init, Capacity (DispID 202 there).
    EXPECT_EQ(IdOf(asDeck2, u"Capacity"), 202);
    Variant ignored;
    ASSERT_EQ(Call(asDeck2, IdOf(asDeck2, u"Decks"), DISPATCH_PROPERTYPUT, {Variant::i4(2)}, ignored), S_OK);
    ASSERT_EQ(deck->Init(nullptr), S_OK);
    Variant capacity;
    ASSERT_EQ(Call(asDeck2, 202, DISPATCH_METHOD, {}, capacity), S_OK);
    EXPECT_EQ(capacity->lVal, 104);

    // The same object seen as IDeck and as the dealer has other members.
    ComPtr<IDeck> deckBase = deck.as<IDeck>();
    // The same member name gets a different id on each interface: Capacity is 202 on IDeck2 but
    // 201 on IDeck. Values is the default member.
    EXPECT_EQ(IdOf(deckBase.get(), u"Values"), DISPID_VALUE);
    EXPECT_EQ(IdOf(deckBase.get(), u"Capacity"), 201);
    Variant value;
    // With two packs, index 52 is the first card of the second pack, code 1.
    ASSERT_EQ(Call(deckBase.get(), DISPID_VALUE, DISPATCH_PROPERTYGET, {Variant::i4(52)}, value), S_OK);
    EXPECT_EQ(value->lVal, 1); // the second pack begins
    ComPtr<IDeck3> dealer = DealerOf(banker.get());
    EXPECT_EQ(IdOf(dealer.get(), u"Count"), 205);
    Variant count;
    // No card has been dealt, so the dealer's count equals the full capacity of 104.
    ASSERT_EQ(Call(dealer.get(), 205, DISPATCH_METHOD, {}, count), S_OK);
    EXPECT_EQ(count->lVal, 104);
}

TEST_F(CardsDispatch, FailureFillsTheExceptionRecord)
{
    ComPtr<IDeck2> deck = DeckOf(banker.get());
    ASSERT_EQ(deck->put_Decks(-1), S_OK);
    Variant none = Variant::dispatch(nullptr);
    Variant result;
    EXCEPINFO info {};
    // The null dispatch argument reaches Init, which fails on the negative Decks value. Invoke
    // reports the failure as DISP_E_EXCEPTION with E_UNEXPECTED in the exception record.
    EXPECT_EQ(Call(deck.get(), IdOf(deck.get(), u"Init"), DISPATCH_METHOD, {none}, result, &info),
        DISP_E_EXCEPTION);
    EXPECT_EQ(info.scode, E_UNEXPECTED);
    EXPECT_FALSE(Bstr::adopt(info.bstrDescription).utf8().empty());
    // Every string Invoke put in the record belongs to the caller. The description is freed by
    // adopt, and the other two strings are freed here.
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
}

TEST_F(CardsDispatch, TypeInformation)
{
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(dispatch->GetTypeInfo(0, QKCards_Lcid, info.put()), S_OK);
    BSTR names[3] = {};
    uint32_t count = 0;
    // The names of a method are its own name followed by its parameter names, so PointOf gives
    // two.
    ASSERT_EQ(info->GetNames(202, names, 3, &count), S_OK);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(Bstr::adopt(names[0]).utf8(), "PointOf");
    EXPECT_EQ(Bstr::adopt(names[1]).utf8(), "dwCard");
    Bstr name;
    Bstr doc;
    // MEMBERID_NIL asks about the type itself rather than one of its members.
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, name.put(), doc.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(name.utf8(), "ICardBanker");
    EXPECT_EQ(doc.utf8(), "Dispatch interface for coCard Object");
    info.reset();

    ComPtr<IProvideClassInfo> provider = banker.as<IProvideClassInfo>();
    ASSERT_TRUE(provider);
    // The class info describes the class, not its interface, so the name and documentation differ
    // from the type info above.
    ASSERT_EQ(provider->GetClassInfo(info.put()), S_OK);
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, name.put(), doc.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(name.utf8(), "CardBanker");
    EXPECT_EQ(doc.utf8(), "coCard Object");
}

} // namespace

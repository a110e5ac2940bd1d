// BSTR, SAFEARRAY and VARIANT functions.
#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <cstring>

using zx::com::Variant;

namespace {

TEST(Bstr, LengthPrefixAndTerminator)
{
    // The length sits in the 4 bytes just before the returned pointer. For "abc" that is 3 UTF-16
    // units of 2 bytes each, 6.
    BSTR s = SysAllocString(u"abc");
    ASSERT_NE(s, nullptr);
    uint32_t prefix;
    std::memcpy(&prefix, reinterpret_cast<const char*>(s) - 4, 4);
    EXPECT_EQ(prefix, 6u); // bytes, not characters
    EXPECT_EQ(SysStringLen(s), 3u);
    EXPECT_EQ(SysStringByteLen(s), 6u);
    // The terminator follows the last character and is not counted in the length.
    EXPECT_EQ(s[3], u'\0');
    SysFreeString(s);

    // With an explicit length the embedded NUL is kept. utf8FromBstr goes by the length, giving 3
    // bytes.
    BSTR withNul = SysAllocStringLen(u"a\0b", 3);
    EXPECT_EQ(SysStringLen(withNul), 3u);
    EXPECT_EQ(zx::com::utf8FromBstr(withNul), std::string("a\0b", 3));
    SysFreeString(withNul);

    // A null source with a length gives a 4-character string.
    BSTR zeroed = SysAllocStringLen(nullptr, 4);
    EXPECT_EQ(SysStringLen(zeroed), 4u);
    SysFreeString(zeroed);

    // Null is accepted throughout: its length is 0, allocating from null returns null, and freeing
    // null does nothing.
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    SysFreeString(nullptr);
}

TEST(Bstr, Utf8Conversion)
{
    struct Row {
        std::string utf8;
        std::u16string utf16;
    } rows[] = {
        {"", u""}, {"plain", u"plain"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
            u"Gr\u00FC\u00DFe"},
        {"\xE2\x9C\x93", u"\u2713"}, {"\xF0\x9F\x83\x8F", u"\U0001F0CF"}, // surrogate pair
    };
    // Each row is checked in both directions and through the Bstr wrapper.
    for (const Row& r : rows) {
        EXPECT_EQ(zx::com::utf8ToUtf16(r.utf8), r.utf16) << r.utf8;
        EXPECT_EQ(zx::com::utf16ToUtf8(r.utf16), r.utf8) << r.utf8;
        zx::com::Bstr b(r.utf8);
        EXPECT_EQ(b.utf8(), r.utf8);
    }
    // Broken input never throws; each bad sequence becomes U+FFFD.
    EXPECT_EQ(zx::com::utf8ToUtf16("a\xFF"
                                   "b"),
        u"a\uFFFDb");
    // A truncated three-byte sequence yields a single U+FFFD.
    EXPECT_EQ(zx::com::utf8ToUtf16("\xE2\x9C"), u"\uFFFD");
    EXPECT_EQ(zx::com::utf8ToUtf16("\xC0\xAF"), u"\uFFFD"); // overlong '/'
    EXPECT_EQ(zx::com::utf16ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx"); // lone surrogate
}

TEST(SafeArray, VectorWithExplicitLowerBound)
{
    // Three elements with lower bound 5 give indexes 5 to 7; the upper bound is 5 + 3 - 1 = 7.
    SAFEARRAY* a = SafeArrayCreateVector(VT_UI1, 5, 3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(SafeArrayGetDim(a), 1u);
    EXPECT_EQ(SafeArrayGetElemsize(a), 1u);
    int32_t lo = 0, hi = 0;
    EXPECT_EQ(SafeArrayGetLBound(a, 1, &lo), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(a, 1, &hi), S_OK);
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 7);
    // A vector has no second dimension.
    EXPECT_EQ(SafeArrayGetLBound(a, 2, &lo), DISP_E_BADINDEX);
    VARTYPE vt = 0;
    EXPECT_EQ(SafeArrayGetVartype(a, &vt), S_OK);
    EXPECT_EQ(vt, VT_UI1);

    // Stores 50, 60 and 70 at indexes 5, 6 and 7.
    for (int32_t i = 5; i <= 7; ++i) {
        uint8_t v = static_cast<uint8_t>(i * 10);
        EXPECT_EQ(SafeArrayPutElement(a, &i, &v), S_OK);
    }
    struct Row {
        int32_t index;
        HRESULT hr;
        uint8_t value;
    } rows[] = {{4, DISP_E_BADINDEX, 0}, {5, S_OK, 50}, {7, S_OK, 70}, {8, DISP_E_BADINDEX, 0}};
    for (const Row& r : rows) {
        uint8_t v = 0;
        EXPECT_EQ(SafeArrayGetElement(a, &r.index, &v), r.hr) << r.index;
        EXPECT_EQ(v, r.value) << r.index;
    }

    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(a, &data), S_OK);
    // Raw data starts at the lower bound, so position 1 is index 6, holding 60.
    EXPECT_EQ(static_cast<uint8_t*>(data)[1], 60);
    EXPECT_EQ(SafeArrayDestroy(a), DISP_E_ARRAYISLOCKED); // still accessed
    EXPECT_EQ(SafeArrayUnaccessData(a), S_OK);
    // A second unaccess without a matching access is refused.
    EXPECT_EQ(SafeArrayUnaccessData(a), E_UNEXPECTED);

    SAFEARRAY* copy = nullptr;
    // The copy owns its own data, so it still reads 70 after the original is destroyed.
    ASSERT_EQ(SafeArrayCopy(a, &copy), S_OK);
    EXPECT_EQ(SafeArrayDestroy(a), S_OK);
    int32_t idx = 7;
    uint8_t v = 0;
    EXPECT_EQ(SafeArrayGetElement(copy, &idx, &v), S_OK);
    EXPECT_EQ(v, 70);
    EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
}

TEST(SafeArray, CreateRefusesWhatItCannotHold)
{
    SAFEARRAYBOUND two[2] = {{1, 0}, {1, 0}};
    EXPECT_EQ(SafeArrayCreate(VT_UI1, 2, two), nullptr);
    // This implementation refuses arrays of BSTR.
    EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1), nullptr);
    // Zero elements from lower bound 0 give an upper bound of 0 + 0 - 1 = -1.
    SAFEARRAY* empty = SafeArrayCreateVector(VT_UI1, 0, 0);
    ASSERT_NE(empty, nullptr);
    int32_t hi = 0;
    SafeArrayGetUBound(empty, 1, &hi);
    EXPECT_EQ(hi, -1);
    EXPECT_EQ(SafeArrayDestroy(empty), S_OK);
}

// An interface whose references the tests can count.
struct Counted final : IUnknown {
    int refs = 1;
    HRESULT QueryInterface(REFIID iid, void** out) override
    {
        if (iid != IID_IUnknown) return *out = nullptr, E_NOINTERFACE;
        *out = this;
        AddRef();
        return S_OK;
    }
    uint32_t AddRef() override { return ++refs; }
    uint32_t Release() override { return --refs; }
};

TEST(Variant, CopyIsDeepAndClearFrees)
{
    Counted obj;
    {
        Variant a = Variant::string("text");
        // The copied variant gets its own BSTR holding the same text.
        Variant b(*a.get());
        EXPECT_NE(a->bstrVal, b->bstrVal);
        EXPECT_EQ(zx::com::utf8FromBstr(b->bstrVal), "text");

        SAFEARRAY* arr = SafeArrayCreateVector(VT_UI1, 0, 2);
        Variant c = Variant::array(arr);
        // The array copy gets a separate SAFEARRAY of the same type.
        Variant d(c);
        EXPECT_NE(d->parray, c->parray);
        EXPECT_EQ(d->vt, VT_ARRAY | VT_UI1);

        Variant e = Variant::unknown(&obj);
        // e and f each hold a reference: 1 + 2 = 3. Leaving the scope releases both, back to 1.
        Variant f(e);
        EXPECT_EQ(obj.refs, 3);
    }
    EXPECT_EQ(obj.refs, 1);

    VARIANT byref;
    VariantInit(&byref);
    int32_t target = 9;
    byref.vt = VT_BYREF | VT_I4;
    byref.plVal = &target;
    VARIANT value;
    VariantInit(&value);
    // VariantCopyInd follows the pointer and copies the value 9 as a plain VT_I4.
    EXPECT_EQ(VariantCopyInd(&value, &byref), S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    EXPECT_EQ(value.lVal, 9);
    EXPECT_EQ(VariantClear(&byref), S_OK); // owns nothing
    EXPECT_EQ(target, 9);
}

TEST(Variant, ChangeTypeCoercions)
{
    struct Row {
        Variant from;
        VARTYPE to;
        HRESULT hr;
        int64_t expected; // read as the target type
    };
    std::vector<Row> rows;
    rows.push_back({Variant::string("42"), VT_I4, S_OK, 42});
    rows.push_back({Variant::string(" -7 "), VT_I4, S_OK, -7});
    rows.push_back({Variant::string("abc"), VT_I4, DISP_E_TYPEMISMATCH, 0});
    rows.push_back({Variant::string("true"), VT_BOOL, S_OK, VARIANT_TRUE});
    // 300 lies outside VT_UI1's range of 0 to 255, and -1 has no VT_UI4 value.
    rows.push_back({Variant::i4(300), VT_UI1, DISP_E_OVERFLOW, 0});
    rows.push_back({Variant::i4(255), VT_UI1, S_OK, 255});
    rows.push_back({Variant::i4(-1), VT_UI4, DISP_E_OVERFLOW, 0});
    rows.push_back({Variant::i4(2), VT_BOOL, S_OK, VARIANT_TRUE});
    // True becomes -1 as an integer, since VARIANT_TRUE is all bits set.
    rows.push_back({Variant::boolean(true), VT_I4, S_OK, -1});
    // An empty variant converts to 0.
    rows.push_back({Variant(), VT_I4, S_OK, 0});
    Variant r25;
    r25->vt = VT_R8;
    r25->dblVal = 2.5;
    rows.push_back({r25, VT_I4, S_OK, 2}); // halves round to even
    Variant r35 = r25;
    r35->dblVal = 3.5;
    // 3.5 rounds to the even 4.
    rows.push_back({r35, VT_I2, S_OK, 4});
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        Variant out;
        EXPECT_EQ(VariantChangeType(out.get(), r.from.get(), 0, r.to), r.hr) << "row " << i;
        if (r.hr != S_OK) continue;
        EXPECT_EQ(out->vt, r.to) << "row " << i;
        // Reads the union member matching the target: bVal for VT_UI1, iVal for VT_I2 and VT_BOOL,
        // and lVal otherwise.
        int64_t got = r.to == VT_UI1 ? out->bVal : (r.to == VT_I2 || r.to == VT_BOOL) ? out->iVal : out->lVal;
        EXPECT_EQ(got, r.expected) << "row " << i;
    }

    Variant b = Variant::boolean(false);
    Variant text;
    // VARIANT_ALPHABOOL turns false into the text "False".
    EXPECT_EQ(VariantChangeType(text.get(), b.get(), VARIANT_ALPHABOOL, VT_BSTR), S_OK);
    EXPECT_EQ(zx::com::utf8FromBstr(text->bstrVal), "False");
    Variant n = Variant::i4(-12);
    // The source and destination are the same variant; its integer is replaced by a BSTR.
    EXPECT_EQ(VariantChangeType(n.get(), n.get(), 0, VT_BSTR), S_OK); // in place
    EXPECT_EQ(zx::com::utf8FromBstr(n->bstrVal), "-12");
}

} // namespace

// GUID text form and the binary layout of the shared COM structures.
#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <cstddef>

// The layouts a client written from the interface tables relies on.
static_assert(sizeof(GUID) == 16 && offsetof(GUID, Data4) == 8);
// These sizes and offsets are checked at compile time, so any change to the header's layouts fails
// the build instead of surfacing later as a corrupted call.
static_assert(sizeof(HRESULT) == 4 && sizeof(VARIANT_BOOL) == 2 && sizeof(OLECHAR) == 2);
// The 8-byte header is vt at 0 and the reserved words up to wReserved3 at 6. lVal, parray and
// boolVal all start at 8, so they share the one union slot that follows it.
static_assert(sizeof(VARIANT) == 24 && offsetof(VARIANT, vt) == 0 && offsetof(VARIANT, wReserved3) == 6
    && offsetof(VARIANT, lVal) == 8 && offsetof(VARIANT, parray) == 8 && offsetof(VARIANT, boolVal) == 8);
// pvData runs from 16 up to rgsabound at 24, so it is an eight-byte pointer. These numbers
// therefore describe a 64-bit build, where the total comes to 24 plus the 8-byte SAFEARRAYBOUND,
// giving 32.
static_assert(sizeof(SAFEARRAY) == 32 && offsetof(SAFEARRAY, fFeatures) == 2
    && offsetof(SAFEARRAY, cbElements) == 4 && offsetof(SAFEARRAY, cLocks) == 8
    && offsetof(SAFEARRAY, pvData) == 16 && offsetof(SAFEARRAY, rgsabound) == 24);
// lLbound at 4 means the lower bound comes second, after a 4-byte field at offset 0.
static_assert(sizeof(SAFEARRAYBOUND) == 8 && offsetof(SAFEARRAYBOUND, lLbound) == 4);
// The two pointer members fill bytes 0 to 16, and the two 4-byte counts follow at 16 and 20.
static_assert(
    sizeof(DISPPARAMS) == 24 && offsetof(DISPPARAMS, cArgs) == 16 && offsetof(DISPPARAMS, cNamedArgs) == 20);
static_assert(sizeof(EXCEPINFO) == 64 && offsetof(EXCEPINFO, bstrSource) == 8
    && offsetof(EXCEPINFO, bstrDescription) == 16 && offsetof(EXCEPINFO, dwHelpContext) == 32
    && offsetof(EXCEPINFO, scode) == 56);
// Interfaces are a single table pointer.
static_assert(sizeof(IUnknown) == sizeof(void*) && sizeof(IDispatch) == sizeof(void*)
    && sizeof(ITypeInfo) == sizeof(void*));

namespace {

TEST(Guid, StandardValuesAndHresults)
{
    // guidToString prints uppercase hex inside braces: Data1, Data2 and Data3 as the first three
    // groups, then Data4 split into a 2-byte group and a 6-byte group.
    EXPECT_EQ(zx::com::guidToString(IID_IUnknown), "{00000000-0000-0000-C000-000000000046}");
    EXPECT_EQ(zx::com::guidToString(IID_IDispatch), "{00020400-0000-0000-C000-000000000046}");
    EXPECT_EQ(IID_IClassFactory.Data1, 1u);
    EXPECT_EQ(IID_IErrorInfo.Data4[7], 0x19);
    EXPECT_EQ(static_cast<uint32_t>(E_NOINTERFACE), 0x80004002u);
    EXPECT_EQ(static_cast<uint32_t>(REGDB_E_CLASSNOTREG), 0x80040154u);
    // The value is built from three parts: the severity bit 0x80000000, facility 7 shifted to
    // 0x00070000, and the Win32 code 2 in the low word, giving 0x80070002.
    EXPECT_EQ(static_cast<uint32_t>(HRESULT_FROM_WIN32(2)), 0x80070002u);
    // S_FALSE is 1, and SUCCEEDED looks only at the sign, so a false answer still counts as
    // success.
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
    EXPECT_TRUE(FAILED(E_UNEXPECTED));
}

TEST(Guid, ParsesAndPrintsTheBracedForm)
{
    // makeGuid is constexpr, so a GUID can be a compile-time constant; the object test declares
    // its IIDs the same way.
    constexpr GUID g = zx::com::makeGuid("{86F1A64F-EE4A-48DB-B188-51738F000EAD}");
    EXPECT_EQ(g.Data1, 0x86F1A64Fu);
    EXPECT_EQ(g.Data2, 0xEE4A);
    EXPECT_EQ(g.Data3, 0x48DB);
    // Data4 takes its bytes in text order: the two bytes of the fourth group, then the six bytes
    // of the fifth.
    const uint8_t d4[8] = {0xB1, 0x88, 0x51, 0x73, 0x8F, 0x00, 0x0E, 0xAD};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g.Data4[i], d4[i]);
    EXPECT_EQ(zx::com::guidToString(g), "{86F1A64F-EE4A-48DB-B188-51738F000EAD}");
    // Parsing accepts lowercase hex. A failed parse yields an empty result, which the
    // malformed-text test below relies on.
    auto lower = zx::com::guidFromString("{86f1a64f-ee4a-48db-b188-51738f000ead}");
    ASSERT_TRUE(lower);
    EXPECT_EQ(*lower, g);

    // 39 is the 38 characters of the braced form plus the terminating null, and the 39 returned
    // counts that null.
    OLECHAR buf[39];
    EXPECT_EQ(StringFromGUID2(g, buf, 39), 39);
    CLSID back {};
    EXPECT_EQ(CLSIDFromString(buf, &back), S_OK);
    EXPECT_EQ(back, g);
    // One character short of the room needed, StringFromGUID2 returns 0.
    EXPECT_EQ(StringFromGUID2(g, buf, 38), 0);
}

TEST(Guid, RejectsMalformedText)
{
    const char* bad[] = {
        "",
        "86F1A64F-EE4A-48DB-B188-51738F000EAD", // no braces
        "{86F1A64F-EE4A-48DB-B188-51738F000EA}", // short
        "{86F1A64F-EE4A-48DB-B188-51738F000EADD}", // long
        "{86F1A64F+EE4A-48DB-B188-51738F000EAD}", // wrong separator
        "{86F1A64G-EE4A-48DB-B188-51738F000EAD}", // not hex
        "{86F1A64F-EE4A-48DB-B18851738F000EAD-}", // separator moved
        "(86F1A64F-EE4A-48DB-B188-51738F000EAD)",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(zx::com::guidFromString(text)) << text;
        std::u16string wide = zx::com::utf8ToUtf16(text);
        // The CLSID is pre-filled with nonzero fields so the test can see that a failed
        // CLSIDFromString clears it to GUID_NULL rather than leaving it untouched.
        CLSID c {1, 2, 3, {}};
        EXPECT_EQ(CLSIDFromString(wide.c_str(), &c), CO_E_CLASSSTRING) << text;
        EXPECT_EQ(c, GUID_NULL);
    }
}

} // namespace

// Per-thread error information and the exception guard of server methods.
#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <thread>

using zx::com::ComPtr;

namespace {

// Error info set on one thread is not visible on another, and GetErrorInfo hands it out once: the
// second call returns S_FALSE and writes null.
TEST(ErrorInfo, IsPerThreadAndTakenOnce)
{
    zx::com::setErrorInfo(IID_IDispatch, "Source", "main thread");
    // Starts holding a value, so has_value false proves the other thread ran takeErrorInfo and
    // found nothing.
    std::optional<zx::com::ErrorText> seenByOther {zx::com::ErrorText {}};
    std::thread other([&] {
        seenByOther = zx::com::takeErrorInfo();
        zx::com::setErrorInfo(IID_IUnknown, "Other", "other thread"); // released when the thread ends
    });
    other.join();
    EXPECT_FALSE(seenByOther.has_value());

    ComPtr<IErrorInfo> info;
    ASSERT_EQ(GetErrorInfo(0, info.put()), S_OK);
    GUID guid {};
    info->GetGUID(&guid);
    EXPECT_EQ(guid, IID_IDispatch);
    zx::com::Bstr source, description;
    info->GetSource(source.put());
    info->GetDescription(description.put());
    EXPECT_EQ(source.utf8(), "Source");
    EXPECT_EQ(description.utf8(), "main thread");

    IErrorInfo* again = reinterpret_cast<IErrorInfo*>(1);
    EXPECT_EQ(GetErrorInfo(0, &again), S_FALSE);
    EXPECT_EQ(again, nullptr);
}

// A description set through ICreateErrorInfo is read back by takeErrorInfo as UTF-8; SetErrorInfo
// accepts only a reserved value of 0.
TEST(ErrorInfo, CreateErrorInfoObject)
{
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(CreateErrorInfo(create.put()), S_OK);
    create->SetDescription(const_cast<LPOLESTR>(u"Gr\u00FC\u00DFe"));
    create->SetHelpContext(12);
    HRESULT hr = S_OK;
    ComPtr<IErrorInfo> info = create.as<IErrorInfo>(&hr);
    ASSERT_EQ(hr, S_OK);
    ASSERT_EQ(SetErrorInfo(0, info.get()), S_OK);
    auto text = zx::com::takeErrorInfo();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->description,
        "Gr\xC3\xBC\xC3\x9F"
        "e");
    EXPECT_EQ(SetErrorInfo(1, nullptr), E_INVALIDARG);
}

// ComError keeps its own code, std::bad_alloc becomes E_OUTOFMEMORY, other std exceptions become
// E_UNEXPECTED with what() as text, and anything else E_UNEXPECTED with a fixed text; each row
// also records the given source and IID.
TEST(ComGuard, TurnsEveryExceptionIntoAnHresultWithErrorInfo)
{
    struct Row {
        std::function<void()> body;
        HRESULT hr;
        std::string description;
    } rows[] = {
        {[] { throw zx::com::ComError(E_INVALIDARG, "bad card"); }, E_INVALIDARG, "bad card"},
        {[] { throw std::out_of_range("Index Out of Bounds!"); }, E_UNEXPECTED, "Index Out of Bounds!"},
        {[] { throw std::bad_alloc(); }, E_OUTOFMEMORY, "Out of memory"},
        {[] { throw 42; }, E_UNEXPECTED, "Unknown failure"},
    };
    for (const Row& r : rows) {
        HRESULT hr = zx::com::comGuard(IID_IDispatch, "Test.Source", r.body);
        EXPECT_EQ(hr, r.hr) << r.description;
        auto info = zx::com::takeErrorInfo();
        ASSERT_TRUE(info) << r.description;
        EXPECT_EQ(info->description, r.description);
        EXPECT_EQ(info->source, "Test.Source");
        EXPECT_EQ(info->iid, IID_IDispatch);
    }
    // A body returning nothing gives S_OK, and one returning an HRESULT passes it through.
    EXPECT_EQ(zx::com::comGuard(IID_IDispatch, "x", [] {}), S_OK);
    EXPECT_EQ(zx::com::comGuard(IID_IDispatch, "x", [] { return S_FALSE; }), S_FALSE);
    EXPECT_FALSE(zx::com::takeErrorInfo()); // success sets nothing
}

// hresultName falls back to the hex form for a code it does not name, and hresultHex gives the hex
// form even for a named code.
TEST(HresultText, NamesAndHex)
{
    EXPECT_EQ(zx::com::hresultName(E_NOINTERFACE), "E_NOINTERFACE");
    EXPECT_EQ(zx::com::hresultName(static_cast<HRESULT>(0x80041234u)), "0x80041234");
    EXPECT_EQ(zx::com::hresultHex(REGDB_E_CLASSNOTREG), "0x80040154");
}

} // namespace

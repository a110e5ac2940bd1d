// Late-bound calls through a description: names, argument mapping and
// coercion, out values, errors and EXCEPINFO, and the type information.
#include <zx/com/com.h>

#include <gtest/gtest.h>

#include <map>

using zx::com::Bstr;
using zx::com::ComPtr;
using zx::com::Variant;

namespace {

// Identity shared by the description, the IID declaration below, the interface parameters of Self
// and Peek, and the error reports raised by Calc.
inline constexpr IID IID_ICalc = zx::com::makeGuid("{0F1E2D3C-0000-4000-8000-0000000000C1}");

// Every method returns an HRESULT and hands results back through pointer parameters; kCalcDesc
// must list them with matching types and out flags, which validateDescription checks against the
// bound member pointer.
struct ICalc : IDispatch {
    virtual HRESULT Subtract(int32_t a, int32_t b, int32_t* result) = 0;
    virtual HRESULT get_Flag(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_Flag(VARIANT_BOOL value) = 0;
    virtual HRESULT Concat(BSTR a, BSTR b, BSTR* result) = 0;
    virtual HRESULT Fail(int32_t code) = 0;
    virtual HRESULT Swap(int32_t* x, int32_t* y) = 0;
    virtual HRESULT Echo(VARIANT v, VARIANT* result) = 0;
    virtual HRESULT Self(ICalc** result) = 0;
    virtual HRESULT Peek(ICalc* other, int32_t* flag) = 0;
    virtual HRESULT get_Values(int32_t index, int32_t* value) = 0;
    virtual HRESULT put_Values(int32_t index, int32_t value) = 0;
};

} // namespace

ZX_COM_DECLARE_IID(ICalc, IID_ICalc);

namespace {

using zx::com::bind;

// Each entry gives a name, a DISPID, an invoke kind, the parameters in source order with their
// VARTYPE and flags, the bound vtable method and optional documentation. A get and a put may share
// a name and DISPID, as Flag does with 2; Values uses DISPID 0, the DISPID_VALUE slot, and its put
// takes the index first and an unnamed new value last. Parameters marked FRETVAL become the Invoke
// result, so a caller neither passes nor names them.
const zx::com::InterfaceDesc kCalcDesc {"ICalc", IID_ICalc, "calculator for the tests",
    {
        {"Subtract", 1, INVOKE_FUNC,
            {{"a", VT_I4}, {"b", VT_I4}, {"result", VT_I4, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::Subtract>(), "a minus b"},
        {"Flag", 2, INVOKE_PROPERTYGET, {{"value", VT_BOOL, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::get_Flag>()},
        {"Flag", 2, INVOKE_PROPERTYPUT, {{"", VT_BOOL}}, bind<&ICalc::put_Flag>()},
        {"Concat", 3, INVOKE_FUNC,
            {{"a", VT_BSTR}, {"b", VT_BSTR}, {"result", VT_BSTR, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::Concat>()},
        {"Fail", 4, INVOKE_FUNC, {{"code", VT_I4}}, bind<&ICalc::Fail>()},
        {"Swap", 5, INVOKE_FUNC, {{"x", VT_I4, PARAMFLAG_FIN | PARAMFLAG_FOUT}, {"y", VT_I4, PARAMFLAG_FOUT}},
            bind<&ICalc::Swap>()},
        {"Echo", 6, INVOKE_FUNC,
            {{"v", VT_VARIANT}, {"result", VT_VARIANT, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::Echo>()},
        {"Self", 7, INVOKE_FUNC,
            {{"result", VT_DISPATCH, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL, &IID_ICalc, "ICalc"}},
            bind<&ICalc::Self>()},
        {"Peek", 8, INVOKE_FUNC,
            {{"other", VT_DISPATCH, PARAMFLAG_FIN, &IID_ICalc, "ICalc"},
                {"flag", VT_I4, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::Peek>()},
        {"Values", 0, INVOKE_PROPERTYGET,
            {{"Index", VT_I4}, {"Value", VT_I4, PARAMFLAG_FOUT | PARAMFLAG_FRETVAL}},
            bind<&ICalc::get_Values>()},
        {"Values", 0, INVOKE_PROPERTYPUT, {{"Index", VT_I4}, {"", VT_I4}}, bind<&ICalc::put_Values>()},
    }};

// ZX_COM_IMPLEMENT_DISPATCH ties IDispatch to kCalcDesc, so Invoke reaches these overrides through
// the bindings listed there; the state fields are public so the tests can set and read them
// directly.
class Calc final : public zx::com::Object<Calc, ICalc> {
public:
    // The comma expressions store the result first and then yield S_OK as the return value.
    HRESULT Subtract(int32_t a, int32_t b, int32_t* result) override { return *result = a - b, S_OK; }
    HRESULT get_Flag(VARIANT_BOOL* value) override { return *value = m_flag, S_OK; }
    HRESULT put_Flag(VARIANT_BOOL value) override { return m_flag = value, S_OK; }
    HRESULT Concat(BSTR a, BSTR b, BSTR* result) override
    {
        *result = zx::com::bstrFromUtf8(zx::com::utf8FromBstr(a) + zx::com::utf8FromBstr(b));
        return S_OK;
    }
    HRESULT Fail(int32_t code) override
    {
        // comGuard catches the thrown ComError, records error info with source "Calc" and the
        // message, and returns the code itself; Invoke then reports it as DISP_E_EXCEPTION or
        // passes it through, depending on whether the caller gave an EXCEPINFO.
        return zx::com::comGuard(IID_ICalc, "Calc", [&] { throw zx::com::ComError(code, "calc refused"); });
    }
    // x is in/out and y out only: for x = 5 the call leaves y = 5 and x = -5, which is what the
    // reference test checks.
    HRESULT Swap(int32_t* x, int32_t* y) override
    {
        *y = *x;
        *x = -*x;
        return S_OK;
    }
    // VariantCopy makes a deep copy, so an array argument comes back as a separate SAFEARRAY with
    // the same contents.
    HRESULT Echo(VARIANT v, VARIANT* result) override { return VariantCopy(result, &v); }
    HRESULT Self(ICalc** result) override
    {
        *result = this;
        // An out interface pointer carries one reference owned by the caller, hence the AddRef
        // before handing out this.
        AddRef();
        return S_OK;
    }
    HRESULT Peek(ICalc* other, int32_t* flag) override
    {
        VARIANT_BOOL f = 0;
        // A null interface argument is accepted and answered with 99 instead of being
        // dereferenced.
        if (!other) return *flag = 99, S_OK;
        // The HRESULT of get_Flag is ignored; if it fails, f stays 0.
        other->get_Flag(&f);
        // VARIANT_TRUE is -1, so a set flag is reported as -1.
        return *flag = f, S_OK;
    }
    HRESULT get_Values(int32_t index, int32_t* value) override
    {
        // count is checked first because operator[] would insert a zero for an unknown index; the
        // missing case goes through reportError, and Invoke then fills EXCEPINFO with
        // DISP_E_BADINDEX and "no value".
        if (!m_values.count(index))
            return zx::com::reportError(DISP_E_BADINDEX, IID_ICalc, "Calc", "no value");
        return *value = m_values[index], S_OK;
    }
    // operator[] inserts a new index or overwrites an existing one.
    HRESULT put_Values(int32_t index, int32_t value) override { return m_values[index] = value, S_OK; }

    ZX_COM_IMPLEMENT_DISPATCH(ICalc, kCalcDesc);

    VARIANT_BOOL m_flag = VARIANT_FALSE;
    std::map<int32_t, int32_t> m_values;
};

// A call with arguments given in source order (reversed into DISPPARAMS).
struct Call {
    std::vector<Variant> args; // source order
    // DISPIDs of named arguments; they name the first entries of rgvarg, that is, the last source
    // arguments.
    std::vector<DISPID> named;
    // Bitwise copies of args in reverse order that share strings and arrays with args, which keeps
    // ownership, so args must outlive the call and reversed is not cleared with VariantClear.
    std::vector<VARIANT> reversed;
    DISPPARAMS params {};
    Variant result;
    EXCEPINFO excep {};
    // Starts at a value no row expects, so the argErr checks pass only when Invoke wrote the
    // index.
    uint32_t argErr = 12345;

    // Rebuilds rgvarg on each call so the pointers in params refer to the current args; for args
    // {10, 3} rgvarg is {3, 10}, and rgdispidNamedArgs is null when no argument is named.
    DISPPARAMS* make()
    {
        reversed.clear();
        for (auto it = args.rbegin(); it != args.rend(); ++it) reversed.push_back(*it->get());
        params = {reversed.data(), named.empty() ? nullptr : named.data(), uint32_t(reversed.size()),
            uint32_t(named.size())};
        return &params;
    }
    // Passing withExcep false hands Invoke a null EXCEPINFO, which, as FailingMethodFillsExcepInfo
    // shows, makes it return the method's own HRESULT instead of DISP_E_EXCEPTION.
    HRESULT invoke(ICalc* c, DISPID id, uint16_t flags = DISPATCH_METHOD, bool withExcep = true)
    {
        return c->Invoke(id, IID_NULL, 0, flags, make(), result.put(), withExcep ? &excep : nullptr, &argErr);
    }
    // Invoke may fill these strings; SysFreeString does nothing for null, so an untouched zeroed
    // EXCEPINFO needs no special case.
    ~Call()
    {
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrHelpFile);
    }
};

class Dispatch : public ::testing::Test {
protected:
    // Each test gets a new Calc, so m_flag starts false and m_values empty.
    ComPtr<Calc> calc = zx::com::makeObject<Calc>();
};

// Each row breaks one rule and must yield a message containing its keyword: two parameters for a
// three-argument method, a result not marked out although the method takes a pointer, a BSTR where
// the method takes int32_t, FRETVAL on x, which is not the last parameter, and no binding at all.
TEST(DispatchDescription, ValidatesBindingsAgainstParameters)
{
    EXPECT_EQ(zx::com::validateDescription(kCalcDesc), "");
    struct Row {
        zx::com::MethodDesc method;
        const char* problem;
    } rows[] = {
        {{"Subtract", 1, INVOKE_FUNC, {{"a", VT_I4}, {"b", VT_I4}}, bind<&ICalc::Subtract>()}, "count"},
        {{"Subtract", 1, INVOKE_FUNC, {{"a", VT_I4}, {"b", VT_I4}, {"r", VT_I4}}, bind<&ICalc::Subtract>()},
            "pointer"},
        {{"Subtract", 1, INVOKE_FUNC, {{"a", VT_BSTR}, {"b", VT_I4}, {"r", VT_I4, PARAMFLAG_FOUT}},
             bind<&ICalc::Subtract>()},
            "type"},
        {{"Swap", 5, INVOKE_FUNC, {{"x", VT_I4, PARAMFLAG_FRETVAL}, {"y", VT_I4, PARAMFLAG_FOUT}},
             bind<&ICalc::Swap>()},
            "retval"},
        {{"Fail", 4, INVOKE_FUNC, {{"code", VT_I4}}}, "binding"},
    };
    for (const Row& r : rows) {
        // Each bad method is checked alone in its own description so no other entry adds to the
        // message.
        zx::com::InterfaceDesc desc {"IBad", IID_ICalc, "", {r.method}};
        EXPECT_NE(zx::com::validateDescription(desc).find(r.problem), std::string::npos)
            << r.problem << ": " << zx::com::validateDescription(desc);
    }
    // The same entry twice repeats its name, DISPID and kind.
    zx::com::InterfaceDesc twice {"IBad", IID_ICalc, "", {kCalcDesc.methods[0], kCalcDesc.methods[0]}};
    EXPECT_NE(zx::com::validateDescription(twice).find("repeat"), std::string::npos);
}

// The first name is the member and the rest are parameter names resolved to their position, so
// {"SUBTRACT", "B", "a"} gives {1, 1, 0}; an unknown name gets DISPID_UNKNOWN while the known ones
// are still filled, and the call returns DISP_E_UNKNOWNNAME.
TEST_F(Dispatch, GetIDsOfNamesIsCaseInsensitiveAndNamesParameters)
{
    struct Row {
        std::vector<std::u16string> names;
        HRESULT hr;
        std::vector<DISPID> ids;
    } rows[] = {
        {{u"subtract"}, S_OK, {1}}, {{u"SUBTRACT", u"B", u"a"}, S_OK, {1, 1, 0}},
        {{u"values", u"index"}, S_OK, {0, 0}}, {{u"Nothing"}, DISP_E_UNKNOWNNAME, {DISPID_UNKNOWN}},
        {{u"Subtract", u"c", u"a"}, DISP_E_UNKNOWNNAME, {1, DISPID_UNKNOWN, 0}},
        {{u"Subtract", u"result"}, DISP_E_UNKNOWNNAME, {1, DISPID_UNKNOWN}}, // the retval is not an argument
    };
    for (const Row& r : rows) {
        std::vector<LPOLESTR> names;
        for (const auto& n : r.names) names.push_back(const_cast<LPOLESTR>(n.c_str()));
        // Prefilled with 777 so any slot the call leaves alone shows up as a mismatch.
        std::vector<DISPID> ids(names.size(), 777);
        EXPECT_EQ(calc->GetIDsOfNames(IID_NULL, names.data(), uint32_t(names.size()), 0, ids.data()), r.hr);
        EXPECT_EQ(ids, r.ids);
    }
}

// Arguments are coerced to VT_I4: "10" becomes 10, giving 10 - 3 = 7, and true is VARIANT_TRUE,
// -1, giving -1 - 3 = -4.
TEST_F(Dispatch, InvokeReversesAndCoercesArguments)
{
    struct Row {
        Variant a, b;
        int32_t expected;
    } rows[] = {
        {Variant::i4(10), Variant::i4(3), 7},
        {Variant::string("10"), Variant::i4(3), 7},
        {Variant::boolean(true), Variant::i4(3), -4},
    };
    for (Row& r : rows) {
        Call call;
        call.args = {r.a, r.b};
        ASSERT_EQ(call.invoke(calc.get(), 1), S_OK);
        EXPECT_EQ(call.result->vt, VT_I4);
        EXPECT_EQ(call.result->lVal, r.expected);
    }
    int32_t target = 20;
    Call byRef;
    // The first argument refers to target = 20, so the call reads it through the reference, 20 - 5
    // = 15; METHOD together with PROPERTYGET is accepted for a function.
    byRef.args = {Variant(), Variant::i4(5)};
    byRef.args[0]->vt = VT_BYREF | VT_I4;
    byRef.args[0]->plVal = &target;
    ASSERT_EQ(byRef.invoke(calc.get(), 1, DISPATCH_METHOD | DISPATCH_PROPERTYGET), S_OK);
    EXPECT_EQ(byRef.result->lVal, 15);
}

// argErr is an index into rgvarg, which runs in reverse: with two arguments, "abc" as b is
// rgvarg[0] and gives 0, "abc" as a gives 1. The overflow string exceeds int32_t, a put on
// function 1 finds no member, Self takes no arguments, and Peek rejects a number where an
// interface is required.
TEST_F(Dispatch, ArgumentErrors)
{
    struct Row {
        std::vector<Variant> args;
        DISPID id;
        uint16_t flags;
        HRESULT hr;
        uint32_t argErr; // checked for type errors only
    } rows[] = {
        {{Variant::i4(1)}, 1, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0},
        {{Variant::i4(1), Variant::i4(2), Variant::i4(3)}, 1, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0},
        {{Variant::i4(1), Variant::string("abc")}, 1, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 0},
        {{Variant::string("abc"), Variant::i4(1)}, 1, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 1},
        {{Variant::string("99999999999"), Variant::i4(1)}, 1, DISPATCH_METHOD, DISP_E_OVERFLOW, 1},
        {{Variant::i4(1), Variant::i4(2)}, 99, DISPATCH_METHOD, DISP_E_MEMBERNOTFOUND, 0},
        {{Variant::i4(1), Variant::i4(2)}, 1, DISPATCH_PROPERTYPUT, DISP_E_MEMBERNOTFOUND, 0},
        {{Variant::i4(1), Variant::i4(2)}, 7, DISPATCH_METHOD, DISP_E_BADPARAMCOUNT, 0},
        {{Variant::i4(1)}, 8, DISPATCH_METHOD, DISP_E_TYPEMISMATCH, 0}, // not an interface
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Row& r = rows[i];
        Call call;
        call.args = r.args;
        EXPECT_EQ(call.invoke(calc.get(), r.id, r.flags), r.hr) << "row " << i;
        if (r.hr == DISP_E_TYPEMISMATCH || r.hr == DISP_E_OVERFLOW) {
            EXPECT_EQ(call.argErr, r.argErr) << "row " << i;
        }
        // A failed call leaves the result VT_EMPTY.
        EXPECT_EQ(call.result->vt, VT_EMPTY) << "row " << i;
    }
    Call call;
    // Any riid other than IID_NULL is refused, while null result, EXCEPINFO and argErr pointers
    // are accepted.
    EXPECT_EQ(calc->Invoke(1, IID_IDispatch, 0, DISPATCH_METHOD, call.make(), nullptr, nullptr, nullptr),
        DISP_E_UNKNOWNINTERFACE);
}

// With an EXCEPINFO, Invoke returns DISP_E_EXCEPTION and carries the method's code, description
// and source in it.
TEST_F(Dispatch, FailingMethodFillsExcepInfo)
{
    Call call;
    call.args = {Variant::i4(static_cast<int32_t>(E_ACCESSDENIED))};
    EXPECT_EQ(call.invoke(calc.get(), 4), DISP_E_EXCEPTION);
    EXPECT_EQ(call.excep.scode, E_ACCESSDENIED);
    EXPECT_EQ(zx::com::utf8FromBstr(call.excep.bstrDescription), "calc refused");
    EXPECT_EQ(zx::com::utf8FromBstr(call.excep.bstrSource), "Calc");

    Call plain;
    plain.args = {Variant::i4(static_cast<int32_t>(E_ACCESSDENIED))};
    EXPECT_EQ(plain.invoke(calc.get(), 4, DISPATCH_METHOD, false), E_ACCESSDENIED);
    // takeErrorInfo consumes the record for this thread, so later tests do not find it.
    EXPECT_TRUE(zx::com::takeErrorInfo()); // still there for the caller

    Call missing;
    missing.args = {Variant::i4(5)};
    EXPECT_EQ(missing.invoke(calc.get(), 0, DISPATCH_PROPERTYGET), DISP_E_EXCEPTION);
    EXPECT_EQ(missing.excep.scode, DISP_E_BADINDEX);
    EXPECT_EQ(zx::com::utf8FromBstr(missing.excep.bstrDescription), "no value");
}

TEST_F(Dispatch, PropertiesPutWithTheNamedValue)
{
    Call put;
    put.args = {Variant::i4(7)}; // any non-zero number is true
    // A put needs its value named DISPID_PROPERTYPUT; with one named argument that name applies to
    // rgvarg[0], the only argument.
    put.named = {DISPID_PROPERTYPUT};
    ASSERT_EQ(put.invoke(calc.get(), 2, DISPATCH_PROPERTYPUT), S_OK);
    EXPECT_EQ(calc->m_flag, VARIANT_TRUE);
    Call get;
    ASSERT_EQ(get.invoke(calc.get(), 2, DISPATCH_PROPERTYGET), S_OK);
    EXPECT_EQ(get.result->vt, VT_BOOL);
    EXPECT_EQ(get.result->boolVal, VARIANT_TRUE);

    // Indexed default member: the new value comes first in rgvarg (named).
    Call putValue;
    // Source order {3, 42} becomes rgvarg {42, 3}, so the named entry rgvarg[0] is the new value
    // 42 and 3 is the index.
    putValue.args = {Variant::i4(3), Variant::i4(42)};
    putValue.named = {DISPID_PROPERTYPUT};
    ASSERT_EQ(putValue.invoke(calc.get(), DISPID_VALUE, DISPATCH_PROPERTYPUT), S_OK);
    EXPECT_EQ(calc->m_values[3], 42);
    Call getValue;
    getValue.args = {Variant::i4(3)};
    ASSERT_EQ(getValue.invoke(calc.get(), DISPID_VALUE, DISPATCH_PROPERTYGET), S_OK);
    EXPECT_EQ(getValue.result->lVal, 42);
}

// Out values return through the caller's references: x goes from 5 to -5, and the VARIANT y
// receives VT_I4 5.
TEST_F(Dispatch, OutArgumentsGoBackThroughReferences)
{
    int32_t x = 5;
    VARIANT y;
    VariantInit(&y);
    Call call;
    call.args = {Variant(), Variant()};
    call.args[0]->vt = VT_BYREF | VT_I4;
    call.args[0]->plVal = &x;
    call.args[1]->vt = VT_BYREF | VT_VARIANT;
    call.args[1]->pvarVal = &y;
    ASSERT_EQ(call.invoke(calc.get(), 5), S_OK);
    EXPECT_EQ(x, -5);
    EXPECT_EQ(y.vt, VT_I4);
    EXPECT_EQ(y.lVal, 5);

    Call byValue;
    byValue.args = {Variant::i4(1), Variant::i4(2)}; // y is out only: needs a reference
    EXPECT_EQ(byValue.invoke(calc.get(), 5), DISP_E_TYPEMISMATCH);
    // argErr 0 is rgvarg[0], which holds the last source argument y.
    EXPECT_EQ(byValue.argErr, 0u);
}

// The number 24 is coerced to the string "24" and appended to the UTF-8 text, which round-trips
// through BSTR.
TEST_F(Dispatch, StringsVariantsAndInterfaces)
{
    Call concat;
    concat.args = {Variant::string("Gr\xC3\xBC"), Variant::i4(24)};
    ASSERT_EQ(concat.invoke(calc.get(), 3), S_OK);
    EXPECT_EQ(concat.result->vt, VT_BSTR);
    EXPECT_EQ(zx::com::utf8FromBstr(concat.result->bstrVal),
        "Gr\xC3\xBC"
        "24");

    SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, 4);
    static_cast<uint8_t*>(bytes->pvData)[2] = 0x2A;
    Call echo;
    echo.args = {Variant::array(bytes)};
    // Echo passes the array through VariantCopy, so the result holds a different SAFEARRAY with
    // the same byte at index 2.
    ASSERT_EQ(echo.invoke(calc.get(), 6), S_OK);
    ASSERT_EQ(echo.result->vt, VT_ARRAY | VT_UI1);
    EXPECT_NE(echo.result->parray, bytes);
    EXPECT_EQ(static_cast<uint8_t*>(echo.result->parray->pvData)[2], 0x2A);

    Call self;
    ASSERT_EQ(self.invoke(calc.get(), 7), S_OK);
    ASSERT_EQ(self.result->vt, VT_DISPATCH);
    // Self returns the same object, compared through its IDispatch pointer.
    EXPECT_EQ(self.result->pdispVal, static_cast<IDispatch*>(static_cast<ICalc*>(calc.get())));

    calc->m_flag = VARIANT_TRUE;
    Call peek;
    peek.args = {Variant::dispatch(static_cast<ICalc*>(calc.get()))};
    ASSERT_EQ(peek.invoke(calc.get(), 8), S_OK);
    // Peeking at itself with the flag set yields VARIANT_TRUE, -1; a null dispatch argument
    // reaches Peek as null and yields 99.
    EXPECT_EQ(peek.result->lVal, -1);
    Call peekNull;
    peekNull.args = {Variant::dispatch(nullptr)};
    ASSERT_EQ(peekNull.invoke(calc.get(), 8), S_OK);
    EXPECT_EQ(peekNull.result->lVal, 99);
}

// The type info is built from kCalcDesc and holds the module while alive, so the object count
// returns to its former value only after reset.
TEST_F(Dispatch, TypeInfoNamesDocumentsAndInvokes)
{
    uint32_t count = 0;
    EXPECT_EQ(calc->GetTypeInfoCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    int32_t objects = zx::com::moduleState().objects();
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(calc->GetTypeInfo(0, 0, info.put()), S_OK);
    EXPECT_EQ(zx::com::moduleState().objects(), objects + 1); // pins the module while alive
    EXPECT_EQ(calc->GetTypeInfo(1, 0, info.put()), DISP_E_BADINDEX);
    ASSERT_EQ(calc->GetTypeInfo(0, 0, info.put()), S_OK);

    BSTR names[4] = {};
    uint32_t got = 0;
    // GetNames for member 1 lists the member name and its two arguments, leaving out the retval,
    // hence 3.
    ASSERT_EQ(info->GetNames(1, names, 4, &got), S_OK);
    ASSERT_EQ(got, 3u);
    EXPECT_EQ(zx::com::utf8FromBstr(names[0]), "Subtract");
    EXPECT_EQ(zx::com::utf8FromBstr(names[2]), "b");
    for (uint32_t i = 0; i < got; ++i) SysFreeString(names[i]);
    EXPECT_EQ(info->GetNames(1234, names, 4, &got), TYPE_E_ELEMENTNOTFOUND);

    Bstr name, doc;
    // MEMBERID_NIL asks for the interface's own name and documentation; member 1 gives its own
    // documentation string.
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, name.put(), doc.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(name.utf8(), "ICalc");
    EXPECT_EQ(doc.utf8(), "calculator for the tests");
    ASSERT_EQ(info->GetDocumentation(1, name.put(), doc.put(), nullptr, nullptr), S_OK);
    EXPECT_EQ(doc.utf8(), "a minus b");

    LPOLESTR wanted = const_cast<LPOLESTR>(u"SUBTRACT");
    MEMBERID id = 0;
    EXPECT_EQ(info->GetIDsOfNames(&wanted, 1, &id), S_OK);
    EXPECT_EQ(id, 1);

    Call call;
    call.args = {Variant::i4(50), Variant::i4(8)};
    // ITypeInfo::Invoke runs member 1 on the given object with the same reversed DISPPARAMS: 50 -
    // 8 = 42.
    ASSERT_EQ(info->Invoke(static_cast<ICalc*>(calc.get()), 1, DISPATCH_METHOD, call.make(),
                  call.result.put(), nullptr, nullptr),
        S_OK);
    EXPECT_EQ(call.result->lVal, 42);

    // fd starts non-null so the check shows GetFuncDesc writes null when it returns E_NOTIMPL.
    FUNCDESC* fd = reinterpret_cast<FUNCDESC*>(1);
    EXPECT_EQ(info->GetFuncDesc(0, &fd), E_NOTIMPL);
    EXPECT_EQ(fd, nullptr);
    info.reset();
    EXPECT_EQ(zx::com::moduleState().objects(), objects);
}

} // namespace

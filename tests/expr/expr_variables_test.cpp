// Variables, functions, events and the evaluate-on-read rules.
#include "expr_test_util.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace zx::expr;
using zx::expr::test::Describe;
using zx::expr::test::Evaluate;

TEST(ExprVariables, AssignedValuesAndSharedNames)
{
    TExpParser p;
    p.SetAutoCompile(true);
    // With auto-compile on, setting the text compiles it, and compiling adds the unknown name x to
    // the variables with no value. That is why Find can return it below, and why Result throws
    // until x has a value.
    p.SetExpression("x+1");
    EXPECT_THROW(p.Result(), EExpressionError);
    // Lookup ignores case, so "X" finds the x the compile added; 2 + 1 gives 3.
    p.Variables().Find("X")->SetValue(2);
    EXPECT_EQ(p.Result().AsString(), "3");

    // Two items share one name: the second reads and writes the value held on the first, so a
    // write through either reference is seen through the other.
    TVariable& upper = p.Variables().Add("A");
    TVariable& lower = p.Variables().Add("a");
    lower.SetValue(5);
    EXPECT_EQ(upper.Value(), TVariant(5));
    upper.SetValue(7);
    EXPECT_EQ(lower.Value(), TVariant(7));
    // Both spellings resolve to the one value 7, so the sum is 14.
    p.SetExpression("A + a");
    EXPECT_EQ(p.Result().AsString(), "14");
}

TEST(ExprVariables, WritesConvertByType)
{
    TVariables vars;
    TVariable& v = vars.Add("v");
    struct Case {
        TVariant Written;
        const char* Expected;
    };
    // Each write is stored in a normalized type. 8- and 16-bit integers become int32. An unsigned
    // 32-bit value above the int32 range becomes double, and so does the largest unsigned 64-bit
    // value. A 64-bit integer stays int64, a float widens to double, and a boolean stays boolean.
    const Case cases[] = {
        {TVariant(static_cast<std::int8_t>(-5)), "int32 -5"},
        {TVariant(static_cast<std::uint16_t>(65535)), "int32 65535"},
        {TVariant(4000000000u), "double 4000000000"},
        {TVariant(static_cast<std::int64_t>(1) << 40), "int64 1099511627776"},
        {TVariant(~std::uint64_t(0)), "double 1.84467440737096E19"},
        {TVariant(1.5f), "double 1.5"},
        {TVariant(true), "boolean True"},
    };
    for (const auto& c : cases) {
        v.SetValue(c.Written);
        EXPECT_EQ(std::string(TypeName(v.Value().Type())) + " " + v.Value().ToString(), c.Expected);
        EXPECT_TRUE(v.HasValue());
    }
    // Text is parsed as a number with surrounding spaces allowed, so " 2.5e1 " stores the double
    // 25. Text that is not wholly a number, such as "1x" with its trailing letter, throws
    // std::invalid_argument.
    v.SetValueText(" 2.5e1 ");
    EXPECT_EQ(v.Value(), TVariant(25.0));
    EXPECT_THROW(v.SetValueText("abc"), std::invalid_argument);
    EXPECT_THROW(v.SetValueText("1x"), std::invalid_argument);
    // Both Null and an empty variant leave the variable without a value.
    v.SetValue(TVariant::Null());
    EXPECT_FALSE(v.HasValue());
    v.SetValue(TVariant());
    EXPECT_FALSE(v.HasValue());
}

TEST(ExprVariables, ResultEvaluatesOnlyWhenNeeded)
{
    TExpParser p;
    int calls = 0;
    p.Functions().Add("count", 0, true);
    // The handler returns 1, 2, 3 and so on at successive calls, so both the result and calls show
    // how many evaluations took place.
    p.OnCustomFunction = [&](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant>,
                             TVariant& result) { result = ++calls; };
    p.SetAutoCompile(true);
    p.SetExpression("count() + x");
    TVariable& x = *p.Variables().Find("x");
    x.SetValue(10);
    // First read: count() gives 1, plus x = 10, so 11.
    EXPECT_EQ(p.Result().AsString(), "11");
    EXPECT_EQ(p.Result().AsString(), "11"); // nothing changed: no evaluation
    EXPECT_EQ(calls, 1);
    // Changing x makes the kept result stale: count() gives 2, plus 20, so 22.
    x.SetValue(20);
    EXPECT_EQ(p.Result().AsString(), "22");
    p.SetExpression("count() + x"); // the same text: the result stays
    EXPECT_EQ(p.Result().AsString(), "22");
    EXPECT_EQ(calls, 2);
    // Once obliged, every read evaluates again even with nothing changed: count() gives 3, then 4,
    // each plus 20.
    p.SetObliged(true);
    EXPECT_EQ(p.Result().AsString(), "23");
    EXPECT_EQ(p.Result().AsString(), "24");
}

TEST(ExprVariables, CopyingTheCollection)
{
    TVariables source;
    source.Add("x").SetValue(3);
    source.Add("y"); // no value
    TExpParser p;
    int notified = 0;
    p.OnVariableChanged = [&](TExpParser&) { ++notified; };
    // SetVariables copies the items and their values into the parser and raises OnVariableChanged
    // at least once.
    p.SetVariables(source);
    EXPECT_GT(notified, 0);
    ASSERT_EQ(p.Variables().Count(), 2);
    EXPECT_EQ(p.Variables()[0].Value(), TVariant(3));
    EXPECT_FALSE(p.Variables()[1].HasValue());
    source[0].SetValue(4); // a copy, not shared
    EXPECT_EQ(p.Variables()[0].Value(), TVariant(3));
    // y was copied without a value, so evaluation fails naming it; this message has no position
    // suffix, unlike the undefined-function error below.
    auto r = Evaluate("x*y", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_STREQ(r.Error->what(), "Variable 'y' was not assigned.");
}

TEST(ExprVariables, BooleanBeforeAVariableReadsAsInteger)
{
    // The variable marker converts a boolean on top of the stack like an
    // arithmetic operator does, so "True AND x" works bitwise.
    TExpParser p;
    p.Variables().Add("x").SetValue(true);
    EXPECT_EQ(Describe(Evaluate("True AND x", &p)), "int64 -1");
    // With x first there is nothing beneath its marker to convert, so both operands stay boolean
    // and the result is boolean True.
    EXPECT_EQ(Describe(Evaluate("x AND True", &p)), "boolean True");
}

namespace {

// One recorded call: the index and name the parser passed, and the arguments copied out of the
// span so they can be checked after the handler returns.
struct TCall {
    std::int32_t Index;
    std::string Name;
    std::vector<TVariant> Args;
};

} // namespace

TEST(ExprFunctions, CustomFunctionsReceiveTheirArgumentsInOrder)
{
    TExpParser p;
    // Registration order sets the index passed to the handler: first is 0, Sum is 1.
    p.Functions().Add("first");
    p.Functions().Add("Sum", 1);
    std::vector<TCall> calls;
    p.OnCustomFunction = [&](TExpParser& sender, std::int32_t index, const std::string& name,
                             std::span<const TVariant> args, TVariant& result) {
        EXPECT_EQ(&sender, &p);
        // Each call starts with an empty result for the handler to fill.
        EXPECT_TRUE(result.IsEmpty());
        calls.push_back({index, name, {args.begin(), args.end()}});
        double total = 0;
        for (const auto& a : args) total += a.ToDouble();
        result = total;
    };
    p.Variables().Add("x").SetValue(4);
    // Trace: sum(1, 5, 4) gives the double 10, doubled to 20; first() gets no arguments and
    // returns 0.0; SUM(0.0) is 0; 20 - 0 is double 20. The calls come in that order, and each
    // reports the registered spelling Sum whatever case the text used.
    EXPECT_EQ(Describe(Evaluate("2 * sum(1, 2+3, x) - SUM(first())", &p)), "double 20");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Index, 1);
    EXPECT_EQ(calls[0].Name, "Sum");
    EXPECT_EQ(calls[0].Args, (std::vector<TVariant> {1, 5, 4}));
    EXPECT_EQ(calls[1].Name, "first");
    EXPECT_TRUE(calls[1].Args.empty());
    EXPECT_EQ(calls[2].Args, (std::vector<TVariant> {0.0}));
}

TEST(ExprFunctions, ArgumentCounts)
{
    // Every "," counts, also one inside parentheses of the argument text.
    struct Case {
        const char* Expr;
        std::size_t Args;
    };
    // In f(f(1,2),3) the outer call runs last, so last holds its 2.
    const Case cases[] = {{"f()", 0}, {"f( )", 0}, {"f(1)", 1}, {"f(1,2,3)", 3}, {"f((1),(2))", 2},
        {"f(f(1,2),3)", 2}, {"f((1,2))", 2}};
    for (const auto& c : cases) {
        TExpParser p;
        p.Functions().Add("f");
        // 99 fails the check if the handler is never called.
        std::size_t last = 99;
        p.OnCustomFunction = [&](TExpParser&, std::int32_t, const std::string&,
                                 std::span<const TVariant> args, TVariant& result) {
            last = args.size();
            result = 1;
        };
        auto r = Evaluate(c.Expr, &p);
        EXPECT_FALSE(r.Error) << c.Expr << ": " << Describe(r);
        EXPECT_EQ(last, c.Args) << c.Expr;
    }
}

TEST(ExprFunctions, FailuresOfCustomFunctions)
{
    TExpParser p;
    p.Functions().Add("f");
    // With no handler set, the call is an undefined function: code 8 and position -1, which the
    // message also carries.
    auto r = Evaluate("f(1)", &p); // no handler
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 8);
    EXPECT_EQ(r.Error->Position(), -1);
    EXPECT_STREQ(r.Error->what(), "Function 'f' was not defined.\r\nPos: -1");

    // A handler that leaves the result empty counts as not implemented.
    p.OnCustomFunction
        = [](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant>, TVariant&) {};
    r = Evaluate("f(2)", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_STREQ(r.Error->what(), "Function 'f' was not implemented.");

    // A Null result is refused with code 4098.
    p.OnCustomFunction = [](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant>,
                             TVariant& result) { result = TVariant::Null(); };
    r = Evaluate("f(3)", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4098);

    // An exception from the handler is wrapped as code 4106 with the parser's own message; the
    // handler's text is not shown.
    p.OnCustomFunction = [](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant>,
                             TVariant&) { throw std::runtime_error("boom"); };
    r = Evaluate("f(4)", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4106);
    EXPECT_STREQ(r.Error->what(), "Execute function 'f' error.");

    // A handler that re-enters the parser is refused instead of corrupting it.
    p.OnCustomFunction = [](TExpParser& sender, std::int32_t, const std::string&, std::span<const TVariant>,
                             TVariant& result) {
        sender.SetExpression("2+2");
        result = 1;
    };
    // The SetExpression inside the handler is refused with code 4106, and the text stays f(5).
    r = Evaluate("f(5)", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4106);
    EXPECT_EQ(p.Expression(), "f(5)");

    p.SetExpression("f(6)");
    p.Compile();
    // The compiled code keeps the function's index rather than its name, so after Clear the error
    // names '0', the index f had.
    p.Functions().Clear(); // gone after compiling
    // The inner catch checks the message and rethrows, so EXPECT_THROW still sees the type.
    EXPECT_THROW(
        {
            try {
                p.Result();
            } catch (const EExpressionError& e) {
                EXPECT_STREQ(e.what(), "Function '0' was not defined.\r\nPos: -1");
                throw;
            }
        },
        EExpressionError);
}

TEST(ExprFunctions, Int64ArgumentsAsDoublesUnlessEnabled)
{
    TExpParser p;
    p.Functions().Add("kind", 1, true);
    p.OnCustomFunction = [](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant> args,
                             TVariant& result) { result = static_cast<std::int32_t>(args[0].Type()); };
    // The handler returns the argument's type number. 4294967296 is 2^32, beyond int32, so it
    // arrives as a double until Int64 is enabled. After that, 2^32 + 1 arrives as int64, while 7
    // still fits int32.
    EXPECT_EQ(Evaluate("kind(4294967296)", &p).Text, std::to_string(static_cast<int>(TVarType::Double)));
    p.SetEnableInt64(true);
    EXPECT_EQ(Evaluate("kind(4294967297)", &p).Text, std::to_string(static_cast<int>(TVarType::Int64)));
    EXPECT_EQ(Evaluate("kind(7)", &p).Text, std::to_string(static_cast<int>(TVarType::Int32)));
}

TEST(ExprFunctions, ArgcAndSharedSettings)
{
    TFunctions functions;
    TFunction& f = functions.Add("f", 2, true);
    // A negative count is clamped to 0.
    f.SetArgc(-3);
    EXPECT_EQ(f.Argc(), 0);
    // F is the same name as f ignoring case, so the new item shows f's count 0 instead of the 5
    // passed here, and a write through it changes f.
    TFunction& again = functions.Add("F", 5);
    EXPECT_EQ(again.Argc(), 0); // settings live on the first item of the name
    again.SetArgc(4);
    EXPECT_EQ(f.Argc(), 4);
    // A custom function has ID -1; the built-ins added below have IDs of 0 and up.
    EXPECT_EQ(f.ID(), -1);
    functions.AddBuiltIns();
    TFunction& sqrt = *functions.Find("SQRT");
    EXPECT_GE(sqrt.ID(), 0);
    // A built-in's count is fixed: Sqrt stays at 1.
    sqrt.SetArgc(3); // ignored for a built-in
    EXPECT_EQ(sqrt.Argc(), 1);
}

TEST(ExprFunctions, BuiltIns)
{
    TExpParser p;
    p.Functions().AddBuiltIns();
    struct Case {
        const char* Expr;
        const char* Expected;
    };
    // Integer results stay int32 where they fit. Abs of -2147483648, the int32 minimum, gives
    // 2147483648 and so widens to int64, as Round(1e12) does. A double among the arguments makes
    // Min a double. Round sends halves to the even neighbour, 2.5 to 2 and 3.5 to 4, and Trunc
    // goes toward zero.
    const Case cases[] = {
        {"Sqrt(16)", "double 4"},
        {"abs(-5)", "int32 5"},
        {"Abs(-2147483647-1)", "int64 2147483648"},
        {"Abs(-2.5)", "double 2.5"},
        {"Min(3, 1.5, 2)", "double 1.5"},
        {"Max(1, 7, 3)", "int32 7"},
        {"Round(2.5)", "int32 2"},
        {"Round(3.5)", "int32 4"},
        {"Round(1e12)", "int64 1000000000000"},
        {"Trunc(-2.7)", "int32 -2"},
        {"Sin(0) + Cos(0)", "double 1"},
        {"ArcTan(1)*4", "double 3.14159265358979"},
        {"Ln(Exp(2))", "double 2"},
        {"Tan(0)", "double 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(Evaluate(c.Expr, &p)), c.Expected) << c.Expr;
    // Domain errors and overflow, such as the square root of -1 or a rounded 1e300 that no integer
    // holds, all end as code 4106.
    for (const char* bad : {"Sqrt(-1)", "Ln(0)", "Exp(1000)", "Round(1e300)"}) {
        auto r = Evaluate(bad, &p);
        ASSERT_TRUE(r.Error) << bad;
        EXPECT_EQ(r.Error->ErrorCode(), 4106) << bad;
    }
    // One argument too many for Sqrt is code 6.
    auto r = Evaluate("Sqrt(1, 2)", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 6);
}

TEST(ExprFunctions, PredefinedFunctionEventComesFirst)
{
    TExpParser p;
    p.Functions().AddBuiltIns();
    std::vector<std::int32_t> ids;
    // The handler sees every built-in call with its ID first. Setting the result replaces the
    // built-in, and leaving it empty lets the built-in run. Trace: Sqrt(2) becomes 200, Abs(-1)
    // runs as usual giving 1, and the total is double 201.
    p.OnPredefiendFunction = [&](TExpParser&, std::int32_t id, const std::string& name,
                                 std::span<const TVariant> args, TVariant& result) {
        ids.push_back(id);
        if (name == "Sqrt") result = args[0].ToDouble() * 100; // the host's own Sqrt
    };
    EXPECT_EQ(Describe(Evaluate("Sqrt(2) + Abs(-1)", &p)), "double 201");
    EXPECT_EQ(ids, (std::vector<std::int32_t> {bfSqrt, bfAbs}));
}

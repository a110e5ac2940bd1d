// The evaluator: value rules, run-time errors, and the board's texts.
#include "expr_test_util.h"

#include <string>
#include <vector>

using namespace zx::expr;
using zx::expr::test::CheckValues;
using zx::expr::test::Describe;
using zx::expr::test::Evaluate;

// Integer results stay int32 while they fit and become double when they overflow, but an int64
// operand keeps the sum int64 ("2147483648+1"). "/" always divides in double, DIV truncates toward
// zero (-7 DIV 2 = -3), and MOD takes the dividend's sign (-7 MOD 2 = -1, 7 MOD -2 = 1). In
// "-2147483648 DIV -1", the literal 2147483648 is already int64, so the quotient fits.
TEST(ExprValueRules, IntegersStayIntegersSlashDividesInDouble)
{
    CheckValues({
        {"6*4", "int32 24"}, {"8/(3-8/3)", "double 24"}, {"1/3", "double 0.333333333333333"},
        {"7/2", "double 3.5"}, {"8/2", "double 4"}, {"7 DIV 2", "int32 3"}, {"-7 DIV 2", "int32 -3"},
        {"-7 MOD 2", "int32 -1"}, {"7 MOD -2", "int32 1"}, {"2147483647+1", "double 2147483648"},
        {"-2147483647-2", "double -2147483649"}, {"-2147483647-1", "int32 -2147483648"},
        {"65536*65536", "double 4294967296"}, {"2147483648+1", "int64 2147483649"},
        {"2147483648*2", "int64 4294967296"}, {"3037000500*3037000500", "double 9.22337203700025E18"},
        {"9223372036854775807+1", "double 9.22337203685478E18"}, {"-2147483648 DIV -1", "int64 2147483648"},
        {"1.5+1", "double 2.5"}, {"0.1+0.2", "double 0.3"}, {"2^10", "double 1024"},
        {"2^0.5", "double 1.4142135623731"}, {"0^0", "double 1"}, {"(-2)^3", "double -8"},
        {"2^-100000", "double 0"}, {"50%", "double 0.5"},
        {"-(-2147483647-1)", "double 2147483648"}, // negating the smallest 32-bit integer
    });
}

TEST(ExprValueRules, IntegerOperators)
{
    // Shift counts are taken mod 32 for int32 and mod 64 when the count is int64, and SHR brings
    // zeros in from the left, so -1 SHR 28 = 15. Doubles are rounded half to even before integer
    // operators: 7.5 becomes 8, 6.5 becomes 6, and NOT 1.5 is NOT 2 = -3.
    CheckValues({
        {"5 AND 3", "int32 1"},
        {"5 OR 3", "int32 7"},
        {"5 XOR 3", "int32 6"},
        {"NOT 0", "int32 -1"},
        {"NOT 2147483648", "int64 -2147483649"},
        {"1 SHL 31", "int32 -2147483648"},
        {"1 SHL 32", "int32 1"}, // counts are taken mod 32
        {"1 SHL 33", "int32 2"},
        {"1 SHL -1", "int32 -2147483648"},
        {"-1 SHR 28", "int32 15"}, // zeros come in from the left
        {"$FFFFFFFFF SHR 32", "int64 15"},
        {"1 SHL 4294967296", "int64 1"}, // 64-bit count: mod 64
        {"$100000000 SHL 4", "int64 68719476736"},
        {"7.5 DIV 2", "int32 4"}, // doubles round to even first
        {"6.5 DIV 1", "int32 6"},
        {"2.5 MOD 2", "int32 0"},
        {"NOT 1.5", "int32 -3"},
        {"1e10 DIV 3", "int64 3333333333"},
    });
}

TEST(ExprValueRules, BooleansAndComparisons)
{
    // Two booleans give a boolean, both for logical operators and for comparisons. Mixed with a
    // number, True acts as -1, so "True*2" is -2 and "True AND 5" is 5. The dotted letters .Y.,
    // .t., .n. and .F. read as booleans.
    CheckValues({
        {"1+True", "int64 0"}, // a boolean on top of the stack becomes a 64-bit -1
        {"True+1", "int32 0"},
        {"True*2", "int32 -2"},
        {"1=1", "boolean True"},
        {"True AND False", "boolean False"},
        {"True OR False", "boolean True"},
        {"True XOR True", "boolean False"},
        {"NOT True", "boolean False"},
        {"True AND 5", "int32 5"},
        {".Y. = .t.", "boolean True"},
        {".n.", "boolean False"},
        {"3 <> 3", "boolean False"},
        {"2 >= 3", "boolean False"},
        {"3 <= 3", "boolean True"},
        {"1 < 1.5", "boolean True"},
        {"2 > 1", "boolean True"},
        {"2147483648 = 2147483648.0", "boolean True"},
        {"9007199254740993 > 9007199254740992.0", "boolean True"}, // compared exactly
        {"Pi", "double 3.14159265358979"},
        {"e", "double 2.71828182845905"},
        {"MaxInt", "int32 2147483647"},
        {"EndOfPeriod", "int32 0"},
        {"StartOfPeriod", "int32 1"},
    });
}

TEST(ExprValueRules, BoardTexts)
{
    // The board's 17 places with blanks for parentheses that are off.
    CheckValues({
        {"((3+((8)*(2))-5))", "int32 14"},
        {"  6*  2 - 1  - 3  ", "int32 8"},
        {"  6*( 2 -(1  - 3))", "int32 24"},
        {"  1*( 2 -(3  - 6))", "int32 5"},
        {"  8/( 3 -(8  / 3))", "double 24"},
        {"((13*((12)/(11))-10))", "double 4.18181818181818"},
    });
    // A zero divisor only shows up at run time, giving code 4103, while "?" fails already in the
    // compile, giving code 4.
    auto r = Evaluate("  2/((3 - 3)) *1 ");
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4103);
    r = Evaluate("((6?((2)-(1))-3))");
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4);
}

TEST(ExprRuntimeErrors, CodesAndMessages)
{
    struct Case {
        const char* Expr;
        int Code;
        const char* Message;
    };
    // Run-time errors report position -1 and have no Pos line. A double divisor is rounded before
    // DIV, so "5 DIV 0.4" divides by 0. The smallest int32 and int64 values divided by -1 give
    // 4100.
    const Case cases[] = {
        {"5/(3-3)", 4103, "Floating point division by zero"},
        {"1e308/1e-308", 4103, "Floating point division by zero"},
        {"0/0", 4102, "Invalid floating point operation"},
        {"5 DIV 0", 4099, "Division by zero"},
        {"5 MOD 0", 4099, "Division by zero"},
        {"5 DIV 0.4", 4099, "Division by zero"},
        {"(-2147483647-1) DIV -1", 4100, "Integer overflow"},
        {"(-2147483647-1) MOD -1", 4100, "Integer overflow"},
        {"(-9223372036854775807-1) DIV -1", 4100, "Integer overflow"},
        {"(-9223372036854775807-1) MOD -1", 4100, "Integer overflow"},
        {"1e308*10", 4104, "Floating point overflow"},
        {"-1e308-1e308", 4104, "Floating point overflow"},
        {"10^400", 4104, "Floating point overflow"},
        {"0.5^-100000", 4104, "Floating point overflow"},
        {"(-8)^0.5", 4102, "Invalid floating point operation"},
        {"0^-1", 4103, "Floating point division by zero"},
        {"0^-0.5", 4103, "Floating point division by zero"},
        {"1e300 DIV 1", 4102, "Invalid floating point operation"},
        {"x", 4097, "Variable 'x' was not assigned."},
    };
    for (const auto& c : cases) {
        auto r = Evaluate(c.Expr);
        ASSERT_TRUE(r.Error) << c.Expr << " gave " << Describe(r);
        EXPECT_EQ(r.Error->ErrorCode(), c.Code) << c.Expr;
        EXPECT_EQ(r.Error->Position(), -1) << c.Expr;
        EXPECT_STREQ(r.Error->what(), c.Message) << c.Expr;
    }
}

TEST(ExprRuntimeErrors, AFailedEvaluationKeepsNoStaleResult)
{
    TExpParser p;
    p.SetAutoCompile(true);
    p.SetExpression("10/x");
    TVariable& x = *p.Variables().Find("x");
    x.SetValue(2);
    EXPECT_EQ(p.Result().AsString(), "5");
    // With x at 0, 10/x fails with a division by zero, so Result throws on each read instead of
    // returning the last good value, 5.
    x.SetValue(0);
    EXPECT_THROW(p.Result(), EExpressionError);
    EXPECT_THROW(p.Result(), EExpressionError); // still evaluates, never the old 5
    x.SetValue(4);
    EXPECT_EQ(p.Result().AsString(), "2.5");
}

TEST(ExprMessages, HostTemplatesReplaceTheEnglishOnes)
{
    TExpParser p;
    // An empty template returned for a code means the English one is used instead. Templates take
    // "%s" and "%d" in order, or indexed "%0:s" and "%1:d", and "%%" writes a single percent sign.
    p.SetMessageProvider([](std::int32_t code) -> std::string {
        if (code == errInvalidChar) return "Zeichen '%s' ist ungültig.\r\nStelle: %d";
        if (code == errMissingClose) return "%1:d: '%0:s' fehlt, 100%%";
        return {};
    });
    auto r = Evaluate("1 ? 2", &p);
    ASSERT_TRUE(r.Error);
    EXPECT_STREQ(r.Error->what(), "Zeichen '?' ist ungültig.\r\nStelle: 2");
    // Text() is the message up to "\r\n", without the position part.
    EXPECT_EQ(r.Error->Text(), "Zeichen '?' ist ungültig.");
    r = Evaluate("(1", &p);
    ASSERT_TRUE(r.Error);
    // For the missing ')', argument 0 is ")" and argument 1 is position 1, which gives "1: ')'
    // fehlt, 100%".
    EXPECT_STREQ(r.Error->what(), "1: ')' fehlt, 100%");
    r = Evaluate("1/0", &p); // no template from the host: the English one
    ASSERT_TRUE(r.Error);
    EXPECT_STREQ(r.Error->what(), "Floating point division by zero");
    // A code with no template of its own falls back to the generic text.
    EXPECT_EQ(DefaultMessageTemplate(12345), "Unknown error.");
}

// The compiler: numbers, sign folding, precedence (checked on the postfix
// queue) and compile-time errors with their positions and messages.
#include "expr_test_util.h"

#include <string>
#include <vector>

using namespace zx::expr;
using zx::expr::test::CheckValues;
using zx::expr::test::Describe;
using zx::expr::test::Evaluate;

// Decimal text reads as int32 up to 2147483647, then as int64, and as double past the int64 range.
// "$", "0x" and "0$" start hexadecimal, a leading 0 starts octal, and a dot or an exponent makes a
// double.
TEST(ExprNumbers, ReadAsTheirKindAndValue)
{
    CheckValues({
        {"$1F", "int32 31"},
        {"0x1f", "int32 31"},
        {"0X1F", "int32 31"},
        {"0$1f", "int32 31"},
        {"017", "int32 15"},
        {"09", "int32 9"}, // the digit after the 0 counts at its decimal value
        {"097", "int32 79"},
        {"0", "int32 0"},
        {"00", "int32 0"},
        {"2147483647", "int32 2147483647"},
        {"2147483648", "int64 2147483648"},
        {"$7FFFFFFF", "int64 2147483647"}, // hexadecimal from 2147483647 up is 64-bit
        {"$7FFFFFFE", "int32 2147483646"},
        {"9223372036854775807", "int64 9223372036854775807"},
        {"9223372036854775808", "double 9.22337203685478E18"},
        {"$FFFFFFFFFFFFFFF", "int64 1152921504606846975"},
        {"0100000000000000000000", "int64 1152921504606846976"},
        {"1.5e3", "double 1500"},
        {"1.5E+3", "double 1500"},
        {"25e-1", "double 2.5"},
        {".5", "double 0.5"},
        {"1.", "double 1"},
        {"1e-999", "double 0"},
        {"  42  ", "int32 42"},
    });
}

// Code 3 quotes the whole malformed number and points at its first character. Code 4 means a valid
// number was read and the next character cannot follow it. For example, "1.5.3" reads 1.5 and
// stops at the second dot, at position 3.
TEST(ExprNumbers, MalformedNumbers)
{
    struct Case {
        const char* Expr;
        int Code;
        int Pos;
        const char* Text;
    };
    const Case cases[] = {
        {"2e)", 3, 0, "'2e' is not an valid numeric const."},
        {"1+1E", 3, 2, "'1E' is not an valid numeric const."},
        {"1e+", 3, 0, "'1e+' is not an valid numeric const."},
        {"$", 3, 0, "'$' is not an valid numeric const."},
        {"0x+1", 3, 0, "'0x' is not an valid numeric const."},
        {".", 3, 0, "'.' is not an valid numeric const."},
        {"1e999", 3, 0, "'1e999' is not an valid numeric const."},
        {"1 2", 4, 2, "Invalid character '2'."},
        {"1.5.3", 4, 3, "Invalid character '.'."},
        {"12abc", 4, 2, "Invalid character 'a'."},
        // Hexadecimal reading stops at 2^59, octal before leaving 64 bits;
        // the rest is a second number where none may stand.
        {"$8000000000000001", 4, 16, "Invalid character '1'."},
        {"01000000000000000000007", 4, 22, "Invalid character '7'."},
    };
    // Evaluate returns errors instead of throwing them, so the ASSERT stops this case before an
    // empty optional is used.
    for (const auto& c : cases) {
        auto r = Evaluate(c.Expr);
        ASSERT_TRUE(r.Error) << c.Expr << " gave " << Describe(r);
        EXPECT_EQ(r.Error->ErrorCode(), c.Code) << c.Expr;
        EXPECT_EQ(r.Error->Position(), c.Pos) << c.Expr;
        EXPECT_EQ(r.Error->Text(), c.Text) << c.Expr;
    }
}

TEST(ExprSignFolding, RunsOfSignsAndBlanks)
{
    // An odd count of minus signs negates and an even count cancels, with blanks allowed between
    // them. In "1 - - - 2" the first minus subtracts and the other two cancel, giving 1-2=-1.
    CheckValues({
        {"- -3", "int32 3"},
        {"--3", "int32 3"},
        {"---3", "int32 -3"},
        {"- + - + 3", "int32 3"},
        {"2*-3", "int32 -6"},
        {"2*+3", "int32 6"},
        {"1+(+3)*2", "int32 7"},
        {"2-+3", "int32 -1"},
        {"1 - - - 2", "int32 -1"},
        {"1 - -2", "int32 3"},
    });
}

TEST(ExprPrecedence, PostfixQueue)
{
    struct Case {
        const char* Expr;
        const char* Postfix;
    };
    // The expected queues are written as PostfixText prints them, with "@" marking a leading
    // minus. In "-2^2" the minus binds before ^, but in "-(2)^2" it is applied after ^. Also, ^
    // takes its left operand first, so "2^3^2" is (2^3)^2.
    const Case cases[] = {
        {"((3+((8)*(2))-5))", "3 8 2 * + 5 -"},
        {"2^3^2", "2 3 ^ 2 ^"},
        {"-2^2", "2 @ 2 ^"},
        {"-(2)^2", "2 2 ^ @"},
        {"2*3^2", "2 3 2 ^ *"},
        {"2^-1", "2 1 @ ^"},
        {"NOT 1 + 2", "1 NOT 2 +"},
        {"50%", "50 %"},
        {"-50%", "50 @ %"},
        {"1+2*3-4", "1 2 3 * + 4 -"},
        {"1 OR 2 AND 3", "1 2 3 AND OR"},
        {"1<2+3", "1 2 3 + <"},
        {"1 shl 2 = 4", "1 2 SHL 4 ="},
        {"a - b - c", "a b - c -"},
        {"8 div 4 mod 3", "8 4 DIV 3 MOD"},
        {"-True^2", "True 2 ^ @"}, // after True only a waiting NOT is taken
        {"NOT -1", "1 @ NOT"},
        {"2^(1+1)*3", "2 1 1 + ^ 3 *"},
        {"true AND .F.", "True False AND"},
        {"pi + maxint", "3.14159265358979 2147483647 +"},
    };
    for (const auto& c : cases) {
        TExpParser p;
        // Compile builds the queue without evaluating it, and PostfixText then shows that queue.
        p.SetExpression(c.Expr);
        ASSERT_NO_THROW(p.Compile()) << c.Expr;
        EXPECT_EQ(p.PostfixText(), c.Postfix) << c.Expr;
    }
}

TEST(ExprPrecedence, Values)
{
    // ^ always gives a double, so "2^3^2" is 8^2=64. "NOT 1 + 2" is (NOT 1)+2, which is -2+2=0,
    // and "50%" divides by 100.
    CheckValues({
        {"2^3^2", "double 64"},
        {"-2^2", "double 4"},
        {"-(2)^2", "double -4"},
        {"2*3^2", "double 18"},
        {"2^-1", "double 0.5"},
        {"NOT 1 + 2", "int32 0"},
        {"50%", "double 0.5"},
        {"1+2*3", "int32 7"},
        {"(1+2)*3", "int32 9"},
        {"10-4-3", "int32 3"},
        {"1+2=3", "boolean True"},
    });
}

TEST(ExprCompileErrors, CodesPositionsAndMessages)
{
    struct Case {
        const char* Expr;
        int Code;
        int Pos;
        const char* Message;
    };
    // For compile errors, what() appends "\r\nPos: n" to the text, with n the position of the
    // offending character. "(1+2" reports the last character, 3. Empty text and text made only of
    // blanks give code 9 at position -1, with no Pos line.
    const Case cases[] = {
        {"(1?2)", 4, 2, "Invalid character '?'.\r\nPos: 2"},
        {"1+", 4, 1, "Invalid character '+'.\r\nPos: 1"},
        {"()", 4, 1, "Invalid character ')'.\r\nPos: 1"},
        {"2(3)", 4, 1, "Invalid character '('.\r\nPos: 1"},
        {"(1+2", 2, 3, "Unmatched (), missing ')'.\r\nPos: 3"},
        {"1+2)", 1, 3, "Unmatched (), missing '('.\r\nPos: 3"},
        {"   ", 9, -1, "Expression is empty."},
        {"", 9, -1, "Expression is empty."},
        {"\t\r\n\f ", 9, -1, "Expression is empty."},
        {"1,2", 4, 1, "Invalid character ','.\r\nPos: 1"},
        {"@", 7, 0, "Invalid identifier name '@'.\r\nPos: 0"},
        {"<<", 7, 0, "Invalid identifier name '<<'.\r\nPos: 0"},
        {".Tx", 7, 0, "Invalid identifier name '.Tx'.\r\nPos: 0"},
        {"1 << 2", 4, 2, "Invalid character '<'.\r\nPos: 2"},
        {"x y", 4, 2, "Invalid character 'y'.\r\nPos: 2"},
        {"1 +\v2", 7, 3, "Invalid identifier name '\v'.\r\nPos: 3"}, // 11 is no blank
        {"g(1)", 8, 0, "Function 'g' was not defined.\r\nPos: 0"},
        {"1 + (2 * 3", 2, 9, "Unmatched (), missing ')'.\r\nPos: 9"},
        {"1 + 2 *", 4, 6, "Invalid character '*'.\r\nPos: 6"},
        {"NOT", 4, 2, "Invalid character 'T'.\r\nPos: 2"},
        {"1 NOT 2", 4, 2, "Invalid character 'N'.\r\nPos: 2"},
        {"^2", 4, 0, "Invalid character '^'.\r\nPos: 0"},
        {"%", 4, 0, "Invalid character '%'.\r\nPos: 0"},
        {"1 Pi", 4, 2, "Invalid character 'P'.\r\nPos: 2"},
        {"1 + é", 7, 4, "Invalid identifier name 'é'.\r\nPos: 4"},
        {"1 é", 4, 2, "Invalid character 'é'.\r\nPos: 2"},
    };
    for (const auto& c : cases) {
        auto r = Evaluate(c.Expr);
        ASSERT_TRUE(r.Error) << c.Expr << " gave " << Describe(r);
        EXPECT_EQ(r.Error->ErrorCode(), c.Code) << c.Expr;
        EXPECT_EQ(r.Error->Position(), c.Pos) << c.Expr;
        // Unlike Text() in MalformedNumbers, what() includes the "\r\nPos:" part, so that part is
        // checked here too.
        EXPECT_STREQ(r.Error->what(), c.Message) << c.Expr;
    }
}

TEST(ExprCompileErrors, FunctionCalls)
{
    struct Case {
        const char* Expr;
        int Code;
        int Pos; // in the whole expression
        const char* Message; // "Pos:" counts inside the argument text that failed
    };
    // Messages name the function as it was declared, so "F + 1" still reports 'f'. A name with no
    // parentheses counts as a call with no arguments, giving code 5.
    const Case cases[] = {
        {"f", 5, 0, "Not enough arguments for function 'f'.\r\nPos: 0"},
        {"F + 1", 5, 0, "Not enough arguments for function 'f'.\r\nPos: 0"},
        {"f(1,)", 4, 4, "Invalid character ','.\r\nPos: 2"},
        {"f(1, )", 4, 5, "Invalid character ','.\r\nPos: 3"},
        {"f()", 5, 2, "Not enough arguments for function 'f'.\r\nPos: 2"},
        {"f(   )", 5, 2, "Not enough arguments for function 'f'.\r\nPos: 2"},
        {"f(1,2)", 6, 2, "Unwanted arguments for function 'f'.\r\nPos: 2"},
        {"f(1", 2, 3, "Unmatched (), missing ')'.\r\nPos: 3"},
        {"1+f(1, f(2,))", 4, 11, "Invalid character ','.\r\nPos: 2"},
        {"1+f(1, f(2 3))", 4, 11, "Invalid character '3'.\r\nPos: 2"},
        {"f(f)", 5, 2, "Not enough arguments for function 'f'.\r\nPos: 0"},
        {"f(g(1))", 8, 2, "Function 'g' was not defined.\r\nPos: 0"},
        {"f (1) 2", 4, 6, "Invalid character '2'.\r\nPos: 6"},
        {"1 f(1)", 4, 2, "Invalid character 'f'.\r\nPos: 2"},
    };
    for (const auto& c : cases) {
        TExpParser p;
        // The cases show f takes exactly one argument: "f()" fails with code 5, and "f(1,2)" fails
        // with code 6.
        p.Functions().Add("f", 1, true);
        auto r = Evaluate(c.Expr, &p);
        ASSERT_TRUE(r.Error) << c.Expr << " gave " << Describe(r);
        EXPECT_EQ(r.Error->ErrorCode(), c.Code) << c.Expr;
        EXPECT_EQ(r.Error->Position(), c.Pos) << c.Expr;
        EXPECT_STREQ(r.Error->what(), c.Message) << c.Expr;
    }
}

// With auto compile on, SetExpression compiles at once and passes on the error. The failed text is
// still stored.
TEST(ExprCompile, AFailedTextIsNotCompiledAgain)
{
    TExpParser p;
    p.SetAutoCompile(true);
    EXPECT_THROW(p.SetExpression("1+"), EExpressionError);
    EXPECT_FALSE(p.Compiled());
    EXPECT_EQ(p.Expression(), "1+");
    EXPECT_NO_THROW(p.SetExpression("1+")); // the same text: nothing at all
    EXPECT_FALSE(p.Compiled());
    // A text that failed to compile, and was not compiled again, gives an empty result instead of
    // throwing.
    EXPECT_EQ(p.Result().AsString(), "");
    EXPECT_THROW(p.Compile(), EExpressionError); // an explicit compile still fails
    p.SetExpression("1+2");
    EXPECT_EQ(p.Result().AsString(), "3");
}

TEST(ExprCompile, AutoCompileOffWaitsForCompile)
{
    TExpParser p;
    p.SetExpression("6*4");
    EXPECT_FALSE(p.Compiled());
    EXPECT_TRUE(p.Result().IsEmpty());
    // Without auto compile, the result stays empty until Compile is called explicitly.
    EXPECT_TRUE(p.Compile());
    EXPECT_EQ(p.Result().AsString(), "24");
    p.SetExpression("1+"); // no AutoCompile: no error yet
    EXPECT_TRUE(p.Result().IsEmpty()); // and the old result is gone
}

// Compiling creates each variable name once, in order of first appearance, with no value yet.
// OnVariableChanged fires with the parser as sender once for each name created, so twice for x and
// Y.
TEST(ExprCompile, VariablesCreatedByCompilingStay)
{
    TExpParser p;
    int notified = 0;
    p.OnVariableChanged = [&](TExpParser& sender) {
        EXPECT_EQ(&sender, &p);
        ++notified;
    };
    p.SetExpression("x + Y*x");
    p.Compile();
    ASSERT_EQ(p.Variables().Count(), 2);
    EXPECT_EQ(p.Variables()[0].Name(), "x");
    EXPECT_EQ(p.Variables()[1].Name(), "Y");
    EXPECT_FALSE(p.Variables()[0].HasValue());
    EXPECT_EQ(notified, 2);
    // "X" matches the existing x and z is new. The trailing "+" then fails the compile, but only
    // after z was added.
    p.SetExpression("X+z+");
    EXPECT_THROW(p.Compile(), EExpressionError);
    EXPECT_EQ(p.Variables().Count(), 3); // z was created before the error
}

// exprcalc's assignments and expressions, in process.
#include "calc_session.h"

#include <gtest/gtest.h>

#include <string>

using namespace zx::expr;

namespace {

std::string Names(const TVariables& vars)
{
    std::string out;
    for (std::int32_t i = 0; i < vars.Count(); ++i)
        out += (i ? " " : "") + vars[i].Name() + "=" + vars[i].Value().ToString();
    return out;
}

} // namespace

// Builds the text the assertions compare: each variable as name=value, in list order, separated by
// single blanks, for example "x=9 Y=6".
TEST(ExprCalcSession, AssignmentsKeepOrderAndReuseNames)
{
    TCalcSession s;
    s.Assign("x", "2");
    s.Assign("Y", "x*3");
    s.Assign("X", "x+y"); // the existing x, whatever the case
    s.Assign("x", "x+1");
    // The steps trace as x=2 and Y=2*3=6, then X reassigns x to 2+6=8, and x+1 makes it 9. Y stays
    // second, and x keeps its first spelling.
    EXPECT_EQ(Names(s.Variables()), "x=9 Y=6");
    TExpParser p;
    // Both X and y reach the assigned variables whatever their case, so the sum is 9*10+6=96.
    EXPECT_EQ(s.Evaluate(p, "X*10+y").AsString(), "96");
}

TEST(ExprCalcSession, AFailedAssignmentChangesNothing)
{
    TCalcSession s;
    s.Assign("a", "1");
    // Each text fails in its own way: an unknown variable, a trailing operator, a division by zero
    // at run time, an undefined function, and text that is only blanks.
    const char* failing[] = {"q+1", "a+", "a/0", "f(1)", "  "};
    for (const char* value : failing) {
        EXPECT_THROW(s.Assign("b", value), EExpressionError) << value;
        EXPECT_EQ(Names(s.Variables()), "a=1") << value;
    }
    s.Assign("q", "a+1"); // q was never left behind by "q+1"
    EXPECT_EQ(Names(s.Variables()), "a=1 q=2");
    s.Assign("b", "q+1");
    EXPECT_EQ(Names(s.Variables()), "a=1 q=2 b=3");
}

TEST(ExprCalcSession, EachExpressionStartsFromTheAssignedVariables)
{
    TCalcSession s;
    s.Assign("a", "1");
    TExpParser first, second;
    EXPECT_THROW(s.Evaluate(first, "a+z"), EExpressionError);
    EXPECT_EQ(first.Variables().Count(), 2); // z added to that parser only
    EXPECT_EQ(s.Variables().Count(), 1);
    EXPECT_EQ(s.Evaluate(second, "a").AsString(), "1");
    EXPECT_EQ(second.Variables().Count(), 1);
}

TEST(ExprCalcSession, BuiltInsOnlyWhenOffered)
{
    TCalcSession s;
    EXPECT_THROW(s.Assign("r", "Sqrt(16)"), EExpressionError);
    s.OfferBuiltIns();
    s.OfferBuiltIns();
    s.Assign("r", "Sqrt(16)");
    TExpParser p;
    EXPECT_EQ(s.Evaluate(p, "Max(r, 7)").AsString(), "7");
    // Max picks 7 over r's 4. The parser holds 12 functions, not 24, although OfferBuiltIns was
    // called twice.
    EXPECT_EQ(p.Functions().Count(), 12);
}

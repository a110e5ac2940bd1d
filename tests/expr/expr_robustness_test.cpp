// Inputs that used to sink parsers: deep nesting, huge expressions, and the
// promise that a warm parser allocates nothing per expression.
#include "calc_session.h"
#include "expr_test_util.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

using namespace zx::expr;
using zx::expr::test::Describe;
using zx::expr::test::Evaluate;

namespace {
// Counts every call of the replaced global operator new in the test program. The tests read it
// before and after a stretch of work and compare.
std::atomic<long> gAllocations {0};
}

void* operator new(std::size_t size)
{
    ++gAllocations;
    // A size of 0 is turned into 1, so even an empty request returns its own pointer.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
// The sized form must also free, because every block here came from malloc.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

std::string Repeat(const std::string& s, int n)
{
    std::string out;
    out.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

} // namespace

TEST(ExprRobustness, DeepNestingNeedsNoCallStack)
{
    // Nesting and prefix runs that are 100000 deep must still give values. The 100000 NOTs cancel
    // in pairs, leaving 5, and the 100001 minuses are an odd count, giving -5.
    const int n = 100000;
    struct Case {
        std::string Expr;
        const char* Expected;
    };
    const Case cases[] = {
        {Repeat("(", n) + "1" + Repeat(")", n), "int32 1"},
        {Repeat("(1+", n) + "1" + Repeat(")", n), "int32 100001"},
        {Repeat("NOT ", n) + "5", "int32 5"},
        {Repeat("-", n + 1) + "5", "int32 -5"},
        {"2" + Repeat("^1", n), "double 2"}, // ^ associates to the left
        {"1" + Repeat("+1", 1000000), "int32 1000001"},
        {Repeat("1+", 1000000) + "1", "int32 1000001"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(Evaluate(c.Expr)), c.Expected) << c.Expr.substr(0, 40);

    // Leaving out one ')' gives code 2 at position 2n-1, which is the text's last character.
    auto r = Evaluate(Repeat("(", n) + "1" + Repeat(")", n - 1));
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 2);
    EXPECT_EQ(r.Error->Position(), 2 * n - 1);
}

TEST(ExprRobustness, DeeplyNestedFunctionCalls)
{
    TExpParser p;
    p.Functions().Add("f", 1, true);
    // The callback returns its first argument, so f passes its value through unchanged.
    p.OnCustomFunction = [](TExpParser&, std::int32_t, const std::string&, std::span<const TVariant> args,
                             TVariant& result) { result = args[0]; };
    const int n = 100000;
    EXPECT_EQ(Describe(Evaluate(Repeat("f(", n) + "7" + Repeat(")", n), &p)), "int32 7");
    EXPECT_EQ(Describe(Evaluate(Repeat("f(1+", n) + "1" + Repeat(")", n), &p)), "int32 100001");

    // An error deep inside reports its place in the whole text.
    auto r = Evaluate(Repeat("f(", n) + "7," + Repeat(")", n), &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 4);
    EXPECT_EQ(r.Error->Position(), 2 * n + 2);
    EXPECT_EQ(r.Error->Text(), "Invalid character ','.");
    r = Evaluate(Repeat("f(", n) + "7" + Repeat(")", n - 1), &p);
    ASSERT_TRUE(r.Error);
    EXPECT_EQ(r.Error->ErrorCode(), 2);
    EXPECT_EQ(r.Error->Position(), 3 * n); // one past the end
}

// The 100000 distinct names become 100000 variables in order of appearance. Setting each to 1
// makes the sum 100000.
TEST(ExprRobustness, ManyDistinctVariables)
{
    std::string text = "v0";
    for (int i = 1; i < 100000; ++i) text += "+v" + std::to_string(i);
    TExpParser p;
    p.SetExpression(text);
    ASSERT_TRUE(p.Compile());
    EXPECT_EQ(p.Variables().Count(), 100000);
    for (int i = 0; i < 100000; ++i) p.Variables()[i].SetValue(1);
    EXPECT_EQ(p.Result().AsString(), "100000");
}

TEST(ExprRobustness, AWarmParserDoesNotAllocatePerExpression)
{
    const char* texts[] = {"((3+((8)*(2))-5))", "  8/( 3 -(8  / 3))", "((13*((12)/(11))-10))",
        "  6*  2 - 1  - 3  ", "((1+((1)+(1))+1))", "2^10 + 7 DIV 2 + 50%"};
    TExpParser p;
    p.SetAutoCompile(true);
    char buf[kValueTextMax];
    for (const char* t : texts) { // warm up: buffers reach their working size
        p.SetExpression(t);
        (void)p.Result().AsText(buf);
    }
    // Only the measured rounds are counted, so any allocation from SetExpression, compiling,
    // evaluating or AsText fails the test.
    long before = gAllocations.load();
    for (int round = 0; round < 100; ++round) {
        for (const char* t : texts) {
            p.SetExpression(t);
            (void)p.Result().AsText(buf);
        }
    }
    EXPECT_EQ(gAllocations.load() - before, 0);
}

// exprcalc's NAME=VALUE arguments, each value reading the variable before:
// an assignment costs about the same however many came before it (copying
// the earlier variables for each one made n assignments cost n^2).
TEST(ExprRobustness, AssignmentsCostTheSameHoweverManyCameBefore)
{
    // The names run v0 to v(n-1), and each value is the previous name plus 1, so vi ends at i+1
    // and the last variable equals n.
    auto allocationsFor = [](int n) {
        std::vector<std::string> names, values {"1"};
        for (int i = 0; i < n; ++i) names.push_back("v" + std::to_string(i));
        for (int i = 1; i < n; ++i) values.push_back(names[static_cast<std::size_t>(i - 1)] + "+1");
        TCalcSession session;
        const long before = gAllocations;
        for (std::size_t i = 0; i < names.size(); ++i) session.Assign(names[i], values[i]);
        const long used = gAllocations - before;
        EXPECT_EQ(session.Variables().Count(), n);
        EXPECT_EQ(session.Variables()[n - 1].Value(), TVariant(n));
        return used;
    };
    const long small = allocationsFor(1000);
    const long large = allocationsFor(4000);
    // Four times as many assignments must use less than six times the allocations. Linear growth
    // gives about 4 times, and n^2 growth about 16 times.
    EXPECT_LT(large, 6 * small) << small << " allocations for 1000, " << large << " for 4000";
}

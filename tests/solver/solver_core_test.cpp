// The solver's arithmetic: board patterns, reading board texts, exact
// values, normal forms and set ids.
#include "vorlatex/core/board.h"
#include "vorlatex/core/expression.h"
#include "vorlatex/core/hand.h"
#include "vorlatex/core/rational.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vorlatex;

namespace {

// Parses and evaluates the text; a parse failure is recorded and returned as Overflow so the
// caller's status check fails too.
EvalResult evalText(const std::string& text)
{
    const auto tree = parseExpression(text);
    EXPECT_TRUE(tree.has_value()) << text;
    return tree ? evaluate(*tree) : EvalResult {EvalStatus::Overflow, {}};
}

std::string formOf(const std::string& text)
{
    const auto tree = parseExpression(text);
    EXPECT_TRUE(tree.has_value()) << text;
    // Returns an empty form when the text does not parse.
    return tree ? normalForm(*tree) : std::string();
}

} // namespace

// A pattern packs a 5-bit mask of bracket pairs and three operator indexes (0..3 for + - * /); the
// letters stay in fixed columns, with brackets or blanks at each pair position.
TEST(SolverBoard, TemplateOfPatterns)
{
    struct Case {
        uint8_t pairs;
        int op0, op1, op2;
        const char* text;
    };
    // 0x14 has bits 2 and 4 set, so pairs 2 and 4 are on.
    const Case cases[] = {
        {0x1F, 0, 0, 0, "((A+((B)+(C))+D))"}, // every pair on: the board's own template
        {0x00, 0, 1, 2, "  A+  B - C  *D  "},
        {0x14, 2, 1, 1, "  A*( B -(C  -D))"}, // pairs 2 and 4
        {0x01, 3, 3, 3, "( A/  B / C )/D  "},
        {0x02, 0, 0, 0, " (A+  B)+ C  +D  "},
    };
    for (const Case& c : cases) {
        // Each part put into the pattern must come back out unchanged.
        const uint16_t p = makePattern(c.pairs, c.op0, c.op1, c.op2);
        EXPECT_EQ(patternTemplate(p), c.text);
        EXPECT_EQ(pairMaskOf(p), c.pairs);
        EXPECT_EQ(operatorIndexOf(p, 0), c.op0);
        EXPECT_EQ(operatorIndexOf(p, 2), c.op2);
    }
}

TEST(SolverBoard, TextsAsTheBoardBuildsThem)
{
    // Cards 6, 2, 1, 3 with '*', '-', '-' and pairs 2 and 4 on.
    const uint16_t p = makePattern(0x14, 2, 1, 1);
    // boardText keeps the template's blanks, and compactText drops them.
    EXPECT_EQ(boardText(p, {6, 2, 1, 3}), "  6*( 2 -(1  -3))");
    EXPECT_EQ(compactText(p, {6, 2, 1, 3}), "6*(2-(1-3))");
    // Pair 2 on, with '/', '-' and '/', gives the known 24 for 8,3,8,3.
    EXPECT_EQ(compactText(makePattern(0x04, 3, 1, 3), {8, 3, 8, 3}), "8/(3-8/3)");
    EXPECT_EQ(compactText(makePattern(0x1F, 0, 0, 0), {10, 11, 12, 13}), "((10+((11)+(12))+13))");
}

TEST(SolverBoard, EveryPatternReadsAsOneOfTheFiveShapes)
{
    // Five ways to bracket four operands, times 4^3 operator choices: the
    // board can show every expression shape and nothing else.
    std::set<std::string> trees;
    // Parses every pattern's template and keys it by tree shape and operators.
    for (uint32_t p = 0; p < kPatternCount; ++p) {
        const auto tree = parseExpression(patternTemplate(static_cast<uint16_t>(p)));
        ASSERT_TRUE(tree.has_value()) << patternTemplate(static_cast<uint16_t>(p));
        trees.insert(treeKey(*tree));
    }
    // 5 shapes times 4^3 = 64 operator choices gives 320 distinct trees.
    EXPECT_EQ(trees.size(), 5u * 64u);
}

TEST(SolverExpression, ValuesFollowPrecedenceAndTheTextsParentheses)
{
    struct Case {
        const char* text;
        int64_t num, den;
    };
    // Results are exact fractions in lowest terms; for example, 6-4/8 = 6 - 1/2 = 11/2.
    const Case cases[] = {
        {"8/(3-8/3)", 24, 1}, {"1-2-3", -4, 1}, // left to right
        {"8/4/2", 1, 1}, // left to right
        {"2*3+4*5", 26, 1}, // * before +
        {"6-4/8", 11, 2}, // exact, not integer, division
        {" (1+(2)+ 3)  *4", 24, 1}, // blanks and a lone operand in parentheses
        {"((1+((2)+(3))+4))", 10, 1}, {"(13-11)*12/1", 24, 1},
        {"1/3*3", 1, 1}, // exact where doubles would round
    };
    for (const Case& c : cases) {
        const EvalResult r = evalText(c.text);
        ASSERT_EQ(r.status, EvalStatus::Ok) << c.text;
        EXPECT_EQ(r.value.numerator(), c.num) << c.text;
        EXPECT_EQ(r.value.denominator(), c.den) << c.text;
    }
}

TEST(SolverExpression, DivisionByZeroIsReportedNotComputed)
{
    // Each of these texts divides by a zero that only appears after a subtraction.
    for (const char* text : {"2/(3-3)*1", "1/(2-2)", "5/(1-1/1)"})
        EXPECT_EQ(evalText(text).status, EvalStatus::DivisionByZero) << text;
}

TEST(SolverExpression, MalformedTextsAreRefused)
{
    // 200 levels of nesting and a chain of 1001 operands are refused, just like the malformed
    // texts.
    std::string deep(200, '(');
    deep += "1" + std::string(200, ')');
    std::string longChain = "1";
    for (int i = 0; i < 1000; ++i) longChain += "+1";
    for (const std::string& text :
        {std::string(""), std::string("   "), std::string("(1+2"), std::string("1+2)"), std::string("1+"),
            std::string("1 2"), std::string("()"), std::string("1+*2"), std::string("-1+2"),
            std::string("1?2"), std::string("E+1"), std::string("99999999999"), deep, longChain})
        EXPECT_FALSE(parseExpression(text).has_value()) << text;
}

TEST(SolverRational, OverflowIsReportedNotWrapped)
{
    // INT64_MAX/2+1 doubled is more than INT64_MAX.
    Rational big(INT64_MAX / 2 + 1), out(7);
    EXPECT_EQ(Rational::add(big, big, out), EvalStatus::Overflow);
    EXPECT_EQ(Rational::multiply(big, Rational(3), out), EvalStatus::Overflow);
    // INT64_MIN+1 minus 2 falls below INT64_MIN.
    EXPECT_EQ(Rational::subtract(Rational(INT64_MIN + 1), Rational(2), out), EvalStatus::Overflow);
    // On every failure above, out keeps its earlier value.
    EXPECT_EQ(out, Rational(7)); // untouched on failure
    EXPECT_EQ(Rational::divide(Rational(1), Rational(0), out), EvalStatus::DivisionByZero);

    // 2/-4 becomes -1/2, with the sign in the numerator and the fraction in lowest terms.
    ASSERT_EQ(Rational::divide(Rational(2), Rational(-4), out), EvalStatus::Ok);
    EXPECT_EQ(out.numerator(), -1);
    EXPECT_EQ(out.denominator(), 2);
}

TEST(SolverNormalForm, MergesOnlyChainsOfOneLevel)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"7-(5-3)", "7-5+3", true}, // a-(b-c) = a-b+c
        {"(2+5)+9", "9+(5+2)", true}, // order of terms
        {"8/(3/6)", "8*6/3", true}, // a/(b/c) = a*c/b
        {"(1+2+3)*4", "4*(3+2+1)", true}, // recursive
        {"13-(11-12)*2", "13-2*(11-12)", true},
        {"(9-3)-(8-2)", "9-3-8+2", true},
        {"6*1", "6/1", false}, // x*1 and x/1 stay different
        {"1*2*3*4", "2*3*4/1", false},
        {"(2+3)*4", "2*4+3*4", false}, // no distributing
        {"8-4", "4-8", false},
        {"8/(3-8/3)", "8/(3-(8/3))", true}, // redundant parentheses
        {"4*6", "6*4", true},
        {"4*6", "(4*6)", true},
        {"12+12", "12*2", false},
    };
    // Two texts count as the same exactly when their normal-form strings are equal.
    for (const Case& c : cases) EXPECT_EQ(formOf(c.a) == formOf(c.b), c.same) << c.a << " vs " << c.b;
}

TEST(SolverHand, SetIdsDependOnlyOnTheMultiset)
{
    struct Case {
        std::array<int32_t, 4> cards;
        uint32_t id;
    };
    // Ids number the multisets of four points in ascending order: {1,1,1,1}=0, {1,1,1,13}=12,
    // {1,1,2,2}=13 and {13,13,13,13}=1819, with codes above 13 reduced to points first.
    const Case cases[] = {
        {{1, 1, 1, 1}, 0},
        {{13, 13, 13, 13}, 1819},
        {{1, 1, 1, 2}, 1},
        {{1, 1, 1, 13}, 12},
        {{1, 1, 2, 2}, 13},
        {{12, 13, 13, 13}, 1818},
        {{1, 14, 27, 40}, 0}, // one ace of each suit, as codes
        {{13, 26, 39, 52}, 1819}, // four kings as codes
        {{40, 1, 14, 27}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(setIdOfCards(c.cards), c.id);

    // Points and codes, in any order, name the same hand.
    std::array<int32_t, 4> points {3, 8, 3, 8};
    const auto id = setIdOfCards(points);
    ASSERT_TRUE(id.has_value());
    // Sorted first so that next_permutation visits every order.
    std::sort(points.begin(), points.end());
    do {
        EXPECT_EQ(setIdOfCards(points), id);
    } while (std::next_permutation(points.begin(), points.end()));
    EXPECT_EQ(
        setIdOfCards({3 + 13, 8 + 26, 3 + 39, 8}), id); // 3 of diamonds, 8 of hearts, 3 of spades, 8 of clubs
}

TEST(SolverHand, EveryHandRoundTripsThroughItsId)
{
    for (uint32_t id = 0; id < kHandCount; ++id) {
        // handOfSet returns the hand sorted, and a shuffled copy must map back to the same id.
        const Hand& h = *handOfSet(id);
        ASSERT_TRUE(std::is_sorted(h.begin(), h.end()));
        EXPECT_EQ(setIdOfPoints({h[3], h[1], h[0], h[2]}), id);
    }
    // Ids at or past kHandCount give null.
    EXPECT_EQ(handOfSet(kHandCount), nullptr);
    EXPECT_EQ(handOfSet(0xFFFF), nullptr);
}

TEST(SolverHand, CardsOutsideThePackHaveNoSetId)
{
    for (int32_t bad : {0, -1, -13, 53, 54, 55, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(setIdOfCards({1, 2, bad, 4}).has_value()) << bad;
    // setIdOfPoints accepts 1..13 only, so 14 is refused even though setIdOfCards would accept it
    // as a code.
    EXPECT_FALSE(setIdOfPoints({1, 2, 3, 14}).has_value());
}

TEST(SolverHand, CardNames)
{
    // Names are A, J, Q or K in either case, or decimal 1..13 without a leading zero.
    const std::pair<const char*, int> good[]
        = {{"A", 1}, {"a", 1}, {"J", 11}, {"q", 12}, {"K", 13}, {"1", 1}, {"10", 10}, {"13", 13}};
    for (const auto& [name, value] : good) EXPECT_EQ(parseCardName(name), value) << name;
    for (const char* name : {"", "0", "14", "01", "T", "KK", "-1", "1a", "100"})
        EXPECT_FALSE(parseCardName(name).has_value()) << name;
}

// The expression board: template, texts and values through the real parser.
#include "table_fakes.h"

#include <zx/table/board.h>

#include <cstring>

namespace zx::table::test {
namespace {

// One case runs the board through the real evaluator and checks its text and value.
struct TBoardCase {
    std::array<int, 4> values; // by slot
    // Three operator characters, one for each gap between slots.
    const char* ops;
    // Indices of the parenthesis pairs switched on.
    std::vector<int> pairs;
    const char* expression; // "" = not checked
    const char* value;
};

class BoardCases : public ::testing::TestWithParam<TBoardCase> { };

// Building the expression also sets ResultText and the template.
TEST_P(BoardCases, BuildsTextAndValue)
{
    const TBoardCase& c = GetParam();
    auto evaluator = CreateExpressionEvaluator();
    TExpressionBoard board;
    board.CardValues = c.values;
    for (int k = 0; k < 3; ++k) board.Operators[k] = c.ops[k];
    for (int p : c.pairs) board.ParenOn[p] = true;
    const TBoardTexts texts = board.BuildExpression(*evaluator, {"+", "-", "*", "/"});
    if (*c.expression) {
        EXPECT_EQ(texts.Expression, c.expression);
    }
    EXPECT_EQ(texts.Value, c.value);
    EXPECT_EQ(board.ResultText, c.value);
    // The template text is 17 characters long, and the terminator must stand right after it.
    EXPECT_EQ(board.Template[17], '\0');
}

// Worked example: 6, 2, 1, 3 with "*--" read as 6*2-1-3 = 8. Switching on pairs 2 and 4 gives
// 6*(2-(1-3)) = 24, and the same shape over 1, 2, 3, 6 gives 1*(2-(3-6)) = 5. Every pair switched
// on gives ((1+((1)+(1))+1)) = 4.
INSTANTIATE_TEST_SUITE_P(Table, BoardCases,
    ::testing::Values(TBoardCase {{6, 2, 1, 3}, "*--", {}, "  6*  2 - 1  -3  ", "8"},
        TBoardCase {{6, 2, 1, 3}, "*--", {2, 4}, "  6*( 2 -(1  -3))", "24"},
        TBoardCase {{1, 2, 3, 6}, "*--", {2, 4}, "", "5"}, TBoardCase {{1, 2, 6, 3}, "*--", {2, 4}, "", "-1"},
        TBoardCase {{2, 3, 3, 1}, "/-*", {3}, "  2/ (3 - 3) *1  ", "?"}, // division by zero
        TBoardCase {{8, 3, 8, 3}, "/-/", {2, 4}, "  8/( 3 -(8  /3))", "24"}, // inexact, text "24"
        TBoardCase {{13, 12, 11, 10}, "+?+", {}, "", "?"}, // unset operator
        TBoardCase {{1, 1, 1, 1}, "+++", {0, 1, 2, 3, 4}, "((1+((1)+(1))+1))", "4"}));

TEST(Board, OperatorCycle)
{
    char sign = '?';
    std::string seen;
    // Starting from '?', the cycle runs + - * / and back to +.
    for (int i = 0; i < 5; ++i) seen += (sign = NextOperator(sign));
    EXPECT_EQ(seen, "+-*/+");
    // A character outside the cycle comes back unchanged.
    EXPECT_EQ(NextOperator('x'), 'x');
}

TEST(Board, ClosingBoxesNameThePairTheyClose)
{
    // Closing boxes from left to right stand at these template places.
    const std::array<int, 5> places {7, 11, 12, 15, 16};
    for (int i = 0; i < 5; ++i) {
        // Maps a closing box, counted from the left, to the pair it closes.
        const int pair = ClosingBoxPair[i];
        EXPECT_EQ(ClosePosition[pair], places[i]) << "closing box " << i;
        // Both parentheses of each pair must stand where the position tables say.
        EXPECT_EQ(BaseTemplate[ClosePosition[pair]], ')');
        EXPECT_EQ(BaseTemplate[OpenPosition[pair]], '(');
    }
}

TEST(Board, DisplayTextIsEvenlySpacedWithTheLanguageSigns)
{
    // The ASCII signs are written as they are; the typeset set brings its own spaces around '/'.
    const std::array<QString, 4> ascii {"+", "-", "*", "/"};
    const std::array<QString, 4> typeset {
        "+", QString::fromUtf8("\u2212"), QString::fromUtf8("\u00d7"), " / "};
    const struct {
        const char* expression;
        const std::array<QString, 4>& signs;
        const char* shown;
    } cases[] = {
        {"  8+( 10 - 6) *4  ", typeset, "8 + (10 \u2212 6) \u00d7 4"},
        {"  6*( 2 -(1  -3))", typeset, "6 \u00d7 (2 \u2212 (1 \u2212 3))"},
        {"((1+((2)+(3))+4))", ascii, "((1 + ((2) + (3)) + 4))"},
        {"  1?  2 ? 3  ?4  ", ascii, "1 ? 2 ? 3 ? 4"},
        {"  13/  12 / 11  /10  ", typeset, "13 / 12 / 11 / 10"},
    };
    // Padding is dropped, one space stands around each sign and none inside parentheses. A sign
    // that carries its own spaces is not spaced twice.
    for (const auto& c : cases)
        EXPECT_EQ(DisplayText(c.expression, c.signs), QString::fromUtf8(c.shown)) << c.expression;
}

TEST(Board, LoadTemplateTakesPairsAndOperatorsOnly)
{
    TExpressionBoard board;
    board.CardValues = {6, 2, 1, 3};
    TTemplate stored {};
    // The 18 bytes are the 17-character template and its terminator; letters stand in the slots
    // instead of values.
    std::memcpy(stored.data(), "  A*( B -(C  -D))", 18);
    board.LoadTemplate(stored);
    // The pairs read back are 2 and 4, the same shape as 6*(2-(1-3)) in the cases above.
    EXPECT_EQ(board.ParenOn, (std::array<bool, 5> {false, false, true, false, true}));
    EXPECT_EQ(board.Operators, (std::array<char, 3> {'*', '-', '-'}));
    board.FillTemplate();
    // Filling from the loaded pairs and operators rebuilds the stored text exactly.
    EXPECT_EQ(std::string(board.Template.data()), "  A*( B -(C  -D))");
}

TEST(Board, SameFailingTextTwiceStillFailsTheTest)
{
    auto evaluator = CreateExpressionEvaluator();
    TExpressionBoard board;
    board.CardValues = {1, 2, 3, 4};
    // No operator is set, so the expression has no value.
    board.BuildExpression(*evaluator, {"+", "-", "*", "/"});
    EXPECT_EQ(board.ResultText, "?");
    board.BuildExpression(*evaluator, {"+", "-", "*", "/"});
    // Building the same unchanged board a second time must not report 24.
    EXPECT_NE(board.ResultText, "24");
}

} // namespace
} // namespace zx::table::test

// Every solution the module lists, put on the board the way the board puts
// a solution from its template, is 24 for the game's own expression parser.
#include "solver_com_fixture.h"

#include <zx/expr/expr.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace solver_test;

namespace {

constexpr std::array<std::pair<int, int>, 5> kPairs {{{0, 12}, {1, 7}, {4, 16}, {5, 11}, {9, 15}}};
constexpr std::array<int, 3> kOperatorPlaces {3, 8, 13};

// The board reads only the opening places and the operator places of a
// template and builds its text from its own template; that text must give
// back the template it came from.
std::string boardTextFrom(const std::string& templ, const TVtxSolution& s)
{
    std::string board = "((A+((B)+(C))+D))";
    for (const auto& [open, close] : kPairs) {
        const bool on = templ[open] == '(';
        board[open] = on ? '(' : ' ';
        board[close] = on ? ')' : ' ';
    }
    for (int place : kOperatorPlaces) board[place] = templ[place];
    EXPECT_EQ(board, templ);
    std::string text;
    for (char c : board)
        if (c >= 'A' && c <= 'D')
            text += std::to_string(s.Values[c - 'A']);
        else
            text += c;
    return text;
}

} // namespace

TEST_F(SolverCom, EverySolutionIs24ForTheGamesParser)
{
    ComPtr<IVtxSolver> solver = registeredSolver();
    ASSERT_TRUE(solver);
    ComPtr<IVtxSolutions> list;
    ASSERT_EQ(solver->GetSolutions(list.put()), S_OK);

    zx::expr::TExpParser parser;
    parser.SetAutoCompile(true);
    uint32_t checked = 0;
    for (uint32_t id = 0; id < kVtxHandCount; ++id) {
        ASSERT_EQ(list->SelectSet(id), S_OK);
        uint32_t count = 0;
        ASSERT_EQ(list->SolutionCount(&count), S_OK);
        for (uint32_t i = 0; i < count; ++i) {
            TVtxSolution s {};
            ASSERT_EQ(list->GetSolution(static_cast<int32_t>(i), &s), S_OK);
            uint32_t ownId = 0;
            ASSERT_EQ(solver->GetSetId(s.Values[0], s.Values[1], s.Values[2], s.Values[3], &ownId), S_OK);
            ASSERT_EQ(ownId, id); // the solution uses the hand's own cards

            ComPtr<IVtxPattern> pattern;
            ASSERT_EQ(solver->GetPattern(s.Pattern, pattern.put()), S_OK);
            zx::com::Bstr templ;
            ASSERT_EQ(pattern->GetTemplate(templ.put()), S_OK);
            ASSERT_EQ(templ.length(), 17u);
            const std::string text = boardTextFrom(templ.utf8(), s);
            std::string value;
            try {
                parser.SetExpression(text);
                value = parser.Result().AsString();
            } catch (const std::exception& e) {
                value = std::string("error: ") + e.what();
            }
            EXPECT_EQ(value, "24") << text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1362u);
}

// Shared helpers of the expression parser tests.
#pragma once

#include "zx/expr/expr.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zx::expr::test {

struct TEvaluated {
    TVarType Type = TVarType::Empty;
    std::string Text;
    std::optional<EExpressionError> Error;
};

// Compiles and evaluates `text` with a fresh parser; an error is returned,
// not thrown.
inline TEvaluated Evaluate(const std::string& text, TExpParser* parser = nullptr)
{
    TExpParser own;
    TExpParser& p = parser ? *parser : own;
    TEvaluated out;
    try {
        p.SetExpression(text);
        p.Compile();
        const TResult& r = p.Result();
        out.Type = r.Type();
        out.Text = r.AsString();
    } catch (const EExpressionError& e) {
        out.Error = e;
    }
    return out;
}

inline std::string Describe(const TEvaluated& e)
{
    if (e.Error)
        return "error " + std::to_string(e.Error->ErrorCode()) + " at " + std::to_string(e.Error->Position())
            + ": " + e.Error->what();
    return std::string(TypeName(e.Type)) + " " + e.Text;
}

// One expression and what it must give, as Describe writes it.
struct TValueCase {
    const char* Expr;
    const char* Expected; // "<type> <text>"
};

// Each expression evaluated with a fresh parser; a failure names it.
inline void CheckValues(const std::vector<TValueCase>& cases)
{
    for (const auto& c : cases) EXPECT_EQ(Describe(Evaluate(c.Expr)), c.Expected) << "expression: " << c.Expr;
}

} // namespace zx::expr::test

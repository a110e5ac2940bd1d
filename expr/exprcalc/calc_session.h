// What exprcalc builds from its leading arguments: the variables assigned so
// far and whether the built-in functions are offered. Each expression is
// then evaluated by a fresh parser over a copy of them.
#pragma once

#include "zx/expr/expr.h"

#include <string_view>

namespace zx::expr {

class TCalcSession {
public:
    TCalcSession();

    void OfferBuiltIns();
    // NAME=VALUE: VALUE is evaluated over the variables assigned so far, and
    // NAME is assigned (added at the end when new). Throws EExpressionError;
    // a failed assignment leaves the variables as they were.
    void Assign(std::string_view name, std::string_view value);
    // Compiles and evaluates `text` with `parser`, a fresh parser: what one
    // expression adds to its variables never reaches the next.
    const TResult& Evaluate(TExpParser& parser, std::string_view text) const;

    const TVariables& Variables() const noexcept { return FAssigner.Variables(); }

private:
    // Holds the assigned variables and evaluates the values, so an
    // assignment costs no copy of the variables made so far.
    TExpParser FAssigner;
    bool FBuiltIns = false;
};

} // namespace zx::expr

#include "calc_session.h"

namespace zx::expr {

TCalcSession::TCalcSession()
{
    // A value text may repeat one evaluated before; it still evaluates anew.
    FAssigner.SetObliged(true);
}

void TCalcSession::OfferBuiltIns()
{
    if (!FBuiltIns) FAssigner.Functions().AddBuiltIns();
    FBuiltIns = true;
}

void TCalcSession::Assign(std::string_view name, std::string_view value)
{
    TVariables& variables = FAssigner.Variables();
    const std::int32_t count = variables.Count();
    TVariant v;
    try {
        FAssigner.SetExpression(value);
        FAssigner.Compile();
        v = FAssigner.Result().Value();
    } catch (const EExpressionError&) {
        // Names the value mentioned were added by compiling it: drop them.
        while (variables.Count() > count) variables.Delete(variables.Count() - 1);
        FAssigner.SetExpression("");
        throw;
    }
    TVariable* existing = variables.Find(name);
    (existing ? *existing : variables.Add(name)).SetValue(v);
}

const TResult& TCalcSession::Evaluate(TExpParser& parser, std::string_view text) const
{
    if (FBuiltIns) parser.Functions().AddBuiltIns();
    parser.SetVariables(FAssigner.Variables());
    parser.SetExpression(text);
    parser.Compile();
    return parser.Result();
}

} // namespace zx::expr

#include "zx/table/com_services.h"

#include <zx/expr/parser.h>

namespace zx::table {

namespace {

class TParserEvaluator final : public IExpressionEvaluator {
public:
    TParserEvaluator() { FParser.SetAutoCompile(true); }

    // Setting the text compiles it (only when it changed); reading the result
    // evaluates. Either may throw EExpressionError.
    std::string Evaluate(const std::string& text) override
    {
        FParser.SetExpression(text);
        return FParser.Result().AsString();
    }

private:
    expr::TExpParser FParser;
};

} // namespace

std::unique_ptr<IExpressionEvaluator> CreateExpressionEvaluator()
{
    return std::make_unique<TParserEvaluator>();
}

} // namespace zx::table

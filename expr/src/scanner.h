// Internal: the compiler from infix text to the postfix queue.
#pragma once

#include "workspace.h"
#include "zx/expr/parser.h"

#include <string_view>

namespace zx::expr {

// Compiles the parser's Expression into its workspace queue. It works with
// explicit stacks of operators and of argument texts, so nesting depth is
// bounded only by memory, never by the call stack.
class TExpScanner {
public:
    explicit TExpScanner(TExpParser& parser);
    void Run();

private:
    static char At(const TScanFrame& f, std::int32_t k) noexcept { return k < f.Length ? f.Text[k] : ','; }
    [[noreturn]] void Fail(
        const TScanFrame& f, std::int32_t code, std::string_view text, std::int32_t local) const;
    [[noreturn]] void FailChar(const TScanFrame& f, std::int32_t local) const;

    void Token(TScanFrame& f);
    void Number(TScanFrame& f);
    TVariant DecimalNumber(TScanFrame& f, std::int32_t start);
    void Identifier(TScanFrame& f, std::int32_t start, std::string_view name);
    void EndOfText(TScanFrame& f);
    void FinishCall();
    void CheckArgs(const TScanFrame& f, std::int32_t funcIndex, std::int32_t count, std::int32_t pos) const;
    std::int32_t MatchOf(std::int32_t absOpen);

    void EmitValue(const TVariant& v);
    void EmitOp(std::uint8_t code);
    void EmitVariable(std::int32_t index);
    void EmitCall(std::int32_t funcIndex, std::int32_t argc);
    void PopToParen(const TScanFrame& f);
    void PendingUnary(const TScanFrame& f, bool notOnly);
    void Push(std::uint8_t code) { W.Ops.push_back(code); }

    TExpParser& P;
    TExpWorkspace& W;
    std::int32_t FDepth = 1; // value stack depth the queue so far leaves
};

} // namespace zx::expr

// TExpParser: compiles an infix expression into a postfix queue and
// evaluates it, with variables, functions and host events.
//
//   zx::expr::TExpParser parser;
//   parser.SetAutoCompile(true);
//   parser.SetExpression("((8/(3-8/3)))");
//   std::string text = parser.Result().AsString(); // "24"
//
// Errors are EExpressionError (errors.h). A parser is single-threaded; give
// each thread its own.
#pragma once

#include "zx/expr/errors.h"
#include "zx/expr/functions.h"
#include "zx/expr/variables.h"
#include "zx/expr/variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zx::expr {

class TExpParser;

// The result holder: one value, Empty until an evaluation fills it.
class TResult {
public:
    const TVariant& Value() const noexcept { return FValue; }
    TVarType Type() const noexcept { return FValue.Type(); }
    bool IsEmpty() const noexcept { return FValue.IsEmpty(); }
    // The empty text when empty, else the value's text (TVariant::ToString).
    std::string AsString() const { return FValue.ToString(); }
    // The same text without allocating.
    std::string_view AsText(char (&buf)[kValueTextMax]) const noexcept { return FormatValue(FValue, buf); }

private:
    friend class TExpParser;
    TVariant FValue;
};

// inIndex: the function's index in Functions; inArgArray: the arguments in
// the order written; Result arrives Empty.
using TOnCustomFunction = std::function<void(TExpParser& Sender, std::int32_t inIndex,
    const std::string& inFunctionName, std::span<const TVariant> inArgArray, TVariant& Result)>;
// inFunctionID: the built-in ID (TBuiltInFunction). Leaving Result Empty lets
// the parser compute the built-in itself.
using TOnSystemFunction = std::function<void(TExpParser& Sender, std::int32_t inFunctionID,
    const std::string& inFunctionName, std::span<const TVariant> inArgArray, TVariant& Result)>;
using TNotifyEvent = std::function<void(TExpParser& Sender)>;

struct TExpWorkspace;

class TExpParser {
public:
    TExpParser();
    ~TExpParser();
    TExpParser(const TExpParser&) = delete;
    TExpParser& operator=(const TExpParser&) = delete;

    const std::string& Expression() const noexcept { return FExpression; }
    // A text different from the current one replaces it, drops the compiled
    // queue and the result, and compiles at once when AutoCompile is on (so
    // it may throw). Writing the same text again does nothing.
    void SetExpression(std::string_view text);

    bool AutoCompile() const noexcept { return FAutoCompile; }
    void SetAutoCompile(bool value) noexcept { FAutoCompile = value; }
    // Evaluate on every read of Result.
    bool Obliged() const noexcept { return FObliged; }
    void SetObliged(bool value) noexcept { FObliged = value; }
    // Pass 64-bit integer arguments to functions as such (else as doubles).
    bool EnableInt64() const noexcept { return FEnableInt64; }
    void SetEnableInt64(bool value) noexcept { FEnableInt64 = value; }

    TVariables& Variables() noexcept { return FVariables; }
    const TVariables& Variables() const noexcept { return FVariables; }
    // Copies the given collection into the parser's own.
    void SetVariables(const TVariables& variables);
    TFunctions& Functions() noexcept { return FFunctions; }
    const TFunctions& Functions() const noexcept { return FFunctions; }

    // Compiles unless already compiled; true when compiled. Raises
    // EExpressionError (code 9 for a blank text) and leaves the parser
    // uncompiled on any error.
    bool Compile();
    bool Compiled() const noexcept;

    // Evaluates when compiled and the result is empty, a variable was
    // written since, or Obliged is on; otherwise returns the stored result
    // (empty when not compiled). A failed evaluation keeps the stored result
    // and raises EExpressionError.
    const TResult& Result();

    // The compiled queue as text, items separated by blanks: values as
    // their text, operators by their token ("@" is the unary minus),
    // variables by name and calls as name/argument-count ("f/2").
    std::string PostfixText() const;

    // Replaces the built-in English message templates (errors.h).
    void SetMessageProvider(TMessageProvider provider) { FMessageProvider = std::move(provider); }

    TOnCustomFunction OnCustomFunction;
    TOnSystemFunction OnPredefiendFunction;
    TNotifyEvent OnVariableChanged;

private:
    friend class TVariables;
    friend class TExpScanner;
    // Raises the error of `code` with its template expanded; the message's
    // "Pos:" may count inside an argument text while `position` counts in
    // the whole expression.
    [[noreturn]] void RaiseError(
        std::int32_t code, std::string_view text, std::int32_t position, std::int32_t messagePosition) const;
    void VariableChanged();
    TVariant Evaluate();

    std::string FExpression;
    bool FAutoCompile = false;
    bool FObliged = false;
    bool FEnableInt64 = false;
    TVariables FVariables {this};
    TFunctions FFunctions;
    TResult FResult;
    TMessageProvider FMessageProvider;
    std::unique_ptr<TExpWorkspace> FWork;
    bool FBusy = false; // compiling or evaluating: host events must not re-enter
};

} // namespace zx::expr

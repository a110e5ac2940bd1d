// Errors of the expression parser: one exception type carrying a code, a
// position and a message built from a replaceable template.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zx::expr {

// Compile-time codes (1..9) carry the 0-based index of the offending
// character; run-time codes (4097 and up) carry position -1.
enum TExpErrorCode : std::int32_t {
    errMissingOpen = 1, // a ")" without its "("
    errMissingClose = 2, // a "(" without its ")"
    errInvalidNumber = 3, // a number ending after "E" or a hexadecimal prefix
    errInvalidChar = 4, // a token where the grammar forbids it
    errNotEnoughArgs = 5, // fewer arguments than Argc, or a function without "("
    errTooManyArgs = 6, // more arguments than a fixed Argc
    errInvalidIdentifier = 7, // unrecognised text that is no identifier
    errFunctionNotDefined = 8, // a name followed by "(" that is no function
    errEmptyExpression = 9, // a blank expression
    errVariableNotAssigned = 4097,
    errFunctionNotImplemented = 4098,
    errDivisionByZero = 4099, // integer DIV or MOD by zero
    errIntOverflow = 4100,
    errRangeCheck = 4101,
    errInvalidFloatOp = 4102,
    errFloatDivisionByZero = 4103,
    errFloatOverflow = 4104,
    errFloatUnderflow = 4105,
    errFunctionFailed = 4106, // an exception inside a function call
    errException = 16384, // any other exception; its text is the message
};

class EExpressionError : public std::runtime_error {
public:
    EExpressionError(std::int32_t code, const std::string& message, std::int32_t position)
        : std::runtime_error(message)
        , FErrorCode(code)
        , FPosition(position)
    {
    }
    std::int32_t ErrorCode() const noexcept { return FErrorCode; }
    // 0-based index into the expression, or -1 for run-time errors.
    std::int32_t Position() const noexcept { return FPosition; }
    // what() without the trailing "Pos:" line, for one-line displays.
    std::string_view Text() const noexcept;

private:
    std::int32_t FErrorCode;
    std::int32_t FPosition;
};

// Supplies the message template of an error code, for example from a
// translated string table. "%s" (or "%0:s") takes the text of the error and
// "%d" (or "%1:d") its position; "%%" is a percent sign. Returning an empty
// text selects the built-in English template.
using TMessageProvider = std::function<std::string(std::int32_t code)>;

// The built-in English template of a code; "Unknown error." for a code that
// has none. Compile-time templates end with "\r\nPos: %d" (except code 9).
std::string_view DefaultMessageTemplate(std::int32_t code) noexcept;

// Expands a template with the error's text and position.
std::string FormatMessageTemplate(std::string_view templ, std::string_view text, std::int32_t position);

} // namespace zx::expr

/*
 * Builds the messages of expression errors: a fixed English template for each error code, and a
 * formatter that fills in the offending text and the position. Templates that report a position
 * put a "Pos:" line after a CRLF, which Text() cuts away.
 */
#include "zx/expr/errors.h"

#include <charconv>

namespace zx::expr {

std::string_view EExpressionError::Text() const noexcept
{
    std::string_view all = what();
    // With no CRLF, find returns npos and the whole message is kept.
    return all.substr(0, all.find("\r\n"));
}

std::string_view DefaultMessageTemplate(std::int32_t code) noexcept
{
    // Any code not listed falls to "Unknown error.".
    switch (code) {
    case errMissingOpen:
    case errMissingClose:
        return "Unmatched (), missing '%s'.\r\nPos: %d";
    case errInvalidNumber:
        return "'%s' is not an valid numeric const.\r\nPos: %d";
    case errInvalidChar:
        return "Invalid character '%s'.\r\nPos: %d";
    case errNotEnoughArgs:
        return "Not enough arguments for function '%s'.\r\nPos: %d";
    case errTooManyArgs:
        return "Unwanted arguments for function '%s'.\r\nPos: %d";
    case errInvalidIdentifier:
        return "Invalid identifier name '%s'.\r\nPos: %d";
    case errFunctionNotDefined:
        return "Function '%s' was not defined.\r\nPos: %d";
    case errEmptyExpression:
        return "Expression is empty.";
    case errVariableNotAssigned:
        return "Variable '%s' was not assigned.";
    case errFunctionNotImplemented:
        return "Function '%s' was not implemented.";
    case errDivisionByZero:
        return "Division by zero";
    case errIntOverflow:
        return "Integer overflow";
    case errRangeCheck:
        return "Range check error";
    case errInvalidFloatOp:
        return "Invalid floating point operation";
    case errFloatDivisionByZero:
        return "Floating point division by zero";
    case errFloatOverflow:
        return "Floating point overflow";
    case errFloatUnderflow:
        return "Floating point underflow";
    case errFunctionFailed:
        return "Execute function '%s' error.";
    default:
        return "Unknown error.";
    }
}

std::string FormatMessageTemplate(std::string_view templ, std::string_view text, std::int32_t position)
{
    std::string out;
    out.reserve(templ.size() + text.size() + 12);
    for (std::size_t i = 0; i < templ.size(); ++i) {
        char c = templ[i];
        // A '%' as the last character is copied literally.
        if (c != '%' || i + 1 >= templ.size()) {
            out += c;
            continue;
        }
        if (templ[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%s" (the text), "%d" (the position) or the indexed forms "%0:s", "%1:d".
        std::size_t j = i + 1;
        int index = -1;
        // The indexed form needs a digit, a colon and a kind letter after it, and j + 2 < size
        // guarantees the letter exists.
        if (templ[j] >= '0' && templ[j] <= '9' && j + 2 < templ.size() && templ[j + 1] == ':') {
            index = templ[j] - '0';
            j += 2;
        }
        char kind = templ[j];
        // Only the '%' is copied here, and the following characters are copied by later
        // iterations, so "%x" stays "%x".
        if (kind != 's' && kind != 'd') {
            out += c;
            continue;
        }
        if (index < 0) index = kind == 's' ? 0 : 1; // unindexed: by kind
        // Index 0 takes the text, and any other index the position. "Pos: %d" with position 7
        // becomes "Pos: 7".
        if (index == 0) {
            out += text;
        } else {
            char buf[16];
            // 16 bytes hold any 32-bit value with its sign.
            auto r = std::to_chars(buf, buf + sizeof buf, position);
            out.append(buf, r.ptr);
        }
        // The loop's increment then steps past the kind letter.
        i = j;
    }
    return out;
}

} // namespace zx::expr

/*
 * Implements the evaluator's value rules for the binary, unary and power operators. Each entry
 * point picks a path by operand kinds, writes the result into out and returns 0, or returns a
 * run-time error code and leaves out untouched. Plus, minus and times stay in 32- or 64-bit
 * integers while the result fits, and otherwise are done again in double precision. DIV, MOD,
 * shifts and bit operations first turn every operand into an integer, and comparisons always yield
 * a Boolean. Floating sums, products, quotients, percentages and powers are checked, so NaN and
 * infinity become error codes instead of results.
 */
#include "arith.h"

#include "workspace.h"
#include "zx/expr/errors.h"

#include <cmath>

namespace zx::expr {

namespace {

// 2^63: the smallest magnitude a 64-bit signed integer cannot hold. It serves as the exclusive
// upper bound in ToInteger and as the value of a negated INT64_MIN.
constexpr double kTwo63 = 9223372036854775808.0;

// Int32, Boolean (-1/0), Empty and Null (0) take part as 32-bit integers.
inline bool IsNarrow(TVarType t) noexcept
{
    return t != TVarType::Int64 && t != TVarType::Double;
}

// A Double reads as 0 here, so every caller rules doubles out before calling it.
inline std::int64_t IntOf(const TVariant& v) noexcept
{
    switch (v.Type()) {
    case TVarType::Int32:
        return v.Int32();
    case TVarType::Int64:
        return v.Int64();
    case TVarType::Boolean:
        return v.Boolean() ? -1 : 0;
    default:
        return 0;
    }
}

// Example: 1E308 * 10 gives infinity, which is reported as errFloatOverflow, and 0 * infinity
// gives NaN, which is reported as errInvalidFloatOp.
inline std::int32_t CheckFloat(double r, TVariant& out) noexcept
{
    if (std::isnan(r)) return errInvalidFloatOp;
    if (std::isinf(r)) return errFloatOverflow;
    out = TVariant(r);
    return 0;
}

// Integer operand of DIV, MOD, shifts and bit operations: doubles round to
// the nearest integer, ties to even. `wide` tells whether it needs 64 bits.
inline std::int32_t ToInteger(const TVariant& v, std::int64_t& out, bool& wide) noexcept
{
    if (v.Type() != TVarType::Double) {
        out = IntOf(v);
        wide = v.Type() == TVarType::Int64;
        return 0;
    }
    // With the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    double r = std::nearbyint(v.Double());
    // The negated test also rejects NaN. The accepted range is [-2^63, 2^63), so 1E19 gives
    // errInvalidFloatOp.
    if (!(r >= -kTwo63 && r < kTwo63)) return errInvalidFloatOp;
    out = static_cast<std::int64_t>(r);
    // 7.0 stays a 32-bit operand, while 3E9 forces the whole operation into 64 bits.
    wide = out < INT32_MIN || out > INT32_MAX;
    return 0;
}

std::int32_t AddSubMul(std::uint8_t code, const TVariant& l, const TVariant& r, TVariant& out) noexcept
{
    TVarType lt = l.Type(), rt = r.Type();
    // Any Double operand moves both operands to double, and a Boolean is read there as -1 or 0.
    if (lt == TVarType::Double || rt == TVarType::Double) {
        double a = l.ToDouble(), b = r.ToDouble();
        return CheckFloat(code == tkPlus ? a + b : code == tkMinus ? a - b : a * b, out);
    }
    std::int64_t a = IntOf(l), b = IntOf(r), res;
    // Two 32-bit operands cannot overflow 64 bits, so no check is needed. Example: 2147483647 + 1
    // = 2147483648 does not fit Int32, skips the return and ends as the Double 2147483648 at the
    // fallback below.
    if (IsNarrow(lt) && IsNarrow(rt)) {
        res = code == tkPlus ? a + b : code == tkMinus ? a - b : a * b; // exact in 64 bits
        if (res >= INT32_MIN && res <= INT32_MAX) {
            out = TVariant(static_cast<std::int32_t>(res));
            return 0;
        }
    } else {
        // With at least one Int64 operand, the checked builtins detect overflow. INT64_MAX + 1
        // falls back to the double 9.22337203685478E18.
        bool overflow = code == tkPlus ? __builtin_add_overflow(a, b, &res)
            : code == tkMinus          ? __builtin_sub_overflow(a, b, &res)
                                       : __builtin_mul_overflow(a, b, &res);
        if (!overflow) {
            out = TVariant(res);
            return 0;
        }
    }
    // Out of range of the integer kind: the operation again in double precision.
    double x = static_cast<double>(a), y = static_cast<double>(b);
    return CheckFloat(code == tkPlus ? x + y : code == tkMinus ? x - y : x * y, out);
}

std::int32_t IntegerOp(std::uint8_t code, const TVariant& l, const TVariant& r, TVariant& out) noexcept
{
    // Only two Booleans stay logical. A Boolean mixed with a number takes the integer path as -1
    // or 0, so True AND 6 gives 6.
    if ((code == tkAnd || code == tkOr || code == tkXor) && l.Type() == TVarType::Boolean
        && r.Type() == TVarType::Boolean) {
        bool a = l.Boolean(), b = r.Boolean();
        out = TVariant(code == tkAnd ? (a && b) : code == tkOr ? (a || b) : (a != b));
        return 0;
    }
    std::int64_t a, b;
    bool wa, wb;
    if (std::int32_t e = ToInteger(l, a, wa)) return e;
    if (std::int32_t e = ToInteger(r, b, wb)) return e;
    const bool wide = wa || wb;
    std::int64_t res;
    switch (code) {
    case tkDiv:
    case tkMod:
        if (b == 0) return errDivisionByZero;
        // The quotient of the most negative value and -1 does not fit the operand width, so it is
        // reported instead of being widened.
        if (b == -1 && a == (wide ? INT64_MIN : INT32_MIN)) return errIntOverflow;
        // C++ truncates toward zero: -7 DIV 2 = -3 and -7 MOD 2 = -1.
        res = code == tkDiv ? a / b : a % b;
        break;
    case tkShl:
        // The count is masked to the width, so 1 SHL 33 in 32 bits gives 2. Shifting as unsigned
        // makes SHR logical: -1 SHR 28 gives 15.
        res = wide ? static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << (b & 63))
                   : static_cast<std::int32_t>(static_cast<std::uint32_t>(a) << (b & 31));
        break;
    case tkShr:
        res = wide ? static_cast<std::int64_t>(static_cast<std::uint64_t>(a) >> (b & 63))
                   : static_cast<std::int32_t>(static_cast<std::uint32_t>(a) >> (b & 31));
        break;
    case tkAnd:
        res = a & b;
        break;
    case tkOr:
        res = a | b;
        break;
    default:
        res = a ^ b;
        break;
    }
    // A narrow result is cut back to 32 bits, so 1 SHL 31 gives INT32_MIN.
    out = wide ? TVariant(res) : TVariant(static_cast<std::int32_t>(res));
    return 0;
}

std::int32_t Divide(const TVariant& l, const TVariant& r, TVariant& out) noexcept
{
    // "/" always divides in double, even for integers: 7/2 gives 3.5 and 6/3 gives the Double 2.
    double a = l.ToDouble(), b = r.ToDouble();
    // 0/0 and NaN/0 are invalid, while any other value over zero is a division by zero.
    if (b == 0) return a == 0 || std::isnan(a) ? errInvalidFloatOp : errFloatDivisionByZero;
    double q = a / b;
    // A quotient that overflows, such as 1E308/1E-10, is reported as division by zero, not as
    // overflow.
    if (std::isinf(q)) return errFloatDivisionByZero;
    if (std::isnan(q)) return errInvalidFloatOp;
    out = TVariant(q);
    return 0;
}

std::int32_t Compare(std::uint8_t code, const TVariant& l, const TVariant& r, TVariant& out) noexcept
{
    int c; // -1, 0, 1; 2 when unordered (NaN)
    if (l.Type() == TVarType::Double || r.Type() == TVarType::Double) {
        // long double holds every 64-bit integer exactly.
        long double a = l.Type() == TVarType::Int64 ? static_cast<long double>(l.Int64()) : l.ToDouble();
        long double b = r.Type() == TVarType::Int64 ? static_cast<long double>(r.Int64()) : r.ToDouble();
        // When either side is NaN, c is 2, so every comparison is false except NE.
        c = a < b ? -1 : a > b ? 1 : a == b ? 0 : 2;
    } else {
        std::int64_t a = IntOf(l), b = IntOf(r);
        // Booleans compare as -1 or 0, so True < False yields True.
        c = a < b ? -1 : a > b ? 1 : 0;
    }
    bool res;
    switch (code) {
    case tkEq:
        res = c == 0;
        break;
    case tkGe:
        res = c == 0 || c == 1;
        break;
    case tkLe:
        res = c == 0 || c == -1;
        break;
    case tkNe:
        res = c != 0;
        break;
    case tkGt:
        res = c == 1;
        break;
    default:
        res = c == -1;
        break;
    }
    out = TVariant(res);
    return 0;
}

// x^n by repeated squaring in extended precision.
long double IntPower(long double base, std::int64_t n) noexcept
{
    // The magnitude is taken in unsigned form, so INT64_MIN does not overflow. The sign of n is
    // left to the caller.
    std::uint64_t k = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    long double result = 1, x = base;
    while (k) {
        if (k & 1) result *= x;
        k >>= 1;
        // Squaring is skipped after the last bit, so no needless square can overflow. For n = 5
        // the result is x times x^4.
        if (k) x *= x;
    }
    return result;
}

} // namespace

// An unrecognised code returns 0 and leaves out as it was.
std::int32_t BinaryOp(std::uint8_t code, const TVariant& left, const TVariant& right, TVariant& out) noexcept
{
    switch (code) {
    case tkPlus:
    case tkMinus:
    case tkMul:
        return AddSubMul(code, left, right, out);
    case tkSlash:
        return Divide(left, right, out);
    case tkDiv:
    case tkMod:
    case tkAnd:
    case tkShr:
    case tkShl:
    case tkOr:
    case tkXor:
        return IntegerOp(code, left, right, out);
    case tkEq:
    case tkGe:
    case tkLe:
    case tkNe:
    case tkGt:
    case tkLt:
        return Compare(code, left, right, out);
    default:
        return 0;
    }
}

std::int32_t UnaryOp(std::uint8_t code, const TVariant& x, TVariant& out) noexcept
{
    switch (code) {
    case tkNeg:
        switch (x.Type()) {
        case TVarType::Int32:
            // Negating INT32_MIN does not fit, so the result becomes the Double 2147483648, not an
            // Int64.
            out = x.Int32() == INT32_MIN ? TVariant(2147483648.0) : TVariant(-x.Int32());
            return 0;
        case TVarType::Int64:
            out = x.Int64() == INT64_MIN ? TVariant(kTwo63) : TVariant(-x.Int64());
            return 0;
        case TVarType::Double:
            out = TVariant(-x.Double());
            return 0;
        default:
            // Boolean, Empty and Null end here: True negates to 1, and False or no value to 0.
            out = TVariant(static_cast<std::int32_t>(-IntOf(x)));
            return 0;
        }
    case tkNot: {
        // For non-Booleans NOT is bitwise, and doubles are rounded first: NOT 2.6 is NOT 3, which
        // gives -4.
        if (x.Type() == TVarType::Boolean) {
            out = TVariant(!x.Boolean());
            return 0;
        }
        std::int64_t v;
        bool wide;
        if (std::int32_t e = ToInteger(x, v, wide)) return e;
        out = wide ? TVariant(~v) : TVariant(static_cast<std::int32_t>(~v));
        return 0;
    }
    case tkPercent:
        // The result is always a Double: 50% gives 0.5.
        return CheckFloat(x.ToDouble() / 100, out);
    default:
        out = x;
        return 0;
    }
}

std::int32_t PowerOp(const TVariant& base, const TVariant& exponent, TVariant& out) noexcept
{
    // An Int64 goes straight to long double, so no digits are lost through double.
    long double b = base.Type() == TVarType::Int64 ? static_cast<long double>(base.Int64()) : base.ToDouble();
    long double e = exponent.Type() == TVarType::Int64 ? static_cast<long double>(exponent.Int64())
                                                       : exponent.ToDouble();
    long double r;
    // Any base to the power 0 gives 1, including 0^0.
    if (e == 0) {
        r = 1;
    } else if (b == 0) {
        if (e < 0) return errFloatDivisionByZero; // 1/0
        r = 0;
    } else if (e == std::trunc(e) && std::fabs(e) <= 2147483647.0L) {
        auto n = static_cast<std::int64_t>(e);
        long double p = IntPower(b, n);
        if (n < 0) {
            if (std::isinf(p))
                r = 0; // the true value is below every double
            else if (p == 0)
                return errFloatOverflow; // the true value is above every double
            else
                r = 1 / p;
        } else {
            r = p;
        }
    } else {
        // Example: (-8)^0.5 is an error here, and so is a negative base with an integral exponent
        // beyond the 32-bit range.
        if (b < 0 || std::isnan(b) || std::isnan(e)) return errInvalidFloatOp; // no real root
        r = std::pow(b, e);
    }
    if (std::isnan(r)) return errInvalidFloatOp;
    // A long double result beyond the double range turns infinite here and is reported as
    // overflow.
    const double d = static_cast<double>(r);
    if (std::isinf(d)) return errFloatOverflow;
    out = TVariant(d);
    return 0;
}

} // namespace zx::expr

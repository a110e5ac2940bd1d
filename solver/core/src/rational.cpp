/*
 * Exact fractions over 64-bit integers. Each operation builds an unreduced numerator and
 * denominator from checked products and sums, and reports Overflow if any step overflows. make
 * then reduces the result to lowest terms with a positive denominator. out is written only when
 * the status is Ok.
 */
#include "vorlatex/core/rational.h"

#include <numeric>

namespace vorlatex {

namespace {

bool mul(int64_t a, int64_t b, int64_t& out)
{
    return !__builtin_mul_overflow(a, b, &out);
}
bool add64(int64_t a, int64_t b, int64_t& out)
{
    return !__builtin_add_overflow(a, b, &out);
}
bool sub64(int64_t a, int64_t b, int64_t& out)
{
    return !__builtin_sub_overflow(a, b, &out);
}

} // namespace

EvalStatus Rational::make(int64_t num, int64_t den, Rational& out)
{
    if (den == 0) return EvalStatus::DivisionByZero;
    // Negating INT64_MIN would overflow; such values never come from cards.
    if (num == INT64_MIN || den == INT64_MIN) return EvalStatus::Overflow;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // std::gcd ignores signs, so -6/4 reduces to -3/2; with num zero the gcd is den, so zero
    // always becomes 0/1.
    const int64_t g = std::gcd(num, den);
    out.m_num = num / g;
    out.m_den = den / g;
    return EvalStatus::Ok;
}

EvalStatus Rational::add(const Rational& a, const Rational& b, Rational& out)
{
    int64_t x, y, num, den;
    // a/b + c/d is formed as (a*d + c*b)/(b*d), so 1/2 + 1/3 gives 5/6. An intermediate product
    // can overflow even when the reduced sum would fit.
    if (!mul(a.m_num, b.m_den, x) || !mul(b.m_num, a.m_den, y) || !add64(x, y, num)
        || !mul(a.m_den, b.m_den, den))
        return EvalStatus::Overflow;
    return make(num, den, out);
}

EvalStatus Rational::subtract(const Rational& a, const Rational& b, Rational& out)
{
    int64_t x, y, num, den;
    if (!mul(a.m_num, b.m_den, x) || !mul(b.m_num, a.m_den, y) || !sub64(x, y, num)
        || !mul(a.m_den, b.m_den, den))
        return EvalStatus::Overflow;
    return make(num, den, out);
}

EvalStatus Rational::multiply(const Rational& a, const Rational& b, Rational& out)
{
    int64_t num, den;
    if (!mul(a.m_num, b.m_num, num) || !mul(a.m_den, b.m_den, den)) return EvalStatus::Overflow;
    return make(num, den, out);
}

EvalStatus Rational::divide(const Rational& a, const Rational& b, Rational& out)
{
    // A negative divisor moves its sign into the denominator, and make flips it back, so 1 / (-2)
    // gives -1/2.
    if (b.m_num == 0) return EvalStatus::DivisionByZero;
    int64_t num, den;
    if (!mul(a.m_num, b.m_den, num) || !mul(a.m_den, b.m_num, den)) return EvalStatus::Overflow;
    return make(num, den, out);
}

std::string Rational::toString() const
{
    // Integers are written without "/1".
    return m_den == 1 ? std::to_string(m_num) : std::to_string(m_num) + "/" + std::to_string(m_den);
}

} // namespace vorlatex

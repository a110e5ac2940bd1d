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

EEvalStatus TRational::make(int64_t num, int64_t den, TRational& out)
{
    if (den == 0) return EEvalStatus::DivisionByZero;
    // Negating INT64_MIN would overflow; such values never come from cards.
    if (num == INT64_MIN || den == INT64_MIN) return EEvalStatus::Overflow;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int64_t g = std::gcd(num, den);
    out.FNum = num / g;
    out.FDen = den / g;
    return EEvalStatus::Ok;
}

EEvalStatus TRational::add(const TRational& a, const TRational& b, TRational& out)
{
    int64_t x, y, num, den;
    if (!mul(a.FNum, b.FDen, x) || !mul(b.FNum, a.FDen, y) || !add64(x, y, num) || !mul(a.FDen, b.FDen, den))
        return EEvalStatus::Overflow;
    return make(num, den, out);
}

EEvalStatus TRational::subtract(const TRational& a, const TRational& b, TRational& out)
{
    int64_t x, y, num, den;
    if (!mul(a.FNum, b.FDen, x) || !mul(b.FNum, a.FDen, y) || !sub64(x, y, num) || !mul(a.FDen, b.FDen, den))
        return EEvalStatus::Overflow;
    return make(num, den, out);
}

EEvalStatus TRational::multiply(const TRational& a, const TRational& b, TRational& out)
{
    int64_t num, den;
    if (!mul(a.FNum, b.FNum, num) || !mul(a.FDen, b.FDen, den)) return EEvalStatus::Overflow;
    return make(num, den, out);
}

EEvalStatus TRational::divide(const TRational& a, const TRational& b, TRational& out)
{
    if (b.FNum == 0) return EEvalStatus::DivisionByZero;
    int64_t num, den;
    if (!mul(a.FNum, b.FDen, num) || !mul(a.FDen, b.FNum, den)) return EEvalStatus::Overflow;
    return make(num, den, out);
}

std::string TRational::toString() const
{
    return FDen == 1 ? std::to_string(FNum) : std::to_string(FNum) + "/" + std::to_string(FDen);
}

} // namespace vorlatex

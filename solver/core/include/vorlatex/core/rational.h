// Exact fractions for evaluating board expressions. Values of four cards
// 1..13 stay far inside 64 bits, but every operation is checked anyway so
// that an overflow can never pass for a result.
#pragma once

#include <cstdint>
#include <string>

namespace vorlatex {

enum class EvalStatus : uint8_t { Ok, DivisionByZero, Overflow };

class Rational {
public:
    constexpr Rational() = default;
    constexpr Rational(int64_t integer)
        : m_num(integer)
    {
    }

    // The denominator is always positive and coprime with the numerator.
    int64_t numerator() const { return m_num; }
    int64_t denominator() const { return m_den; }

    // Each operation stores the result in `out` and returns Ok, or leaves
    // `out` untouched and tells why it could not be computed.
    static EvalStatus add(const Rational& a, const Rational& b, Rational& out);
    static EvalStatus subtract(const Rational& a, const Rational& b, Rational& out);
    static EvalStatus multiply(const Rational& a, const Rational& b, Rational& out);
    static EvalStatus divide(const Rational& a, const Rational& b, Rational& out);

    friend bool operator==(const Rational&, const Rational&) = default;

    std::string toString() const;

private:
    static EvalStatus make(int64_t num, int64_t den, Rational& out);

    int64_t m_num = 0;
    int64_t m_den = 1;
};

} // namespace vorlatex

// Exact fractions for evaluating board expressions. Values of four cards
// 1..13 stay far inside 64 bits, but every operation is checked anyway so
// that an overflow can never pass for a result.
#pragma once

#include <cstdint>
#include <string>

namespace vorlatex {

enum class EEvalStatus : uint8_t { Ok, DivisionByZero, Overflow };

class TRational {
public:
    constexpr TRational() = default;
    constexpr TRational(int64_t integer)
        : FNum(integer)
    {
    }

    // The denominator is always positive and coprime with the numerator.
    int64_t numerator() const { return FNum; }
    int64_t denominator() const { return FDen; }

    // Each operation stores the result in `out` and returns Ok, or leaves
    // `out` untouched and tells why it could not be computed.
    static EEvalStatus add(const TRational& a, const TRational& b, TRational& out);
    static EEvalStatus subtract(const TRational& a, const TRational& b, TRational& out);
    static EEvalStatus multiply(const TRational& a, const TRational& b, TRational& out);
    static EEvalStatus divide(const TRational& a, const TRational& b, TRational& out);

    friend bool operator==(const TRational&, const TRational&) = default;

    std::string toString() const;

private:
    static EEvalStatus make(int64_t num, int64_t den, TRational& out);

    int64_t FNum = 0;
    int64_t FDen = 1;
};

} // namespace vorlatex

// The result text: 15 significant digits, exponent form "1E20"/"1.5E-7".
#include "expr_test_util.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

using namespace zx::expr;

TEST(ExprResultText, Table)
{
    struct Case {
        TVariant Value;
        const char* Text;
    };
    // Empty and null give empty text. Doubles are rounded to 15 significant digits, so
    // 23.999999999999986 becomes "24". Plain form is used from 0.0001 up to 15 integer digits, and
    // exponent form outside that range: 1e15 gives "1E15", while 999999999999999 stays as written.
    const Case cases[] = {
        {TVariant(), ""},
        {TVariant::Null(), ""},
        {TVariant(true), "True"},
        {TVariant(false), "False"},
        {TVariant(-2147483647 - 1), "-2147483648"},
        {TVariant(INT64_MIN), "-9223372036854775808"},
        {TVariant(24.0), "24"},
        {TVariant(23.999999999999986), "24"},
        {TVariant(2.5), "2.5"},
        {TVariant(100.0), "100"},
        {TVariant(1e20), "1E20"},
        {TVariant(1.5e-7), "1.5E-7"},
        {TVariant(1e15), "1E15"},
        {TVariant(999999999999999.0), "999999999999999"},
        {TVariant(9999999999999999.0), "1E16"},
        {TVariant(0.0001), "0.0001"},
        {TVariant(0.00001), "1E-5"},
        {TVariant(-0.000123456789012345678), "-0.000123456789012346"},
        {TVariant(123456789012345678.0), "1.23456789012346E17"},
        {TVariant(1.7976931348623157e308), "1.79769313486232E308"},
        {TVariant(4.9e-324), "4.94065645841247E-324"},
        {TVariant(-0.0), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Value.ToString(), c.Text);
}

namespace {

// snprintf's "%.15g" mapped to our exponent form: "1e+20" -> "1E20",
// "1.5e-07" -> "1.5E-7".
std::string Reference(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    std::string s = buf;
    // "%.15g" prints negative zero as "-0", but the expected text is "0".
    if (s == "-0") return "0";
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    std::string mantissa = s.substr(0, e);
    // stoi drops the sign's plus and any leading zeros, so "e-07" becomes the exponent -7 and
    // "e+20" becomes 20.
    int exponent = std::stoi(s.substr(e + 1));
    return mantissa + "E" + std::to_string(exponent);
}

} // namespace

TEST(ExprResultText, AgreesWithPrintfOnRandomDoubles)
{
    // A fixed seed makes every run draw the same values, so a failure can be repeated.
    std::mt19937_64 rng(20240611);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 200000; ++i) {
        double v;
        switch (i % 3) {
        case 0: // any finite bit pattern
            // Raw 64-bit patterns cover subnormals and extreme exponents. Infinities and NaNs are
            // drawn again.
            do v = std::bit_cast<double>(rng());
            while (!std::isfinite(v));
            break;
        case 1:
            v = unit(rng) * std::pow(10.0, exponent(rng));
            break; // around the format's thresholds
        default:
            // Whole numbers divided by 64 have at most six binary fraction digits, so their
            // decimals are exact, for example 0.015625.
            v = std::round(unit(rng) * 1e6) / 64;
            break; // short exact fractions
        }
        char buf[kValueTextMax];
        // std::hexfloat prints the exact double that failed.
        ASSERT_EQ(FormatValue(TVariant(v), buf), Reference(v)) << std::hexfloat << v;
    }
}

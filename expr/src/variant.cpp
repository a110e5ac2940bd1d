/*
 * Converts TVariant values to double and to text, and compares them. Equality needs identical
 * types. Doubles compare by bit pattern, with every NaN equal to every other NaN. FormatValue
 * writes into a caller-supplied buffer and returns a view into that buffer, so the text lives only
 * as long as the buffer. ToString copies it out.
 */
#include "zx/expr/variant.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zx::expr {

double TVariant::ToDouble() const noexcept
{
    switch (FType) {
    case TVarType::Int32:
        return FInt32;
    case TVarType::Int64:
        return static_cast<double>(FInt64);
    case TVarType::Double:
        return FDouble;
    case TVarType::Boolean:
        // True converts to -1.0, not 1.0.
        return FBool ? -1.0 : 0.0;
    default:
        return 0.0;
    }
}

std::string TVariant::ToString() const
{
    char buf[kValueTextMax];
    return std::string(FormatValue(*this, buf));
}

bool operator==(const TVariant& a, const TVariant& b) noexcept
{
    if (a.FType != b.FType) return false;
    switch (a.FType) {
    case TVarType::Int32:
        return a.FInt32 == b.FInt32;
    case TVarType::Int64:
        return a.FInt64 == b.FInt64;
    case TVarType::Double:
        // Because the bits are compared, 0.0 and -0.0 differ. Any two NaNs compare equal, unlike
        // with double's own ==.
        return std::bit_cast<std::uint64_t>(a.FDouble) == std::bit_cast<std::uint64_t>(b.FDouble)
            || (std::isnan(a.FDouble) && std::isnan(b.FDouble));
    case TVarType::Boolean:
        return a.FBool == b.FBool;
    default:
        // Values of any other type, such as empty, are equal whenever their types match.
        return true;
    }
}

namespace {

// 15 significant digits in the general format, the exponent written "E20"
// or "E-7": no plus sign, no leading zeros.
std::size_t FormatDouble(double v, char* buf) noexcept
{
    if (std::isnan(v)) {
        std::memcpy(buf, "NAN", 3);
        return 3;
    }
    if (std::isinf(v)) {
        if (v < 0) {
            std::memcpy(buf, "-INF", 4);
            return 4;
        }
        std::memcpy(buf, "INF", 3);
        return 3;
    }
    if (v == 0) { // also -0, which would read "-0"
        buf[0] = '0';
        return 1;
    }
    char tmp[kValueTextMax];
    // For example, 1e20 comes out as "1e+20" and becomes "1E20", and 1.5e-7 comes out as "1.5e-07"
    // and becomes "1.5E-7".
    auto [end, ec] = std::to_chars(tmp, tmp + sizeof tmp, v, std::chars_format::general, 15);
    (void)ec; // 32 characters always hold 15 digits, sign, point and exponent
    std::size_t n = 0;
    for (char* p = tmp; p != end; ++p) {
        if (*p != 'e') {
            buf[n++] = *p;
            continue;
        }
        buf[n++] = 'E';
        ++p;
        if (*p == '-')
            buf[n++] = *p++;
        else if (*p == '+')
            ++p;
        while (p + 1 != end && *p == '0') ++p;
        while (p != end) buf[n++] = *p++;
        break;
    }
    return n;
}

} // namespace

std::string_view FormatValue(const TVariant& value, char (&buf)[kValueTextMax]) noexcept
{
    std::size_t n = 0;
    switch (value.Type()) {
    case TVarType::Int32:
        // The length is measured from the result pointer back to the start of buf.
        n = std::to_chars(buf, buf + kValueTextMax, value.Int32()).ptr - buf;
        break;
    case TVarType::Int64:
        n = std::to_chars(buf, buf + kValueTextMax, value.Int64()).ptr - buf;
        break;
    case TVarType::Double:
        n = FormatDouble(value.Double(), buf);
        break;
    case TVarType::Boolean:
        if (value.Boolean()) {
            std::memcpy(buf, "True", 4);
            n = 4;
        } else {
            std::memcpy(buf, "False", 5);
            n = 5;
        }
        break;
    // Other types leave n at zero, giving an empty view.
    default:
        break;
    }
    return std::string_view(buf, n);
}

std::string_view TypeName(TVarType type) noexcept
{
    switch (type) {
    case TVarType::Int32:
        return "int32";
    case TVarType::Int64:
        return "int64";
    case TVarType::Double:
        return "double";
    case TVarType::Boolean:
        return "boolean";
    default:
        return "empty";
    }
}

} // namespace zx::expr

// The value model of the expression parser: a small tagged union holding one
// of the five value kinds an operand or result can have.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx::expr {

enum class TVarType : std::uint8_t { Empty, Null, Int32, Int64, Double, Boolean };

// Longest text FormatValue can produce, sign and exponent included.
inline constexpr std::size_t kValueTextMax = 32;

class TVariant {
public:
    constexpr TVariant() noexcept = default;

    // Host values arrive in C++ types; they map onto the value kinds the way
    // a variable write converts them: small integer types to 32-bit
    // integers, unsigned 32-bit and floating types to doubles, 64-bit
    // integers stay 64-bit (an unsigned one beyond the signed range becomes a
    // double).
    template <std::integral T> constexpr TVariant(T v) noexcept
    {
        if constexpr (std::same_as<T, bool>) {
            FType = TVarType::Boolean;
            FBool = v;
        } else if constexpr (std::is_signed_v<T> ? sizeof(T) <= 4 : sizeof(T) <= 2) {
            FType = TVarType::Int32;
            FInt32 = static_cast<std::int32_t>(v);
        } else if constexpr (std::is_signed_v<T>) {
            FType = TVarType::Int64;
            FInt64 = static_cast<std::int64_t>(v);
        } else if constexpr (sizeof(T) <= 4) {
            FType = TVarType::Double;
            FDouble = static_cast<double>(v);
        } else if (v <= static_cast<T>(INT64_MAX)) {
            FType = TVarType::Int64;
            FInt64 = static_cast<std::int64_t>(v);
        } else {
            FType = TVarType::Double;
            FDouble = static_cast<double>(v);
        }
    }
    template <std::floating_point T>
    constexpr TVariant(T v) noexcept
        : FType(TVarType::Double)
        , FDouble(static_cast<double>(v))
    {
    }

    static constexpr TVariant Null() noexcept
    {
        TVariant v;
        v.FType = TVarType::Null;
        return v;
    }

    constexpr TVarType Type() const noexcept { return FType; }
    // Empty or Null: "no value" for the result holder and for variables.
    constexpr bool IsEmpty() const noexcept { return FType == TVarType::Empty || FType == TVarType::Null; }

    // Raw accessors; valid only for the matching Type().
    constexpr std::int32_t Int32() const noexcept { return FInt32; }
    constexpr std::int64_t Int64() const noexcept { return FInt64; }
    constexpr double Double() const noexcept { return FDouble; }
    constexpr bool Boolean() const noexcept { return FBool; }

    // Numeric reading: booleans count -1 (true) or 0, empty and Null 0.
    double ToDouble() const noexcept;

    // The value's text: decimal integers, doubles with 15 significant
    // digits ("0.333333333333333", "1E20", "1.5E-7"), "True"/"False", and
    // the empty text for Empty and Null.
    std::string ToString() const;

    // Same kind and same value (doubles compared bit for bit apart from NaN
    // payloads); Empty and Null differ.
    friend bool operator==(const TVariant& a, const TVariant& b) noexcept;

private:
    TVarType FType = TVarType::Empty;
    union {
        std::int32_t FInt32;
        std::int64_t FInt64 = 0;
        double FDouble;
        bool FBool;
    };
};

// Writes the value's text (see TVariant::ToString) into buf and returns a
// view of it; allocates nothing.
std::string_view FormatValue(const TVariant& value, char (&buf)[kValueTextMax]) noexcept;

// The name of a value kind as tools print it: "int32", "int64", "double",
// "boolean", "empty" (Empty and Null).
std::string_view TypeName(TVarType type) noexcept;

} // namespace zx::expr

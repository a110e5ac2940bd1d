// Internal: the value rules of the evaluator. Each operation returns 0 and
// stores its result, or returns the run-time error code it raises.
#pragma once

#include "zx/expr/variant.h"

#include <cstdint>

namespace zx::expr {

// Two-operand operators and comparisons (codes 136..152).
std::int32_t BinaryOp(std::uint8_t code, const TVariant& left, const TVariant& right, TVariant& out) noexcept;
// Unary minus (131), NOT (133) and percent (134).
std::int32_t UnaryOp(std::uint8_t code, const TVariant& x, TVariant& out) noexcept;
// "^": computed in extended precision, stored as a double.
std::int32_t PowerOp(const TVariant& base, const TVariant& exponent, TVariant& out) noexcept;

} // namespace zx::expr

// The solutions of all 1820 hands, computed when the module is built.
// Lookups are plain reads of constant arrays.
#pragma once

#include "vorlatex/core/solve.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vorlatex {

// The solutions of a set id in the documented order; empty for a hand
// without solution and for an id no hand has.
std::span<const Solution> solutionsOfSet(uint32_t setId);

} // namespace vorlatex

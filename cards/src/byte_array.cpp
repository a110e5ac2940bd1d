/*
 * Turns automation variants into byte spans. ArrayOf finds the SAFEARRAY; LockBytes checks its
 * bounds and locks its data; UpdateBytes pairs that lock with UnlockBytes around a callback.
 * ReadBytes copies the locked bytes out, and NewByteArray makes the VT_UI1 vectors handed back to
 * callers.
 */
#include "byte_array.h"

#include <zx/com/server.h>

#include <algorithm>
#include <limits>

namespace qkcards::server {

using zx::com::ComError;

SAFEARRAY* ArrayOf(const VARIANT& value)
{
    if ((value.vt & VT_ARRAY) == 0) return nullptr;
    // A by-reference variant may carry a null pointer to the array pointer, and that counts as no
    // array.
    if (value.vt & VT_BYREF) return value.pparray ? *value.pparray : nullptr;
    return value.parray;
}

namespace detail {

std::span<std::uint8_t> LockBytes(SAFEARRAY* array)
{
    if (!array) throw ComError(DISP_E_TYPEMISMATCH, "The value holds no array");
    const uint32_t dims = SafeArrayGetDim(array);
    if (dims == 0) throw ComError(DISP_E_BADINDEX, "The array has no dimension");
    int32_t lower = 0;
    int32_t upper = 0;
    zx::com::check(SafeArrayGetLBound(array, 1, &lower), "Reading the array's lower bound");
    zx::com::check(SafeArrayGetUBound(array, 1, &upper), "Reading the array's upper bound");
    // Bounds 1..3 give n = 3; an upper bound below the lower one gives 0, not a negative count.
    const std::int64_t n = std::max<std::int64_t>(std::int64_t {upper} - lower + 1, 0);
    if (n > std::numeric_limits<std::int32_t>::max()) throw ComError(E_INVALIDARG, "The array is too large");
    // The data holds cbElements bytes per element of every dimension; never
    // read past it, whatever the first dimension claims.
    std::uint64_t total = SafeArrayGetElemsize(array);
    for (uint32_t d = 1; d <= dims; ++d) {
        int32_t lo = 0;
        int32_t hi = 0;
        zx::com::check(SafeArrayGetLBound(array, d, &lo), "Reading the array's bounds");
        zx::com::check(SafeArrayGetUBound(array, d, &hi), "Reading the array's bounds");
        // For example, a 2x3 array of 4-byte elements holds 24 bytes, so a first dimension of 2
        // reads 2 of them; a zero-length dimension makes the total 0, and the loop stops early.
        total *= static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t {hi} - lo + 1, 0));
        if (total == 0) break;
    }
    if (static_cast<std::uint64_t>(n) > total)
        throw ComError(E_INVALIDARG, "The array holds fewer bytes than elements");
    void* data = nullptr;
    zx::com::check(SafeArrayAccessData(array, &data), "Locking the array's data");
    if (n > 0 && !data) {
        // Unlocks here because UpdateBytes has not yet set up its unlocking guard when this
        // throws.
        SafeArrayUnaccessData(array);
        throw ComError(E_POINTER, "The array has no data");
    }
    return {static_cast<std::uint8_t*>(data), static_cast<std::size_t>(n)};
}

void UnlockBytes(SAFEARRAY* array) noexcept
{
    SafeArrayUnaccessData(array);
}

} // namespace detail

std::optional<std::vector<std::uint8_t>> ReadBytes(const VARIANT& value)
{
    SAFEARRAY* array = ArrayOf(value);
    if (!array) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> result;
    // UpdateBytes looks the array up again and unlocks it after the copy, even if the copy throws.
    UpdateBytes(value, [&](std::span<std::uint8_t> bytes) { result.emplace(bytes.begin(), bytes.end()); });
    return result;
}

ArrayHolder NewByteArray(std::size_t size)
{
    // SafeArrayCreateVector takes a 32-bit count, so larger sizes are refused before the call.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw std::bad_alloc();
    ArrayHolder array(SafeArrayCreateVector(VT_UI1, 0, static_cast<uint32_t>(size)));
    if (!array) throw std::bad_alloc();
    return array;
}

} // namespace qkcards::server

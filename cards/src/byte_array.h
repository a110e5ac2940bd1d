// Byte arrays as they cross the interfaces: a VARIANT holding a SAFEARRAY
// whose data is read as bytes, one per element of its first dimension.
#pragma once

#include <zx/com/automation.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace qkcards::server {

// The array a variant holds (directly or by reference), or null.
SAFEARRAY* ArrayOf(const VARIANT& value);

// The first n bytes of the array's data, n = the element count of its first
// dimension; nullopt when the variant holds no array. Throws ComError when
// the array cannot be read.
std::optional<std::vector<std::uint8_t>> ReadBytes(const VARIANT& value);

// Runs fn on the array's first n bytes in place, with the data locked.
// Throws ComError when there is no array or it cannot be read.
template <class F> void UpdateBytes(SAFEARRAY* array, F&& fn);
template <class F> void UpdateBytes(const VARIANT& value, F&& fn);

struct ArrayDestroyer {
    void operator()(SAFEARRAY* array) const noexcept { SafeArrayDestroy(array); }
};
using ArrayHolder = std::unique_ptr<SAFEARRAY, ArrayDestroyer>;

// A new VT_UI1 vector with bounds 0..size-1; throws std::bad_alloc.
ArrayHolder NewByteArray(std::size_t size);

namespace detail {
// Locks the array's data and returns its first n bytes (n as ReadBytes).
std::span<std::uint8_t> LockBytes(SAFEARRAY* array);
void UnlockBytes(SAFEARRAY* array) noexcept;
} // namespace detail

template <class F> void UpdateBytes(SAFEARRAY* array, F&& fn)
{
    const std::span<std::uint8_t> bytes = detail::LockBytes(array);
    struct Unlock {
        SAFEARRAY* a;
        ~Unlock() { detail::UnlockBytes(a); }
    } unlock {array};
    fn(bytes);
}

template <class F> void UpdateBytes(const VARIANT& value, F&& fn)
{
    UpdateBytes(ArrayOf(value), std::forward<F>(fn));
}

} // namespace qkcards::server

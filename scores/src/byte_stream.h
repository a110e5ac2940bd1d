// Little-endian packing of fixed-size records, independent of the host's
// byte order and of any struct layout.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace zx::scores::detail {

class TByteWriter {
public:
    explicit TByteWriter(std::span<std::uint8_t> out)
        : FOut(out)
    {
    }

    void U8(std::uint8_t v) { Unsigned(v); }
    void I16(std::int16_t v) { Unsigned(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { Unsigned(static_cast<std::uint32_t>(v)); }
    void I64(std::int64_t v) { Unsigned(static_cast<std::uint64_t>(v)); }
    void F32(float v) { Unsigned(std::bit_cast<std::uint32_t>(v)); }
    void F64(double v) { Unsigned(std::bit_cast<std::uint64_t>(v)); }

    template <class T, std::size_t N> void Bytes(std::span<const T, N> field)
    {
        static_assert(sizeof(T) == 1);
        Reserve(field.size());
        for (T c : field) FOut[FPos++] = static_cast<std::uint8_t>(c);
    }

    std::size_t Position() const { return FPos; }

private:
    template <class U> void Unsigned(U v)
    {
        static_assert(std::is_unsigned_v<U>);
        Reserve(sizeof(U));
        for (std::size_t i = 0; i < sizeof(U); ++i) FOut[FPos++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void Reserve(std::size_t n) const
    {
        if (n > FOut.size() - FPos) throw std::logic_error("record larger than its buffer");
    }

    std::span<std::uint8_t> FOut;
    std::size_t FPos = 0;
};

class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> in)
        : FIn(in)
    {
    }

    std::uint8_t U8() { return Unsigned<std::uint8_t>(); }
    std::int16_t I16() { return static_cast<std::int16_t>(Unsigned<std::uint16_t>()); }
    std::int32_t I32() { return static_cast<std::int32_t>(Unsigned<std::uint32_t>()); }
    std::int64_t I64() { return static_cast<std::int64_t>(Unsigned<std::uint64_t>()); }
    float F32() { return std::bit_cast<float>(Unsigned<std::uint32_t>()); }
    double F64() { return std::bit_cast<double>(Unsigned<std::uint64_t>()); }

    template <class T, std::size_t N> void Bytes(std::span<T, N> field)
    {
        static_assert(sizeof(T) == 1);
        Reserve(field.size());
        for (T& c : field) c = static_cast<T>(FIn[FPos++]);
    }

    std::size_t Position() const { return FPos; }

private:
    template <class U> U Unsigned()
    {
        Reserve(sizeof(U));
        U v = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i)
            v |= static_cast<U>(static_cast<U>(FIn[FPos++]) << (8 * i));
        return v;
    }
    void Reserve(std::size_t n) const
    {
        if (n > FIn.size() - FPos) throw std::logic_error("record larger than its buffer");
    }

    std::span<const std::uint8_t> FIn;
    std::size_t FPos = 0;
};

} // namespace zx::scores::detail

#pragma once
// Little-endian loads and stores of the wire's fixed-size fields, whatever the platform's own
// byte order: integers in two's complement, floats as their IEEE 754 bit patterns.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace net::le {

template <class T>
using UnsignedOf = std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>, std::int32_t, T>>;

template <class T>
void Store(std::uint8_t* out, T value) {
    static_assert(std::is_integral_v<T> || std::is_same_v<T, float>, "a wire field is an integer or a float");
    const auto bits = std::bit_cast<UnsignedOf<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <class T>
[[nodiscard]] T Load(const std::uint8_t* in) {
    static_assert(std::is_integral_v<T> || std::is_same_v<T, float>, "a wire field is an integer or a float");
    UnsignedOf<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<UnsignedOf<T>>(in[i]) << (8 * i);
    return std::bit_cast<T>(bits);
}

}  // namespace net::le

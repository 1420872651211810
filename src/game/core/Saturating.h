#pragma once

#include <concepts>
#include <limits>

/// Arithmetic that sticks at the limits of its type. A save may hold any number at all, and must not overflow one.
namespace Railway::Game {

template <std::signed_integral T> constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

template <std::signed_integral T> constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b < 0 && a > Limits::max() + b) return Limits::max();
    if (b > 0 && a < Limits::min() + b) return Limits::min();
    return a - b;
}

}  // namespace Railway::Game

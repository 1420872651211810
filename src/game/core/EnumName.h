#pragma once

#include <array>
#include <string_view>

namespace Railway::Game {

/// The name of an enumerator whose type has an `EnumNames` list beside it; empty for a value that is not listed.
/// Data files spell enumerators by the same names, and text keys and analytics events are built from them.
template <class Enum>
requires requires(Enum value) {
    EnumNames(value);
}
constexpr std::string_view ToString(Enum value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "";
}

}  // namespace Railway::Game

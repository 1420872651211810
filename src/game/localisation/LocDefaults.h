#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Railway {

/// One text in both languages.
struct LocText {
    std::string ru;
    std::string en;
};

/// Lets a `string_view` be looked up among `string` keys without a copy.
struct TextKeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using TextMap = std::unordered_map<std::string, LocText, TextKeyHash, std::equal_to<>>;

/// The built-in texts of the whole game. They are written down in `texts/`, grouped by the family of the key.
class LocDefaults {
public:
    LocDefaults() = delete;

    /// Filled on first use and never changed. Override tables do not reach it.
    static const TextMap& Table();
};

}  // namespace Railway

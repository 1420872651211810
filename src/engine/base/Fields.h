#pragma once

#include <string_view>

/// Lists the fields of a record whose JSON keys are the fields' own names, in key order (see Json.h):
///
///     struct StockEntry {
///         std::string good;
///         float amount = 0;
///         JSON_FIELDS(good, amount);
///     };
#define JSON_FIELDS(...)                                                                                               \
    template <class Visitor> void Fields(Visitor& visitor) {                                                           \
        ::Engine::VisitFields(visitor, #__VA_ARGS__, __VA_ARGS__);                                                     \
    }                                                                                                                  \
    static_assert(true, "takes a semicolon")

namespace Engine {

/// Removes the first name from a list such as "good, amount" and returns it.
constexpr std::string_view TakeFieldName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

template <class Visitor, class... Field> void VisitFields(Visitor& visitor, std::string_view names, Field&... fields) {
    (visitor(TakeFieldName(names), fields), ...);
}

}  // namespace Engine

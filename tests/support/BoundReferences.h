#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

/// Expects every reference of a view to be set. All its fields must be named, in order, or this does not compile; so a
/// new field cannot be forgotten here either.
#define EXPECT_ALL_BOUND(view, ...)                                                                                    \
    do {                                                                                                               \
        const auto& [__VA_ARGS__] = view;                                                                              \
        ::Railway::ExpectBound(#view, #__VA_ARGS__, __VA_ARGS__);                                                      \
    } while (false)

namespace Railway {

template <class T> bool IsBound(const Engine::Ref<T>& reference) {
    return reference != nullptr;
}
template <class T> bool IsBound(const std::vector<T>& references) {
    return !references.empty() && std::ranges::all_of(references, [](const T& one) { return IsBound(one); });
}

template <class... Fields> void ExpectBound(std::string_view view, std::string_view names, const Fields&... fields) {
    const std::vector<std::string> name = Engine::Utf8::Split(names, ',');
    const bool bound[] = {IsBound(fields)...};
    for (std::size_t i = 0; i < name.size(); ++i) EXPECT_TRUE(bound[i]) << view << ": " << name[i] << " is not set";
}

}  // namespace Railway

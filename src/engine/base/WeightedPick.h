#pragma once

#include "engine/base/Random.h"

#include <functional>

namespace Engine {

/// One of the items, of which there must be at least one, each as likely as its weight.
template <class List, class Weight> const auto& WeightedPick(const List& items, Weight weightOf) {
    float total = 0;
    for (const auto& item : items) total += std::invoke(weightOf, item);
    float left = Random::Value() * total;
    for (const auto& item : items) {
        left -= std::invoke(weightOf, item);
        if (left <= 0) return item;
    }
    return items.back();
}

}  // namespace Engine

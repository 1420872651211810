#pragma once

#include "engine/base/Random.h"

#include <functional>
#include <vector>

namespace Railway::Game {

/// One of the items, of which there must be at least one, each as likely as its weight.
template <class T, class Weight> const T& WeightedPick(const std::vector<T>& items, Weight weightOf) {
    float total = 0;
    for (const T& item : items) total += std::invoke(weightOf, item);
    float left = Engine::Random::Value() * total;
    for (const T& item : items) {
        left -= std::invoke(weightOf, item);
        if (left <= 0) return item;
    }
    return items.back();
}

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway::TrackBuild {

/// Below this length a vector has no direction.
constexpr float LeastNormal = 1e-5f;

/// Zero for a vector too short to have a direction.
inline Vec3 UnitOrZero(Vec3 v) {
    const float length = Length(v);
    return length > LeastNormal ? v / length : Vec3();
}

/// An empty list with room for `capacity` values, so that the first builds do not grow it.
template <class T> std::vector<T> Reserved(std::size_t capacity) {
    std::vector<T> values;
    values.reserve(capacity);
    return values;
}

}  // namespace Railway::TrackBuild

#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// One of the nine places in a box: where a text sits, where a layout gathers its children, where a rect is pinned.
enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The place as a fraction of the box: (0, 0) is lower left, (1, 1) upper right.
inline Vec2 AnchorPoint(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3, row = index / 3;
    return {0.5f * static_cast<float>(column), 1 - 0.5f * static_cast<float>(row)};
}

/// Distances inward from the four edges of a box: `8`, `{16, 8}` (sides, ends) or `{left, bottom, right, top}`.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float l, float b, float r, float t) : left(l), bottom(b), right(r), top(t) {}

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Sum() const { return Min() + Max(); }
    bool IsZero() const { return *this == Insets(); }
    bool operator==(const Insets&) const = default;
};

}  // namespace Engine

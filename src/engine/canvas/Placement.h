#pragma once

#include "engine/canvas/Anchor.h"

namespace Engine {

/// Where a rect lies in its parent. The origin is at the bottom left and y is up.
struct Placement {
    Vec2 anchorMin{0.5f};  ///< fractions of the parent
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};     ///< fraction of the rect itself; it turns and scales about this point
    Vec2 position{0};     ///< of the pivot, from the same fraction of the box between the anchors
    Vec2 sizeDelta{100};  ///< how much larger the rect is than the box between the anchors

    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    /// The pivot, in the coordinates that `parent` is given in.
    Vec2 PivotIn(const Rect& parent) const {
        return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
    }
    bool operator==(const Placement&) const = default;
};

/// Placements by name: `At::TopRight({-12, -82}, {288, 334})`, `At::Fill(16)`, `At::TopBand(70)`.
namespace At {

/// A fixed size, with both anchors at one point.
inline Placement Point(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    return {anchor, anchor, pivot, position, size};
}

// A fixed size, anchored and pivoted at the same place. Positions are signed: from the top right both are negative.
// clang-format off
inline Placement TopLeft(Vec2 position, Vec2 size)     { return Point({0, 1}, {0, 1}, position, size); }
inline Placement Top(Vec2 position, Vec2 size)         { return Point({0.5f, 1}, {0.5f, 1}, position, size); }
inline Placement TopRight(Vec2 position, Vec2 size)    { return Point({1, 1}, {1, 1}, position, size); }
inline Placement Left(Vec2 position, Vec2 size)        { return Point({0, 0.5f}, {0, 0.5f}, position, size); }
inline Placement Center(Vec2 position, Vec2 size)      { return Point(Vec2(0.5f), Vec2(0.5f), position, size); }
inline Placement Right(Vec2 position, Vec2 size)       { return Point({1, 0.5f}, {1, 0.5f}, position, size); }
inline Placement BottomLeft(Vec2 position, Vec2 size)  { return Point({0, 0}, {0, 0}, position, size); }
inline Placement Bottom(Vec2 position, Vec2 size)      { return Point({0.5f, 0}, {0.5f, 0}, position, size); }
inline Placement BottomRight(Vec2 position, Vec2 size) { return Point({1, 0}, {1, 0}, position, size); }
// clang-format on

/// The lower left and upper right corners, each as an offset from its anchor.
inline Placement Corners(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax, Vec2 pivot = Vec2(0.5f)) {
    return {anchorMin, anchorMax, pivot, offsetMin + (offsetMax - offsetMin) * pivot, offsetMax - offsetMin};
}
/// Between two fractions of the parent.
inline Placement Fractions(Vec2 min, Vec2 max, Insets in = {}) {
    return Corners(min, max, in.Min(), -in.Max());
}
inline Placement Fill(Insets in = {}) {
    return Fractions({0, 0}, {1, 1}, in);
}

// A strip along one edge of the parent. The inset of the opposite edge is not used.
inline Placement TopBand(float height, Insets in = {}) {
    return Corners({0, 1}, {1, 1}, {in.left, -in.top - height}, -in.Max(), {0.5f, 1});
}
inline Placement BottomBand(float height, Insets in = {}) {
    return Corners({0, 0}, {1, 0}, in.Min(), {-in.right, in.bottom + height}, {0.5f, 0});
}
inline Placement LeftBand(float width, Insets in = {}) {
    return Corners({0, 0}, {0, 1}, in.Min(), {in.left + width, -in.top}, {0, 0.5f});
}
inline Placement RightBand(float width, Insets in = {}) {
    return Corners({1, 0}, {1, 1}, {-in.right - width, in.bottom}, -in.Max(), {1, 0.5f});
}

}  // namespace At
}  // namespace Engine

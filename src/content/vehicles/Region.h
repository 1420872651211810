#pragma once

#include "game/Prelude.h"

#include <initializer_list>
#include <vector>

namespace Railway::Content {

/// The corners of a flat convex polygon, in order.
using Outline = std::vector<Vec3>;

/// A convex piece of space, used like masking tape: whatever part of a `Shell` lies in it is painted or cut out.
///
/// A new region is all of space, and each call narrows a copy: `Band(2, 3).Along(-4, 4)`.
class Region {
public:
    struct Wall {
        Vec3 outward;
        float offset = 0;

        /// Negative inside.
        float DistanceTo(Vec3 point) const { return Dot(outward, point) - offset; }
    };
    struct Pieces {
        Outline inside;  ///< empty when the outline misses the region, and then there is nothing `outside` either
        std::vector<Outline> outside;
    };

    Region Within(Vec3 outward, Vec3 pointOnWall) const;
    Region Above(float y) const { return Within(Axis::Down, {0, y, 0}); }
    Region Below(float y) const { return Within(Axis::Up, {0, y, 0}); }
    Region Ahead(float z) const { return Within(Axis::Back, {0, 0, z}); }
    Region Behind(float z) const { return Within(Axis::Forward, {0, 0, z}); }
    Region Along(float from, float to) const { return Ahead(from).Behind(to); }
    Region Across(float from, float to) const {
        return Within(Axis::Left, {from, 0, 0}).Within(Axis::Right, {to, 0, 0});
    }

    Region Grown(float margin) const;
    /// The same on the other side of the vehicle, and at its other end.
    Region OtherSide() const { return Flipped({-1, 1, 1}); }
    Region OtherEnd() const { return Flipped({-1, 1, -1}); }

    Pieces Split(const Outline& outline) const;
    const std::vector<Wall>& Walls() const { return walls; }

private:
    Region Flipped(Vec3 signs) const;

    std::vector<Wall> walls;
};

/// All round the vehicle between two heights.
Region Band(float low, float high);
/// A convex shape as seen from the side, in (z, y), taken through both sides.
Region SideShape(std::initializer_list<Vec2> corners);
/// A convex shape as seen from the front, in (x, y), taken through both ends unless it is narrowed with `Ahead`.
Region FrontShape(std::initializer_list<Vec2> corners);
/// Rectangles with `corner` metres cut off each corner.
Region SidePane(float fromZ, float toZ, float low, float high, float corner = 0);
Region FrontPane(float fromX, float toX, float low, float high, float corner = 0);

}  // namespace Railway::Content

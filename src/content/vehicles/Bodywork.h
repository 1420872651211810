#pragma once

#include "content/map/Shapes.h"

#include <functional>
#include <span>

namespace Railway::Content {

/// A vehicle's triangles while it is being modelled, sorted by when and how they are drawn.
///
/// Models are in metres, with +z forward and the origin in the middle at the height of the rail head or the road.
struct Bodywork {
    using Drawing = std::function<void()>;
    static constexpr auto Painted = LowPolyMesh::Paint::Vertices;

    LowPolyMesh body{Painted};      ///< the outline, seen from any distance
    LowPolyMesh trim{Painted};      ///< seen only from near by
    LowPolyMesh distant{Painted};   ///< stands in for `trim` from afar
    LowPolyMesh interior{Painted};  ///< lit as if by lamps of its own
    LowPolyMesh lights{Painted};    ///< shines in its own colours: dials, screens, ceiling lamps
    LowPolyMesh glass{Painted};     ///< tinted from outside, clear from inside

    /// Draws in another frame.
    void Placed(const Mat4& frame, const Drawing& draw);
    void At(Vec3 position, const Drawing& draw) { Placed(Compose(position), draw); }
    /// Draws the right side, and mirrors it to the left.
    void BothSides(const Drawing& draw);
    /// Draws the front end, and turns it round for the rear.
    void BothEnds(const Drawing& draw);
    void AtRear(const Drawing& draw) { Placed(Compose({}, Euler(0, 180, 0)), draw); }
};

/// A box between two opposite corners.
void Slab(LowPolyMesh& mesh, Vec3 from, Vec3 to, Color color);
/// A box with no underside whose top is drawn in by `inset` in x and z: a hatch, a casing, a seat. It hangs
/// upside down when `to` is the lower corner.
void Mound(LowPolyMesh& mesh, Vec3 from, Vec3 to, Vec2 inset, Color color);
/// A thin rod bent through the points: a handrail, a pipe, a stay.
void Tube(LowPolyMesh& mesh, std::initializer_list<Vec3> points, Color color, float radius = 0.025f);

// Flat things, seen only from where `facing` points.

void Polygon(LowPolyMesh& mesh, std::span<const Vec3> corners, Vec3 facing, Color color);
/// A painted line.
void Stroke(LowPolyMesh& mesh, Vec3 from, Vec3 to, float width, Vec3 facing, Color color);

/// Calls `draw` with `count` values evenly spread from the first to the last.
void Spread(float first, float last, int count, const std::function<void(float)>& draw);

}  // namespace Railway::Content

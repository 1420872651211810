#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

/// A line through points, measured so that a place on it can be named by its distance from the start.
class Polyline {
public:
    struct Place {
        Vec3 point;
        Vec3 direction;  ///< of the piece that it lies on, toward the end; a unit vector, or zero
    };
    struct Nearest {
        float along = 0;
        float distance = Infinity;  ///< on the map
    };

    /// With fewer than two points it has no length, and no places.
    explicit Polyline(std::vector<Vec3> through);

    const std::vector<Vec3>& Points() const { return points; }
    int LastPoint() const { return static_cast<int>(points.size()) - 1; }
    /// Metres from the start to one of the points.
    float DistanceTo(int point) const { return cum[point]; }
    float Length() const { return cum.back(); }

    /// The distance is clamped to the line.
    Place At(float distance) const;
    /// The place that is nearest on the map.
    Nearest NearestTo(Vec3 point) const;
    /// Whether the box round it comes so close to the point, on the map.
    bool IsWithin(float radius, Vec3 point) const;

private:
    std::vector<Vec3> points;
    std::vector<float> cum{0};
    Bounds bounds;
};

}  // namespace Railway::Game

#pragma once

#include "content/map/MapPlan.h"

namespace Railway::Content {

/// The height of the rails, for every point of the map: level around each site, and easing from one site to the next.
///
/// Because all track lies on this one surface, tracks meet at every switch and diamond without anybody matching their
/// heights, and a designer sets grades just by giving sites their heights.
class GradeSurface {
public:
    explicit GradeSurface(const std::vector<SitePlan>& sites);

    float HeightAt(Vec2 point) const;
    Vec3 Lift(Vec2 point) const { return AtHeight(point, HeightAt(point)); }
    /// The direction of the map, tilted to follow the surface.
    Vec3 Along(Vec2 point, Vec2 direction) const;

private:
    struct Level {
        Vec2 center;
        float radius, height;
    };

    std::vector<Level> levels;
};

}  // namespace Railway::Content

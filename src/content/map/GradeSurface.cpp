/*
 * Turns the sites' heights into one surface, weighting each by the inverse square of the distance
 * to the rim of its level disc, and takes slopes by sampling that surface twice.
 */
#include "content/map/GradeSurface.h"

#include "content/map/SiteLayout.h"

namespace Railway::Content {

namespace {

constexpr float SlopeProbe = 4;  ///< metres

}  // namespace

GradeSurface::GradeSurface(const std::vector<SitePlan>& sites) {
    for (const SitePlan& site : sites) levels.push_back({site.at, SiteLayout::Of(site.kind).levelRadius, site.height});
}

float GradeSurface::HeightAt(Vec2 point) const {
    float sum = 0, weights = 0;
    for (const Level& level : levels) {
        const float beyond =
            std::sqrt(Square(point.x - level.center.x) + Square(point.y - level.center.y)) - level.radius;
        // Also keeps the weight below from dividing by zero. Where discs overlap, the earlier site
        // wins.
        if (beyond <= TinyLength) return level.height;
        // 10 m and 20 m beyond sites at 100 and 110, the weights 0.01 and 0.0025 give 102.
        const float weight = 1 / Square(beyond);
        sum += weight * level.height;
        weights += weight;
    }
    return sum / weights;
}

Vec3 GradeSurface::Along(Vec2 point, Vec2 direction) const {
    const float rise = HeightAt(point + direction * SlopeProbe) - HeightAt(point - direction * SlopeProbe);
    return Normalized(AtHeight(direction, rise / (2 * SlopeProbe)));
}

}  // namespace Railway::Content

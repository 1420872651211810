/*
 * Adds up the lengths of a line's pieces once, so that places can be turned into distances and
 * back.
 */
#include "game/traffic/Polyline.h"

#include <algorithm>

namespace Railway::Game {

Polyline::Polyline(std::vector<Vec3> through) : points(std::move(through)) {
    for (const Vec3 point : points) bounds.Include(point);
    for (size_t i = 1; i < points.size(); ++i) cum.push_back(cum.back() + Distance(points[i - 1], points[i]));
}

Polyline::Place Polyline::At(float distance) const {
    // Leaving the first and last sums out of the search always yields a real piece, given at least
    // two points. With sums 0, 3 and 7, a distance of 5 lies halfway along the second piece.
    const size_t to = std::upper_bound(cum.begin() + 1, cum.end() - 1, distance) - cum.begin(), from = to - 1;
    return {Lerp(points[from], points[to], InverseLerp(cum[from], cum[to], distance)),
            Normalized(points[to] - points[from])};
}

Polyline::Nearest Polyline::NearestTo(Vec3 point) const {
    Nearest nearest;
    for (int i = 0; i < LastPoint(); ++i) {
        const Vec2 span = OnMap(points[i + 1] - points[i]), offset = OnMap(point - points[i]);
        const float t = InverseLerp(0, LengthSquared(span), Dot(offset, span));
        const float distance = Distance(offset, span * t);
        if (distance < nearest.distance) nearest = {Lerp(cum[i], cum[i + 1], t), distance};
    }
    return nearest;
}

bool Polyline::IsWithin(float radius, Vec3 point) const {
    // Tests the box only, so the line itself may be farther away than `radius`.
    return LastPoint() > 0 && LengthSquared(OnMap(bounds.ClosestPoint(point) - point)) <= Square(radius);
}

}  // namespace Railway::Game

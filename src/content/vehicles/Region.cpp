/*
 * Describes a convex part of space as a list of walls and cuts flat outlines by it. Within adds a
 * wall to a copy, so calls can be chained, and the shape functions are built from it. Split then
 * takes an outline through the walls one by one and sorts it into the piece inside and the pieces
 * left over.
 */
#include "content/vehicles/Region.h"

namespace Railway::Content {
namespace {

constexpr float OnWall = 1e-4f;  ///< metres; a corner this near to a wall lies on both its sides

/// What lies on the wall's inner side (`side` 1) or its outer side (-1).
Outline Clip(const Outline& outline, const Region::Wall& wall, float side) {
    Outline kept;
    bool anyClear = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float a = wall.DistanceTo(from) * side, b = wall.DistanceTo(to) * side;
        anyClear |= a < -OnWall;
        if (a <= OnWall) kept.push_back(from);
        // Distances of -1 and 3 put the cut at -1 / -4, a quarter of the way along. The test
        // demands a real crossing, so the divisor is never zero.
        if (std::min(a, b) < -OnWall && std::max(a, b) > OnWall) kept.push_back(Lerp(from, to, a / (a - b)));
    }
    // Without a corner clear of the wall, the outline only touches it or lies in it, and keeping
    // that would leave a sliver with no area.
    return anyClear ? kept : Outline();
}

/// `across` is the direction in which the shape's first coordinate grows.
Region Extrusion(Region region, std::initializer_list<Vec2> corners, Vec3 across) {
    const auto lift = [&](Vec2 point) { return across * point.x + Axis::Up * point.y; };
    Vec2 middle;
    for (const Vec2 corner : corners) middle += corner / static_cast<float>(corners.size());
    Vec2 from = *std::prev(corners.end());
    for (const Vec2 to : corners) {
        // Sign turns the normal away from the middle, so the corners may run either way round.
        // They must form a convex shape, since the walls are intersected.
        const Vec2 normal(to.y - from.y, from.x - to.x);
        region = region.Within(lift(normal * Sign(Dot(normal, from - middle))), lift(from));
        from = to;
    }
    return region;
}

Region Opening(Vec3 across, float from, float to, float low, float high, float corner) {
    // Top and bottom come first, so that a row of windows leaves one long strip above it and one below.
    Region pane = Band(low, high).Within(-across, across * from).Within(across, across * to);
    if (corner == 0) return pane;
    // Each slanting wall cuts off a triangle with two legs as long as corner.
    for (const float side : {-1.f, 1.f}) {
        const Vec3 edge = across * (side < 0 ? from : to);
        pane = pane.Within(across * side + Axis::Up, edge + Axis::Up * (high - corner))
                   .Within(across * side + Axis::Down, edge + Axis::Up * (low + corner));
    }
    return pane;
}

}  // namespace

Region Region::Within(Vec3 outward, Vec3 pointOnWall) const {
    Region narrowed = *this;
    // Unit length makes offsets and distances metres, which Grown and OnWall rely on.
    outward = Normalized(outward);
    narrowed.walls.push_back({outward, Dot(outward, pointOnWall)});
    return narrowed;
}

Region Region::Grown(float margin) const {
    Region grown = *this;
    for (Wall& wall : grown.walls) wall.offset += margin;
    return grown;
}

Region Region::Flipped(Vec3 signs) const {
    Region flipped = *this;
    // The offset stays, so signs of ±1 mirror the wall about the origin: one at x = 1.5 faces the
    // other way and stands at -1.5.
    for (Wall& wall : flipped.walls) wall.outward *= signs;
    return flipped;
}

Region::Pieces Region::Split(const Outline& outline) const {
    Pieces pieces{outline, {}};
    for (const Wall& wall : walls) {
        // Cuts from what earlier walls left, before inside is replaced, so the pieces never
        // overlap. If a wall leaves nothing inside, both results are empty, even when pieces had
        // been cut off: the region misses the outline, which is then not returned.
        Outline beyond = Clip(pieces.inside, wall, -1);
        pieces.inside = Clip(pieces.inside, wall, 1);
        if (pieces.inside.empty()) return {};
        if (!beyond.empty()) pieces.outside.push_back(std::move(beyond));
    }
    return pieces;
}

Region Band(float low, float high) {
    return Region().Above(low).Below(high);
}

Region SideShape(std::initializer_list<Vec2> corners) {
    return Extrusion({}, corners, Axis::Forward);
}

Region FrontShape(std::initializer_list<Vec2> corners) {
    return Extrusion({}, corners, Axis::Right);
}

Region SidePane(float fromZ, float toZ, float low, float high, float corner) {
    return Opening(Axis::Forward, fromZ, toZ, low, high, corner);
}

Region FrontPane(float fromX, float toX, float low, float high, float corner) {
    return Opening(Axis::Right, fromX, toX, low, high, corner);
}

}  // namespace Railway::Content

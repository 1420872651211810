/*
 * Enters every piece of a polyline in all the buckets it could be the answer for, so that a query
 * has to measure only the pieces listed in one bucket.
 */
#include "content/map/PathIndex.h"

namespace Railway::Content {

namespace {

constexpr float BucketSize = 32;

}  // namespace

PathIndex::PathIndex(Rect extent, float reach) : reach(reach), buckets(extent, BucketSize) {}

void PathIndex::Add(int path, const Vertex& a, const Vertex& b) {
    const int index = static_cast<int>(pieces.size());
    pieces.push_back({a, b, path});
    // Distances count from the edge, so a wide piece must be entered further out than the reach
    // alone.
    const float margin = reach + std::max(a.halfWidth, b.halfWidth);
    const Vec2 low = glm::min(OnMap(a.point), OnMap(b.point)), high = glm::max(OnMap(a.point), OnMap(b.point));
    buckets.ForEachIn(Rect::Between(low - margin, high + margin),
                      [&](std::vector<int>& bucket, Vec2) { bucket.push_back(index); });
}

Nearby PathIndex::Nearest(Vec2 point) const {
    const Piece* best = nullptr;
    float bestDistance = reach, bestShare = 0;
    for (const int index : buckets.Nearest(point)) {
        const Piece& piece = pieces[index];
        const float runX = piece.b.point.x - piece.a.point.x, runZ = piece.b.point.z - piece.a.point.z;
        const float x = point.x - piece.a.point.x, z = point.y - piece.a.point.z;
        // The tiny addend gives a piece without length the share 0 instead of a division by zero.
        const float share = Clamp01((x * runX + z * runZ) / (runX * runX + runZ * runZ + TinyLength));
        // The width changes along the piece: 7 m from the axis, halfway between half widths 2 and
        // 4, leaves 4. Inside it is negative, so where pieces overlap the deepest one wins.
        const float distance = std::sqrt(Square(x - runX * share) + Square(z - runZ * share)) -
                               LerpUnclamped(piece.a.halfWidth, piece.b.halfWidth, share);
        if (distance < bestDistance) best = &piece, bestDistance = distance, bestShare = share;
    }
    if (!best) return {};
    return {bestDistance, Lerp(best->a.point, best->b.point, bestShare), Normalized(best->b.point - best->a.point),
            best->path, Lerp(best->a.along, best->b.along, bestShare)};
}

}  // namespace Railway::Content

#pragma once

#include "content/map/Grid.h"

namespace Railway::Content {

/// The nearest point of a track, a road or a body of water. Tests false when none is within reach.
struct Nearby {
    float distance = Infinity;  ///< metres on the map to its edge, negative inside; for a track, to its axis
    Vec3 point;                 ///< on its centre line
    Vec3 direction;
    int path = -1;    ///< index of the segment, the road or the body of water
    float along = 0;  ///< metres from that one's start

    explicit operator bool() const { return path >= 0; }
};

/// Finds the nearest of many polylines, as far as a fixed reach from their edges.
class PathIndex {
public:
    struct Vertex {
        Vec3 point;
        float along = 0;
        float halfWidth = 0;
    };

    PathIndex() = default;
    PathIndex(Rect extent, float reach);

    void Add(int path, const Vertex& a, const Vertex& b);
    Nearby Nearest(Vec2 point) const;

private:
    struct Piece {
        Vertex a, b;
        int path;
    };

    float reach = 0;
    std::vector<Piece> pieces;
    Grid<std::vector<int>> buckets;  ///< every piece that is within reach of any place in the bucket
};

}  // namespace Railway::Content

#pragma once

#include "content/map/Place.h"
#include "game/track/LowPolyMesh.h"

#include <span>

namespace Railway::Content {

/// A corner of a cross-section, and the colour of the strip from it to the next.
struct Rib {
    float x, y;
    Color color;
};

/// Draws a cross-section along a path. A strip that runs from left to right faces up, so a solid's corners go
/// clockwise as seen along the path.
void Sweep(LowPolyMesh& mesh, std::span<const Place> path, const std::vector<Rib>& section);

/// Holds a section that reaches so far to each side of the path, below it and above it.
Bounds SweptBounds(std::span<const Place> path, float halfWidth, float below, float above);

/// `placeAt` of evenly spaced distances, both ends included, no more than `step` apart.
template <class PlaceAt> std::vector<Place> SamplePath(float from, float to, float step, PlaceAt placeAt) {
    const int pieces = std::max(CeilToInt(std::abs(to - from) / step), 1);
    std::vector<Place> path;
    for (int i = 0; i <= pieces; ++i) path.push_back(placeAt(Lerp(from, to, static_cast<float>(i) / pieces)));
    return path;
}

}  // namespace Railway::Content

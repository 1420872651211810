/*
 * Turns a cross-section and a list of places into flat quads, one for each pair of neighbouring
 * corners between two neighbouring places.
 */
#include "content/map/Sweep.h"

namespace Railway::Content {

void Sweep(LowPolyMesh& mesh, std::span<const Place> path, const std::vector<Rib>& section) {
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Place &near = path[i], &far = path[i + 1];
        for (size_t k = 0; k + 1 < section.size(); ++k) {
            const Rib &a = section[k], &b = section[k + 1];
            // The vector after the corners is the side the quad faces: from x = -1 to x = 1 at
            // equal heights it is 2 * Up.
            mesh.Face({near.At(a.x, a.y, 0), far.At(a.x, a.y, 0), far.At(b.x, b.y, 0), near.At(b.x, b.y, 0)},
                      near.Right() * (a.y - b.y) + Axis::Up * (b.x - a.x), a.color);
        }
    }
}

// Takes `halfWidth` along both x and z, since a place may head in any direction.
Bounds SweptBounds(std::span<const Place> path, float halfWidth, float below, float above) {
    Bounds bounds;
    for (const Place& place : path)
        bounds.Include(Bounds{place.position - Vec3(halfWidth, below, halfWidth),
                              place.position + Vec3(halfWidth, above, halfWidth)});
    return bounds;
}

}  // namespace Railway::Content

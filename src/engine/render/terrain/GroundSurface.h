#pragma once

#include <memory>
#include <vector>

#include "engine/render/terrain/GroundMesher.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class Terrain;

/// Draws a tile's ground as a quadtree of squares: small and exact near the camera, large and loose far from it.
/// A square's mesh is made when it is first seen.
class GroundSurface {
public:
    explicit GroundSurface(const Terrain& owner);

    void Submit(DrawList& list);

private:
    struct Node {
        GroundSquare square;
        Bounds bounds;       ///< in the tile's space
        int firstChild = 0;  ///< of four; 0 for a leaf
        std::shared_ptr<Mesh> mesh;
        float meshedError = 0;
    };

    void Grow(int index);
    void Visit(Node& node, DrawList& list);
    const Mesh& MeshOf(Node& node);

    const Terrain& terrain;
    std::vector<Node> nodes;
    std::shared_ptr<Material> material;
};

}  // namespace Engine

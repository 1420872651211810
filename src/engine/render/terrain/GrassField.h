#pragma once

#include <map>
#include <memory>

#include "engine/base/Math.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class Terrain;

/// The tufts on a tile, as square patches that are sown when the camera comes near and dropped when it leaves.
///
/// Each tuft has a distance at which it has sunk away, and a patch lists those that last longest first: the further
/// the patch, the fewer of its triangles are drawn.
class GrassField {
public:
    explicit GrassField(const Terrain& owner);

    void Submit(DrawList& list);

private:
    struct Patch {
        Bounds bounds;  ///< in the world
        std::shared_ptr<Mesh> mesh;
    };

    void SubmitPatch(Vec2i index, DrawList& list);
    Bounds GroundUnder(Vec2i index) const;

    const Terrain& terrain;
    std::shared_ptr<Material> material;
    std::map<std::pair<int, int>, Patch> patches;
    int patchesPerSide;
    float patchSize;
    float sownDensity = 0;
};

}  // namespace Engine

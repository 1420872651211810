#pragma once

#include "content/map/GroundCover.h"
#include "game/track/LowPolyMesh.h"

#include <memory>

namespace Engine {
class Material;
class Prefab;
class RandomGenerator;
}  // namespace Engine

namespace Railway::Content {

/// One model for each `TreeKind`, in its order. Each has simpler shapes for the middle and the far distance.
std::vector<std::shared_ptr<Prefab>> MakeTreePrototypes(const std::shared_ptr<Material>& material);

/// The crowns of a square of forest, around its middle.
std::shared_ptr<Mesh> MakeCanopy(float size);

/// An irregular ball of twenty faces, lighter on top: foliage, or a boulder.
void Clump(LowPolyMesh& mesh, Vec3 center, Vec3 radii, Color color, RandomGenerator& random);

}  // namespace Railway::Content

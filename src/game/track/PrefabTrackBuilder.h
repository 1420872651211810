#pragma once

#include "engine/render/MeshData.h"
#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Railway {

class RailNetwork;
class TrackSegment;

/// A finished piece of track: a mesh, and the material of each of its sub-meshes.
struct TrackModel {
    MeshData mesh;  ///< empty when nothing could be built
    std::vector<std::shared_ptr<Material>> materials;
};

/// Makes track out of an authored module by repeating it along a segment and bending it to the curve.
///
/// A whole number of copies is laid, stretched a little so that they fill the segment exactly. A module's meshes are
/// read once for each axis.
class PrefabTrackBuilder {
public:
    /// The network's module along the segment, in the local frame of `space`.
    static TrackModel Build(const TrackSegment& segment, const Object& space, const RailNetwork& network);
    /// Forgets what was read, so that an edited module is read again.
    static void ClearCache();
};

}  // namespace Railway

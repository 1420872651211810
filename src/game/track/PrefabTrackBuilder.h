#pragma once

#include "engine/render/MeshData.h"
#include "game/Prelude.h"
#include "game/core/ModelAxis.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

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
/// read once for each axis. Building goes through buffers of the class that keep their size from one segment to the
/// next, so it belongs to the main thread.
class PrefabTrackBuilder {
public:
    /// Fills `mesh` with the network's module along the segment, in the local frame of `space`, and appends the
    /// material of each of its sub-meshes to `materialsOut`. False, and both as they were, when nothing was built.
    static bool Build(MeshData& mesh, const TrackSegment& segment, const Object& space, const RailNetwork& network,
                      std::vector<std::shared_ptr<Material>>& materialsOut);
    /// Forgets what was read, so that an edited module is read again.
    static void ClearCache();

private:
    /// A module in the frame of the track: x sideways, y up, z along it.
    struct Source {
        std::vector<Vec3> positions;
        std::vector<Vec3> normals;  ///< of unit length, or zero
        std::vector<Vec2> uvs;
        std::vector<std::shared_ptr<Material>> materials;   ///< distinct, in the order of first appearance
        std::vector<std::vector<std::uint32_t>> triangles;  ///< by material
        float minZ = 0, maxZ = 0;                           ///< its extent along the track
        float topY = 0;                                     ///< its highest point
    };

    static const Source& GetSource(const Object& module, ModelAxis axis);
    static void ReadMesh(Source& source, const MeshRenderer& renderer, const Mat4& toModule, Quat correction);

    static std::map<std::uint64_t, Source> cache;  ///< by the module's identity and the axis
    static std::vector<Vec3> outPos, outNrm;
    static std::vector<Vec2> outUv;
    static std::vector<std::uint32_t> outTris;
    static std::vector<Vec3> tmpV, tmpN;
    static std::vector<Vec2> tmpUv;
    static std::vector<std::uint32_t> tmpTris;
};

}  // namespace Railway

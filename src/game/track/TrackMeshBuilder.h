#pragma once

#include "engine/render/MeshData.h"
#include "game/track/TrackPathSampler.h"

#include <span>

namespace Railway {

struct TrackProfile;

/// What sets one segment's mesh apart from its neighbours'.
struct TrackMeshOptions {
    bool capStart = false;  ///< the track ends here, so the extrusions are closed
    bool capEnd = false;
    float sleeperSkipStart = 0;  ///< metres without sleepers
    float sleeperSkipEnd = 0;
    float ballastOffsetY = 0;  ///< metres; keeps the beds of a switch's branches out of each other's plane
    bool lite = false;         ///< box rails and ballast only
};

/// Extrudes a profile along a spine. The cross-section never banks.
class TrackMeshBuilder {
public:
    enum SubMesh { Rails, Sleepers, Ballast };

    /// Rails, sleepers and ballast as three sub-meshes; empty when the spine is unusable. `upHint` is the world's up
    /// in the space of the samples.
    static MeshData Build(std::span<const TrackPathSample> samples, const TrackProfile& profile, Vec3 upHint,
                          const TrackMeshOptions& options);
    /// A flat top at the height of the sleepers and two slopes, to walk on.
    static MeshData BuildCollider(std::span<const TrackPathSample> samples, const TrackProfile& profile, Vec3 upHint,
                                  const TrackMeshOptions& options);
};

}  // namespace Railway

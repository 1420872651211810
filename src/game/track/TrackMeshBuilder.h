#pragma once

#include "engine/render/MeshData.h"
#include "game/track/TrackPathSampler.h"

#include <array>
#include <span>
#include <vector>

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
///
/// Every build goes through buffers of the class, which keep their size from one segment to the next, so building
/// belongs to the main thread and one build never runs inside another.
class TrackMeshBuilder {
public:
    enum SubMesh { Rails, Sleepers, Ballast };

    /// One cross-section: a profile point (x, y) lies at p + x·r + y·u.
    struct Frame {
        Vec3 p;        ///< on the spine
        Vec3 r, u, f;  ///< right, up and forward, each of unit length
        float d = 0;   ///< metres from the first sample
    };

    /// Fills `mesh` with rails, sleepers and ballast as three sub-meshes; false, and `mesh` as it was, when the spine
    /// is unusable. `upHint` is the world's up in the space of the samples.
    static bool Build(MeshData& mesh, std::span<const TrackPathSample> samples, const TrackProfile& profile,
                      Vec3 upHint, const TrackMeshOptions& options);
    /// Fills `mesh` with a flat top at the height of the sleepers and two slopes, to walk on: positions and one list
    /// of triangles.
    static bool BuildCollider(MeshData& mesh, std::span<const TrackPathSample> samples, const TrackProfile& profile,
                              Vec3 upHint, const TrackMeshOptions& options);

private:
    using Outline = std::array<Vec2, 4>;

    static void ClearBuffers();
    static void TakeUp(Vec3 upHint);
    static bool BuildFrames(std::span<const TrackPathSample> samples);
    static float FittedTile(float length, float tile);
    static void AddRail(float x, const TrackProfile& profile, float vTile, const TrackMeshOptions& options);
    static void AddBoxExtrusion(float xMin, float xMax, float yMin, float yMax, float vTile, bool top, bool bottom,
                                const TrackMeshOptions& options);
    static void AddSleepers(const TrackProfile& profile, float length, const TrackMeshOptions& options);
    static void AddBallast(const TrackProfile& profile, float vTile, const TrackMeshOptions& options);
    static void ExtrudeEdge(Vec2 a, Vec2 b, Vec2 n, SubMesh subMesh, float vTile, float uEnd);
    static Frame FrameAt(float s);
    static void AddBox(Vec3 center, Vec3 ax, Vec3 ay, Vec3 az);
    static void AddFace(Vec3 center, Vec3 a, Vec3 b, Vec3 n);
    static void AddEndCaps(const Outline& polygon, SubMesh subMesh, const TrackMeshOptions& options);
    static void AddCap(const Frame& frame, const Outline& polygon, Vec3 n, SubMesh subMesh);
    static void AddQuad(SubMesh subMesh, std::uint32_t a0, std::uint32_t b0, std::uint32_t a1, std::uint32_t b1);
    static void AddTri(SubMesh subMesh, std::uint32_t i, std::uint32_t a, std::uint32_t b, Vec3 n);
    static void AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    static void Apply(MeshData& mesh);

    static std::vector<Frame> frames;
    static std::vector<Vec3> verts;
    static std::vector<Vec3> norms;
    static std::vector<Vec2> uvs;
    static std::array<std::vector<std::uint32_t>, 3> tris;  ///< by sub-mesh
    static Vec3 up;                                         ///< of the current build
};

}  // namespace Railway

/*
 * Turns a list of samples along the track into triangles. Each build sets the up direction,
 * empties the shared buffers and makes one cross-section frame per sample; everything after that
 * reads those frames, so this order is fixed. Surfaces are extruded by placing two profile points
 * at every frame and joining neighbouring frames with quads. Each triangle's winding is worked out
 * from normals, so callers needn't care about the order of corners. The caller's mesh is written
 * only at the end, from the finished buffers.
 */
#include "game/track/TrackMeshBuilder.h"

#include "game/track/BuildBuffers.h"
#include "game/track/TrackProfile.h"

#include <algorithm>
#include <cmath>

namespace Railway {

namespace {

using TrackBuild::LeastNormal, TrackBuild::Reserved, TrackBuild::UnitOrZero;

constexpr float ShortestSpine = 0.001f;  // metres
// Squares of lengths: a tangent shorter than 0.0001 is given up for the chord between samples, and
// a chord is usable down to a millionth of a metre.
constexpr float LeastSquaredDirection = 1e-8f;
constexpr float LeastSquaredChord = 1e-12f;
constexpr float LeastUvLength = 0.01f;  // metres

// Starting capacities only; longer segments make the buffers grow.
constexpr std::size_t UsualFrames = 256;
constexpr std::size_t UsualVertices = 4096;
constexpr std::size_t UsualRailIndices = 8192, UsualSleeperIndices = 4096, UsualBallastIndices = 1024;

/// A whole number of pieces of about that size; at least one.
int PieceCount(float ratio) {
    // A ratio of 7.6 gives 8 pieces and 0.2 gives 1. A length divided by a zero size isn't finite
    // and must not reach the rounding.
    return std::isfinite(ratio) ? std::max(RoundToInt(ratio), 1) : 1;
}

Vec2 Mirrored(Vec2 point) {
    return {-point.x, point.y};
}

}  // namespace

std::vector<TrackMeshBuilder::Frame> TrackMeshBuilder::frames = Reserved<Frame>(UsualFrames);
std::vector<Vec3> TrackMeshBuilder::verts = Reserved<Vec3>(UsualVertices);
std::vector<Vec3> TrackMeshBuilder::norms = Reserved<Vec3>(UsualVertices);
std::vector<Vec2> TrackMeshBuilder::uvs = Reserved<Vec2>(UsualVertices);
std::array<std::vector<std::uint32_t>, 3> TrackMeshBuilder::tris = {Reserved<std::uint32_t>(UsualRailIndices),
                                                                    Reserved<std::uint32_t>(UsualSleeperIndices),
                                                                    Reserved<std::uint32_t>(UsualBallastIndices)};
Vec3 TrackMeshBuilder::up = Axis::Up;

bool TrackMeshBuilder::Build(MeshData& mesh, std::span<const TrackPathSample> samples, const TrackProfile& profile,
                             Vec3 upHint, const TrackMeshOptions& options) {
    if (samples.size() < 2) return false;
    const float length = samples.back().distance - samples.front().distance;
    // Written as a negation so that a NaN length is refused too.
    if (!(length >= ShortestSpine)) return false;
    TakeUp(upHint);
    ClearBuffers();
    if (!BuildFrames(samples)) return false;

    const float railTile = FittedTile(length, profile.railUvLength);
    const float ballastTile = FittedTile(length, profile.ballastUvLength);
    // The spine runs along the top of the rails: y = 0 is the running surface, and everything else
    // lies below it.
    const float h = profile.railHeadWidth / 2;
    const float c = profile.RailOffset();
    if (options.lite) {
        // A lite rail is one box as wide as the head and as high as the whole rail. Its underside
        // is left out, and the sleepers' list stays empty though its sub-mesh remains.
        AddBoxExtrusion(-c - h, -c + h, -profile.railHeight, 0, railTile, true, false, options);
        AddBoxExtrusion(c - h, c + h, -profile.railHeight, 0, railTile, true, false, options);
    } else {
        AddRail(-c, profile, railTile, options);
        AddRail(c, profile, railTile, options);
        AddSleepers(profile, length, options);
    }
    AddBallast(profile, ballastTile, options);
    Apply(mesh);
    return true;
}

bool TrackMeshBuilder::BuildCollider(MeshData& mesh, std::span<const TrackPathSample> samples,
                                     const TrackProfile& profile, Vec3 upHint, const TrackMeshOptions& options) {
    if (samples.size() < 2) return false;
    TakeUp(upHint);
    ClearBuffers();
    if (!BuildFrames(samples)) return false;

    // The flat top lies at sleeper height, so it must reach at least as far out as the sleepers
    // do.
    const float w = std::max(profile.ballastTopWidth, profile.sleeperLength) / 2;
    const float yTop = profile.SleeperTopY();
    const float yBottom = profile.BallastTopY() + options.ballastOffsetY - profile.ballastHeight;
    // Never narrower than the top, so the slopes can't lean inwards.
    const float xBottom = std::max(profile.ballastBottomWidth / 2, w);
    // The edge's direction turned by a right angle: 0.5 m down over 0.5 m outwards gives (0.71,
    // 0.71), pointing up and away from the track.
    const Vec2 slope = Normalized(Vec2(yTop - yBottom, xBottom - w));
    // The normals serve here only to wind the triangles, and the texture values go unused; neither
    // is copied to the mesh.
    ExtrudeEdge({-w, yTop}, {w, yTop}, {0, 1}, Ballast, 1, 1);
    ExtrudeEdge({w, yTop}, {xBottom, yBottom}, slope, Ballast, 1, 1);
    ExtrudeEdge({-xBottom, yBottom}, {-w, yTop}, Mirrored(slope), Ballast, 1, 1);

    mesh = MeshData();
    mesh.positions = verts;
    mesh.SubMesh(0) = tris[Ballast];
    return true;
}

void TrackMeshBuilder::ClearBuffers() {
    // Clearing a vector keeps its capacity, so the next build rarely allocates.
    frames.clear();
    verts.clear();
    norms.clear();
    uvs.clear();
    for (auto& list : tris) list.clear();
}

void TrackMeshBuilder::TakeUp(Vec3 upHint) {
    // A hint of almost no length has no direction to normalise.
    up = LengthSquared(upHint) > LeastSquaredDirection ? Normalized(upHint) : Axis::Up;
}

bool TrackMeshBuilder::BuildFrames(std::span<const TrackPathSample> samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Vec3 f = samples[i].tangent;
        if (LengthSquared(f) < LeastSquaredDirection) {
            // The last sample has no successor and borrows the chord before it: of 5 samples,
            // number 4 uses the chord from 3 to 4. Callers have made sure of two samples, without
            // which the subtraction would wrap around.
            const std::size_t from = std::min(i, samples.size() - 2);
            f = samples[from + 1].position - samples[from].position;
        }
        if (LengthSquared(f) < LeastSquaredChord) return false;
        f = Normalized(f);

        // The right vector stays level, so the cross-section never banks; straight up, the last one serves.
        Vec3 r = Cross(up, f);
        // Up and forward are parallel here, so their cross product has no direction. A spine that
        // starts this way has no earlier frame to borrow from and is refused.
        if (LengthSquared(r) < LeastSquaredDirection) {
            if (frames.empty()) return false;
            r = frames.back().r;
        }
        r = Normalized(r);
        // The frame's up is square to the track, so it tilts with the grade though never sideways.
        // Distances are counted from the first sample, so the first frame is at 0 whatever the
        // samples start with.
        frames.push_back({samples[i].position, r, Cross(f, r), f, samples[i].distance - samples[0].distance});
    }
    return true;
}

// Textures along the track repeat a whole number of times, so that they meet themselves at the joins.
float TrackMeshBuilder::FittedTile(float length, float tile) {
    // A 10 m segment with a 3 m tile gets 3 repeats of 3.33 m each.
    return length / static_cast<float>(PieceCount(length / std::max(tile, LeastUvLength)));
}

void TrackMeshBuilder::AddRail(float x, const TrackProfile& profile, float vTile, const TrackMeshOptions& options) {
    const float h = profile.railHeadWidth / 2;
    if (profile.simpleBoxRail)
        return AddBoxExtrusion(x - h, x + h, -profile.railHeight, 0, vTile, true, false, options);

    // The rail is three boxes stacked as head, web and foot. The web needs no top or bottom
    // because the other two cover them, while the wider head shows its underside and the foot its
    // top.
    const float web = profile.railWebWidth / 2, foot = profile.railFootWidth / 2;
    // Negative, as heights are measured down from the running surface: a foot 0.03 high on a rail
    // of 0.17 ends at -0.14.
    const float footTop = profile.railFootHeight - profile.railHeight;
    AddBoxExtrusion(x - h, x + h, -profile.railHeadHeight, 0, vTile, true, true, options);
    AddBoxExtrusion(x - web, x + web, footTop, -profile.railHeadHeight, vTile, false, false, options);
    AddBoxExtrusion(x - foot, x + foot, -profile.railHeight, footTop, vTile, true, false, options);
}

void TrackMeshBuilder::AddBoxExtrusion(float xMin, float xMax, float yMin, float yMax, float vTile, bool top,
                                       bool bottom, const TrackMeshOptions& options) {
    if (top) ExtrudeEdge({xMin, yMax}, {xMax, yMax}, {0, 1}, Rails, vTile, 1);
    // The two sides are always drawn; top and bottom only where they can be seen.
    ExtrudeEdge({xMax, yMax}, {xMax, yMin}, {1, 0}, Rails, vTile, 1);
    ExtrudeEdge({xMin, yMin}, {xMin, yMax}, {-1, 0}, Rails, vTile, 1);
    if (bottom) ExtrudeEdge({xMax, yMin}, {xMin, yMin}, {0, -1}, Rails, vTile, 1);
    AddEndCaps({Vec2(xMin, yMin), Vec2(xMax, yMin), Vec2(xMax, yMax), Vec2(xMin, yMax)}, Rails, options);
}

// The sleepers are spread evenly over the whole segment, so that they keep their spacing across the joins.
void TrackMeshBuilder::AddSleepers(const TrackProfile& profile, float length, const TrackMeshOptions& options) {
    // 10 m at a spacing of 0.6 m gives 17 sleepers, 0.588 m apart.
    const int count = PieceCount(length / profile.sleeperSpacing);
    for (int i = 0; i < count; ++i) {
        // Each sleeper stands in the middle of its piece, so the first and last are half a spacing
        // from the ends and a similar neighbour adds the other half.
        const float s = length / static_cast<float>(count) * (static_cast<float>(i) + 0.5f);
        // Skipped sleepers leave a gap; the others don't move.
        if (s < options.sleeperSkipStart || s > length - options.sleeperSkipEnd) continue;
        // The top of every sleeper touches the feet of the rails.
        const Frame frame = FrameAt(s);
        AddBox(frame.p + (profile.SleeperTopY() - profile.sleeperHeight / 2) * frame.u,
               profile.sleeperLength / 2 * frame.r, profile.sleeperHeight / 2 * frame.u,
               profile.sleeperWidth / 2 * frame.f);
    }
}

// The texture has the same scale across the bed as along it.
void TrackMeshBuilder::AddBallast(const TrackProfile& profile, float vTile, const TrackMeshOptions& options) {
    const float ht = profile.ballastTopWidth / 2, hb = profile.ballastBottomWidth / 2, H = profile.ballastHeight;
    const float side = std::sqrt(H * H + (hb - ht) * (hb - ht));
    // A bed without height or slope would divide by zero; its zero normal stays zero in
    // ExtrudeEdge.
    const Vec2 slope = side > LeastNormal ? Vec2(H / side, (hb - ht) / side) : Vec2();
    // A top 3 m wide with a 2 m texture runs from u = 0 to 1.5.
    const float repeat = std::max(profile.ballastUvLength, LeastUvLength);

    // The offset lowers the bed alone; rails and sleepers keep their height.
    const float yTop = profile.BallastTopY() + options.ballastOffsetY;
    const float yBottom = yTop - H;
    ExtrudeEdge({-ht, yTop}, {ht, yTop}, {0, 1}, Ballast, vTile, 2 * ht / repeat);
    ExtrudeEdge({ht, yTop}, {hb, yBottom}, slope, Ballast, vTile, side / repeat);
    ExtrudeEdge({-hb, yBottom}, {-ht, yTop}, Mirrored(slope), Ballast, vTile, side / repeat);
    // The corners go round the outline in order, as the fan in AddCap needs.
    AddEndCaps({Vec2(-hb, yBottom), Vec2(hb, yBottom), Vec2(ht, yTop), Vec2(-ht, yTop)}, Ballast, options);
}

// Every surface has its own vertices, so all edges between faces are hard.
void TrackMeshBuilder::ExtrudeEdge(Vec2 a, Vec2 b, Vec2 n, SubMesh subMesh, float vTile, float uEnd) {
    auto k0 = static_cast<std::uint32_t>(verts.size());
    for (const Frame& frame : frames) {
        const Vec3 normal = UnitOrZero(n.x * frame.r + n.y * frame.u);
        // With a tile from FittedTile, v reaches a whole number at the last frame.
        const float v = frame.d / vTile;
        AddVertex(frame.p + a.x * frame.r + a.y * frame.u, normal, {0, v});
        AddVertex(frame.p + b.x * frame.r + b.y * frame.u, normal, {uEnd, v});
    }
    // Neighbouring quads share the two vertices of the frame between them. Three frames starting
    // at vertex 100 give the quads 100 to 103 and 102 to 105.
    for (std::size_t k = 1; k < frames.size(); ++k, k0 += 2) AddQuad(subMesh, k0, k0 + 1, k0 + 2, k0 + 3);
}

TrackMeshBuilder::Frame TrackMeshBuilder::FrameAt(float s) {
    if (s <= frames.front().d) return frames.front();
    if (s >= frames.back().d) return frames.back();
    // The checks above leave a frame on either side of s, so neither iterator leaves the list.
    const auto hi = std::ranges::upper_bound(frames, s, {}, &Frame::d);
    const auto lo = hi - 1;
    const float t = InverseLerp(lo->d, hi->d, s);

    const Vec3 f = Normalized(Slerp(lo->f, hi->f, t));
    // Right is derived anew from up, as in BuildFrames, so sleepers lie level between frames too.
    const Vec3 across = Cross(up, f);
    const Vec3 r = LengthSquared(across) < LeastSquaredDirection ? lo->r : Normalized(across);
    // The position is taken on the straight line between the frames, just where the extruded rails
    // run, so sleepers stay under them in bends.
    return {lo->p + (hi->p - lo->p) * t, r, Cross(f, r), f, s};
}

void TrackMeshBuilder::AddBox(Vec3 center, Vec3 ax, Vec3 ay, Vec3 az) {
    // The axes are half extents. There are five faces, 20 vertices in all; the underside is left
    // out.
    AddFace(center + ay, ax, az, Normalized(ay));
    AddFace(center + ax, ay, az, Normalized(ax));
    AddFace(center - ax, ay, az, -Normalized(ax));
    AddFace(center + az, ax, ay, Normalized(az));
    AddFace(center - az, ax, ay, -Normalized(az));
}

void TrackMeshBuilder::AddFace(Vec3 center, Vec3 a, Vec3 b, Vec3 n) {
    const auto first = static_cast<std::uint32_t>(verts.size());
    AddVertex(center - a - b, n, {0, 0});
    AddVertex(center + a - b, n, {1, 0});
    AddVertex(center - a + b, n, {0, 1});
    AddVertex(center + a + b, n, {1, 1});
    AddQuad(Sleepers, first, first + 1, first + 2, first + 3);
}

void TrackMeshBuilder::AddEndCaps(const Outline& polygon, SubMesh subMesh, const TrackMeshOptions& options) {
    // The cap faces away from the track, which at the start means backwards.
    if (options.capStart) AddCap(frames.front(), polygon, -frames.front().f, subMesh);
    if (options.capEnd) AddCap(frames.back(), polygon, frames.back().f, subMesh);
}

/// A fan over the outline, its texture in metres of the cross-section.
void TrackMeshBuilder::AddCap(const Frame& frame, const Outline& polygon, Vec3 n, SubMesh subMesh) {
    // The cap has vertices of its own, because its normal differs from those of the sides it
    // meets.
    const auto first = static_cast<std::uint32_t>(verts.size());
    for (const Vec2 point : polygon) AddVertex(frame.p + point.x * frame.r + point.y * frame.u, n, point);
    // Four corners give the triangles 0-1-2 and 0-2-3; a fan like this fills only convex outlines.
    for (std::uint32_t j = 0; j + 2 < polygon.size(); ++j) AddTri(subMesh, first, first + j + 1, first + j + 2, n);
}

/// Two triangles whose front is the side of the corners' normals.
void TrackMeshBuilder::AddQuad(SubMesh subMesh, std::uint32_t a0, std::uint32_t b0, std::uint32_t a1,
                               std::uint32_t b1) {
    // The vertices must already be in the buffers. Adding the normals of both frames gives the
    // mean facing of a quad that bends with the track.
    const Vec3 n = norms[a0] + norms[a1];
    std::vector<std::uint32_t>& list = tris[subMesh];
    // A triangle's front is the side its cross product points to. Only the first triangle is
    // tested, and the second follows it, as the quad is nearly flat.
    if (Dot(Cross(verts[a1] - verts[a0], verts[b0] - verts[a0]), n) >= 0)
        list.insert(list.end(), {a0, a1, b0, b0, a1, b1});
    else
        list.insert(list.end(), {a0, b0, a1, b0, b1, a1});
}

void TrackMeshBuilder::AddTri(SubMesh subMesh, std::uint32_t i, std::uint32_t a, std::uint32_t b, Vec3 n) {
    std::vector<std::uint32_t>& list = tris[subMesh];
    // The same rule as in AddQuad, but against the normal passed in.
    if (Dot(Cross(verts[a] - verts[i], verts[b] - verts[i]), n) >= 0)
        list.insert(list.end(), {i, a, b});
    else
        list.insert(list.end(), {i, b, a});
}

void TrackMeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
    verts.push_back(position);
    norms.push_back(normal);
    uvs.push_back(uv);
}

void TrackMeshBuilder::Apply(MeshData& mesh) {
    mesh = MeshData();
    // Copied and not moved, so the buffers keep their memory for the next segment.
    mesh.positions = verts;
    mesh.normals = norms;
    mesh.uvs = uvs;
    // The lists go over in the order of the SubMesh enum, empty ones included, so the index of
    // each sub-mesh never shifts.
    mesh.subMeshes.assign(tris.begin(), tris.end());
}

}  // namespace Railway

#include "game/track/TrackMeshBuilder.h"

#include "game/track/TrackProfile.h"

#include <algorithm>
#include <array>

namespace Railway {

namespace {

using SubMesh = TrackMeshBuilder::SubMesh;

constexpr float ShortestSpine = 0.001f;  // metres

/// One cross-section: x runs along `right` and y along `up`.
struct Frame {
    Vec3 position, right, up, forward;
    float distance;

    Vec3 Direction(Vec2 v) const { return v.x * right + v.y * up; }
    Vec3 Point(Vec2 p) const { return position + Direction(p); }
};

/// A frame that does not bank. Where the spine runs straight up, `fallbackRight` serves.
Frame LevelFrame(Vec3 position, Vec3 forward, Vec3 worldUp, Vec3 fallbackRight, float distance) {
    const Vec3 across = Cross(worldUp, forward);
    const Vec3 right = LengthSquared(across) < 1e-8f ? fallbackRight : Normalized(across);
    return {position, right, Cross(forward, right), forward, distance};
}

/// Empty when some sample has no usable direction.
std::vector<Frame> BuildFrames(std::span<const TrackPathSample> samples, Vec3 worldUp) {
    std::vector<Frame> frames;
    if (samples.size() < 2) return {};
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t chord = std::min(i, samples.size() - 2);
        Vec3 forward = samples[i].tangent;
        if (LengthSquared(forward) < 1e-8f) forward = samples[chord + 1].position - samples[chord].position;
        if (LengthSquared(forward) < 1e-12f) return {};

        frames.push_back(LevelFrame(samples[i].position, forward / Length(forward), worldUp,
                                    i > 0 ? frames.back().right : Vec3(), samples[i].distance - samples[0].distance));
        if (frames.back().right == Vec3()) return {};
    }
    return frames;
}

/// How many whole pieces of about this size fill the length.
int FittedCount(float length, float size) {
    const float count = length / std::max(size, 0.01f);
    return std::isfinite(count) ? std::max(RoundToInt(count), 1) : 1;
}

/// Gathers the surfaces of one mesh along one spine. Every surface has its own vertices, so all edges are hard.
class Extruder {
public:
    Extruder(std::span<const TrackPathSample> samples, const TrackProfile& profile, Vec3 upHint,
             const TrackMeshOptions& options)
        : profile(profile), options(options), worldUp(LengthSquared(upHint) > 1e-8f ? Normalized(upHint) : Axis::Up),
          frames(BuildFrames(samples, worldUp)) {}

    bool HasSpine() const { return !frames.empty(); }
    float SpineLength() const { return frames.back().distance; }

    void AddRail(float x) {
        const auto slab = [x](float width, float bottom, float top) {
            return Rect{x - width / 2, bottom, width, top - bottom};
        };
        if (options.lite || profile.simpleBoxRail)
            return AddBoxExtrusion(slab(profile.railHeadWidth, -profile.railHeight, 0), true, false);

        const float footTop = profile.railFootHeight - profile.railHeight;
        AddBoxExtrusion(slab(profile.railHeadWidth, -profile.railHeadHeight, 0), true, true);
        AddBoxExtrusion(slab(profile.railWebWidth, footTop, -profile.railHeadHeight), false, false);
        AddBoxExtrusion(slab(profile.railFootWidth, -profile.railHeight, footTop), true, false);
    }

    void AddSleepers() {
        const int count = FittedCount(SpineLength(), profile.sleeperSpacing);
        for (int i = 0; i < count; ++i) {
            const float s = SpineLength() / static_cast<float>(count) * (static_cast<float>(i) + 0.5f);
            if (s < options.sleeperSkipStart || s > SpineLength() - options.sleeperSkipEnd) continue;
            AddSleeper(FrameAt(s));
        }
    }

    void AddBallast() {
        const Vec2 top(profile.ballastTopWidth / 2, profile.BallastTopY() + options.ballastOffsetY);
        const Vec2 foot(profile.ballastBottomWidth / 2, top.y - profile.ballastHeight);
        AddBed(top, foot, SubMesh::Ballast);
        AddEndCaps({Mirrored(foot), foot, top, Mirrored(top)}, SubMesh::Ballast);
    }

    void AddWalkway() {
        const Vec2 top(std::max(profile.ballastTopWidth, profile.sleeperLength) / 2, profile.SleeperTopY());
        const Vec2 foot(std::max(profile.ballastBottomWidth / 2, top.x),
                        profile.BallastBottomY() + options.ballastOffsetY);
        AddBed(top, foot, SubMesh{});
    }

    MeshData Finish() { return std::move(mesh); }

private:
    /// What is laid on a long surface.
    struct Skin {
        SubMesh subMesh;
        float uEnd;   ///< texture repeats across it
        float vTile;  ///< metres of one repeat along it
    };

    static Vec2 Mirrored(Vec2 point) { return {-point.x, point.y}; }

    /// The texture repeats a whole number of times, so that it meets itself at the joins.
    float FittedTile(float wished) const {
        return std::max(SpineLength(), ShortestSpine) / static_cast<float>(FittedCount(SpineLength(), wished));
    }

    void AddBoxExtrusion(Rect box, bool top, bool bottom) {
        const Vec2 low = box.Min(), high = box.Max();
        const Skin face{SubMesh::Rails, 1, FittedTile(profile.railUvLength)};
        if (top) ExtrudeEdge({low.x, high.y}, high, {0, 1}, face);
        ExtrudeEdge(high, {high.x, low.y}, {1, 0}, face);
        ExtrudeEdge(low, {low.x, high.y}, {-1, 0}, face);
        if (bottom) ExtrudeEdge({high.x, low.y}, low, {0, -1}, face);
        AddEndCaps({low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, face.subMesh);
    }

    /// A flat top and two slopes, given by the right-hand corners.
    void AddBed(Vec2 top, Vec2 foot, SubMesh subMesh) {
        const float repeat = std::max(profile.ballastUvLength, 0.01f);
        const float vTile = FittedTile(profile.ballastUvLength);
        const Vec2 slopeNormal = Normalized(Vec2(top.y - foot.y, foot.x - top.x));
        const Skin slope{subMesh, Distance(top, foot) / repeat, vTile};
        ExtrudeEdge(Mirrored(top), top, {0, 1}, {subMesh, 2 * top.x / repeat, vTile});
        ExtrudeEdge(top, foot, slopeNormal, slope);
        ExtrudeEdge(Mirrored(foot), Mirrored(top), Mirrored(slopeNormal), slope);
    }

    void ExtrudeEdge(Vec2 a, Vec2 b, Vec2 normal, const Skin& skin) {
        for (const Frame& frame : frames) {
            const Vec3 facing = Normalized(frame.Direction(normal));
            const float v = frame.distance / skin.vTile;
            AddVertex(frame.Point(a), facing, {0, v});
            AddVertex(frame.Point(b), facing, {skin.uEnd, v});
            if (&frame != &frames.front()) CloseQuad(skin.subMesh);
        }
    }

    Frame FrameAt(float s) const {
        if (s <= 0) return frames.front();
        if (s >= SpineLength()) return frames.back();
        const auto high = std::ranges::upper_bound(frames, s, {}, &Frame::distance);
        const auto low = high - 1;
        const float t = InverseLerp(low->distance, high->distance, s);
        return LevelFrame(Lerp(low->position, high->position, t), Normalized(Slerp(low->forward, high->forward, t)),
                          worldUp, low->right, s);
    }

    // The top of every sleeper touches the feet of the rails.
    void AddSleeper(const Frame& frame) {
        const Vec3 center = frame.Point({0, profile.SleeperTopY() - profile.sleeperHeight / 2});
        const Vec3 x = frame.right * (profile.sleeperLength / 2);
        const Vec3 y = frame.up * (profile.sleeperHeight / 2);
        const Vec3 z = frame.forward * (profile.sleeperWidth / 2);
        AddFace(center + y, x, z, frame.up);
        AddFace(center + x, y, z, frame.right);
        AddFace(center - x, y, z, -frame.right);
        AddFace(center + z, x, y, frame.forward);
        AddFace(center - z, x, y, -frame.forward);
    }

    void AddFace(Vec3 center, Vec3 a, Vec3 b, Vec3 normal) {
        AddVertex(center - a - b, normal, {0, 0});
        AddVertex(center + a - b, normal, {1, 0});
        AddVertex(center - a + b, normal, {0, 1});
        AddVertex(center + a + b, normal, {1, 1});
        CloseQuad(SubMesh::Sleepers);
    }

    /// A fan over the outline, its texture in metres of the cross-section.
    void AddEndCaps(const std::array<Vec2, 4>& outline, SubMesh subMesh) {
        const auto cap = [&](const Frame& frame, Vec3 normal) {
            const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
            for (const Vec2 corner : outline) AddVertex(frame.Point(corner), normal, corner);
            for (std::uint32_t j = 0; j + 2 < outline.size(); ++j) AddTri(subMesh, first, first + j + 1, first + j + 2);
        };
        if (options.capStart) cap(frames.front(), -frames.front().forward);
        if (options.capEnd) cap(frames.back(), frames.back().forward);
    }

    void AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }

    /// A triangle whose front is the side of the first corner's normal.
    void AddTri(SubMesh subMesh, std::uint32_t i, std::uint32_t a, std::uint32_t b) {
        const Vec3 winding = Cross(mesh.positions[a] - mesh.positions[i], mesh.positions[b] - mesh.positions[i]);
        MeshData::Indices& list = mesh.SubMesh(subMesh);
        if (Dot(winding, mesh.normals[i]) >= 0)
            list.insert(list.end(), {i, a, b});
        else
            list.insert(list.end(), {i, b, a});
    }

    /// Joins the last four vertices, two and two across, into a quad whose front is the side of their normals.
    void CloseQuad(SubMesh subMesh) {
        const auto a0 = static_cast<std::uint32_t>(mesh.VertexCount() - 4), b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        const Vec3 winding = Cross(mesh.positions[a1] - mesh.positions[a0], mesh.positions[b0] - mesh.positions[a0]);
        MeshData::Indices& list = mesh.SubMesh(subMesh);
        if (Dot(winding, mesh.normals[a0] + mesh.normals[a1]) >= 0)
            list.insert(list.end(), {a0, a1, b0, b0, a1, b1});
        else
            list.insert(list.end(), {a0, b0, a1, b0, b1, a1});
    }

    const TrackProfile& profile;
    const TrackMeshOptions& options;
    const Vec3 worldUp;
    const std::vector<Frame> frames;
    MeshData mesh;
};

}  // namespace

MeshData TrackMeshBuilder::Build(std::span<const TrackPathSample> samples, const TrackProfile& profile, Vec3 upHint,
                                 const TrackMeshOptions& options) {
    Extruder extruder(samples, profile, upHint, options);
    if (!extruder.HasSpine() || extruder.SpineLength() < ShortestSpine) return {};
    extruder.AddRail(-profile.RailOffset());
    extruder.AddRail(profile.RailOffset());
    if (!options.lite) extruder.AddSleepers();
    extruder.AddBallast();
    return extruder.Finish();
}

MeshData TrackMeshBuilder::BuildCollider(std::span<const TrackPathSample> samples, const TrackProfile& profile,
                                         Vec3 upHint, const TrackMeshOptions& options) {
    Extruder extruder(samples, profile, upHint, options);
    if (!extruder.HasSpine()) return {};
    extruder.AddWalkway();
    return extruder.Finish();
}

}  // namespace Railway

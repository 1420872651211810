#include "content/map/Sweep.h"
#include "content/map/railway/Railway.h"

#include <span>

namespace Railway::Content {

namespace {

constexpr float SpanLength = 52;  ///< metres
constexpr float ContactHeight = 5.9f, MessengerHeight = 7.1f, BeamHeight = 7.8f,
                MastHeight = 8.6f;     ///< above the rails
constexpr float Sag = 0.85f;           ///< metres
constexpr float MastOffset = 3.1f;     ///< metres from the outermost track
constexpr float MastClearance = 2.7f;  ///< metres from any track, and from a road's edge
/// Metres that a mast keeps from a platform: behind its fence, and clear of the stairs at its ends.
constexpr float PlatformClearance = 0.6f, StairsClearance = 6;
constexpr float PastTheCab = 2;  ///< metres beyond the farthest cab that are kept clear of masts as well
/// Metres beyond each end of a platform that are kept clear of masts, up to the cab of a train that waits at a stop's
/// starter. The mirror view looks back from the cab over the platform, and a mast beside the cab would stand in the
/// middle of it.
constexpr float CabReach = SiteLayout::CabReach + PastTheCab;
constexpr int MostMastShifts = 16;  ///< of a metre each
constexpr float SharedMasts = 80;   ///< metres at the ends of a branch, where it hangs from its parent's masts
constexpr float WireRadius = 0.018f;
constexpr int SagPieces = 4;
constexpr Color Wire = Color::Hex(0x3A3D42), Mast = Color::Hex(0xB9BCB8), Steel = Color::Hex(0x6F7880);
constexpr Color Insulator = Color::Hex(0x8A4A32), Footing = Color::Hex(0x8E8C86);

/// Where the wires are held.
struct Support {
    Place center;
    std::vector<float> tracks;         ///< offsets, from left to right
    std::optional<float> left, right;  ///< offsets of the masts
};

void String(LowPolyMesh& mesh, Vec3 from, Vec3 to, float radius = WireRadius, Color color = Wire) {
    mesh.Cylinder(from, to, radius, color, 3, false);
}

/// Between two points of the track.
void DrawSpan(LowPolyMesh& mesh, Vec3 from, Vec3 to) {
    const auto contact = [&](float t) { return Lerp(from, to, t) + Axis::Up * ContactHeight; };
    const auto messenger = [&](float t) {
        return Lerp(from, to, t) + Axis::Up * (MessengerHeight - 4 * Sag * t * (1 - t));
    };
    String(mesh, contact(0), contact(1));
    for (int i = 0; i < SagPieces; ++i) {
        const float t = static_cast<float>(i) / SagPieces;
        String(mesh, messenger(t), messenger(t + 1.f / SagPieces));
        if (i > 0) String(mesh, messenger(t), contact(t), WireRadius / 2);
    }
}

void DrawCantilever(LowPolyMesh& mesh, float mast, float track) {
    const Vec3 top(track, MessengerHeight, 0), root(mast, ContactHeight - 0.2f, 0);
    String(mesh, {mast, MessengerHeight + 0.35f, 0}, top, 0.04f, Steel);
    String(mesh, root, top, 0.05f, Steel);
    String(mesh, Lerp(root, top, 0.3f), {track, ContactHeight + 0.05f, 0}, 0.03f, Steel);
    mesh.Cylinder(Lerp(root, top, 0.07f), Lerp(root, top, 0.2f), 0.1f, Insulator, 4, false);
}

void DrawGantry(LowPolyMesh& mesh, float left, float right, const std::vector<float>& tracks) {
    constexpr float Depth = 0.6f, Panel = 1.4f;
    for (const float y : {BeamHeight - Depth / 2, BeamHeight + Depth / 2})
        String(mesh, {left, y, 0}, {right, y, 0}, 0.08f, Steel);
    const int panels = CeilToInt((right - left) / Panel);
    const auto joint = [&](int i) {
        return Vec3(Lerp(left, right, static_cast<float>(i) / panels), BeamHeight + (i % 2 ? Depth : -Depth) / 2, 0);
    };
    for (int i = 0; i < panels; ++i) String(mesh, joint(i), joint(i + 1), 0.04f, Steel);
    for (const float x : tracks) String(mesh, {x, BeamHeight - Depth / 2, 0}, {x, ContactHeight, 0}, 0.05f, Insulator);
}

void DrawSupport(LowPolyMesh& mesh, const Support& support) {
    mesh.xf = support.center.Matrix();
    for (const std::optional<float>& x : {support.left, support.right}) {
        if (!x) continue;
        mesh.Taper({*x, -RailAboveGround, 0}, {*x, MastHeight, 0}, 0.21f, 0.13f, Mast, 5, false);
        mesh.Box({*x, -RailAboveGround, 0}, {0.65f, 0.7f, 0.65f}, Footing, {}, false);
    }
    if (support.left && support.right) {
        if (*support.right - *support.left > 2 * (MainTrackOffset + MastOffset) + TinyLength) {
            DrawGantry(mesh, *support.left, *support.right, support.tracks);
        } else {
            DrawCantilever(mesh, *support.left, support.tracks.front());
            DrawCantilever(mesh, *support.right, support.tracks.back());
        }
    }
    mesh.xf = Mat4(1);
}

/// Loading tracks and the depot's roads have no wires: cranes and roofs stand over them.
bool IsWired(const RailLayout::Track& track) {
    return track.traffic != 0;
}

/// Passengers wait and walk all over a platform, and a mast there would stand in their way and fill the driver's
/// mirror; the wires reach over it from behind.
bool NearPlatform(const RailLayout& railway, Vec2 point) {
    for (const Site& site : railway.sites) {
        for (const SiteLayout::Platform& platform : site.Layout().platforms) {
            const Vec2 low(platform.x - platform.width / 2 - PlatformClearance, -PlatformLength / 2 - StairsClearance);
            const Vec2 high(platform.x + platform.width / 2 + PlatformClearance, PlatformLength / 2 + StairsClearance);
            if (Area::Between(site.frame, low, high).Contains(point)) return true;
        }
    }
    return false;
}

std::optional<float> FindMastPlace(const Country& country, const Place& center, float offset) {
    for (int shift = 0; shift <= MostMastShifts; ++shift, offset += Sign(offset)) {
        const Vec2 point = OnMap(center.At(offset, 0, 0));
        if (country.NearestTrack(point).distance > MastClearance &&
            country.NearestRoad(point).distance > MastClearance && !NearPlatform(country.railway, point))
            return offset;
    }
    return std::nullopt;
}

/// Where along the line its supports stand, one a span. One that would stand where a cab may wait beyond a platform
/// moves on, away from the platform, so that a cab there sees only the platform's own masts behind it, far back and
/// behind its fence. The stretch is not much longer than a span, and where two supports would meet beyond it the wires
/// hang from one.
std::vector<float> SupportChainages(const RailLayout& railway, int line) {
    const Alignment& alignment = railway.lines[line].alignment;
    const float length = alignment.Length();
    const int spans = CeilToInt(length / SpanLength);
    std::vector<float> chainages;
    for (int i = 0; i <= spans; ++i) {
        float chainage = length * (static_cast<float>(i) / spans);
        for (const Site& site : railway.sites) {
            if (site.line != line || site.Layout().platforms.empty()) continue;
            float along = chainage - site.chainage;
            if (alignment.IsClosed()) along -= length * std::round(along / length);
            // Never past an end of the line, which it would leave, or on a closed line come round behind the others.
            const float beyond = site.chainage + Sign(along) * (PlatformLength / 2 + CabReach);
            if (std::abs(along) > PlatformLength / 2 + StairsClearance &&
                std::abs(along) < PlatformLength / 2 + CabReach && beyond >= 0 && beyond <= length)
                chainage = beyond;
        }
        if (chainages.empty() || std::abs(chainage - chainages.back()) > 1) chainages.push_back(chainage);
    }
    return chainages;
}

Support PlanSupport(const Country& country, int line, float chainage) {
    const RailLayout& railway = country.railway;
    Support support{railway.PlaceAt(line, chainage)};
    for (const RailLayout::Track& track : railway.tracks)
        if (track.line == line && IsWired(track) && chainage >= track.from && chainage <= track.to)
            support.tracks.push_back(track.offset);
    std::ranges::sort(support.tracks);

    const Alignment& alignment = railway.lines[line].alignment;
    const RailLayout::Structure* structure = railway.StructureAt(line, chainage, 2 * Country::HeightSpacing);
    if (structure && structure->kind == StructureKind::Tunnel) return support;
    if (!alignment.IsClosed() && std::min(chainage, alignment.Length() - chainage) < SharedMasts) return support;
    support.left = FindMastPlace(country, support.center, support.tracks.front() - MastOffset);
    support.right = FindMastPlace(country, support.center, support.tracks.back() + MastOffset);
    if (!support.left || !support.right) support.left = support.right = std::nullopt;
    return support;
}

/// The wire of a track that ends here runs on to the nearest track of the next support.
float Continuation(float track, const Support& other) {
    return std::ranges::min(other.tracks, {}, [&](float x) { return std::abs(x - track); });
}

void DrawBay(LowPolyMesh& mesh, const Support& near, const Support& far) {
    DrawSupport(mesh, near);
    const bool narrows = near.tracks.size() >= far.tracks.size();
    const Support &wide = narrows ? near : far, &other = narrows ? far : near;
    for (const float x : wide.tracks)
        DrawSpan(mesh, wide.center.At(x, 0, 0), other.center.At(Continuation(x, other), 0, 0));
}

}  // namespace

std::vector<Vec3> OverheadMasts(const Country& country) {
    std::vector<Vec3> masts;
    const RailLayout& railway = country.railway;
    for (int line = 0; line < std::ssize(railway.lines); ++line) {
        for (const float chainage : SupportChainages(railway, line)) {
            const Support support = PlanSupport(country, line, chainage);
            for (const std::optional<float>& x : {support.left, support.right})
                if (x) masts.push_back(support.center.At(*x, -RailAboveGround, 0));
        }
    }
    return masts;
}

void BuildOverheadLine(MapBuild& map) {
    const SceneryGroup group = map.scenery.Group("Lineside");
    const RailLayout& railway = map.country.railway;
    for (int line = 0; line < std::ssize(railway.lines); ++line) {
        const std::vector<float> chainages = SupportChainages(railway, line);
        Support near = PlanSupport(map.country, line, chainages.front());
        for (const float chainage : std::span(chainages).subspan(1)) {
            const Support far = PlanSupport(map.country, line, chainage);
            // The bay holds the near support's masts and the wires of the wider of the two.
            float reach = std::max({-near.left.value_or(0), near.right.value_or(0), MainTrackOffset});
            for (const Support* end : std::array<const Support*, 2>{&near, &far})
                if (!end->tracks.empty()) reach = std::max({reach, -end->tracks.front(), end->tracks.back()});
            group.Draw(WorldCategory::RoadObject,
                       SweptBounds(std::array{near.center, far.center}, reach, 1, MastHeight),
                       [near, far](LowPolyMesh& mesh) { DrawBay(mesh, near, far); });
            near = far;
        }
    }
}

}  // namespace Railway::Content

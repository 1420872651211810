#include "content/map/sites/Platform.h"

#include "content/map/Furniture.h"
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "game/stations/PlatformCrowd.h"

namespace Railway::Content {

namespace {

constexpr float SlabLength = 50, FlagLength = 2.5f;    ///< metres
constexpr float Coping = 0.22f, Overhang = 0.3f;       ///< metres
constexpr float EdgeStone = 0.45f, SafetyLine = 0.3f;  ///< metres across
/// The crowd looks for the stairs at this multiple of its own half length.
constexpr float StairsReach = 1.25f;
/// The share of its length along which a crowd lets people wait, and of its half width on an island.
constexpr float WaitingReach = 0.95f, IslandReach = 0.85f;
/// Metres from the middle of a platform toward where its trains leave, beyond which nobody waits. A served train stops
/// with its middle at the platform's, so the cab of the shortest one stands some 13 m ahead of it, and that of a longer
/// one farther on. Whoever waited ahead of the cab would walk straight back past its side, and so past the driver's
/// mirror, to the first door; whoever waited right behind it would stand under the mirror. Everyone waits where the
/// cars stand.
constexpr float AheadOfTheCabs = 7;
/// A crowd reaches from there back to its stairs at the end where the trains draw in: so long, and its middle so far
/// back, that wherever one of its people is put, even where nobody is meant to wait, is behind the cabs.
constexpr float CrowdLength = 2 * (PlatformEnd + AheadOfTheCabs) / (StairsReach + WaitingReach);
constexpr float CrowdBack = AheadOfTheCabs - CrowdLength * WaitingReach / 2;

/// One length of platform, drawn down from its surface.
void DrawSlab(LowPolyMesh& m, const SiteLayout::Platform& plan) {
    const float half = plan.width / 2;
    Block(m, {0, -PlatformHeight - 0.5f, 0}, {plan.width - 2 * Overhang, PlatformHeight + 0.4f, SlabLength},
          Hue::Brick.Shaded(0.85f));
    m.Box({0, -Coping / 2 - 0.01f, 0}, {plan.width, Coping, SlabLength}, Hue::Concrete);

    Vec2 paved(-half, half);
    for (const int side : {-1, 1}) {
        if (plan.trackSide == -side) continue;
        const auto outward = static_cast<float>(side);
        Patch(m, {outward * (half - EdgeStone / 2), 0.02f, 0}, {EdgeStone, SlabLength}, Hue::White);
        Patch(m, {outward * (half - EdgeStone - SafetyLine / 2), 0.02f, 0}, {SafetyLine, SlabLength}, Hue::Yellow);
        paved[side > 0] -= outward * (EdgeStone + SafetyLine);
    }
    const float flagWidth = (paved.y - paved.x) / 2;
    bool dark = false;
    for (float z = (FlagLength - SlabLength) / 2; z < SlabLength / 2; z += FlagLength, dark = !dark)
        for (const bool right : {false, true})
            Patch(m, {paved.x + flagWidth * (right ? 1.5f : 0.5f), 0.02f, z}, {flagWidth, FlagLength},
                  Hue::Flagstone.Shaded(dark == right ? 0.98f : 0.88f));
    for (float z = 2.5f - SlabLength / 2; z < SlabLength / 2; z += 5)
        Block(m, {0, -PlatformHeight, z}, {plan.width - 0.2f, PlatformHeight - Coping, 0.45f}, Hue::Concrete);
}

/// The chevrons that a driver sees first; they face +z.
void DrawEndMarking(LowPolyMesh& m, float width) {
    constexpr float Stripe = 0.5f, Top = -Coping, Bottom = Top - 0.55f;
    Block(m, {0, -PlatformHeight, -0.2f}, {width - 0.1f, PlatformHeight - Coping, 0.44f}, Hue::Concrete);
    Pane(m, {0, (Top + Bottom) / 2, 0.05f}, {width - 0.1f, Top - Bottom}, Axis::Forward, Hue::Yellow);
    for (float x = 0.25f - width / 2; x + 2 * Stripe < width / 2 + 0.3f; x += 2 * Stripe)
        m.Face({{x, Bottom, 0.08f},
                {x + Stripe * 0.8f, Bottom, 0.08f},
                {x + Stripe * 1.3f, Top, 0.08f},
                {x + Stripe / 2, Top, 0.08f}},
               Axis::Forward, Hue::Black);
}

}  // namespace

Platform::Platform(const Lot& siteLot, const Site& site, const SiteLayout::Platform& plan)
    : top(siteLot.At(plan.x, 0).Raised(PlatformHeight)), plan(plan) {
    const bool island = plan.trackSide == 0;
    for (const float side : island ? std::vector{-1.f, 1.f} : std::vector{0.f}) {
        const float x = side * plan.width / 4, half = island ? plan.width / 4 : plan.width / 2;
        // The track on the +x side of a site carries its trains toward +z, and that on the -x side toward -z.
        const float track =
            plan.x + (island ? side : static_cast<float>(plan.trackSide)) * (plan.width / 2 + PlatformGap);
        const float onward = Sign(track);
        const auto place = [&](const std::string& name, float along, float length) -> Game::PlatformCrowd& {
            auto& crowd = top.At(x, along * onward, onward > 0 ? 0 : 180).Spawn(name).Add<Game::PlatformCrowd>();
            crowd.length = length;
            crowd.width = 2 * half;
            crowd.trackSide = plan.trackSide * static_cast<int>(onward);
            return crowd;
        };
        // Nobody waits along the whole face, but the cars that stand ahead of the cabs still find it and open to it.
        place("Platform edge " + site.id, 0, PlatformLength / StairsReach);
        auto& crowd = place("Platform " + site.id, CrowdBack, CrowdLength);
        crowd.factoryId = site.id;
        const Face face{&crowd, x, onward, CrowdBack};
        if (island) {
            crowd.maxFigures /= 2;
            // Its people wait on the outer half of its strip, where they face their own track, and keep as far from
            // the edge as those on a whole island would. What is kept clear is given from the inner edge outward,
            // measured from the middle of the face toward its track.
            const float edge = plan.width / 2 * IslandReach - std::abs(x);
            for (const Vec2 outward : {Vec2(-half, 0), Vec2(edge, half)})
                face.Exclude({x + outward.x * side, -PlatformEnd}, {x + outward.y * side, PlatformEnd});
        }
        faces.push_back(face);
    }
    for (float z = SlabLength / 2 - PlatformEnd; z < PlatformEnd; z += SlabLength)
        top.At(0, z).Structure([plan](LowPolyMesh& m) { DrawSlab(m, plan); });
    for (const float end : {-1.f, 1.f})
        top.At(0, end * PlatformEnd, 90 - 90 * end).Detail([plan](LowPolyMesh& m) { DrawEndMarking(m, plan.width); });
    top.Raised(-PlatformHeight).Collider({plan.width, PlatformHeight, PlatformLength});
}

void Platform::Face::Exclude(Vec2 corner, Vec2 opposite) const {
    const Vec2 a = Local(corner), b = Local(opposite);
    crowd->exclude.push_back(Rect::Between(glm::min(a, b), glm::max(a, b)));
}

Lot Platform::Occupy(Vec2 at, Vec2 size, float turn) const {
    constexpr float Elbow = 0.3f;
    for (const Face& face : faces) face.Exclude(at - size / 2.f - Elbow, at + size / 2.f + Elbow);
    return top.At(at.x, at.y, turn);
}

void Platform::KeepBackClear(float from) const {
    const float back = static_cast<float>(-plan.trackSide), half = plan.width / 2;
    faces.front().Exclude({back * from, -PlatformEnd}, {back * half, PlatformEnd});
}

void Platform::Light(Vec2 at, Color color) const {
    PutLantern(Occupy(at, {0.3f, 0.3f}, 90), color);
    const float radius = plan.width * 0.62f;
    for (const float along : {-1.4f, -0.7f, -0.2f, 0.2f, 0.7f, 1.4f})
        top.At(0, at.y + along * radius).LightPool(radius);
}

}  // namespace Railway::Content

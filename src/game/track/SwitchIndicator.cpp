/*
 * Builds a switch's indicator as one child object below the switch, holding the lines, arrow,
 * optional sign and trigger colliders. `RebuildIndicator` discards the previous object and reads
 * the switch's current state once, so a later change shows only after another rebuild. `Show` and
 * `SetIndicatorVisible` merely toggle components of what was built, and do nothing when there is
 * no root. Meshes and the fallback material come from a scene system that all indicators share.
 */
#include "game/track/SwitchIndicator.h"

#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway {

namespace {

constexpr float ShortestApproach = 0.1f;   // metres
constexpr float ShortestLine = 0.05f;      // metres
constexpr float LinePointSpacing = 0.75f;  // metres
constexpr int MaxLinePoints = 64;
constexpr float ApproachFade = 0.25f, RouteFade = 0.5f, InactiveFade = 0.1f;  // shares of the colour's alpha
constexpr float ArrowAboveLine = 0.01f;                                       // metres
constexpr float RouteArrowSize = 1.6f;                                        // metres
constexpr float SignArrowRoll = 50;                                           // degrees
constexpr Color PlateColor{0.06f, 0.07f, 0.08f};
constexpr Color PostColor{0.45f, 0.45f, 0.45f};

using Triangle = std::array<std::uint32_t, 3>;

/// A flat shape in the x-y plane, its triangles listed in both orders so that it shows from either side.
std::shared_ptr<Mesh> FlatShape(std::string name, std::initializer_list<Vec2> corners,
                                std::initializer_list<Triangle> triangles) {
    MeshData shape;
    for (const Vec2 corner : corners) shape.positions.emplace_back(corner, 0);
    shape.colors.assign(shape.positions.size(), Color32(Color::White));
    for (const Triangle& triangle : triangles)
        shape.SubMesh().insert(shape.SubMesh().end(), triangle.begin(), triangle.end());
    return Mesh::Create(std::move(name), std::move(shape));
}

/// What all indicators of a scene share. The arrow points along +y: a shaft 0.28 wide and a head 0.84 wide.
struct IndicatorAssets final : SceneSystem {
    // Corners 0 to 3 form the shaft and 4 to 6 the head. The last three triangles repeat the first
    // three with the opposite winding.
    std::shared_ptr<Mesh> arrowMesh = FlatShape(
        "RailSwitchArrow",
        {{-0.14f, -0.5f}, {0.14f, -0.5f}, {-0.14f, 0.05f}, {0.14f, 0.05f}, {-0.42f, 0.05f}, {0.42f, 0.05f}, {0, 0.5f}},
        {{0, 2, 1}, {1, 2, 3}, {4, 6, 5}, {0, 1, 2}, {1, 3, 2}, {4, 5, 6}});
    std::shared_ptr<Mesh> quadMesh =
        FlatShape("RailSwitchQuad", {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}},
                  {{0, 2, 1}, {1, 2, 3}, {0, 1, 2}, {1, 3, 2}});
    std::shared_ptr<Material> fallbackMaterial = RuntimeMaterials::Unlit(Color::White, "RailSwitchIndicator (auto)");
};

const IndicatorAssets& Assets() {
    return Scene::System<IndicatorAssets>();
}

Color Faded(Color color, float share) {
    return color.WithAlpha(color.a * share);
}

float RollToward(BranchDirection direction) {
    if (direction == BranchDirection::Straight) return 0;
    return direction == BranchDirection::Left ? SignArrowRoll : -SignArrowRoll;
}

}  // namespace

void SwitchIndicator::RebuildIndicator() {
    // Comes before the checks, so that an indicator no longer wanted disappears too.
    Remove();
    if (!railSwitch.showIndicator || !railSwitch.IsValid()) return;
    indicatorRoot = railSwitch.Owner().AddChild(RailSwitch::IndicatorName);
    // Clears the rotation inherited from the switch: `CreateSign` places its parts by headings
    // taken from the track, which would otherwise be turned twice.
    indicatorRoot->SetRotation({});
    // A trigger can be hit by the interaction ray without standing in anything's way.
    indicatorRoot->Add<SphereCollider>(Axis::Up, railSwitch.pickRadius).isTrigger = true;
    // New renderers start enabled, and `Show` compares against this flag to decide whether there
    // is work to do.
    indicatorShown = true;

    const Color color = StateColor();
    const TrackNode::Side side = railSwitch.BranchSide();
    if (railSwitch.ToeSegment() && railSwitch.approachLength > ShortestApproach) {
        CreateLine("Approach", *railSwitch.ToeSegment(), TrackNode::Opposite(side), railSwitch.approachLength,
                   Faded(color, ApproachFade), color);
    }
    for (int i = 0; i < railSwitch.BranchCount(); ++i) {
        const Ref<TrackSegment> branch = railSwitch.Branches()[i];
        // Emptied entries are skipped but still counted, so `i` remains comparable with
        // `ActiveIndex`.
        if (!branch) continue;
        if (i == railSwitch.ActiveIndex()) {
            CreateLine("Route", *branch, side, railSwitch.routeLength, color, Faded(color, RouteFade));
            AddRouteArrow(*branch, color);
        } else {
            CreateLine("Inactive" + std::to_string(i), *branch, side, railSwitch.inactiveLength,
                       railSwitch.inactiveColor, Faded(railSwitch.inactiveColor, InactiveFade));
        }
    }
    if (railSwitch.showSign && railSwitch.showSignBoard) CreateSign(color);
}

void SwitchIndicator::Remove() {
    if (!indicatorRoot) return;
    // Deactivated first, so that it vanishes at once, whenever the destruction itself takes
    // effect.
    indicatorRoot->SetActive(false);
    indicatorRoot->Destroy();
    indicatorRoot = nullptr;
}

void SwitchIndicator::Show(bool on) {
    // The switch calls this every frame, so an unchanged state returns before the children are
    // searched.
    if (!indicatorRoot || std::exchange(indicatorShown, on) == on) return;
    for (Renderer* renderer : indicatorRoot->GetAllInChildren<Renderer>(Include::Inactive)) renderer->SetEnabled(on);
}

void SwitchIndicator::SetIndicatorVisible(bool on) {
    // Leaves `indicatorShown` as it was. The switch marks itself dirty when enabled, and the
    // rebuild then starts from fresh renderers and colliders.
    if (!indicatorRoot) return;
    for (Renderer* renderer : indicatorRoot->GetAllInChildren<Renderer>(Include::Inactive)) renderer->SetEnabled(on);
    for (Collider* collider : indicatorRoot->GetAllInChildren<Collider>(Include::Inactive)) collider->SetEnabled(on);
}

Color SwitchIndicator::StateColor() const {
    // Occupied takes precedence over off route: a locked switch cannot be thrown by the player
    // anyway.
    if (railSwitch.IsLocked()) return railSwitch.lockedColor;
    return railSwitch.OffRoute() ? railSwitch.offRouteColor : railSwitch.openColor;
}

std::shared_ptr<Material> SwitchIndicator::ResolveMaterial() const {
    if (railSwitch.indicatorMaterial) return railSwitch.indicatorMaterial;
    const RailNetwork* network = railSwitch.Owner().GetInParents<RailNetwork>();
    return network && network->indicatorMaterial ? network->indicatorMaterial : Assets().fallbackMaterial;
}

void SwitchIndicator::CreateLine(std::string name, const TrackSegment& segment, TrackNode::Side side, float length,
                                 Color atNode, Color atEnd) {
    // A line stays on its own segment and is cut short where that ends.
    length = std::min(length, segment.Length());
    if (length < ShortestLine) return;
    // 14 m gives 19 steps and so 20 points, about 0.74 m apart. Beyond 47.25 m (63 steps of 0.75
    // m) the limit holds and the spacing grows instead. The minimum of 2 also keeps the division
    // below from being by zero.
    const int count = Clamp(CeilToInt(length / LinePointSpacing) + 1, 2, MaxLinePoints);
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // Dividing by `count - 1` puts the first point exactly at the node and the last exactly at
        // `length`.
        const float offset = length * static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back(segment.GetPosition(segment.DistanceFromNode(railSwitch.Node(), side, offset)) +
                         Axis::Up * railSwitch.lineHeight);
    }

    auto& line = indicatorRoot->AddChild(std::move(name)).Add<LineRenderer>();
    line.SetMaterial(ResolveMaterial());
    line.SetPoints(std::move(points));
    line.SetWidth(railSwitch.lineWidth);
    line.startColor = atNode;
    line.endColor = atEnd;
    line.capVertices = 2;
    line.receiveShadows = false;
}

void SwitchIndicator::AddRouteArrow(const TrackSegment& branch, Color color) {
    const TrackNode* node = railSwitch.Node();
    const TrackNode::Side side = railSwitch.BranchSide();
    const TrackPose end = branch.GetPose(branch.DistanceFromNode(node, side, railSwitch.routeLength));
    // The pose faces the segment's end node, so it is reversed for a branch whose end node is this
    // one.
    const Vec3 away = Flat(end.forward) * static_cast<float>(branch.DirectionAwayFrom(node, side));
    // Without a horizontal part there is no heading to turn the arrow to.
    if (LengthSquared(away) <= 1e-6f) return;

    Object& arrow = CreateMeshObject(*indicatorRoot, "RouteArrow", Assets().arrowMesh, color);
    // The arrow mesh stands upright along +y; the 90 degree turn lays it flat with its tip along
    // `away`. The extra centimetre of height keeps it from lying in the same plane as the line.
    arrow.SetPose(end.position + Axis::Up * (railSwitch.lineHeight + ArrowAboveLine),
                  LookRotation(away) * Euler(90, 0, 0));
    arrow.SetLocalScale(Vec3(RouteArrowSize));
}

void SwitchIndicator::CreateSign(Color arrowColor) {
    const Vec3 outward = Flat(railSwitch.Node()->OutwardDirection(railSwitch.BranchSide()));
    // Must be checked before normalising, which needs a length above zero.
    if (LengthSquared(outward) < 1e-6f) return;
    const Vec3 ahead = Normalized(outward);
    const float size = railSwitch.signSize, height = railSwitch.signHeight;
    const Quat heading = LookRotation(ahead);
    // Local z runs from the toe into the branches, so the negative offset puts the sign ahead of
    // the node for an arriving train, and positive x puts it on that train's right.
    Object& sign = indicatorRoot->AddChild(
        "RouteSign", heading * Vec3(railSwitch.signSideOffset, height, -railSwitch.signBeforeNode), heading);

    Object& plate = CreateMeshObject(sign, "Plate", Assets().quadMesh, PlateColor);
    plate.SetLocalScale({1.1f * size, 1.1f * size, 1});
    // Gives the board a tap target of its own. The box is in the plate's local units, so it scales
    // with the plate's width and height.
    plate.Add<BoxCollider>(Vec3(), Vec3(1, 1, 0.1f)).isTrigger = true;

    Object& arrow = CreateMeshObject(sign, "Arrow", Assets().arrowMesh, arrowColor);
    // Slightly negative z brings the arrow in front of the plate as the arriving train sees it;
    // the post's positive z puts it behind.
    arrow.SetLocalPose({0, 0, -0.03f}, Euler(0, 0, RollToward(railSwitch.ActiveDirection())));
    arrow.SetLocalScale(Vec3(0.85f * size));

    Object& post = CreateMeshObject(sign, "Post", Assets().quadMesh, PostColor);
    // The quad is centred on its origin, so half the height down makes it reach from the sign's
    // centre to the level of the root: at 3.2 m, its middle is 1.6 m below the sign.
    post.SetLocalPosition({0, -0.5f * height, 0.02f});
    post.SetLocalScale({0.12f, height, 1});
}

Object& SwitchIndicator::CreateMeshObject(Object& parent, std::string name, std::shared_ptr<Mesh> mesh, Color color) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), ResolveMaterial());
    // The colour is set on the renderer, because the material may be shared with other indicators.
    renderer.SetColor(color);
    renderer.shadows = ShadowCasting::Off;
    renderer.receiveShadows = false;
    // Returns the new child, not the parent, so that the caller can place and scale it.
    return renderer.Owner();
}

}  // namespace Railway

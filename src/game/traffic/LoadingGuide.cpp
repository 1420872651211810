/*
 * Draws the route guide's way on the track and marks the zone at its end. Each late update first
 * decides whether the guide is wanted, then makes the bands if needed, and rebuilds the zone's
 * outline or the route's points only when the target or the way's version has changed. The pulse
 * alone is written every time. `Hide` clears the remembered zone and version, so the next showing
 * draws both afresh.
 */
#include "game/traffic/LoadingGuide.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Tutorial.h"
#include "game/photo/PhotoMode.h"
#include "game/track/CargoStation.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {
namespace {

constexpr float Lift = 0.3f;        ///< metres above the track
constexpr float ZoneWidth = 3.4f;   ///< metres
constexpr float RouteWidth = 0.9f;  ///< metres
constexpr float PostOffset = 2.6f;  ///< metres to either side of the track
constexpr Vec3 PostScale{0.25f, 1.6f, 0.25f};
constexpr Color RouteColor{1, 0.85f, 0.2f, 0.75f};
constexpr Color ZoneColor{0.25f, 1, 0.4f, 1};
constexpr float FaintestAlpha = 0.35f, BrightestAlpha = 0.7f;
constexpr float PulseRate = 3;  ///< radians a second

void CreateGuide() {
    // `Ready` can be raised again while a guide lives, and a second one would draw the same bands
    // twice.
    if (!LoadingGuide::instance) LoadingGuide::instance = Object::Create("Track guide").Add<LoadingGuide>();
}

// On every `Ready`, since a progress reset raises it again; subscribed once, however often the scene loads.
const StartupHook createHook(StartupHook::AfterLoad, [] {
    RailwayGame::Ready.Remove(&CreateGuide);
    RailwayGame::Ready.Add(&CreateGuide);
    if (RailwayGame::IsReady()) CreateGuide();
});

std::vector<Vec3> Lifted(std::vector<Vec3> points) {
    for (Vec3& point : points) point.y += Lift;
    return points;
}

CargoStation* ZoneAtEndOfWay() {
    // The way must not be empty here, which `OnLateUpdate` checks first. Zones with fewer than two
    // points are passed over because `Outline` needs a piece of track at each end.
    return CargoStation::Nearest(RouteGuide::TargetId(), RouteGuide::Points().back(),
                                 [](const CargoStation& zone) { return zone.Points().size() > 1; });
}

}  // namespace

bool LoadingGuide::Enabled() {
    return Automatic() || (RailwayGame::IsReady() && RailwayGame::Instance->State().settings.trackGuide);
}

bool LoadingGuide::Automatic() {
    return RailwayGame::IsReady() && Tutorial::Active();
}

void LoadingGuide::SetAlways(bool on) {
    if (!RailwayGame::IsReady()) return;
    RailwayGame::Instance->State().settings.trackGuide = on;
    RailwayGame::Instance->RequestSave();
    Analytics::Event("track_guide", {{"on", on ? 1 : 0}});
}

bool LoadingGuide::ShowsRoute() const {
    return route && route->IsEnabled();
}

void LoadingGuide::OnLateUpdate() {
    const bool hasWay = !RouteGuide::TargetId().empty() && RouteGuide::Points().size() > 1;
    if (!hasWay || !Enabled() || PhotoMode::Active() || !TrainSpawner::DeployedLocomotive()) return Hide();

    // The bands have to exist before `Outline` is called, since it uses `zone` without a test.
    if (!route) MakeLines();
    if (CargoStation* target = ZoneAtEndOfWay(); target != shownZone.Get()) Outline(target);
    route->SetEnabled(true);
    if (std::exchange(routeVersion, RouteGuide::Version()) != RouteGuide::Version())
        route->SetPoints(Lifted(RouteGuide::Points()));

    // The sine is brought into 0 to 1, so the alpha swings between 0.35 and 0.7, once in 2π / 3,
    // or about 2.1 seconds.
    const float beat = 0.5f + 0.5f * std::sin(PulseRate * Time::RealNow());
    zone->startColor = zone->endColor = ZoneColor.WithAlpha(Lerp(FaintestAlpha, BrightestAlpha, beat));
}

void LoadingGuide::MakeLines() {
    mat = RuntimeMaterials::Unlit(Color::White, "Loading guide");
    const auto makeBand = [&](std::string name, float width) -> LineRenderer& {
        // The band takes its plane from its object, and the quarter turn about x lays it flat over
        // the track.
        auto& band = Owner().AddChild(std::move(name), {}, Euler(90, 0, 0)).Add<LineRenderer>();
        band.SetMaterial(mat);
        band.alignment = LineAlignment::Object;
        band.SetWidth(width);
        return band;
    };
    zone = makeBand("Zone", ZoneWidth);
    route = makeBand("Route", RouteWidth);
    route->startColor = route->endColor = RouteColor;
}

void LoadingGuide::Outline(CargoStation* target) {
    shownZone = target;
    zone->SetEnabled(target != nullptr);
    // The old posts go before the test for a target, so a call with null leaves neither posts nor
    // a visible band.
    if (posts) posts->DestroyNow();
    if (!target) return;

    const std::vector<Vec3>& points = target->Points();
    zone->SetPoints(Lifted(points));
    posts = Owner().AddChild("Posts");
    for (const Vec3 end : {points.front(), points.back()}) {
        // Each end takes its direction from the piece beside it: the first two points at the
        // front, the last two at the back. The posts thus stand square to the track even where the
        // zone curves.
        const bool first = LengthSquared(end - points.front()) < 1e-10f;
        AddPosts(end, first ? points[1] - points.front() : points.back() - points[points.size() - 2]);
    }
}

void LoadingGuide::AddPosts(Vec3 end, Vec3 along) {
    // A piece that is vertical or has no length gives no heading on the map, so a fixed one stands
    // in.
    const Vec3 ahead = LengthSquared(Flat(along)) > 0.0001f ? Normalized(Flat(along)) : Axis::Forward;
    const Vec3 across = Cross(Axis::Up, ahead);
    if (!postMat) postMat = RuntimeMaterials::Unlit(ZoneColor);
    for (const float offset : {-PostOffset, PostOffset}) {
        MeshRenderer& post = Primitives::Create(Primitive::Cylinder, "Post", posts, postMat);
        post.shadows = ShadowCasting::Off;
        post.Owner().SetLocalScale(PostScale);
        post.Owner().SetPosition(end + across * offset + Axis::Up * PostScale.y);
    }
}

void LoadingGuide::Hide() {
    // Besides saving work while hidden, this return covers the time before `MakeLines`, when
    // `Outline` would have no band to switch off.
    if (!ShowsRoute()) return;
    Outline(nullptr);
    route->SetEnabled(false);
    routeVersion = -1;
}

}  // namespace Railway::Game

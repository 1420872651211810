/*
 * Decides for every unit of scenery whether its meshes should be present, and loads or releases
 * them. OnWake strips all the meshes, OnStart makes a first pass that loads the closest at once,
 * and OnUpdate then lands finished loads each frame and reviews the units four times a second. A
 * unit goes from Unloaded through Loading to Loaded, or straight there when loaded at once; its
 * want flag may change meanwhile and is settled when the load lands. Loads in flight are kept as
 * indices into the units, so that list must not be reordered or shortened while any are pending.
 */
#include "game/world/CellStreaming.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/ActiveCamera.h"
#include "game/core/FrameHint.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/photo/PhotoMode.h"
#include "game/world/WorldCategory.h"

#include <algorithm>

namespace Railway::Game {

float CellStreaming::NearRadius(int level) {
    float radius = 0;
    for (const WorldCategory category : {WorldCategory::RoadObject, WorldCategory::BuildingDetail,
                                         WorldCategory::SmallDecor, WorldCategory::Vegetation, WorldCategory::Label})
        radius = std::max(radius, WorldVisibilityProfile::Distance(category, level));
    return radius;
}

// Height is ignored. For a box from 0 to 10 on both axes, a point at x 13, z 14 is 3 and 4 away,
// so 5.
float CellStreaming::DistXZ(Vec3 point, const Bounds& box) {
    const float x = std::max({box.min.x - point.x, point.x - box.max.x, 0.f});
    const float z = std::max({box.min.z - point.z, point.z - box.max.z, 0.f});
    return std::sqrt(x * x + z * z);
}

void CellStreaming::OnWake() {
    Instance = this;
    for (const Unit& unit : units) {
        for (size_t i = 0; i < unit.filters.size(); ++i) {
            if (!unit.filters[i]) continue;
            // The bounds are handed over before the mesh goes, so the renderer has them from the
            // moment it is empty.
            if (i < unit.rendererBounds.size()) unit.filters[i]->SetWorldBounds(unit.rendererBounds[i]);
            unit.filters[i]->SetMesh(nullptr);
        }
    }
}

void CellStreaming::OnUpdate() {
    // Done on every frame, outside the timer, so a finished mesh need not wait for the next tick.
    LandFinishedLoads();
    timer -= Time::RealDelta();
    if (timer > 0) return;
    timer = TickEvery;
    Tick(false);
}

void CellStreaming::LandFinishedLoads() {
    std::erase_if(inFlight, [&](size_t index) {
        Unit& unit = units[index];
        if (!unit.req.IsDone()) return false;
        Apply(unit, std::exchange(unit.req, {}).Get());
        // A unit that fell out of range while loading is applied first and then unloaded, which
        // keeps the count and the release of the resource paired.
        if (!unit.want) Unload(unit);
        return true;
    });
}

bool CellStreaming::CameraJumped() const {
    const auto camera = ActiveCamera::TryGetPosition();
    return camera && lastPos && LengthSquared(*camera - *lastPos) > Square(JumpDistance);
}

void CellStreaming::Tick(bool sync) {
    const auto camera = ActiveCamera::TryGetPosition();
    if (units.empty() || !camera) return;
    // Must be asked before lastPos is overwritten below.
    const bool jumped = CameraJumped();
    // A jump is no travel, so it gives no look-ahead. Otherwise 10 m between ticks is 40 m/s and
    // looks 120 m ahead.
    const Vec3 velocity = lastPos && !jumped ? (*camera - *lastPos) / TickEvery : Vec3();
    lastPos = camera;
    Review(*camera, *camera + ClampLength(velocity * LookAhead, MaxLookAhead), sync || jumped);
    StartLoads();
}

void CellStreaming::Review(Vec3 camera, Vec3 ahead, bool sync) {
    const float farRadius = GraphicsOptions::DrawDistance();
    const float nearRadius =
        PhotoMode::Active() ? farRadius : std::min(farRadius, NearRadius(GraphicsOptions::UiLevel()));
    bool noted = false;
    candidates.clear();
    for (size_t index = 0; index < units.size(); ++index) {
        Unit& unit = units[index];
        const float fromCamera = DistXZ(camera, unit.bounds);
        const float distance = std::min(fromCamera, DistXZ(ahead, unit.bounds));
        const float radius = (unit.near ? nearRadius : farRadius) + Margin;
        // Between the two limits the flag keeps its value, so a camera hovering at the edge does
        // not load and drop by turns. With a radius of 1000, a unit is wanted below 1150 and
        // dropped beyond 1400.
        if (distance < radius) unit.want = true;
        if (distance > radius + Hysteresis) unit.want = false;

        if (!unit.want) Unload(unit);
        // Units already loading are passed over, so none is requested twice.
        if (!unit.want || unit.state != Unit::State::Unloaded) continue;
        if (sync && fromCamera < SyncRadius) {
            if (!std::exchange(noted, true)) FrameHint::Note("cells");
            Apply(unit, Resources::Load<CellMeshSet>(unit.path));
        } else {
            candidates.push_back({distance, index});
        }
    }
}

void CellStreaming::StartLoads() {
    const size_t cap = RailwayGame::IsReady() ? MaxAsync : MaxAsyncLoading;
    // Candidates beyond the cap are simply left; they are still Unloaded and return at the next
    // review.
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    for (const Candidate& candidate : candidates) {
        if (inFlight.size() >= cap) return;
        Unit& unit = units[candidate.unit];
        unit.req = Resources::LoadAsync<CellMeshSet>(unit.path);
        unit.state = Unit::State::Loading;
        inFlight.push_back(candidate.unit);
    }
}

void CellStreaming::Apply(Unit& unit, const std::shared_ptr<CellMeshSet>& set) {
    // A failed load leaves the unit Unloaded and uncounted, so a later review can ask again.
    if (!set) {
        unit.state = Unit::State::Unloaded;
        unit.want = false;
        return;
    }
    for (size_t i = 0; i < std::min(unit.filters.size(), set->meshes.size()); ++i)
        if (unit.filters[i]) unit.filters[i]->SetMesh(set->meshes[i]);
    unit.state = Unit::State::Loaded;
    ++loaded;
}

void CellStreaming::Unload(Unit& unit) {
    // A unit still loading is left alone here; LandFinishedLoads deals with it.
    if (unit.state != Unit::State::Loaded) return;
    for (const Ref<MeshRenderer>& filter : unit.filters)
        if (filter) filter->SetMesh(nullptr);
    unit.state = Unit::State::Unloaded;
    --loaded;
    Resources::Release<CellMeshSet>(unit.path);
}

}  // namespace Railway::Game

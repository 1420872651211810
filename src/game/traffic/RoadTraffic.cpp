/*
 * Keeps a changing population of vehicles near the camera. Each frame first returns those too far
 * away to the pool, then tries to add one if there are fewer than the target, and last drives the
 * active ones. `OnStart` has to build the network before that, since places and paths are looked
 * up in it. A vehicle stays in `cars` once created and is only switched on and off, so `TakeCar`
 * looks for an idle one before it asks `Create` for another.
 */
#include "game/traffic/RoadTraffic.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Profiler.h"
#include "engine/system/Device.h"
#include "game/core/ActiveCamera.h"
#include "game/world/ByQuality.h"
#include "game/world/TimeOfDay.h"
#include "game/world/WorldCategory.h"

#include <fmt/format.h>

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr std::array MobileCars{8, 12, 18, 26};  ///< by graphics level
constexpr float MinimalShare = 0.4f;             ///< of the vehicles, on the minimal preset
constexpr float MobileReach = 0.7f;              ///< of the draw distance
constexpr float NarrowestBelt = 80;              ///< metres of the ring in which vehicles appear
constexpr float LeastSlack = 60;                 ///< metres between appearing and going

constexpr float SpawnInterval = 0.15f;  ///< seconds
constexpr int SpawnTries = 12, HiddenTries = 9;
constexpr float PlainSight = 300;  ///< metres within which a vehicle is seen to appear
constexpr float InView = 0.2f;     ///< the cosine of the angle from the camera's heading
constexpr float Elbowroom = 30;    ///< metres

constexpr int PickTries = 4;

/// A few draws at random, then the first model that the list has at all.
const Prefab* Pick(const RoadTraffic::Models& models) {
    if (models.empty()) return nullptr;
    for (int attempt = 0; attempt < PickTries; ++attempt)
        if (const auto& model = Random::Pick(models)) return model.get();
    const auto present = std::ranges::find_if(models, [](const auto& model) { return model != nullptr; });
    return present == models.end() ? nullptr : present->get();
}

void StripPhysics(Object& model) {
    for (RigidBody* body : model.GetAllInChildren<RigidBody>(Include::Inactive)) body->DestroyNow();
    for (Collider* collider : model.GetAllInChildren<Collider>(Include::Inactive)) collider->DestroyNow();
}

// Reads the world bounds along z, so the model needs its yaw and scale by now, and its holder must
// not yet be turned along a road. Without bounds it counts as 2.2 m; other results are held
// between 1.5 and 7 m.
float HalfLength(const Object& model) {
    Bounds bounds;
    for (const Renderer* renderer : model.GetAllInChildren<Renderer>()) bounds.Include(renderer->WorldBounds());
    return bounds.IsEmpty() ? 2.2f : Clamp(bounds.Extents().z, 1.5f, 7);
}

}  // namespace

bool RoadTraffic::Rush() {
    return TimeOfDay::Current() == TimeOfDay::Morning || TimeOfDay::Current() == TimeOfDay::Evening;
}

// Phones ignore `maxCars` and `density`. Elsewhere 22 vehicles at density 1.8 make 39.6, which
// gives 63 in the rush (times 1.6) and 14 at night (times 0.35). The lower limits keep some
// traffic however small the factors are.
int RoadTraffic::TargetCars() const {
    const float hour = TimeOfDay::Current() == TimeOfDay::Night ? nightFactor : Rush() ? rushFactor : 1;
    if (Device::IsMobile()) return std::max(1, RoundToInt(MobileCars[Clamp(GraphicsOptions::UiLevel(), 0, 3)] * hour));
    const float count = ByQuality(maxCars) * density * hour;
    if (GraphicsOptions::Minimal()) return std::max(1, RoundToInt(count * MinimalShare));
    return std::max(2, RoundToInt(count));
}

float RoadTraffic::SpawnR() const {
    if (!Device::IsMobile()) return spawnRadius;
    return Clamp(MobileReach * GraphicsOptions::DrawDistance(), minSpawnDistance + NarrowestBelt, spawnRadius);
}

// The spare distance keeps a vehicle at the edge from going as soon as it has appeared. On a phone
// with a draw distance of 500 m vehicles appear within 350 m and, with the default radii, go
// beyond 510 m.
float RoadTraffic::DespawnR() const {
    return SpawnR() + std::max(LeastSlack, despawnRadius - spawnRadius);
}

void RoadTraffic::OnStart() {
    // The network takes a copy of `paths`, so later changes to them or to `joinRadius` have no
    // effect on it.
    network.emplace(paths, joinRadius);
    if (network->IsEmpty()) return SetEnabled(false);
    Log::Info(fmt::format("[Railway] Дороги: {} путей, связей на перекрёстках {}", paths.size(), network->LinkCount()));
}

const ProfilerMarker ProfMarker("Railway.RoadTraffic");

void RoadTraffic::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const Camera* camera = ActiveCamera::Current();
    const float dt = Time::Delta();
    if (!camera || dt <= 0) return;
    const Object& eye = camera->Owner();

    DropLeftBehind(eye.Position());
    // The timer runs on below zero while the roads are full, so the first gap is filled at once. A
    // try that fails also costs the full interval, and there is at most one try a frame.
    spawnTimer -= dt;
    if (spawnTimer <= 0 && std::ranges::count_if(cars, &Car::active) < TargetCars()) {
        spawnTimer = SpawnInterval;
        TrySpawn(eye.Position(), Normalized(Flat(eye.Forward())));
    }
    for (Car& car : cars)
        if (car.active) Drive(car, dt);
}

void RoadTraffic::DropLeftBehind(Vec3 camera) {
    const float range = DespawnR();
    for (Car& car : cars) {
        if (!car.active || LengthSquared(OnMap(car.pos - camera)) <= Square(range)) continue;
        car.active = false;
        car.holder->SetActive(false);
    }
}

// Draws a random cell round the camera, then a random place in it; a range of 520 m reaches 4
// cells each way. The first place that passes every test ends the search, even if no vehicle can
// be had for it.
void RoadTraffic::TrySpawn(Vec3 camera, Vec3 view) {
    const float range = SpawnR();
    const int cells = CeilToInt(range / RoadNetwork::GridCell);
    for (int attempt = 0; attempt < SpawnTries; ++attempt) {
        const auto places =
            network->SpawnPlaces(camera, {Random::Range(-cells, cells + 1), Random::Range(-cells, cells + 1)});
        if (places.empty()) continue;
        const RoadNetwork::Link place = Random::Pick(places);
        const RoadPath& path = network->Path(place.path);
        if (!Random::Chance(path.weight)) continue;

        const Vec3 point = path.points[place.point], offset = Flat(point - camera);
        const float distance = Length(offset);
        // Only the first 9 of the 12 tries insist on staying out of sight, which covers about 78°
        // to either side of the view within 300 m. The last three may use a visible place, so that
        // open country gets traffic too; the distance limits and `Crowded` still hold.
        const bool seen = attempt < HiddenTries && distance < PlainSight && Dot(offset, view) > InView * distance;
        if (distance < minSpawnDistance || distance > range || seen || Crowded(point)) continue;

        if (Car* car = TakeCar(path)) Launch(*car, place);
        return;
    }
}

bool RoadTraffic::Crowded(Vec3 point) const {
    return std::ranges::any_of(cars,
                               [&](const Car& car) { return car.active && Distance(car.pos, point) < Elbowroom; });
}

// `Enter` has to come first, as it draws the `cruise` that becomes the starting speed. A vehicle
// from the pool still has the lane offset and yaw of its last trip, so `Place` gets infinite time
// to replace both at once instead of gliding.
void RoadTraffic::Launch(Car& car, RoadNetwork::Link place) {
    Enter(car, {place, Random::Chance(0.5f) ? 1 : -1});
    car.speed = car.cruise;
    car.active = true;
    ApplyShadows(car);
    car.holder->SetActive(true);
    Place(car, Infinity);
}

// Runs at each launch, so a changed setting reaches a vehicle when it next leaves the pool. The
// holder is still inactive then, hence the search among inactive children.
void RoadTraffic::ApplyShadows(Car& car) {
    const int shadows = WorldVisibilityProfile::TransportShadows(GraphicsOptions::UiLevel()) ? 1 : 0;
    if (shadows == car.shadowState) return;
    car.shadowState = shadows;
    for (Renderer* renderer : car.holder->GetAllInChildren<Renderer>(Include::Inactive))
        renderer->shadows = shadows ? ShadowCasting::On : ShadowCasting::Off;
}

// A bus is only ever replaced by a bus, but an idle car will do for a truck and the other way
// round, rather than create one more. The pointer leads into `cars` and may dangle once that
// grows, so use it at once.
RoadTraffic::Car* RoadTraffic::TakeCar(const RoadPath& path) {
    const bool bus = !builtinBuses.empty() && Random::Chance(path.busShare);
    const bool truck = bus || Random::Chance(truckShare);
    Car* secondBest = nullptr;
    for (Car& car : cars) {
        if (car.active || car.bus != bus) continue;
        if (car.truck == truck) return &car;
        if (!secondBest) secondBest = &car;
    }
    return secondBest ? secondBest : Create(truck, bus);
}

// One model in either list of the pack turns off the built-in cars and trucks together; buses stay
// built-in. If the pack has cars only, a truck gets a car's model. Null when the chosen list holds
// no model.
RoadTraffic::Car* RoadTraffic::Create(bool truck, bool bus) {
    const bool own = !bus && !(carModels.empty() && truckModels.empty());
    const Models &light = own ? carModels : builtinCars, &heavy = own ? truckModels : builtinTrucks;
    const Prefab* prefab = Pick(bus ? builtinBuses : light.empty() || (truck && !heavy.empty()) ? heavy : light);
    if (!prefab) return nullptr;

    Object& holder = Object::CreateInactive(prefab->Root().name, &Owner());
    Object& model = prefab->Instantiate(&holder);
    model.SetLocalPose({}, Euler(0, own ? modelYaw : 0, 0));
    if (own) model.SetLocalScale(model.LocalScale() * modelScale);
    if (!own && !bus) Recolor(model);
    StripPhysics(model);
    return &cars.emplace_back(Car{.holder = holder, .truck = truck, .bus = bus, .half = HalfLength(model)});
}

void RoadTraffic::Recolor(Object& model) {
    if (bodyColors.empty()) return;
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        const std::shared_ptr<Material> paint = renderer->GetMaterial();
        if (!paint) continue;
        // The copies are made from the first material met and then shared by all later vehicles,
        // so their number stays at that of the colours.
        for (size_t i = palette.size(); i < bodyColors.size(); ++i)
            palette.emplace_back(paint->Copy(fmt::format("{} {}", paint->name, i)))->color = bodyColors[i];
        renderer->SetMaterial(Random::Pick(palette));
    }
}

}  // namespace Railway::Game

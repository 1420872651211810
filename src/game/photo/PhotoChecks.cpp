/*
 * Answers whether a subject shows in the shot by reducing it to a sphere and testing its range,
 * its place in the frame, its apparent size and last its line of sight. A vehicle gets its sphere
 * from the boxes of its renderers, a landmark from its PhotoTarget; both end in Visible, which
 * reaches Blocked through InSight. All rays share the one buffer sightHits, so the checks must
 * stay on one thread. The questions about the driven model and the station need no camera and read
 * the spawner and the cargo service instead.
 */
#include "game/photo/PhotoChecks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EconomyRecords.h"
#include "game/photo/PhotoTarget.h"
#include "game/stations/CargoManager.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/AiTrain.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>
#include <array>

namespace Railway::Game::PhotoChecks {
namespace {

constexpr float FrameMargin = 0.03f;   ///< of the frame, along each edge
constexpr float Touching = 0.1f;       ///< metres
constexpr float OwnDepth = 0.8f;       ///< of its radius: what lies this near to a subject is the subject itself
constexpr float LeastBlocker = 6;      ///< metres along the diagonal of its box
constexpr float VehicleRange = 400;    ///< metres
constexpr float StandingSpeed = 0.5f;  ///< m/s

/// The nearest things along a line of sight; only these are looked at.
std::array<RayHit, 16> sightHits;

// A point behind the camera can also project into the range 0 to 1, so z must be positive as well.
// With the margin of 0.03, x and y have to lie between 0.03 and 0.97.
bool InFrame(const Camera& camera, Vec3 point) {
    const Vec3 at = camera.WorldToViewport(point);
    return at.z > 0 && std::min(at.x, at.y) >= FrameMargin && std::max(at.x, at.y) <= 1 - FrameMargin;
}

// Tries the centre and four points around it, and one clear line is enough, so a subject that is
// partly hidden still counts. The side points follow the camera's right, which keeps them spread
// across the view from wherever it looks.
bool InSight(const Camera& camera, Vec3 center, float radius) {
    const Vec3 eye = camera.Owner().Position();
    const Vec3 right = camera.Owner().Right();
    const Vec3 samples[] = {Vec3(0), Axis::Up * 0.45f, Axis::Down * 0.3f, right * 0.4f, right * -0.4f};
    return std::ranges::any_of(samples, [&](Vec3 sample) {
        const Vec3 line = center + sample * radius - eye;
        // The ray ends short of the sample so that it does not hit the subject's own colliders: 50
        // m from a centre with a radius of 5 m it is 46 m long. When hardly any length is left,
        // the line counts as clear without a cast.
        const float reach = Length(line) - OwnDepth * radius;
        return reach <= Touching || !Blocked(eye, Normalized(line), reach);
    });
}

Bounds BoxOf(const RailVehicle& vehicle) {
    Bounds box;
    // Particles are left out, since a drifting cloud would swell the box far beyond the vehicle.
    for (Renderer* renderer : vehicle.Owner().GetAllInChildren<Renderer>())
        if (renderer->IsEnabled() && !ComponentAs<ParticleSystem>(*renderer)) box.Include(renderer->WorldBounds());
    // With no renderer to measure, a fixed box centred 2 m above the vehicle's origin stands in.
    return box.IsEmpty() ? Bounds::Around(vehicle.Owner().Position() + Axis::Up * 2.f, {3, 4, 15}) : box;
}

bool AnyVehicleVisible(const Camera& camera, const std::shared_ptr<TrainConsist>& consist, float minFrac) {
    return consist && std::ranges::any_of(consist->Vehicles(), [&](const Ref<RailVehicle>& vehicle) {
               return VehicleVisible(camera, vehicle, minFrac);
           });
}

/// Whether the station service is attending to the player's train at this site.
bool ServedAt(std::string_view factoryId) {
    const Ref<CargoManager>& service = CargoManager::Instance;
    return service && service->CurrentStation() && service->StationId() == factoryId && service->CurrentConsist() &&
           service->CurrentConsist() == TrainSpawner::DeployedConsist();
}

}  // namespace

bool Visible(const Camera& camera, Vec3 center, float radius, float maxDistance, float minFrac) {
    const float distance = Distance(camera.Owner().Position(), center);
    // The radius is added to the range, so the distance counts from the near side of the sphere.
    // Refusing what is closer than Touching also keeps the division below away from zero.
    if (distance > radius + maxDistance || distance < Touching || !InFrame(camera, center)) return false;
    // Radius over half the view's height equals diameter over the whole height. A radius of 5 m at
    // 50 m under a 60 degree view gives 0.1 / 0.577, about 0.17 of the frame.
    const float apparentSize = radius / distance / std::tan(camera.fieldOfView * DegToRad / 2);
    return apparentSize >= minFrac && InSight(camera, center, radius);
}

bool Blocked(Vec3 from, Vec3 direction, float reach) {
    const std::shared_ptr<TrainConsist> own = TrainSpawner::DeployedConsist();
    const auto harmless = [&](const Collider& collider) {
        if (collider.IsTerrain()) return false;
        const RailVehicle* vehicle = collider.Owner().GetInParents<RailVehicle>();
        // The test of `own` matters: with no train deployed, a vehicle without a consist would
        // otherwise match, as two empty pointers are equal.
        return (own && vehicle && vehicle->Consist() == own) || Length(collider.WorldBounds().Size()) < LeastBlocker;
    };
    const std::span<RayHit> hits = Physics::RaycastAll({from, direction}, reach, sightHits);
    return std::ranges::any_of(hits, [&](const RayHit& hit) { return hit.collider && !harmless(*hit.collider); });
}

bool VehicleVisible(const Camera& camera, const RailVehicle* vehicle, float minFrac) {
    if (!vehicle) return false;
    const Bounds box = BoxOf(*vehicle);
    // The half diagonal alone would make a long vehicle count as far taller than it looks. Extents
    // of 1.5, 2 and 7.5 m have a half diagonal of 7.9 m, and 0.35 of that gives a radius of about
    // 2.8 m.
    const float radius = std::max(box.Extents().y, 0.35f * Length(box.Extents()));
    return Visible(camera, box.Center(), radius, VehicleRange, minFrac);
}

bool LandmarkInFrame(const Camera& camera, std::string_view id, float minFrac) {
    return std::ranges::any_of(PhotoTarget::All(), [&](const PhotoTarget* target) {
        return target->id == id &&
               Visible(camera, target->Owner().Position(), target->Radius(), target->MaxDistance(), minFrac);
    });
}

bool TrainInFrame(const Camera& camera, float minFrac) {
    return AnyVehicleVisible(camera, TrainSpawner::DeployedConsist(), minFrac);
}

bool LocoInFrame(const Camera& camera, float minFrac) {
    const LocomotiveController* loco = TrainSpawner::Instance ? TrainSpawner::Instance->Locomotive() : nullptr;
    return loco && VehicleVisible(camera, loco->Vehicle(), minFrac);
}

bool AiTrainInFrame(const Camera& camera, float minFrac) {
    if (!AiTraffic::Instance) return false;
    return std::ranges::any_of(AiTraffic::Instance->Trains(), [&](const auto& train) {
        return train && train->Consist() != TrainSpawner::DeployedConsist() &&
               AnyVehicleVisible(camera, train->Consist(), minFrac);
    });
}

bool DrivingModel(std::string_view id) {
    const Ref<TrainSpawner>& spawner = TrainSpawner::Instance;
    return spawner && spawner->LocomotiveRecord() && spawner->LocomotiveRecord()->defId == id;
}

bool AtStation(std::string_view factoryId, bool loading) {
    // This has to come first: it establishes that the service and its consist exist, which the
    // lines below use without a check. With `loading`, a load or unload in progress is enough at
    // whatever speed; otherwise the train must be all but still, in either direction.
    if (!ServedAt(factoryId)) return false;
    const CargoManager& service = *CargoManager::Instance;
    const CargoOpType work = service.Current().type;
    return (loading && (work == CargoOpType::Load || work == CargoOpType::Unload)) ||
           std::abs(service.CurrentConsist()->Speed()) < StandingSpeed;
}

bool AtCentralStation() {
    return ServedAt("central_station");
}

}  // namespace Railway::Game::PhotoChecks

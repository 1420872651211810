/*
 * Shows a second camera in place of the player's while passengers move at an open door. OnUpdate
 * watches the doors and decides when to start or stop, Engage builds the camera and switches the
 * current one off, and OnLateUpdate keeps it in position. Each way out goes through Release, which
 * restores the old camera and lifts the suspension of the train camera controller, so the two must
 * stay paired.
 */
#include "game/stations/BoardingCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ActiveCamera.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/photo/PhotoMode.h"
#include "game/stations/CargoManager.h"
#include "game/stations/PassengerCabin.h"
#include "game/stations/RearViewMount.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"
#include "game/trains/TrainCameraController.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game {

namespace {

constexpr float DepthAboveSource = 5;
constexpr float NearClip = 0.05f;  // metres; the mirror is almost flush with the body
constexpr float BelowRoof = 0.3f;  // metres, at least
/// A model 3.2 m wide, 4.5 m high and 20 m long, by its centre and half-extents.
constexpr Vec3 UsualCentre{0, 2, 0}, UsualHalfExtents{1.6f, 2.25f, 10};
const Bounds UsualVehicle{UsualCentre - UsualHalfExtents, UsualCentre + UsualHalfExtents};

const StartupHook resetHook(StartupHook::Reset, &BoardingCamera::ResetStatics);

/// The vehicle's heading, without its pitch or lean.
Quat LevelRotation(const RailVehicle& vehicle) {
    return LookRotation(Flat(vehicle.ModelForwardWorld()));
}

/// Boarding passengers belong to a motor coach while they are still out on the platform.
bool IsPassenger(const RailVehicle& vehicle, const Object& part) {
    // Riders are found through the cabin and their parts skipped in ModelBounds; otherwise a
    // person on the platform would widen the body and push the mirror out.
    const auto* cargo = vehicle.Owner().Get<WagonCargo>();
    const PassengerCabin* cabin = cargo ? cargo->Cabin() : nullptr;
    return cabin && std::ranges::any_of(cabin->Riders(), [&](const PassengerCabin::Rider& rider) {
               return part.IsWithin(*rider.person.t);
           });
}

}  // namespace

void BoardingCamera::ResetStatics() {
    boundsCache.clear();
}

bool BoardingCamera::Enabled() {
    return RailwayGame::IsReady() && RailwayGame::Instance->State().settings.boardingCamera;
}

void BoardingCamera::OnWake() {
    Instance = this;
}

// Without this, a disabled component would leave the player's own camera switched off.
void BoardingCamera::OnDisable() {
    Release();
}

void BoardingCamera::OnUpdate() {
    const CargoManager* service = CargoManager::Instance;
    if (!service) return Release();
    // The hub may appear later than this component, so the search is repeated until it is found,
    // and the subscription is made just once.
    if (!hub && (hub = Scene::Find<TrainInputHub>())) hub->CommandPressed.Add(this, &BoardingCamera::OnCommand);

    // Closed doors end the stop: the view goes and both the delay and doneThisStop are reset for
    // the next one.
    if (!service->DoorsOpen()) {
        Release();
        doneThisStop = false;
        startAt.reset();
    } else if (cam) {
        // The locomotive or the replaced camera can be destroyed while the mirror is up.
        if (PhotoMode::Active() || !loco || !source) Release();
    } else if (!doneThisStop && Enabled() && !PhotoMode::Active() && MovesPassengers(service->Current().type)) {
        // The first frame with passengers moving only sets the time; with a delay of 0.3 the view
        // comes 0.3 real seconds later.
        if (!startAt) {
            startAt = Time::PreciseRealNow() + delay;
        } else if (Time::PreciseRealNow() >= *startAt) {
            // Set before Engage, so a failed start is not tried again, and a player who leaves the
            // view is not pulled back into it at this stop.
            doneThisStop = true;
            Engage(*service);
        }
    }
}

void BoardingCamera::OnLateUpdate() {
    if (cam && loco) Place();
}

// The command is consumed and then carried out here, after Release has lifted the suspension, so
// one press both leaves the mirror and moves on to the next view.
void BoardingCamera::OnCommand(TrainCommand command) {
    if (command != TrainCommand::CycleCamera || !cam) return;
    hub->Consume(command);
    Release();
    if (auto* views = Scene::Find<TrainCameraController>()) views->CycleView();
}

void BoardingCamera::Engage(const CargoManager& service) {
    loco = TrainSpawner::DeployedLocomotive();
    source = ActiveCamera::Current();
    if (!loco || !loco->Vehicle() || !source) return;
    cabVehicle = DrivenCab();
    side = PlatformSide(service);

    // The copy keeps the look of the current camera. It draws above it by depth, goes to the
    // screen because the copied target is cleared, and is placed before the old camera is turned
    // off.
    cam = Object::Create("Rear-view camera").AddWith<Camera>([this](Camera& mirror) {
        mirror.CopyFrom(*source);
        mirror.depth += DepthAboveSource;
        mirror.target = nullptr;
        mirror.nearClip = NearClip;
        mirror.fieldOfView = fieldOfView;
    });
    Place();
    TrainCameraController::Suspend(this, true);
    source->SetEnabled(false);
    Analytics::Event("boarding_camera", {{"side", side}});
}

// Does nothing without a mirror, so OnUpdate can call it on every frame with closed doors.
void BoardingCamera::Release() {
    if (!cam) return;
    cam->Owner().DestroyNow();
    if (source) source->SetEnabled(true);
    TrainCameraController::Suspend(this, false);
    source = nullptr;
    loco = nullptr;
    cabVehicle = nullptr;
}

// In reverse the driver sits in the rear cab, if the train has one; otherwise the view stays with
// the locomotive.
RailVehicle& BoardingCamera::DrivenCab() const {
    RailVehicle& locomotive = *loco->Vehicle();
    const auto consist = locomotive.Consist();
    const RearCab* tail = consist && loco->Direction() < 0 ? consist->TailCab() : nullptr;
    return tail ? *tail->Owner().Get<RailVehicle>() : locomotive;
}

// Asks at the cab first and then at each wagon in the zone until one finds a side. Both use the
// cab's right, so the sign means the same even for a wagon that is turned round. With no answer
// the right side is taken.
int BoardingCamera::PlatformSide(const CargoManager& service) const {
    const Vec3 right = LevelRotation(*cabVehicle) * Axis::Right;
    int found = PlatformCrowd::SideOf(cabVehicle->Owner().Position(), right);
    // The cab may stand beyond the end of the platform.
    for (const Ref<WagonCargo>& wagon : service.ZoneWagons())
        if (found == 0 && wagon) found = PlatformCrowd::SideOf(wagon->Owner().Position(), right);
    return found != 0 ? found : 1;
}

int BoardingCamera::CabEnd(const RailVehicle& vehicle) const {
    const auto consist = vehicle.Consist();
    const int last = consist ? consist->Count() - 1 : 0;
    const int index = consist ? consist->IndexOf(&vehicle) : -1;
    // At either end of the train the outer cab is the one pointing away from the only neighbour.
    // If the neighbour lies behind the model, away agrees with its forward direction and the
    // result is +1; for a model coupled the other way round it is -1.
    if (last > 0 && (index == 0 || index == last)) {
        const RailVehicle& neighbour = *consist->Vehicles()[index == 0 ? 1 : last - 1];
        const Vec3 away = vehicle.Owner().Position() - neighbour.Owner().Position();
        return Dot(Flat(vehicle.ModelForwardWorld()), away) >= 0 ? 1 : -1;
    }
    // A vehicle alone or in the middle has no outer end, so the direction of travel decides, and
    // only for the locomotive itself.
    return &vehicle == loco->Vehicle() && loco->Direction() < 0 ? -1 : 1;
}

void BoardingCamera::Place() {
    RailVehicle& vehicle = cabVehicle ? *cabVehicle : *loco->Vehicle();
    const int end = CabEnd(vehicle);
    const auto* mount = vehicle.Owner().GetInChildren<RearViewMount>();
    if (const Object* point = mount ? mount->Point(side, end) : nullptr)
        return cam->Owner().SetPose(point->Position(), point->Rotation());

    const Bounds& body = ModelBounds(vehicle);
    // With the usual body, the right side and the front cab, this gives x 1.6 + 0.1 = 1.7, y the
    // lower of 2.75 and 3.95, and z 10 - 1.3 = 8.7. The front cab then turns by 180 degrees to
    // look back along the train.
    const Vec3 mirror{side > 0 ? body.max.x + sideGap : body.min.x - sideGap,
                      std::min(body.min.y + mirrorHeight, body.max.y - BelowRoof),
                      end > 0 ? body.max.z - fromCabEnd : body.min.z + fromCabEnd};
    const Quat level = LevelRotation(vehicle);
    cam->Owner().SetPose(vehicle.Owner().Position() + level * mirror, level * Euler(pitchDown, end > 0 ? 180 : 0, 0));
}

// Measured once for each vehicle and kept until ResetStatics, so parts switched on or off later do
// not change it.
const Bounds& BoardingCamera::ModelBounds(RailVehicle& vehicle) {
    const auto [entry, isNew] = boundsCache.try_emplace(vehicle);
    Bounds& body = entry->second;
    if (!isNew) return body;

    const Mat4 toLevelFrame = glm::inverse(Compose(vehicle.Owner().Position(), LevelRotation(vehicle)));
    for (const MeshRenderer* part : vehicle.Owner().GetAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->GetMesh() || IsPassenger(vehicle, part->Owner())) continue;
        body.Include(part->GetMesh()->LocalBounds().Transformed(toLevelFrame * part->Owner().LocalToWorld()));
    }
    // With no usable mesh the box would stay empty and give no position, so typical dimensions
    // stand in.
    if (body.IsEmpty()) body = UsualVehicle;
    return body;
}

}  // namespace Railway::Game

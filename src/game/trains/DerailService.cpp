/*
 * Runs a crash from the impact to the player's answer. TrainManager asks Rule whether a collision
 * counts and reports the crash to OnCrashed, which lays floors, plays the effects and sets the
 * time of the question. OnUpdate waits for that time and opens the window, whose answers lead to
 * Repair or ToMenu. Each way out ends in Forget, which clears the shared crash state. The camera
 * shake runs beside this on its own timer.
 */
#include "game/trains/DerailService.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/ProceduralSounds.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/AiTrain.h"
#include "game/trains/CrashFx.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway {

using namespace Game;

namespace {

constexpr float FullEffectSpeed = 15;  ///< m/s
constexpr int SoundPriority = 16;

/// A ray straight up or down from a vehicle, in metres.
struct Probe {
    float startHeight;
    Vec3 direction;
    float reach;
};
// Relative to the vehicle's position, ground counts down to 4.5 m below it and a roof up to 27 m
// above it.
constexpr Probe GroundProbe{1.5f, Axis::Down, 6}, RoofProbe{2, Axis::Up, 25};

constexpr const char* FloorName = "Derail safety floor";

// A safety floor, in metres.
constexpr float ShortestVehicle = 12, FloorOverhang = 16;
// The floor's centre lies 0.55 m down and half its thickness is 0.5 m, so its top is 0.05 m below
// the vehicle's position.
constexpr float FloorDepth = 0.55f, FloorThickness = 1;
constexpr float BridgeFloorWidth = 7, TunnelFloorWidth = 9;
constexpr float WallOffset = 4.6f, WallCenterHeight = 3, WallThickness = 0.4f, WallHeight = 7;
constexpr float ShortestHeading = 0.01f;  ///< of the flattened forward: shorter gives the floor no heading of its own

bool SolidHit(Vec3 position, const Probe& probe) {
    // The end of a neighbour's floor is no ground to rely on: a short wreck whose middle stands over it would fall off.
    const CastFilter landscape{.ignore = [](const Collider& collider) {
        // Vehicles are skipped too, or a ray would hit the train itself and take it for ground or
        // roof.
        return collider.Owner().GetInParents<RailVehicle>() || collider.Owner().name == FloorName;
    }};
    return Physics::Raycast({position + Axis::Up * probe.startHeight, probe.direction}, probe.reach, landscape)
        .has_value();
}

/// The vehicle's heading on the ground; world forward for one that points nearly straight up or down.
Vec3 FloorHeading(const RailVehicle& vehicle) {
    const Vec3 flat = Flat(vehicle.ModelForwardWorld());
    return Length(flat) < ShortestHeading ? Axis::Forward : flat;
}

/// Keeps a wreck from falling through a bridge or out of a tunnel. None is needed on open ground.
Object* LaySafetyFloor(const RailVehicle& vehicle) {
    const Vec3 position = vehicle.Owner().Position();
    const bool roofed = SolidHit(position, RoofProbe);
    // Under a roof the floor is laid even where there is ground, because the walls come with it.
    if (!roofed && SolidHit(position, GroundProbe)) return nullptr;

    Object& floor = Object::Create(FloorName);
    floor.SetPose(position, LookRotation(FloorHeading(vehicle)));
    // A 10 m vehicle counts as 12 m and gets a 28 m floor, which leaves it room to slide.
    const float length = std::max(ShortestVehicle, vehicle.CouplerLength()) + FloorOverhang;
    floor.Add<BoxCollider>(Axis::Down * FloorDepth,
                           Vec3(roofed ? TunnelFloorWidth : BridgeFloorWidth, FloorThickness, length));
    if (roofed) {
        for (const float side : {-WallOffset, WallOffset})
            floor.Add<BoxCollider>(Vec3(side, WallCenterHeight, 0), Vec3(WallThickness, WallHeight, length));
    }
    return &floor;
}

// Null when there is no traffic or the consist belongs to no AI train; Rule uses this as its test.
AiTrain* AiOf(const TrainConsist& consist) {
    return AiTraffic::Instance ? AiTraffic::Instance->FindByConsist(&consist) : nullptr;
}

void SetPlayerCondition(float condition) {
    if (const LocomotiveController* locomotive = TrainSpawner::DeployedLocomotive())
        locomotive->Vehicle()->condition = condition;
}

void RequestSave() {
    if (RailwayGame::Instance) RailwayGame::Instance->RequestSave();
}

}  // namespace

void DerailService::OnWake() {
    Instance = this;
}

void DerailService::OnEnable() {
    TrainManager::CrashRule = &DerailService::Rule;
    TrainManager::Crashed.Add(this, &DerailService::OnCrashed);
    Camera::BeforeRender.Add(this, &DerailService::BeginShake);
    Camera::AfterRender.Add(this, &DerailService::EndShake);
}

void DerailService::OnDisable() {
    // The rule is a single slot and the events are lists, so the slot is emptied while the lists
    // lose only this service's entries.
    TrainManager::CrashRule = nullptr;
    TrainManager::Crashed.RemoveAll(this);
    Camera::BeforeRender.RemoveAll(this);
    Camera::AfterRender.RemoveAll(this);
}

bool DerailService::Rule(const TrainConsist& mover, const TrainConsist& other) {
    const auto player = TrainSpawner::DeployedConsist();
    if (!player || Unlocks::SafeMode()) return false;
    // The player may be the one who ran into the other or the one who was hit. Both orders count,
    // but a consist without an AI train never does.
    return (player.get() == &mover && AiOf(other)) || (player.get() == &other && AiOf(mover));
}

void DerailService::OnCrashed(TrainConsist& a, TrainConsist& b, float closingSpeed, Vec3 point) {
    const auto player = TrainSpawner::DeployedConsist();
    // This also leaves when no train is deployed, since a null player matches neither.
    if (player.get() != &a && player.get() != &b) return;

    crashed = player;
    crashedAi = AiOf(player.get() == &a ? b : a);
    impactKmh = ToKmh(closingSpeed);
    showAt = Time::PreciseRealNow() + windowDelay;
    AddSafetyFloors(a);
    AddSafetyFloors(b);
    SetPlayerCondition(0);

    PlaySound();
    // The effect is full from 15 m/s on; 7.5 m/s gives a power of 0.5.
    CrashFx::Spawn(point, Clamp01(closingSpeed / FullEffectSpeed));
    shakeLeft = shakeSeconds;

    const int level = RailwayGame::IsReady() ? RailwayGame::Instance->Progression().Level() : 0;
    Analytics::Event("derail", {{"speed", RoundToInt(impactKmh)}, {"level", level}});
    RequestSave();
}

void DerailService::ResumeCrash(const std::shared_ptr<TrainConsist>& consist, float speedKmh) {
    crashed = consist;
    // Only the state is restored. No floors, sound, sparks or shake are made, and no AI train is
    // recorded, so none is replaced afterwards.
    crashed->SetDerailed(true);
    impactKmh = speedKmh;
    showAt = Time::PreciseRealNow();
}

void DerailService::AddSafetyFloors(const TrainConsist& consist) {
    for (const auto& vehicle : consist.Vehicles())
        if (Object* floor = LaySafetyFloor(*vehicle)) floors.emplace_back(floor);
}

void DerailService::PlaySound() {
    if (!sfx) {
        sfx = Owner().Add<AudioSource>();
        // Lets the crash be heard even while the listener is paused.
        sfx->ignoreListenerPause = true;
        sfx->priority = SoundPriority;
    }
    const float volume = RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.sfxVolume : 1;
    sfx->PlayOneShot(crashSound ? crashSound : ProceduralSounds::Crash(), volume * crashVolume);
}

void DerailService::OnUpdate() {
    shakeLeft = std::max(shakeLeft - Time::RealDelta(), 0.f);
    if (!crashed) return;
    // The crash can also end without an answer, when the player's train is swapped or is back on
    // the rails.
    if (crashed != TrainSpawner::DeployedConsist() || !crashed->Derailed())
        Forget();
    else if (showAt && Time::PreciseRealNow() >= *showAt)
        ShowWindow();
}

void DerailService::ShowWindow() {
    // Cleared first, so the window opens once and WindowPending turns false.
    showAt.reset();
    auto* screen = Scene::Find<RailwayUI>();
    // With no screen to ask on, the train is repaired at once rather than left derailed for good.
    if (!screen) return Repair();
    const Ref<DerailService> self = this;
    screen->ShowDerail(
        impactKmh, [self] { self->Repair(); }, [self] { self->ToMenu(); });
}

void DerailService::Repair() {
    ReplaceCrashedAi();
    SetPlayerCondition(100);
    // Needs the crashed consist, so it has to run before Forget lets go of it.
    if (TrainManager::Instance) TrainManager::Instance->Rerail(crashed);
    Analytics::Event("derail_repair", {{"speed", RoundToInt(impactKmh)}});
    Forget();
    RequestSave();
}

void DerailService::ToMenu() {
    // Unlike Repair, this leaves the player's train derailed and its condition at 0.
    ReplaceCrashedAi();
    Analytics::Event("derail_menu", {{"speed", RoundToInt(impactKmh)}});
    Forget();
}

void DerailService::ReplaceCrashedAi() {
    // The reference is emptied before the respawn, so a later call, such as the one in Forget,
    // cannot replace the same train twice.
    AiTrain* train = std::exchange(crashedAi, nullptr);
    if (train && AiTraffic::Instance) AiTraffic::Instance->Respawn(train);
}

void DerailService::Forget() {
    for (const Ref<Object>& floor : std::exchange(floors, {}))
        if (floor) floor->Destroy();
    crashed = nullptr;
    showAt.reset();
    // Catches the AI wreck when neither answer was given. After Repair or ToMenu the reference is
    // already null.
    if (const auto wreck = crashedAi ? crashedAi->Consist() : nullptr; wreck && wreck->Derailed()) ReplaceCrashedAi();
    crashedAi = nullptr;
}

/// The camera is displaced only while it draws, so whatever steers it never sees the shake.
void DerailService::BeginShake(Camera& camera) {
    // Cameras that draw into a target of their own stay still.
    if (shakeLeft <= 0 || camera.target) return;
    const Vec3 jitter{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    shakenCam = camera;
    // The local position is kept so that EndShake can put back the exact value instead of
    // subtracting the jitter.
    unshakenPosition = camera.Owner().LocalPosition();
    // The shake fades linearly: with 0.6 s of 1.2 s left, 0.35 m shrinks to at most 0.175 m on
    // each axis.
    camera.Owner().SetPosition(camera.Owner().Position() + jitter * (shake * Clamp01(shakeLeft / shakeSeconds)));
}

void DerailService::EndShake(Camera& camera) {
    // Other cameras may draw too; only the one that BeginShake moved is put back.
    if (shakenCam != &camera) return;
    camera.Owner().SetLocalPosition(unshakenPosition);
    shakenCam = nullptr;
}

}  // namespace Railway

/*
 * Builds the player's train from its saved record, shows it in the depot, sends it out on the line
 * and takes it back. `CreateVehicles` fills `spawned`, `loco` and `locoRecord`, `Despawn` empties
 * them, and `onLine` tells a running train from one on show. Coupling needs vehicles that are
 * already on the track, so a routine waits for that over fixed steps, while `Depart` places and
 * couples at once. On the line, `OnUpdate` gathers the distance and `Sync` passes it to the
 * record. A return must sync before it despawns, since `Despawn` drops the record and the pending
 * distance.
 */
#include "game/trains/TrainSpawner.h"

#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/core/CatalogDefinitions.h"
#include "game/core/GameEvents.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/VehiclePrefabs.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/trains/FleetVehicles.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"

#include <algorithm>

namespace Railway {

using namespace Game;

namespace {

constexpr float DepotTrackLength = 260;  ///< metres from a dead end that must be empty for it to be free
constexpr float CouplingReach = 6;       ///< metres across which a new train is gathered
// Fixed steps that `CoupleWhenPlaced` waits at most for the track; after them it couples whatever
// has been placed.
constexpr int MostPlacementSteps = 120;
constexpr float ReturnMaxSpeed = 0.5f;    ///< m/s
constexpr float SyncInterval = 1;         ///< seconds of game time
constexpr float LeastReportedRun = 0.5f;  ///< metres

constexpr float ViewPointReach = 50;          ///< metres from an authored view point to what it looks at
constexpr float DepotTargetDistance = 60;     ///< metres from the dead end to what the default view looks at
constexpr Vec3 DepotViewOffset{30, 22, -45};  ///< from there to the eye: right, up and along the track
constexpr Vec2 BesideDeadEnd{6, 0.5f};        ///< where a walking player is put down: right and up
constexpr float LeastDepotRun = 0.001f;       ///< square metres; a shorter flat run of the depot track has no way
constexpr float LeastFacing = 0.0001f;  ///< square metres; a view down on the target leaves the body turned as it is

// `DepartAt` belongs to no instance, so destroying a spawner does not clear it; this hook does.
const StartupHook resetHook(StartupHook::Reset, [] { TrainSpawner::DepartAt = nullptr; });

/// At the node, facing into its first segment; none for a node that has none.
std::optional<TrackCursor> CursorOutOf(const Ref<TrackNode>& node) {
    TrackNode::SegmentList segments;
    if (node) node->CollectSegments(segments);
    // Null entries go first, so that a node with nothing but empty slots counts as having no
    // segment and `front()` is a real one.
    std::erase(segments, nullptr);
    if (segments.empty()) return {};
    return TrackCursor::Leaving(node, segments.front());
}

// Reads the stretch that the caller has just walked. A vehicle counts as soon as one of its two
// bogies lies on it. Without a manager there are no consists to ask, and the track counts as
// empty.
bool AnyVehicleOn(const TrackPathWalker& walk) {
    if (!TrainManager::Instance) return false;
    const auto isOnWalk = [&](const TrackCursor& bogie) { return walk.TryLocate(bogie.segment, bogie.distance); };
    for (const auto& consist : TrainManager::Instance->Consists())
        for (const auto& vehicle : consist->Vehicles())
            if (isOnWalk(vehicle->BogieA()) || isOnWalk(vehicle->BogieB())) return true;
    return false;
}

struct View {
    Vec3 eye, target;
};

// An authored view point wins. Otherwise the first dead end that is set gives the view, and there
// is none if it has no segment. On a straight track running forward from the origin the target is
// 60 m ahead and the eye stands 30 m to the right, 22 m up and 60 - 45 = 15 m along the track.
std::optional<View> DepotView(const TrainSpawner& spawner) {
    if (const Object* point = spawner.depotViewPoint)
        return View{point->Position(), point->Position() + point->Forward() * ViewPointReach};

    const auto node = std::ranges::find_if(spawner.depotDeadEnds, [](const auto& entry) { return entry != nullptr; });
    std::optional<TrackCursor> cursor = node != spawner.depotDeadEnds.end() ? CursorOutOf(*node) : std::nullopt;
    if (!cursor) return {};
    // Read before `Move` carries the cursor off, because the direction of the track is taken from
    // the two positions.
    const Vec3 deadEnd = cursor->Position();
    TrackNavigator::Move(*cursor, DepotTargetDistance);
    const Vec3 target = cursor->Position();
    const Vec3 along = Flat(target - deadEnd);
    // Too short a run cannot be normalized, so a fixed direction stands in. The limit is a squared
    // length: 0.001 is a run of about 3 cm.
    const Vec3 ahead = LengthSquared(along) > LeastDepotRun ? Normalized(along) : Axis::Forward;
    return View{target + LookRotation(ahead) * DepotViewOffset, target};
}

/// Keeps the body's character controller out of a move that is not a walk. `walkAfter` turns it on afterwards even
/// when it was off, for a player who walks from where he is put.
template <class Move> void Relocate(Object& body, Move move, bool walkAfter = false) {
    auto* walker = body.Get<CharacterController>();
    const bool wasWalking = walker && walker->IsEnabled();
    if (wasWalking) walker->SetEnabled(false);
    move();
    if (walker && (wasWalking || walkAfter)) walker->SetEnabled(true);
}

}  // namespace

LocomotiveController* TrainSpawner::DeployedLocomotive() {
    return Instance && Instance->IsDeployed() ? Instance->Locomotive() : nullptr;
}

std::shared_ptr<TrainConsist> TrainSpawner::DeployedConsist() {
    const LocomotiveController* locomotive = DeployedLocomotive();
    return locomotive ? locomotive->Vehicle()->Consist() : nullptr;
}

// The first spawner to wake keeps `Instance`. A later one destroys itself and returns before it
// touches `Instance` or the player.
void TrainSpawner::OnWake() {
    if (Instance) {
        SetEnabled(false);
        Destroy();
        return;
    }
    Instance = this;
    if (auto* player = Scene::Find<TrainInteraction>()) ApplyWalking(*player);
}

void TrainSpawner::OnEnable() {
    RailwayGame::Ready.Add(this, &TrainSpawner::OnGameReady);
    // The event may have passed before this component was enabled, so a game that is already ready
    // is handled at once.
    if (RailwayGame::IsReady()) OnGameReady();
}

void TrainSpawner::OnDisable() {
    RailwayGame::Ready.Remove(this, &TrainSpawner::OnGameReady);
    if (RailwayGame::IsReady()) RailwayGame::Instance->Garage().Changed.Remove(this, &TrainSpawner::OnGarageChanged);
}

void TrainSpawner::OnGameReady() {
    Event<>& changed = RailwayGame::Instance->Garage().Changed;
    // This can run more than once, from `OnEnable` and from the event. Removing before adding
    // leaves one subscription however often it runs.
    changed.Remove(this, &TrainSpawner::OnGarageChanged);
    changed.Add(this, &TrainSpawner::OnGarageChanged);
    if (!loco && lockPlayerToTrain) ParkPlayer();
}

void TrainSpawner::OnGarageChanged() {
    if (loco) FleetVehicles::ApplyStats(*loco, locoRecord);
}

// Out of the depot

Outcome TrainSpawner::ShowInDepot(std::shared_ptr<OwnedLocomotive> record,
                                  std::shared_ptr<const LocomotiveDefinition> definition, bool withWagons) {
    if (!RailwayGame::IsReady() || !record || !definition) return Outcome::Refused();
    if (onLine) return Outcome::Refused(Loc::T("depot.already_out"));
    // Despawned before the search, because the old showroom train would otherwise stand on the
    // very track that is searched. A refusal for want of track therefore leaves the depot without
    // a train.
    Despawn();
    const std::optional<TrackCursor> deadEnd = FreeDeadEnd();
    if (!deadEnd) return Outcome::Refused(Loc::T("depot.no_track"));

    CreateVehicles(std::move(record), *definition, withWagons).PlaceFrom(*deadEnd, bufferGap);
    // The handle is kept so that `Despawn` can stop the wait when this train goes.
    coupleRoutine = StartRoutine(CoupleWhenPlaced());
    return Outcome::Done();
}

// The game must be ready, as `Instance` is dereferenced unchecked. A missing record or definition
// needs no test here, since `ShowInDepot` refuses both.
Outcome TrainSpawner::ShowSelected() {
    const RailwayGame& game = *RailwayGame::Instance;
    const auto record = game.Garage().SelectedLocomotive();
    return ShowInDepot(record, game.Fleet().Definition(record), true);
}

Outcome TrainSpawner::CanDepart() const {
    if (!RailwayGame::IsReady()) return Outcome::Refused();
    const RailwayGame& game = *RailwayGame::Instance;
    const auto record = game.Garage().SelectedLocomotive();
    // Has to stay ahead of the next two tests, which dereference `record`.
    if (!game.Fleet().Definition(record)) return Outcome::Refused(Loc::T("depot.no_loco"));
    if (game.Jobs().IsBusy(std::to_string(record->uid))) return Outcome::Refused(Loc::T("garage.busy"));
    if (record->condition <= 0) return Outcome::Refused(Loc::T("depot.broken"));
    return Outcome::Done();
}

Outcome TrainSpawner::TryDeploy() {
    if (IsDeployed()) return Outcome::Refused(Loc::T("depot.already_out"));
    if (!RailwayGame::IsReady()) return Outcome::Refused();
    // `Depart` then finds the train built for the same record and does not build it again, unless
    // `DepartAt` names a place. If `Depart` refuses, for instance because the locomotive is
    // broken, the train stays on show.
    if (Outcome shown = ShowSelected(); !shown) return shown;
    return Depart();
}

Outcome TrainSpawner::Depart() {
    if (Outcome allowed = CanDepart(); !allowed) return allowed;
    RailwayGame& game = *RailwayGame::Instance;
    const auto record = game.Garage().SelectedLocomotive();

    // A valid place from `DepartAt` means a new train there, even if one stands in the depot.
    // Otherwise a showroom train is taken as it is when it was built from the very same record
    // object, and replaced when it was not.
    if (const auto start = DepartAt ? DepartAt() : std::nullopt; start && start->IsValid()) {
        Despawn();
        CreateVehicles(record, *game.Fleet().Definition(record), true).PlaceAround(*start);
        coupleRoutine = StartRoutine(CoupleWhenPlaced());
    } else if (!loco || locoRecord != record) {
        if (Outcome shown = ShowSelected(); !shown) return shown;
    }
    // A departure does not wait for the routine: vehicles not yet on the track are processed now
    // and coupled straight after. The routine is left running, so it couples once more when its
    // wait ends.
    if (!AllPlaced()) TrainManager::GetOrCreate().ProcessPending(spawned);
    CoupleSpawned();

    onLine = true;
    game.State().train.trip = nullptr;
    game.State().train.returnedToDepot = false;
    game.Garage().SetDeployed(true);
    if (auto* player = Scene::Find<TrainInteraction>(); player && enterCabOnDeploy && !player->IsDriving())
        player->EnterLocomotive(loco);
    return Outcome::Done(Loc::T("depot.deployed"));
}

/// The vehicles are the spawner's from now on, though they are still inactive.
TrainLayout TrainSpawner::CreateVehicles(std::shared_ptr<OwnedLocomotive> record,
                                         const LocomotiveDefinition& definition, bool withWagons) {
    // `spawned` must be empty here, which the callers ensure with `Despawn`. Entries are appended
    // in layout order with the locomotive last, so `back()` finds it and an index equals the slot
    // used in saved trips.
    TrainLayout train = FleetVehicles::CreateTrain(record, definition, withWagons);
    for (const TrainLayout::Entry& entry : train.Entries()) spawned.emplace_back(entry.vehicle->Owner());
    loco = spawned.back()->Get<LocomotiveController>();
    locoRecord = std::move(record);
    return train;
}

// Tries the dead ends in their listed order and passes over those that are null or have no
// segment. Each try overwrites the shared `walker`.
std::optional<TrackCursor> TrainSpawner::FreeDeadEnd() {
    for (const Ref<TrackNode>& node : depotDeadEnds) {
        const std::optional<TrackCursor> start = CursorOutOf(node);
        if (!start) continue;
        walker.Walk(*start, DepotTrackLength);
        if (!AnyVehicleOn(walker)) return start;
    }
    return {};
}

// An object that no longer exists counts as placed, so that it cannot hold up the wait.
bool TrainSpawner::AllPlaced() const {
    return std::ranges::all_of(
        spawned, [](const auto& object) { return !object || object->template Get<RailVehicle>()->IsOnTrack(); });
}

// If everything is placed after the first step, coupling follows one step later, on the second. If
// something never gets onto the track, it runs after 1 + 120 + 1 steps, and `CoupleSpawned` logs
// the shortfall.
Routine TrainSpawner::CoupleWhenPlaced() {
    co_await NextFixedStep();
    for (int step = 0; step < MostPlacementSteps && !AllPlaced(); ++step) co_await NextFixedStep();
    co_await NextFixedStep();
    CoupleSpawned();
}

void TrainSpawner::CoupleSpawned() {
    if (!TrainManager::Instance || !loco || !loco->Vehicle()->Consist()) return;
    const auto isOurs = [this](const Ref<RailVehicle>& vehicle) { return SlotOf(*vehicle).has_value(); };
    TrainManager::Instance->CoupleAllNear(loco->Vehicle(), CouplingReach, [&](const TrainConsist& other) {
        // Another consist is accepted only if every vehicle in it is ours. A stranger's wagon
        // within reach, or a consist that holds one, is not gathered into the train.
        return std::ranges::all_of(other.Vehicles(), isOurs);
    });

    // Counts our vehicles in the locomotive's consist. With five spawned and two left standing
    // apart, the warning reports 3 of 5.
    const auto coupled = std::ranges::count_if(loco->Vehicle()->Consist()->Vehicles(), isOurs);
    if (coupled < std::ssize(spawned))
        Log::Warning(Format("[Railway] Состав в депо: сцеплено {0} из {1} единиц.", coupled, spawned.size()));
}

// Compares object identity, so it also serves as the test for whether a vehicle belongs to this
// train.
std::optional<int> TrainSpawner::SlotOf(const RailVehicle& vehicle) const {
    const auto found = std::find(spawned.begin(), spawned.end(), &vehicle.Owner());
    if (found == spawned.end()) return {};
    return static_cast<int>(found - spawned.begin());
}

// On the line

void TrainSpawner::OnUpdate() {
    if (!IsDeployed() || !RailwayGame::IsReady()) return;
    // The absolute value makes reversing count as distance too: 5 m forward and 5 m back are 10 m
    // driven.
    pendingMeters += std::abs(loco->CabSpeed()) * Time::Delta();
    syncTimer += Time::Delta();
    if (syncTimer < SyncInterval) return;
    // Set to zero, not lowered by the interval, so the overshoot is dropped. With frames of 0.3 s
    // a sync comes every 1.2 s.
    syncTimer = 0;
    Sync();
}

void TrainSpawner::OnPause(bool inBackground) {
    if (inBackground) Sync();
}

void TrainSpawner::Sync() {
    // A locomotive that the player does not own has no record worth writing to, so nothing is
    // copied, reported or saved for it.
    if (!IsDeployed() || locoRecord->uid <= 0) return;
    CopyStateToRecord();
    // Smaller amounts stay pending and add up: 0.3 m is held back, and another 0.3 m makes 0.6 m,
    // which is reported. The amount is zeroed before the event goes out, so a listener that leads
    // back here cannot count it twice.
    if (pendingMeters > LeastReportedRun) {
        const float meters = std::exchange(pendingMeters, 0.f);
        locoRecord->odometerKm += meters / 1000.0;
        GameEvents::Publish(DistanceDriven{locoRecord->defId, meters});
    }
    if (RailwayGame::Instance) RailwayGame::Instance->RequestSave();
}

void TrainSpawner::CopyStateToRecord() {
    locoRecord->fuel = loco->fuel;
    locoRecord->condition = loco->Condition();
}

// Back to the depot

Outcome TrainSpawner::CanReturn() const {
    if (!IsDeployed()) return Outcome::Refused();
    if (std::abs(loco->CabSpeed()) > ReturnMaxSpeed) return Outcome::Refused(Loc::T("depot.stop_first"));
    return Outcome::Done();
}

Outcome TrainSpawner::TryReturn(bool force) {
    // `force` overrides only the refusal for speed; with no train on the line the call is refused
    // either way.
    if (Outcome allowed = CanReturn(); !allowed && !(force && IsDeployed())) return allowed;

    // The sync and the end of the cargo service need the record, the locomotive and its consist,
    // so both come before `Despawn`.
    Sync();
    if (const auto consist = loco->Vehicle()->Consist(); consist && CargoManager::Instance)
        CargoManager::Instance->FinishTripService(*consist);
    Despawn();
    if (lockPlayerToTrain)
        ParkPlayer();
    else
        PutPlayerBesideDepot();

    RailwayGame& game = *RailwayGame::Instance;
    game.State().train.trip = nullptr;
    game.State().train.returnedToDepot = true;
    game.Garage().SetDeployed(false);
    // Saved after the state is cleared. `Despawn` has already ended `IsDeployed`, so `CaptureTrip`
    // cannot put the trip back during this save.
    game.SaveNow();
    return Outcome::Done(Loc::T("depot.returned"));
}

void TrainSpawner::Despawn() {
    // Stopped first, so that a wait begun for this train does not go on to couple the next one.
    coupleRoutine.Stop();
    VehiclePrefabs::RequestCollect();
    // The player's body rides in the cab and would be destroyed with it.
    if (auto* player = Scene::Find<TrainInteraction>(); player && loco && loco == player->CurrentLocomotive())
        player->ExitLocomotive();
    // The list is emptied before anything is destroyed, so code that runs during the destruction
    // finds no vehicle of this train in it.
    for (const Ref<Object>& object : std::exchange(spawned, {})) {
        if (!object) continue;
        object->SetActive(false);
        object->Destroy();
    }
    pendingMeters = 0;
    loco = nullptr;
    locoRecord = nullptr;
    onLine = false;
}

// The player while no train is out

void TrainSpawner::ApplyWalking(TrainInteraction& player) const {
    player.allowWalking = !lockPlayerToTrain;
    player.RefreshWalkingState();
}

// Leaves a driving player alone. The walking setting is applied even if the depot offers no view
// to move to.
void TrainSpawner::ParkPlayer() const {
    auto* player = Scene::Find<TrainInteraction>();
    if (!player || player->IsDriving()) return;
    ApplyWalking(*player);
    const std::optional<View> view = DepotView(*this);
    if (!view) return;

    Object& body = player->Body();
    Camera* camera = player->Eyes();
    Relocate(body, [&] {
        // Turning comes before the move, because it swings the camera around the body and the move
        // is measured from where the camera is then.
        if (const Vec3 facing = Flat(view->target - view->eye); LengthSquared(facing) > LeastFacing)
            body.SetRotation(LookRotation(facing));
        if (!camera || !camera->Owner().IsWithin(body)) return body.SetPosition(view->eye);
        // Shifts the body by the distance the camera lacks, so that the camera ends at the eye
        // point. With the camera 1.7 m above the body and the eye at 22 m, the body goes to 20.3
        // m. The camera turns last, as its line to the target depends on where it stands.
        body.SetPosition(body.Position() + view->eye - camera->Owner().Position());
        camera->Owner().LookAt(view->target);
    });
}

void TrainSpawner::PutPlayerBesideDepot() const {
    const auto* player = Scene::Find<TrainInteraction>();
    if (!player || depotDeadEnds.empty() || !depotDeadEnds.front()) return;
    const Object& deadEnd = depotDeadEnds.front()->Owner();
    const Vec3 place = deadEnd.Position() + deadEnd.Right() * BesideDeadEnd.x + Axis::Up * BesideDeadEnd.y;
    // Walking is turned on even if it was off before, as it may be for a player who has just left
    // the cab.
    Relocate(
        player->Body(), [&] { player->Body().SetPosition(place); }, true);
}

}  // namespace Railway

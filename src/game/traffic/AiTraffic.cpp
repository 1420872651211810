/*
 * A delay after the game is ready, a first population of trains is placed. From then on, one timer
 * adds or removes a single train per round until the number fits, and a slower one replaces trains
 * that have stood too long far from the camera. New places are drawn at random from the one-way
 * segments and must be clear of other vehicles and out of the camera's reach. Entries of `trains`
 * can die on their own, so both rounds drop the dead ones before they use the rest.
 */
#include "game/traffic/AiTraffic.h"

#include "engine/base/Random.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/VehiclePrefabs.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/track/RailNetwork.h"
#include "game/traffic/AiTrainBuilder.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignal.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game {

namespace {

using Kind = AiTrain::Kind;

constexpr int MinimalPresetTrains = 3;
constexpr int SpawnAttempts = 40;
constexpr float WaitInterval = 1, CountInterval = 1.5f, StuckInterval = 5;  ///< seconds
constexpr float ShortestSpawnSegment = 70, SegmentEndMargin = 2;            ///< metres
constexpr float UnseenArrival = 250, UnseenDeparture = 350;                 ///< metres from the camera

/// Infinite without a camera.
float DistanceFromCamera(Vec3 place) {
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    return camera ? Distance(*camera, place) : Infinity;
}

// Any derailed AI train counts as part of the player's wreck while the player is derailed too; who
// hit whom is not looked at.
bool IsInPlayersWreck(const AiTrain& train) {
    const auto consist = train.Consist();
    return consist && consist->Derailed() && DerailService::PlayerDerailed();
}

}  // namespace

void AiTraffic::SetCount(int count) {
    if (!RailwayGame::IsReady()) return;
    RailwayGame::Instance->State().settings.aiTrains = Clamp(count, 0, MaxTrains);
    RailwayGame::Instance->RequestSave();
}

int AiTraffic::DesiredCount() const {
    // -1 means that nothing was chosen, so that 0 can mean no trains at all. Without a choice, the
    // default 2 + 2 gives four trains, or three with the minimal graphics preset.
    const int chosen = RailwayGame::IsReady() ? RailwayGame::Instance->State().settings.aiTrains : -1;
    if (chosen >= 0) return std::min(chosen, MaxTrains);
    return std::min(passengerTrains + freightTrains, GraphicsOptions::Minimal() ? MinimalPresetTrains : MaxTrains);
}

AiTrain* AiTraffic::FindByConsist(const TrainConsist* consist) const {
    if (!consist) return nullptr;
    for (const Ref<AiTrain>& train : trains)
        if (train && train->Consist().get() == consist) return train;
    return nullptr;
}

bool AiTraffic::Owns(const Object& vehicle) {
    const auto isIt = [&](const Ref<Object>& any) { return any.Get() == &vehicle; };
    return Instance && std::ranges::any_of(Instance->trains, [&](const Ref<AiTrain>& train) {
               return train && std::ranges::any_of(train->vehicles, isIt);
           });
}

// Looks at the first active network only. Segments with direction 0 are left out, so callers can
// use the sign of the direction as a heading.
std::vector<Ref<TrackSegment>> AiTraffic::MainLineSegments(float longerThan) {
    std::vector<Ref<TrackSegment>> found;
    if (RailNetwork::Active().empty()) return found;
    for (const Ref<TrackSegment>& segment : RailNetwork::Active().front()->Segments())
        if (segment && segment->IsValid() && segment->trafficDirection != 0 && segment->Length() > longerThan)
            found.push_back(segment);
    return found;
}

void AiTraffic::OnWake() {
    // One to an object: a second would keep a population of its own, so the one added first stays.
    if (Owner().GetAll<AiTraffic>().front() != this) return DestroyNow();
    Instance = this;
}

void AiTraffic::OnEnable() {
    RailwayGame::Ready.Add(this, &AiTraffic::OnGameReady);
}

void AiTraffic::OnStart() {
    // The ready event may have been raised before this object subscribed to it. Coming through
    // both ways only starts the delay again.
    if (RailwayGame::IsReady()) OnGameReady();
}

void AiTraffic::OnDisable() {
    RailwayGame::Ready.RemoveAll(this);
}

void AiTraffic::OnGameReady() {
    if (!spawned) timer = spawnDelay;
}

const ProfilerMarker ProfMarker("Railway.AiTraffic");

void AiTraffic::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    if (timer) CountDownToSpawn();
    // This round runs on real time, the one for stuck trains on game time, which is also the clock
    // that standing is measured by.
    if (spawned && (countTimer -= Time::RealDelta()) <= 0) {
        countTimer = CountInterval;
        FitCount();
    }
    if ((checkTimer -= Time::Delta()) <= 0 && spawned) {
        checkTimer = StuckInterval;
        ReplaceStuck();
    }
}

void AiTraffic::CountDownToSpawn() {
    if ((*timer -= Time::Delta()) >= 0) return;
    // The lesson puts its train on the open line, where no other may be standing.
    if (Tutorial::Active() && !TrainSpawner::DeployedLocomotive()) {
        timer = WaitInterval;
        return;
    }
    timer.reset();
    SpawnPopulation();
}

void AiTraffic::SpawnPopulation() {
    // `spawned` stays false here, so neither round runs on such a map until the ready event comes
    // again.
    if (RailNetwork::Active().empty() || (RailSignal::All().empty() && !runWithoutSignals)) return;
    spawned = true;
    // Three trains come out as passenger, freight, passenger. A train that finds no place is made
    // up for later by FitCount.
    for (int i = 0; i < DesiredCount(); ++i) TrySpawn(i % 2 == 0 ? Kind::Passenger : Kind::Freight);
}

void AiTraffic::DropVanished() {
    // A train without its locomotive cannot run, and would otherwise still take up a place in the
    // count.
    std::erase_if(trains, [](const Ref<AiTrain>& train) { return !train || !train->Loco(); });
}

void AiTraffic::FitCount() {
    DropVanished();
    if (std::ssize(trains) < DesiredCount()) {
        const auto passenger = std::ranges::count(trains, Kind::Passenger, [](const auto& any) { return any->kind; });
        // Keeps the kinds even: with three trains, two of them passenger, 3 < 4 gives freight;
        // with one of each, 2 < 2 fails and gives passenger.
        TrySpawn(std::ssize(trains) < 2 * passenger ? Kind::Freight : Kind::Passenger);
    } else if (std::ssize(trains) > DesiredCount()) {
        const auto expendability = [](const Ref<AiTrain>& train) {
            // -1 is below every distance, so a train in the player's wreck comes out on top only
            // when all of them are in it, and then none is removed.
            return IsInPlayersWreck(*train) ? -1 : DistanceFromCamera(train->Owner().Position());
        };
        AiTrain& farthest = **std::ranges::max_element(trains, {}, expendability);
        if (!IsInPlayersWreck(farthest)) Despawn(farthest);
    }
}

void AiTraffic::ReplaceStuck() {
    DropVanished();
    // Runs backwards because Respawn erases this entry and appends the new train at the end: the
    // entries still to be visited keep their index, and the new train is not looked at.
    for (size_t i = trains.size(); i-- > 0;) {
        AiTrain* train = trains[i];
        if (train->StuckSeconds() > respawnAfterStuck &&
            DistanceFromCamera(train->Owner().Position()) > UnseenDeparture)
            Respawn(train);
    }
}

void AiTraffic::Respawn(AiTrain* train) {
    if (!train) return;
    Despawn(*train);
    TrySpawn(train->kind);
}

void AiTraffic::Clear() {
    // Despawn erases from `trains`, so the loop runs over a list that has been taken out of the
    // member first.
    for (const Ref<AiTrain>& train : std::exchange(trains, {}))
        if (train) Despawn(*train);
    spawned = false;
}

void AiTraffic::Despawn(AiTrain& train) {
    std::erase(trains, Ref<AiTrain>(train));
    for (const Ref<Object>& vehicle : train.vehicles) {
        if (!vehicle) continue;
        vehicle->SetActive(false);
        vehicle->Destroy();
    }
    VehiclePrefabs::RequestCollect();
}

// Gives up quietly after its attempts; while the number is short, FitCount calls again in its next
// round. An attempt also fails when the place is free but the track behind it is too short for the
// train.
void AiTraffic::TrySpawn(Kind kind) {
    const std::vector<Ref<TrackSegment>> candidates = MainLineSegments(ShortestSpawnSegment);
    for (int attempt = 0; attempt < SpawnAttempts && !candidates.empty(); ++attempt) {
        const Ref<TrackSegment> segment = Random::Pick(candidates);
        const int traffic = segment->trafficDirection;
        // The train stands behind its head, so the head goes to the far end in the direction of
        // travel: on 100 m of track, at 98 m for direction 1 and at 2 m for direction -1.
        const TrackCursor head(segment, traffic > 0 ? segment->Length() - SegmentEndMargin : SegmentEndMargin, traffic);
        if (IsFree(head.Position()) && Spawn(kind, head)) return;
    }
}

bool AiTraffic::IsFree(Vec3 place) const {
    const auto isNear = [&](const auto& part) {
        return part && Distance(part->Owner().Position(), place) < spawnClearance;
    };
    const auto reachesNear = [&](const auto& consist) { return std::ranges::any_of(consist->Vehicles(), isNear); };
    if (TrainManager::Instance && std::ranges::any_of(TrainManager::Instance->Consists(), reachesNear)) return false;
    // A train that was built in this frame is no consist yet.
    if (std::ranges::any_of(trains, isNear) || isNear(TrainSpawner::DeployedLocomotive())) return false;
    // Without a camera the distance is infinite, and the place counts as unseen.
    return DistanceFromCamera(place) > UnseenArrival;
}

AiTrain* AiTraffic::Spawn(Kind kind, const TrackCursor& head) {
    const bool passenger = kind == Kind::Passenger;
    AiTrain* train = AiTrainBuilder(kind, trains).Build(head, passenger ? passengerCars : freightCars);
    if (!train) return nullptr;
    train->cruiseKmh = passenger ? passengerKmh : freightKmh;
    trains.emplace_back(train);
    return train;
}

}  // namespace Railway::Game

/*
 * Answers the lesson's questions about places: where to put a train so that it can run from one
 * stop to the next, how far a site is, which station is nearest, and whether the train stands
 * where a step needs it. It keeps no state of its own; each call reads the current zones,
 * vehicles, consist and cargo manager. StartCursor does the main work by pricing both directions
 * at each of the stop's zones and taking the cheapest. TopUp is the one function that changes the
 * game, by adding stock at a stop.
 */
#include "game/economy/LessonRoute.h"

#include "game/core/ActiveCamera.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RoutePlanner.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Game::LessonRoute {
namespace {

// Penalties, in the metres that routes are compared by.
constexpr float OccupiedCost = 1'000'000;
// Stands in for the route's own cost. With a wrong line as well, a free zone is charged 700,000,
// still less than the 1,000,000 for an occupied one.
constexpr float NoRouteCost = 500'000;
constexpr float WrongLineCost = 200'000;

constexpr float Clearance = 90;       ///< metres around a zone's centre that must be free of vehicles
constexpr float LeftOfAxis = 0.5f;    ///< metres from the middle of the station at which a track is the left one
constexpr float StoppedSpeed = 0.5f;  ///< m/s

std::vector<const CargoStation*> ZonesOf(std::string_view site) {
    std::vector<const CargoStation*> zones;
    for (const auto& zone : CargoStation::All()) {
        if (zone->factoryId == site && zone->Cursor().IsValid()) zones.push_back(zone);
    }
    return zones;
}

bool IsOccupied(const CargoStation& zone) {
    return std::ranges::any_of(Scene::FindAll<RailVehicle>(), [&](const RailVehicle* vehicle) {
        return Distance(vehicle->Owner().Position(), zone.Center()) < Clearance;
    });
}

float RouteCost(const TrackCursor& start, const CargoStation* target) {
    if (!target) return NoRouteCost;
    std::vector<TrackSpan> spans;
    const PlannedRoute route = RoutePlanner::Plan(start, target->segment, target->distance, 0, spans);
    return route ? route.cost : NoRouteCost;
}

/// Trains keep to the right, unless the track says which way it is used.
bool IsWrongLine(const TrackCursor& start, Vec3 fromStationMiddle) {
    // A direction set on the segment settles the matter; the side of the station is looked at only
    // when it is 0.
    if (const int traffic = start.segment->trafficDirection; traffic != 0) return traffic != start.direction;
    const Vec3 right = Cross(Axis::Up, Normalized(Flat(start.GetPose().forward)));
    // A track 2 metres to the left gives -2 and is the wrong line. A station with a single zone
    // gives 0 and is wrong in neither direction.
    return Dot(right, fromStationMiddle) < -LeftOfAxis;
}

Vec3 PlayerPosition() {
    if (TrainSpawner::Instance && TrainSpawner::Instance->Locomotive())
        return TrainSpawner::Instance->Locomotive()->Owner().Position();
    // Without a locomotive the camera stands in for the player, and without a camera the world's
    // origin does.
    return ActiveCamera::TryGetPosition().value_or(Vec3());
}

}  // namespace

std::optional<TrackCursor> StartCursor(std::string_view stop, std::string_view next) {
    const auto zones = ZonesOf(stop);
    const auto targets = ZonesOf(next);
    Vec3 middle;
    // The mean of the zone centres, which tells left from right in IsWrongLine. With no zones the
    // loop does not run, so nothing is divided by zero.
    for (const CargoStation* zone : zones) middle += zone->Center() / static_cast<float>(zones.size());

    std::optional<TrackCursor> best;
    float bestCost = Infinity;
    for (const CargoStation* zone : zones) {
        for (const int direction : {-1, 1}) {
            const TrackCursor start(zone->segment, zone->distance, direction);
            // Routes are planned only to the first zone of the next stop. If it has none, each
            // candidate is charged the same NoRouteCost, and occupancy and side decide.
            const float cost = (IsOccupied(*zone) ? OccupiedCost : 0) +
                               RouteCost(start, targets.empty() ? nullptr : targets.front()) +
                               (IsWrongLine(start, zone->Center() - middle) ? WrongLineCost : 0);
            // On a tie the earlier candidate stays, so of two equal directions -1 wins.
            if (cost >= bestCost) continue;
            best = start;
            bestCost = cost;
        }
    }
    return best;
}

std::optional<float> DistanceTo(std::string_view site) {
    const Vec3 player = PlayerPosition();
    std::optional<float> km;
    for (const auto& zone : CargoStation::All()) {
        // The smallest distance over the site's zones, turned from metres into kilometres: 1500
        // becomes 1.5. A site without zones leaves the result empty instead of 0.
        if (zone->factoryId == site) km = std::min(km.value_or(Infinity), Distance(player, zone->Center()) / 1000);
    }
    return km;
}

std::string NearestStation(std::string_view except) {
    const Vec3 player = PlayerPosition();
    const CargoStation* nearest = nullptr;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        if (!zone || zone->Kind() != FactoryKind::Station || zone->factoryId == except) continue;
        // Squared lengths order the zones just as distances do, without the roots.
        if (!nearest || LengthSquared(zone->Center() - player) < LengthSquared(nearest->Center() - player))
            nearest = zone;
    }
    return nearest ? nearest->factoryId : "";
}

bool StoppedAt(std::string_view site) {
    const CargoManager* cargo = CargoManager::Instance;
    const auto consist = TrainSpawner::DeployedConsist();
    // With no deployed consist there is no speed to check, so being at the station is enough.
    return cargo && cargo->CurrentStation() && cargo->StationId() == site &&
           (!consist || std::abs(consist->Speed()) < StoppedSpeed);
}

bool AtKind(FactoryKind kind) {
    const CargoManager* cargo = CargoManager::Instance;
    return cargo && cargo->CurrentStation() && cargo->CurrentStation()->Kind() == kind;
}

bool ReadyToAlight(std::string_view stop) {
    const CargoManager* cargo = CargoManager::Instance;
    const auto consist = TrainSpawner::DeployedConsist();
    // Stricter than StoppedAt: the cargo manager must be serving the deployed consist, the doors
    // must be usable, and someone aboard must want to get off here.
    return cargo && consist && cargo->CurrentConsist() == consist && std::abs(consist->Speed()) < cargo->stopSpeed &&
           cargo->CanUseDoors() && cargo->StationId() == stop && cargo->PassengersForHere() > 0;
}

bool OwnsBoxcar() {
    return RailwayGame::IsReady() && RailwayGame::Instance->Fleet().OwnsWagonOf(CargoClass::Covered);
}

// Must be called only once the game exists, since the instance is dereferenced at once.
void TopUp(std::string_view stop, int passengers) {
    const RailwayGame& game = *RailwayGame::Instance;
    if (!game.Catalog()) return;
    const std::string& good = game.Catalog()->passengersGoodId;
    // Puts in the difference rather than the whole number: with 12 waiting and 40 wanted, 28 are
    // added.
    game.Factories().Put(stop, good, static_cast<float>(passengers) - game.Factories().Stock(stop, good));
}

}  // namespace Railway::Game::LessonRoute

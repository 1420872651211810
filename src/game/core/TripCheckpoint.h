#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Railway::Game {

/// A place on the track, named by geometry so that it survives a rebuilt scene. Positions are in world space.
struct TripTrackPosition {
    Engine::Vec3 start;  ///< the segment's start node
    Engine::Vec3 end;    ///< its end node
    Engine::Vec3 point;  ///< the place itself
    float distance = 0;  ///< metres from the start node
    int direction = 0;   ///< +1 or -1 along the segment

    JSON_FIELDS(start, end, point, distance, direction);
};

struct TripVehicle {
    int slot = 0;        ///< index in the spawner's creation order
    bool first = false;  ///< begins a consist; its other vehicles follow from end A
    bool flipped = false;
    TripTrackPosition a;  ///< bogie A
    TripTrackPosition b;  ///< bogie B

    JSON_FIELDS(slot, first, flipped, a, b);
};

/// Where a derailed vehicle lies.
struct TripWreckPose {
    int slot = 0;
    Engine::Vec3 position;
    Engine::Quat rotation;

    JSON_FIELDS(slot, position, rotation);
};

/// The running summary of a trip, shown when it ends.
struct TripTotals {
    bool active = false;
    std::int64_t coins = 0;
    std::int64_t xp = 0;
    int passengers = 0;
    float cargo = 0;  ///< units delivered
    float meters = 0;
    float seconds = 0;  ///< real time since the summary started

    JSON_FIELDS(active, coins, xp, passengers, cargo, meters, seconds);
};

enum class CargoOpType { None, Load, Unload, Board, Alight };
constexpr bool MovesPassengers(CargoOpType type) {
    return type == CargoOpType::Board || type == CargoOpType::Alight;
}

/// Passengers from one station who have left the train at this stop.
struct AlightedGroup {
    std::string from;
    int count = 0;
    std::int64_t revenue = 0;

    JSON_FIELDS(from, count, revenue);
};

/// A transfer under way at a station. The station service knows it as CargoManager::Operation.
struct CargoOperation {
    CargoOpType type = CargoOpType::None;
    std::string goodId;
    float carry = 0;  ///< the fraction of a unit carried over to the next tick
    float totalUnits = 0;
    float totalMoney = 0;
    std::string origin;  ///< the site that the goods or passengers came from
    std::vector<AlightedGroup> groups;

    bool Active() const { return type != CargoOpType::None; }

    JSON_FIELDS(type, goodId, carry, totalUnits, totalMoney, origin, groups);
};

/// All that it takes to put a train back on the line after a restart, captured before every write.
///
/// With no trip running the saved text holds a default one, whose locomotive 0 matches nothing.
struct TripCheckpoint {
    // The train spawner
    int locomotive = 0;       ///< uid
    int direction = 0;        ///< of the reverser
    std::vector<int> wagons;  ///< uids, in consist order
    std::vector<TripVehicle> vehicles;
    std::vector<TripTrackPosition> branches;  ///< the set branch of every switch under the vehicles
    std::vector<TripWreckPose> wreck;
    float impactKmh = 0;
    std::string target;       ///< id of the destination site
    float pendingMeters = 0;  ///< not yet on the odometer

    // The station service
    std::string serviceStation;
    bool doorsOpen = false;
    bool serviceComplete = false;
    bool doorMoved = false;  ///< somebody passed through the doors at this stop
    float doorTimer = 0;     ///< seconds to the next door step
    CargoOperation operation;
    CargoOperation boarding;  ///< runs beside the other

    // The tutorial
    std::vector<std::string> tutorialFlags;
    bool switchTip = false;
    bool lakeStop = false;
    bool lakeAssist = false;
    bool lakeHold = false;
    bool lakeAlighted = false;
    bool lakeResumed = false;
    bool wasMoving = false;
    float tutorialSeconds = 0;  ///< real time since the lesson began

    // The main screen
    TripTotals totals;

    JSON_FIELDS(locomotive, direction, wagons, vehicles, branches, wreck, impactKmh, target, serviceStation, doorsOpen,
                serviceComplete, doorMoved, doorTimer, pendingMeters, operation, boarding, tutorialFlags, switchTip,
                lakeStop, lakeAssist, lakeHold, lakeAlighted, lakeResumed, wasMoving, tutorialSeconds, totals);
};

}  // namespace Railway::Game

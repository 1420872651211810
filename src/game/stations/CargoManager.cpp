/*
 * Moves goods and passengers between the player's standing train and the station zone around it.
 * Each update finds the train and its zone, then the doors, then advances the active operation by
 * whole units. Begin starts an operation and FinishOperation closes it, reports it and publishes
 * its events; passengers may board in a second operation beside the alighting one. CaptureTrip and
 * ResumeTripService carry this state through a save, and Rebind ties the wagons to a newly loaded
 * game.
 */
#include "game/stations/CargoManager.h"

#include "game/core/GameCatalog.h"
#include "game/core/GameEvents.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdsManager.h"
#include "game/stations/BoardingCamera.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/traffic/AiTraffic.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"

#include <utility>

namespace Railway::Game {

namespace {

constexpr float ScanInterval = 1;       // seconds
constexpr float LessonFillSeconds = 5;  // at most, to fill or empty the passenger cars

const StartupHook resetHook(StartupHook::Reset, &CargoManager::ResetStatics);

std::shared_ptr<TrainConsist> ConsistOf(const LocomotiveController* locomotive) {
    const RailVehicle* vehicle = locomotive ? locomotive->Vehicle() : nullptr;
    return vehicle ? vehicle->Consist() : nullptr;
}

}  // namespace

void CargoManager::ResetStatics() {
    PassengersAlighted.Clear();
    DestinationOverride = nullptr;
    buyersTmp.clear();
}

// One manager exists at a time; a duplicate removes only itself. The mirror camera is put on the
// same object.
void CargoManager::OnWake() {
    if (Instance) return DestroyNow();
    Instance = this;
    Owner().GetOrAdd<BoardingCamera>();
}

void CargoManager::OnEnable() {
    RailwayGame::Ready.Add(this, &CargoManager::Rebind);
}

void CargoManager::OnDisable() {
    RailwayGame::Ready.Remove(this, &CargoManager::Rebind);
}

// The order counts: the scan gives new wagons their cargo component before UpdateStation lists
// them, and the doors and the operation then work with this frame's station and wagons.
void CargoManager::OnUpdate() {
    if (!RailwayGame::IsReady() || !Catalog()) return;
    const float dt = Time::Delta();
    scanTimer -= dt;
    if (scanTimer <= 0) {
        scanTimer = ScanInterval;
        AttachCargoComponents();
    }
    // Rebind clears the flag, so after each load the distance function is set again and the runs
    // are recalculated, once.
    if (!std::exchange(distanceBound, true)) {
        OrdersService& orders = RailwayGame::Instance->Orders();
        orders.DistanceKm = &CargoManager::DistanceKm;
        orders.RecalculateRuns();
    }
    UpdateStation();
    UpdateDoors(dt);
    if (op.Active()) Process(dt);
}

const GameCatalog* CargoManager::Catalog() {
    return RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
}

FactoryService& CargoManager::Factories() {
    return RailwayGame::Instance->Factories();
}

std::shared_ptr<GoodDefinition> CargoManager::Passengers() {
    return Catalog()->Good(Catalog()->passengersGoodId);
}

Tutorial* CargoManager::DepartureTutorial() const {
    Tutorial* lesson = Tutorial::Instance;
    return lesson && consist && lesson->HoldsDeparture(*consist) ? lesson : nullptr;
}

// The absolute value covers a train rolling backwards. False when there is no train.
bool CargoManager::IsStanding() const {
    return consist && std::abs(consist->Speed()) < stopSpeed;
}

std::string CargoManager::StationId() const {
    return station ? station->factoryId : std::string();
}

void CargoManager::Rebind() {
    for (WagonCargo* wagon : Scene::FindAll<WagonCargo>()) wagon->Bind(RailwayGame::Instance->State());
    FinishOperation();
    distanceBound = false;
}

// Destroyed vehicles leave the set first. A vehicle is inserted before the other tests, so each is
// judged once, and AI trains never get cargo.
void CargoManager::AttachCargoComponents() {
    if (!TrainManager::Instance) return;
    std::erase_if(known, [](const Ref<RailVehicle>& vehicle) { return !vehicle; });
    for (const auto& train : TrainManager::Instance->Consists()) {
        for (const Ref<RailVehicle>& vehicle : train->Vehicles()) {
            if (vehicle && known.insert(vehicle).second && vehicle->Car() && !AiTraffic::Owns(vehicle->Owner()))
                vehicle->Owner().GetOrAdd<WagonCargo>().Bind(RailwayGame::Instance->State());
        }
    }
}

void CargoManager::UpdateStation() {
    if (!interaction) interaction = Scene::Find<TrainInteraction>();
    consist = ConsistOf(interaction ? interaction->CurrentLocomotive() : nullptr);
    // FullestZone reads the consist without a check, so it may only run when IsStanding has
    // confirmed there is one.
    CargoStation* const zone = IsStanding() ? FullestZone() : nullptr;
    const size_t wagonsBefore = zoneWagons.size();
    ListWagons(zone);

    const bool changed = station != zone;
    if (changed) {
        // Finished before station changes, so the report and its events still name the station
        // where the work was done.
        FinishOperation({.reason = zone ? std::string() : Loc::T("cargo.stopped_moving")});
        station = zone;
        if (zone) TryAnnounce(*zone);
        StationChanged.Raise();
    }
    // More or fewer wagons in the zone can matter to a waiting run even when the station stays the
    // same.
    if (zone && (changed || zoneWagons.size() != wagonsBefore)) RailwayGame::Instance->Orders().TryStartWaitingRun();
}

// Counts the vehicles whose position is inside each zone. The comparison is strict, so a tie stays
// with the first zone, and a zone with none is never chosen.
CargoStation* CargoManager::FullestZone() const {
    CargoStation* fullest = nullptr;
    std::ptrdiff_t most = 0;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        const auto inside = std::ranges::count_if(consist->Vehicles(), [&](const Ref<RailVehicle>& vehicle) {
            return vehicle && zone->Contains(vehicle->Owner().Position());
        });
        if (inside > most) fullest = zone, most = inside;
    }
    return fullest;
}

// trainWagons holds every bound wagon of the train, and zoneWagons those of them inside the zone.
// Unbound ones are left out until Rebind or the scan binds them.
void CargoManager::ListWagons(const CargoStation* zone) {
    trainWagons.clear();
    zoneWagons.clear();
    if (!consist) return;
    for (const Ref<RailVehicle>& vehicle : consist->Vehicles()) {
        WagonCargo* wagon = vehicle ? vehicle->Owner().Get<WagonCargo>() : nullptr;
        if (!wagon || !wagon->IsBound()) continue;
        trainWagons.push_back(wagon);
        if (zone && zone->Contains(vehicle->Owner().Position())) zoneWagons.push_back(wagon);
    }
}

// The refusals come first, so a rejected call leaves the running operation alone. An accepted one
// closes that operation before it starts its own.
bool CargoManager::Begin(OpType type, std::string goodId) {
    if (type == OpType::None || !station) return false;
    if (MovesPassengers(type) && !doorsOpen && DepartureTutorial()) return false;
    FinishOperation();
    serviceComplete = false;
    op = {.type = type, .goodId = std::move(goodId)};
    return true;
}

// Units per second: 2 per wagon, 3 wagons in the zone and a 10 percent bonus give 6.6. During the
// tutorial passengers move at least fast enough to fill or empty the cars in 5 seconds, so 100
// seats mean no less than 20 per second.
float CargoManager::Rate() const {
    const float research = 1 + RailwayGame::Instance->Base().Bonus(ResearchEffect::LoadSpeedPercent) / 100;
    const float rate = Catalog()->loadUnitsPerWagonPerSecond * std::max<size_t>(1, zoneWagons.size()) * research;
    if (!MovesPassengers(op.type) || !Tutorial::Active()) return rate;

    float seats = 0;
    for (const Ref<WagonCargo>& wagon : zoneWagons)
        if (wagon->Class() == CargoClass::Passengers) seats += wagon->Capacity();
    return std::max(rate, seats / LessonFillSeconds);
}

void CargoManager::Process(float dt) {
    if (!station) return FinishOperation();
    // Fractions are carried over between frames. At 6.6 units per second and 0.05 seconds per
    // frame the sum goes 0.33, 0.66, 0.99, 1.32; one unit then moves and 0.32 remains.
    op.carry += Rate() * dt;
    const int units = FloorToInt(op.carry);
    if (units <= 0) return;
    op.carry -= units;

    const Outcome step = Transfer(units);
    if (op.type == OpType::Alight && doorsOpen) BoardAlongside(units);
    // A refused step ends the operation. If it was alighting, boarding that has begun beside it
    // goes on as the main one.
    if (!step) FinishOperation({.reason = step.message, .continueBoarding = true});
}

Outcome CargoManager::Transfer(int units) {
    switch (op.type) {
    case OpType::Load: return DoLoad(units);
    case OpType::Unload: return DoUnload(units);
    case OpType::Board: return DoBoard(op, units);
    case OpType::Alight: return DoAlight(units);
    default: return Outcome::Refused();
    }
}

// Boarding keeps its own totals in boardSide, created on first use, so the two directions are
// counted and reported apart.
void CargoManager::BoardAlongside(int units) {
    if (!CanBoard()) return;
    if (!boardSide.Active()) boardSide = {.type = OpType::Board, .goodId = Catalog()->passengersGoodId};
    DoBoard(boardSide, units);
}

void CargoManager::FinishOperation(const Ending& ending) {
    if (!op.Active()) return;
    // Emptied before anything is reported, so a listener that calls back in finds no operation to
    // finish a second time.
    const Operation done = std::exchange(op, {});
    const bool moved = done.totalUnits > 0;
    // With the doors open the service starts and ends by itself, so its reasons would only be noise.
    const bool throughDoors = MovesPassengers(done.type) && doorsOpen;

    if (moved) {
        doorMoved |= throughDoors;
        Report(done, StationId());
    }
    if (!throughDoors) {
        // The line holds one message, and the reason alone would wipe out the report before it was ever drawn.
        const std::string report = moved && interaction ? interaction->LastMessage() : "";
        Notify(ending.reason);
        if (!report.empty() && !ending.reason.empty()) interaction->Show(report + "\n" + ending.reason);
        // An ad needs goods or passengers really moved and a train still standing; one that has
        // just driven off gets none.
        if (moved && ending.allowAd && station && IsStanding()) AdsManager::TryInterstitial(true);
    }

    // Only alighting has a partner. With the doors open it becomes op together with its totals, so
    // 12 passengers already aboard stay in the final count; otherwise it is reported now, if it
    // moved anyone.
    if (done.type != OpType::Alight || !boardSide.Active()) return;
    const Operation boarding = std::exchange(boardSide, {});
    if (ending.continueBoarding && doorsOpen && station) {
        op = boarding;
    } else if (boarding.totalUnits > 0) {
        doorMoved = true;
        Report(boarding, StationId());
    }
}

// The site is passed in because a resumed trip may report on a station where the train no longer
// stands. Money is negative when the player pays: a total of -150.7 is shown as 150 paid, cut
// towards zero.
void CargoManager::Report(const Operation& done, const std::string& site) {
    const auto good = Catalog()->Good(done.goodId);
    const std::string name = good ? good->LocalizedName() : done.goodId;
    const std::string unit = good ? good->LocalizedUnit() : "";
    const int count = RoundToInt(done.totalUnits);
    const auto earned = TruncateToInt<std::int64_t>(done.totalMoney);
    const auto paid = TruncateToInt<std::int64_t>(-done.totalMoney);

    switch (done.type) {
    case OpType::Load: {
        GameEvents::Publish(CargoPurchased{done.goodId, done.totalUnits, paid, site});
        const std::string text = paid > 0 ? Loc::T("cargo.loaded_paid", count, unit, name, Wallet::Format(paid))
                                          : Loc::T("cargo.loaded", count, unit, name);
        return Notify(count > 0 ? text + HintDestination(done.goodId, site) : text);
    }
    case OpType::Unload:
        GameEvents::Publish(CargoDelivered{done.goodId, done.totalUnits, earned, done.origin, site});
        return Notify(earned > 0 ? Loc::T("cargo.sold", count, unit, name, Wallet::Format(earned))
                                 : Loc::T("cargo.unloaded", count, unit, name));
    case OpType::Board:
        GameEvents::Publish(PassengersBoarded{site, count});
        return Notify(Loc::T("cargo.boarded", count));
    case OpType::Alight:
        // Passengers from several origins give one event per group, each with its own revenue;
        // without groups a single event carries the whole total.
        if (done.groups.empty()) GameEvents::Publish(PassengersDelivered{count, earned, done.origin, site});
        for (const AlightedGroup& group : done.groups)
            GameEvents::Publish(PassengersDelivered{group.count, group.revenue, group.from, site});
        return Notify(Loc::T("cargo.alighted", count, Wallet::Format(earned)));
    case OpType::None: return;
    }
}

void CargoManager::Notify(const std::string& text) {
    if (text.empty()) return;
    Message.Raise(text);
    if (interaction) interaction->Show(text);
}

// Writes only for the spawner's own train at a station, and otherwise leaves the checkpoint as it
// was.
void CargoManager::CaptureTrip(TripCheckpoint& saved) const {
    const TrainSpawner* spawner = TrainSpawner::Instance;
    if (!station || !spawner || consist != ConsistOf(spawner->Locomotive())) return;
    saved.serviceStation = StationId();
    saved.operation = op;
    saved.boarding = boardSide;
    saved.doorsOpen = doorsOpen;
    saved.serviceComplete = serviceComplete;
    saved.doorMoved = doorMoved;
    saved.doorTimer = doorTimer;
}

void CargoManager::ResumeTripService(const TripCheckpoint& saved) {
    if (saved.serviceStation.empty() || !Catalog()) return;
    // Must run before the saved values are copied in, since a change of station finishes the
    // active operation.
    UpdateStation();
    if (StationId() != saved.serviceStation) {
        // The train came back at another place, so the work cannot go on. What had already moved
        // is reported under the old station, so its events are not lost.
        for (const Operation* unfinished : {&saved.operation, &saved.boarding})
            if (unfinished->totalUnits > 0) Report(*unfinished, saved.serviceStation);
        return;
    }
    op = saved.operation;
    boardSide = saved.boarding;
    // Saved open doors count only if they can be used now, and a completed service only if they
    // stay open.
    doorsOpen = saved.doorsOpen && CanUseDoors();
    serviceComplete = doorsOpen && saved.serviceComplete;
    doorMoved = saved.doorMoved;
    doorTimer = saved.doorTimer;
    if (doorsOpen) DoorsChanged.Raise();
}

// Closes the operation of the train that is leaving, without an ad. Another train's departure
// changes nothing here.
void CargoManager::FinishTripService(TrainConsist& leaving) {
    if (&leaving == consist.get()) FinishOperation({.allowAd = false});
}

}  // namespace Railway::Game

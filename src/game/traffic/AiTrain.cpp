/*
 * Each update puts the train into one state: assembling, giving way, dwelling, driving or waiting
 * for a route, the earlier taking precedence. Planning collects targets, station platforms or a
 * distant piece of main line, and keeps the cheapest route to one of them. Driving reduces the
 * route's end, the traffic and the signals to one wanted speed and works throttle and brake
 * towards it. All of this needs control of the locomotive, which is requested again whenever it is
 * not held. A route is given up just by clearing `hasRoute`, after which the train brakes to a
 * stand and plans anew.
 */
#include "game/traffic/AiTrain.h"

#include "engine/base/Random.h"
#include "game/core/CatalogDefinitions.h"
#include "game/track/CargoStation.h"
#include "game/track/TrackNavigator.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/RoutePlanner.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/TrackRoute.h"
#include "game/trains/TrainManager.h"

#include <algorithm>
#include <utility>

namespace Railway::Game {

namespace {

// Assembly
constexpr float CoupleInterval = 0.5f, LongestAssembly = 8;  ///< seconds
constexpr float CoupleReach = 3;                             ///< metres
constexpr float PassengerLiveliness = 1.3f, TractionReserve = 1.15f;
constexpr float ControlRate = 3;  ///< of the whole travel of throttle and brake, per second

// Speeds, in m/s
constexpr float StandingSpeed = 0.1f, ArrivalSpeed = 0.15f, LostSpeed = 0.2f;
constexpr float SpeedBand = 0.4f;  ///< around the wanted speed, in which the train coasts
constexpr float LeastWantedSpeed = 0.05f;
constexpr float LeastYellowSpeed = 10;
constexpr float YellowShare = 0.75f;  ///< of the cruise speed
constexpr float LeastBraking = 0.1f;  ///< m/s²

// Distances, in metres
constexpr float RouteMargin = 1.5f, TrainMargin = 25, SignalMargin = 9, ZoneMargin = 5;
constexpr float CoastingReach = 2, ArrivalReach = 2.5f;
constexpr float CreepBack = 0.25f;  ///< that a train rolls on the other way after it planned at a crawl
constexpr float SignalSight = 900;
constexpr float SwitchLead = 400;       ///< beyond the braking distance
constexpr float SwitchesBeyond = 1500;  ///< beyond a signal that is not green, which a switch may be the cause of
constexpr float ShortestRoute = 20;
constexpr float FarAway = 1500, ShortestFarSegment = 40;

// Planning
constexpr Vec2 FirstDwell{1, 6}, BriefDwell{2, 6};                              ///< seconds
constexpr float ReplanInterval = 3, YieldReplanInterval = 1, StuckReplan = 60;  ///< seconds
constexpr int PlanAttempts = 6, FailuresToForget = 3, YieldRetries = 3;
constexpr float ReversalFactor = 1.3f;
constexpr int EitherSign = 0;

// One vehicle inside is enough. The asking train is left out, or it would block the platform that
// it stands at itself.
bool IsBusy(const CargoStation& zone, const TrainConsist& asking) {
    const auto isInside = [&](const auto& vehicle) { return zone.Contains(vehicle->Owner().Position()); };
    return std::ranges::any_of(TrainManager::Instance->Consists(), [&](const auto& other) {
        return other.get() != &asking && std::ranges::any_of(other->Vehicles(), isInside);
    });
}

}  // namespace

struct AiTrain::Target {
    Ref<TrackSegment> segment;
    float distance;
    float stopOffset;
    Ref<CargoStation> station;
};

void AiTrain::Init(Kind trainKind, LocomotiveController& locomotive, int count) {
    kind = trainKind;
    loco = locomotive;
    expectedCount = count;
    // The random wait keeps trains that were placed together from all planning at the same moment.
    dwell = Random::Range(FirstDwell.x, FirstDwell.y);
    nextStuckReplan = StuckReplan;
}

// Asked of the locomotive anew on each call, since coupling can move it to another consist. Null
// while any link of the chain is missing.
std::shared_ptr<TrainConsist> AiTrain::Consist() const {
    return loco && loco->Vehicle() ? loco->Vehicle()->Consist() : nullptr;
}

void AiTrain::YieldWay() {
    // A repeated request must not restart the count of tries, and a train that is still being
    // assembled cannot give way.
    if (yielding || !ready) return;
    yielding = true;
    yieldTries = 0;
    targetStation = nullptr;
    hasRoute = false;
    // With both waits cleared, GiveWay plans as soon as the train stands.
    dwell = replanCooldown = 0;
}

void AiTrain::OnDestroy() {
    if (loco) loco->ReleaseControl(this);
}

void AiTrain::OnUpdate() {
    if (!loco) return Destroy();
    if (!Consist() || (!ready && !Assemble())) return;
    // Coupling may have taken the locomotive into the consist of a wagon.
    const std::shared_ptr<TrainConsist> consist = Consist();
    if (!loco->IsControlledBy(this) && !loco->TryAcquireControl(this)) return;
    if (Time::Delta() <= 0) return;

    replanCooldown -= Time::Delta();
    CountStanding(std::abs(consist->Speed()));
    if (yielding)
        GiveWay(*consist);
    else if (dwell > 0)
        Dwell();
    else if (hasRoute)
        Drive(*consist);
    else
        AwaitRoute(*consist);
}

// Assembly

/// Returns whether the train is ready now.
bool AiTrain::Assemble() {
    readyWait += Time::Delta();
    if (Consist()->Count() < expectedCount) {
        if ((coupleTimer -= Time::Delta()) <= 0) {
            coupleTimer = CoupleInterval;
            CoupleAll();
        }
        // After eight seconds the train leaves with the cars that it has, and the rest are
        // removed, so that one car out of reach cannot hold it up for good.
        if (readyWait < LongestAssembly) return false;
        RemoveStrays(*Consist());
    }
    // Asked again because CoupleAll may have changed which consist the locomotive belongs to.
    const std::shared_ptr<TrainConsist> consist = Consist();
    for (const auto& vehicle : consist->Vehicles()) vehicle->available = false;
    TuneLocomotive(*consist);
    return ready = true;
}

/// Couples the first part of the train that is still apart, and the next, as long as each finds a neighbour.
void AiTrain::CoupleAll() {
    TrainManager* const manager = TrainManager::Instance;
    if (!manager) return;
    // The coupling distance belongs to the manager and applies to every train. It is raised for
    // this loop only and must be put back on every way out, so the loop below ends with break and
    // not with return.
    const float couplingDistance =
        std::exchange(manager->couplingDistance, std::max(manager->couplingDistance, CoupleReach));
    // Each pass joins at least one part or ends the loop, so as many passes as there are vehicles
    // are enough.
    for (std::size_t pass = 0; pass < vehicles.size(); ++pass) {
        const std::shared_ptr<TrainConsist> apart = FirstPartApart();
        if (!apart || !manager->TryCouple(apart, false)) break;
    }
    manager->couplingDistance = couplingDistance;
}

std::shared_ptr<TrainConsist> AiTrain::FirstPartApart() const {
    const std::shared_ptr<TrainConsist> own = Consist();
    for (const Ref<Object>& vehicle : vehicles) {
        const RailVehicle* const rail = vehicle ? vehicle->Get<RailVehicle>() : nullptr;
        std::shared_ptr<TrainConsist> part = rail ? rail->Consist() : nullptr;
        // A part is apart when its consist differs from the locomotive's; a vehicle that has no
        // consist yet is passed over and found in a later try.
        if (part && part != own) return part;
    }
    return nullptr;
}

void AiTrain::RemoveStrays(const TrainConsist& consist) {
    std::erase_if(vehicles, [&](const Ref<Object>& vehicle) {
        if (!vehicle) return true;
        if (consist.IndexOf(vehicle->Get<RailVehicle>()) >= 0) return false;
        vehicle->SetActive(false);
        vehicle->Destroy();
        return true;
    });
    // The train is complete from here on with what is coupled.
    expectedCount = consist.Count();
}

/// Whatever the model and its load, every train gets away and stops briskly enough to keep the line flowing.
void AiTrain::TuneLocomotive(const TrainConsist& consist) {
    // A train of 400 t behind a locomotive of 100 t gives a ratio of 4, and a passenger train then
    // asks for 4 × 1.3 × 1.15, about 6 times the wanted acceleration. The inner limit keeps a
    // missing mass from dividing by zero. The maxima below only ever raise a model's own values.
    const float massRatio = std::max(1.f, consist.TotalMass() / std::max(1.f, loco->Vehicle()->TotalMass()));
    const float liveliness = kind == Kind::Passenger ? PassengerLiveliness : 1;
    loco->acceleration = std::max(loco->acceleration, consistAcceleration * liveliness * massRatio * TractionReserve);
    loco->brakeDeceleration = std::max(loco->brakeDeceleration, brakeDeceleration);
    loco->throttleRate = std::max(loco->throttleRate, ControlRate);
    loco->brakeRate = std::max(loco->brakeRate, ControlRate);
}

// Standing

void AiTrain::CountStanding(float speed) {
    // A planned stop is not being stuck, so dwelling resets the count just as moving does.
    if (speed < StandingSpeed && dwell <= 0) {
        stuckSeconds += Time::Delta();
    } else {
        stuckSeconds = 0;
        nextStuckReplan = StuckReplan;
    }
}

void AiTrain::HoldBrake() {
    loco->ApplyDriverInput(this, false, true, Time::Delta());
}

void AiTrain::GiveWay(const TrainConsist& consist) {
    HoldBrake();
    if (std::abs(consist.Speed()) > StandingSpeed || replanCooldown > 0) return;
    replanCooldown = YieldReplanInterval;

    // The way out is back where the train came from, so only the sign opposite to the last travel
    // is planned for.
    const int away = -moveSign;
    if (loco->ForceSign() != away) loco->ToggleDirection(this);
    // A passenger train first looks for a station that way and then takes any distant track. For
    // freight both aims pick from the same segments, and the second is simply another draw.
    const bool planned = PickAndPlan(consist, away, Aim::Usual) || PickAndPlan(consist, away, Aim::Anywhere);
    // Three failed rounds, a second apart, are followed by another try; the fourth ends the
    // yielding, and the train goes back to planning in either direction.
    if (!planned && ++yieldTries <= YieldRetries) return;
    yielding = false;
    stuckSeconds = 0;
}

void AiTrain::Dwell() {
    HoldBrake();
    if ((dwell -= Time::Delta()) <= 0) hasRoute = false;
}

void AiTrain::AwaitRoute(const TrainConsist& consist) {
    HoldBrake();
    if (std::abs(consist.Speed()) >= StandingSpeed || replanCooldown > 0) return;
    replanCooldown = ReplanInterval;

    if (PickAndPlan(consist, EitherSign, Aim::Usual)) {
        planFailures = 0;
    } else if (++planFailures >= FailuresToForget) {
        planFailures = 0;
        // The station served last is barred as a target. Where it is the only one that can be
        // reached, the train would wait forever unless it is forgotten after some failures.
        lastStation = nullptr;
    }
}

// Driving

void AiTrain::Drive(const TrainConsist& consist) {
    const float speed = std::abs(consist.Speed());
    // The leading end depends on the travel and not on the locomotive: with a negative `moveSign`
    // the train is led by its other end.
    const TrackCursor front = consist.EndCouplerCursor(moveSign > 0);
    const float progress = Progress(front);
    // The front is off the route. The route is dropped only once the train has nearly stopped,
    // since planning needs a standing train.
    if (progress < 0) {
        HoldBrake();
        if (speed < LostSpeed) hasRoute = false;
        return;
    }

    const float remaining = routeLength - progress;
    const float wanted = ClearWayAhead(consist, front, progress);
    // With 20 m/s wanted, the throttle opens below 19.6 and the brake closes in above 20.4; in
    // between the train coasts, which keeps the two from alternating. The last 2 m are rolled
    // without throttle.
    const bool accelerate = remaining > CoastingReach && speed < wanted - SpeedBand;
    const bool brake = wanted < LeastWantedSpeed || speed > wanted + SpeedBand || remaining <= RouteMargin;
    loco->ApplyDriverInput(this, accelerate, brake, Time::Delta());

    if (speed < ArrivalSpeed && remaining <= ArrivalReach) {
        Arrive();
    } else if (stuckSeconds > nextStuckReplan) {
        // `stuckSeconds` runs on, so the new attempt does not postpone the replacement by
        // AiTraffic. The next attempt follows 60 s later, and clearing `lastStation` opens every
        // station as a target.
        hasRoute = false;
        targetStation = lastStation = nullptr;
        nextStuckReplan = stuckSeconds + StuckReplan;
    }
}

/// A train plans once it rolls slower than a crawl, and the brake may let it creep on the way it came for a moment: a
/// front just short of the route's start has not left the route, it has yet to reach it.
float AiTrain::Progress(const TrackCursor& front) const {
    const float progress = RoutePlanner::Progress(route, front);
    if (progress >= 0) return progress;
    TrackCursor reach = front;
    TrackNavigator::Move(reach, CreepBack);
    const float reached = RoutePlanner::Progress(route, reach);
    // A front 0.1 m short of the start reaches 0.15 m into the route when moved on by 0.25 m, and
    // counts as progress 0. Anything else is off the route.
    return reached >= 0 && reached < CreepBack ? 0 : -1;
}

/// Sets the switches ahead, and returns the speed that the end of the route, the traffic and the signals allow.
float AiTrain::ClearWayAhead(const TrainConsist& consist, const TrackCursor& front, float progress) {
    const float cruise = std::min(FromKmh(cruiseKmh), loco->EffectiveMaxSpeed());
    // Plans with only a fraction of the brake, so that there is some in reserve. The lower limit
    // keeps the divisions below from reaching zero.
    const float braking = std::max(LeastBraking, loco->brakeDeceleration * brakingFraction * TrainManager::Adhesion);
    // The speed from which the train can stop within a distance, v = √(2ad): 100 m at 0.5 m/s²
    // allow 10 m/s. A distance that is used up gives 0 instead of the root of a negative number.
    const auto toStopWithin = [&](float metres) { return std::sqrt(2 * braking * std::max(metres, 0.f)); };

    const SignalAhead next =
        RailSignals::Instance ? RailSignals::Instance->NextSignal(front, SignalSight) : SignalAhead();
    const SignalAspect aspect = next ? next.signal->Aspect() : SignalAspect::Green;
    // At 20 m/s and 0.5 m/s² the braking distance is 400 m, so switches are set 800 m ahead. A
    // signal 600 m away that is not green extends that to 2100 m.
    float lookAhead = Square(consist.Speed()) / (2 * braking) + SwitchLead;
    if (aspect != SignalAspect::Green) lookAhead = std::max(lookAhead, next.distance + SwitchesBeyond);
    RoutePlanner::SetSwitchesAhead(route, progress, lookAhead, this);

    // The shortest stop that the brake can manage now, with its full available deceleration and
    // not the fraction used for planning.
    const float leastStop = Square(consist.Speed()) / (2 * std::max(LeastBraking, loco->AvailableBrakeDeceleration()));
    // The tightest limit wins. Each margin is taken off before the root, so a gap of 25 m or less
    // to the train ahead already means a stop.
    const float wanted = std::min({cruise, toStopWithin(rightOfWay.DistanceToWait(route, progress, leastStop)),
                                   toStopWithin(routeLength - progress - RouteMargin),
                                   toStopWithin(TrackRoute::GapAhead(route, consist, progress) - TrainMargin)});
    // Red is asked for this consist in particular. The wanted speed falls to 0 at 9 m before the
    // signal, and Drive then brakes.
    if (next && next.signal->IsRedFor(consist)) return std::min(wanted, toStopWithin(next.distance - SignalMargin));
    // A cruise speed of 20 m/s drops to 15; at 12 m/s the share would be 9, and the lower limit
    // makes it 10.
    if (aspect == SignalAspect::Yellow) return std::min(wanted, std::max(LeastYellowSpeed, YellowShare * cruise));
    return wanted;
}

void AiTrain::Arrive() {
    // A passenger train that ended up on open track has no target station, and so makes the brief
    // stop of a freight train and keeps its `lastStation`.
    const bool atStation = kind == Kind::Passenger && targetStation;
    const Vec2 stop = atStation ? dwellSeconds : BriefDwell;
    if (atStation) lastStation = targetStation;
    dwell = Random::Range(stop.x, stop.y);
    hasRoute = false;
    targetStation = nullptr;
    // Raised last, when the dwell and the cleared route are already in place for any listener.
    Arrived.Raise();
}

// Planning

bool AiTrain::PickAndPlan(const TrainConsist& consist, int onlySign, Aim aim) {
    const int travelSign = onlySign != EitherSign ? onlySign : loco->ForceSign();
    const bool toStation = kind == Kind::Passenger && aim == Aim::Usual;
    for (int attempt = 0; attempt < PlanAttempts; ++attempt) {
        const std::vector<Target> targets = toStation ? PickStationZones(consist) : PickFarSegment();
        // No target at all ends the search, because another draw would come from the same empty
        // set. Targets without a usable route, in contrast, are worth a new draw.
        if (targets.empty()) return false;

        const Target* best = nullptr;
        float bestScore = Infinity;
        int bestSign = travelSign;
        for (const Target& target : targets) {
            for (const int sign : {travelSign, -travelSign}) {
                if (onlySign != EitherSign && sign != onlySign) continue;
                const PlannedRoute planned = RoutePlanner::Plan(consist.EndCouplerCursor(sign > 0), target.segment,
                                                                target.distance, target.stopOffset, trial);
                // Reversing must pay: a route that costs 1000 the other way counts as 1300, and
                // loses to one of 1200 straight on.
                const float score = planned.cost * (sign == travelSign ? 1 : ReversalFactor);
                if (!planned || planned.total < ShortestRoute || score >= bestScore) continue;
                best = &target;
                bestScore = score;
                bestSign = sign;
                // The search overwrites `route` as it goes, so it may run only while no route is
                // being driven. Both callers come here with `hasRoute` cleared, and it is set
                // again only after the direction has been settled.
                route = trial;
                routeLength = planned.total;
            }
        }
        if (!best) continue;

        // When the locomotive refuses to change direction, the found route is useless, and the
        // caller tries again after its cooldown.
        if (bestSign != travelSign && !loco->ToggleDirection(this)) return false;
        targetStation = best->station;
        moveSign = bestSign;
        return hasRoute = true;
    }
    return false;
}

/// The free platforms of one station, any but the one just served.
std::vector<AiTrain::Target> AiTrain::PickStationZones(const TrainConsist& consist) const {
    // Grouped by station, so that the draw at the end is between stations: one with four platforms
    // is no likelier than one with a single platform. Which platform it will be is left to the
    // route's cost.
    std::vector<std::vector<Target>> sites;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        const bool justServed = lastStation && lastStation->factoryId == zone->factoryId;
        if (zone->Kind() != FactoryKind::Station || !zone->segment || justServed || IsBusy(*zone, consist)) continue;

        auto site =
            std::ranges::find_if(sites, [&](const auto& any) { return any[0].station->factoryId == zone->factoryId; });
        // The new group gets its first zone right below, so the search above can rely on `any[0]`.
        if (site == sites.end()) site = sites.emplace(site);
        // Half the train's length past the zone's position centres the train on it: 40 m for a
        // train of 80 m. With a half length of 60 m, a train of 150 m stops at 55 m instead of 75,
        // so that its front stays within the zone.
        const float stopOffset = std::min(zone->halfLength - ZoneMargin, consist.CouplerLength() / 2);
        site->push_back({zone->segment, zone->distance, stopOffset, zone});
    }
    return sites.empty() ? std::vector<Target>() : Random::Pick(sites);
}

std::vector<AiTrain::Target> AiTrain::PickFarSegment() const {
    std::vector<Ref<TrackSegment>> far = AiTraffic::MainLineSegments(ShortestFarSegment);
    std::erase_if(far, [&](const Ref<TrackSegment>& segment) {
        // Measured in a straight line from the locomotive to the middle of the segment, which is
        // also where the train is sent.
        return Distance(segment->GetPosition(segment->Length() / 2), loco->Owner().Position()) <= FarAway;
    });
    if (far.empty()) return {};
    const Ref<TrackSegment> segment = Random::Pick(far);
    return {{segment, segment->Length() / 2, 0, nullptr}};
}

}  // namespace Railway::Game

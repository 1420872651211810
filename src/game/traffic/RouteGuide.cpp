/*
 * Works out where the player's train should go, plans a way there from either end of it, and
 * offers the rest of that way as points for a line and as the wanted branch of each switch. `Tick`
 * drives it all: four times a second `Update` settles the target, plans again if needed and
 * rebuilds the points. The state lives in `guide`, which the accessors only read, so a new
 * selection shows in `TargetId` and `Points` after the next update. Readers compare `Version` to
 * learn that the points were rebuilt or cleared.
 */
#include "game/traffic/RouteGuide.h"

#include "game/core/Analytics.h"
#include "game/core/RailwayGame.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RoutePlanner.h"
#include "game/trains/Autopilot.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float UpdateInterval = 0.25f;  ///< real seconds
constexpr float ReplanInterval = 8;      ///< real seconds
constexpr float OffRouteDelay = 4;       ///< real seconds after a plan before leaving it brings a new one
constexpr float CreepSpeed = 0.05f;      ///< m/s; below it the reverser says which way the train faces
constexpr float StandingSpeed = 0.3f;    ///< m/s
constexpr float ArrivalSpeed = 0.5f;     ///< m/s
constexpr float ReversePenalty = 150;    ///< metres that a reversal must save a standing train...
constexpr float PenaltyPerSpeed = 25;    ///< ...and so many more for each m/s
constexpr float PointSpacing = 15;       ///< metres
constexpr std::size_t ZonesTried = 2;

struct Guidance {
    std::string selected, targetId, plannedFor;
    bool needsReverse = false;
    std::vector<Vec3> points;
    std::vector<TrackSpan> spans, candidate;
    std::int64_t lastFrame = -1;
    float tick = 0, replanTimer = 0, offRouteTimer = 0;
    int lastDir = 0;
    bool lastStopped = false;
};

/// The two couplers, each facing away from the train.
struct TrainEnds {
    TrackCursor front, back;
};

Guidance guide;
int version = 0;  ///< outlives a reset, so that no reader mistakes a new line for the one that it has drawn

const StartupHook resetHook(StartupHook::Reset, &RouteGuide::ResetStatics);

bool IsServedAt(const std::string& site) {
    const CargoStation* zone = CargoManager::Instance ? CargoManager::Instance->CurrentStation() : nullptr;
    return zone && zone->factoryId == site;
}

// The first that applies wins: a running autopilot, the player's choice, the tutorial's highlight,
// the active order, then a highlight outside the tutorial. An order from A to B leads to A until
// the train is served there or has departed, and to B from then on.
std::string ResolveTarget() {
    const Autopilot* autopilot = Autopilot::Instance;
    if (autopilot && autopilot->Active() && autopilot->Target()) return autopilot->Target()->factoryId;
    if (!guide.selected.empty()) return guide.selected;

    std::string highlighted = Tutorial::Instance ? Tutorial::Instance->HighlightFactory() : std::string();
    if (Tutorial::Active() && !highlighted.empty()) return highlighted;
    if (const auto run = RailwayGame::Instance->Orders().ActiveRun()) {
        const OrdersService::Leg leg = OrdersService::CurrentLeg(run);
        return run->departedUnix > 0 || IsServedAt(leg.from) ? leg.to : leg.from;
    }
    return highlighted;
}

// Either coupler will do as well as the locomotive, because a long train can stand in the zone
// with its locomotive outside.
bool AtTarget(const TrainEnds& ends, const LocomotiveController& loco) {
    return std::ranges::any_of(CargoStation::All(), [&](const Ref<CargoStation>& zone) {
        if (!zone || zone->factoryId != guide.targetId) return false;
        const auto holds = [&](const TrackCursor& end) { return end.IsValid() && zone->Contains(end.Position()); };
        return zone->Contains(loco.Owner().Position()) || holds(ends.front) || holds(ends.back);
    });
}

// Nearness is in a straight line and only preselects. Each zone may cost a route search from both
// ends of the train, so two zones mean up to four searches a plan.
std::vector<const CargoStation*> NearestTargetZones(Vec3 from) {
    std::vector<const CargoStation*> zones;
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone && zone->factoryId == guide.targetId && zone->Cursor().IsValid()) zones.push_back(zone);
    std::ranges::stable_sort(zones, {}, [&](const CargoStation* zone) { return LengthSquared(zone->Center() - from); });
    zones.resize(std::min(zones.size(), ZonesTried));
    return zones;
}

// Timers and `plannedFor` are set before the search, so that a failure is not repeated at every
// update. It is retried after 4 s rather than 8, since an empty plan has negative progress and
// counts as strayed.
void Plan(const TrainEnds& ends, float reversePenalty) {
    guide.plannedFor = guide.targetId;
    guide.replanTimer = ReplanInterval;
    guide.offRouteTimer = OffRouteDelay;
    guide.spans.clear();
    guide.needsReverse = false;

    const auto zones = NearestTargetZones(ends.front.IsValid() ? ends.front.Position() : Vec3(0));
    float best = Infinity;
    for (const bool reverse : {false, true}) {
        const TrackCursor& start = reverse ? ends.back : ends.front;
        if (!start.IsValid()) continue;
        for (const CargoStation* zone : zones) {
            const PlannedRoute route = RoutePlanner::Plan(start, zone->segment, zone->distance, 0, guide.candidate);
            // At 10 m/s a reversal costs 150 + 25 * 10 = 400 m: 450 m behind the train scores 850
            // and beats 900 m ahead. At 20 m/s it scores 1100 and loses. A tie goes to the way
            // ahead, which is tried first.
            const float score = route.cost + (reverse ? reversePenalty : 0);
            if (!route || score >= best) continue;
            best = score;
            guide.spans = guide.candidate;
            guide.needsReverse = reverse;
        }
    }
}

/// Metres of the plan that lie behind the train; negative when it is off the plan or has none.
float Progress(const TrainEnds& ends) {
    return guide.spans.empty() ? -1 : RoutePlanner::Progress(guide.spans, guide.needsReverse ? ends.back : ends.front);
}

// Spans behind the train are left out, and the one it is on starts at the train. A 100 m span at
// offset 200 with progress 240 has 60 m left, cut into 4 steps, so its points lie 40, 55, 70, 85
// and 100 m along it. `version` rises at every call, even for a train that stands still.
void BuildPoints(float progress) {
    guide.points.clear();
    for (const TrackSpan& span : guide.spans) {
        if (!span.segment || span.EndOffset() < progress) continue;
        const float behind = Clamp(progress - span.offset, 0, span.Length());
        const float ahead = span.Length() - behind;
        const int steps = std::max(1, CeilToInt(ahead / PointSpacing));
        for (int step = 0; step <= steps; ++step) {
            const float along = behind + ahead * static_cast<float>(step) / static_cast<float>(steps);
            guide.points.push_back(span.segment->GetPosition(span.from + along * static_cast<float>(span.direction)));
        }
    }
    ++version;
}

/// Starting, stopping and turning round each change whether a reversal is worth its while.
void NoteMotion(int direction, bool stopped) {
    if (direction != guide.lastDir || stopped != guide.lastStopped) guide.replanTimer = 0;
    guide.lastDir = direction;
    guide.lastStopped = stopped;
}

// Forgetting `plannedFor` makes the next target plan at once, even if it is the same site again.
void DropPlan() {
    guide.plannedFor.clear();
    RouteGuide::Clear();
}

void Update() {
    const LocomotiveController* loco = RailwayGame::IsReady() ? TrainSpawner::DeployedLocomotive() : nullptr;
    const std::shared_ptr<TrainConsist> consist = loco ? loco->Vehicle()->Consist() : nullptr;
    if (!consist || consist->IsEmpty()) {
        guide.targetId.clear();
        return DropPlan();
    }
    const float speed = std::abs(consist->Speed());
    // Has to come before `ResolveTarget`, so that the next goal takes over in the same update. A
    // train that passes through at 0.5 m/s or more keeps its selection.
    if (speed < ArrivalSpeed && IsServedAt(guide.selected)) guide.selected.clear();
    guide.targetId = ResolveTarget();
    if (guide.targetId.empty()) return DropPlan();

    const int direction = loco->TravelSign(CreepSpeed);
    // Front means the end that leads in the direction of travel, so the two swap when the train
    // turns round. `NoteMotion` then forces a plan in this same update, before a `needsReverse`
    // that refers to the old ends can be used.
    const TrainEnds ends{consist->EndCouplerCursor(direction > 0), consist->EndCouplerCursor(direction < 0)};
    // Arrival removes the line but leaves `targetId` set.
    if (AtTarget(ends, *loco)) return DropPlan();

    NoteMotion(direction, speed < StandingSpeed);
    // The delay after each plan keeps a train that is off its route from searching at every
    // update.
    const bool strayed = guide.offRouteTimer <= 0 && Progress(ends) < 0;
    if (guide.plannedFor != guide.targetId || guide.replanTimer <= 0 || strayed)
        Plan(ends, ReversePenalty + PenaltyPerSpeed * speed);
    // Off the plan the progress is negative, and the line is then drawn from the plan's beginning.
    BuildPoints(std::max(0.f, Progress(ends)));
}

}  // namespace

void RouteGuide::Select(const std::string& factoryId) {
    RestoreTarget(factoryId);
    if (!guide.selected.empty()) Analytics::Event("map_target", {{"site", guide.selected}});
}

// Does the same as `Select` but reports no event. An empty id removes the choice, and the target
// falls back to the other sources.
void RouteGuide::RestoreTarget(const std::string& factoryId) {
    guide.selected = factoryId;
    guide.plannedFor.clear();
}

const std::string& RouteGuide::Selected() {
    return guide.selected;
}

const std::string& RouteGuide::TargetId() {
    return guide.targetId;
}

bool RouteGuide::NeedsReverse() {
    return guide.needsReverse;
}

const std::vector<Vec3>& RouteGuide::Points() {
    return guide.points;
}

int RouteGuide::Version() {
    return version;
}

// Finds the first place where the route leaves a span through this switch's node. If the next span
// is not one of the branches, as when the route comes in along a branch and goes out by the common
// track, the setting is not judged and the result is null. It is also null while the train has to
// reverse first.
TrackSegment* RouteGuide::WantedBranch(const RailSwitch* railSwitch) {
    if (!railSwitch || !railSwitch->IsValid() || guide.needsReverse) return nullptr;
    for (std::size_t i = 1; i < guide.spans.size(); ++i) {
        const Ref<TrackNode>& node = guide.spans[i - 1].exitNode;
        if (!node || node->Switch().Get() != railSwitch) continue;
        const Ref<TrackSegment>& next = guide.spans[i].segment;
        return std::ranges::count(railSwitch->Branches(), next) > 0 ? next.Get() : nullptr;
    }
    return nullptr;
}

bool RouteGuide::IsWrong(const RailSwitch* railSwitch) {
    const TrackSegment* wanted = WantedBranch(railSwitch);
    return wanted && wanted != railSwitch->ActiveBranch().Get();
}

void RouteGuide::Tick() {
    // `exchange` hands back the frame of the previous call, so several callers in one frame
    // advance the timers only once.
    if (std::exchange(guide.lastFrame, Time::Frame()) == Time::Frame()) return;
    for (float* timer : {&guide.tick, &guide.replanTimer, &guide.offRouteTimer}) *timer -= Time::RealDelta();
    if (guide.tick > 0) return;
    guide.tick = UpdateInterval;
    Update();
}

void RouteGuide::Clear() {
    // Leaves early when there is nothing to remove; otherwise `version` would rise at every update
    // without a target. The target and `plannedFor` stay, so after a call from outside the line
    // returns with the next plan.
    if (guide.spans.empty() && guide.points.empty()) return;
    guide.spans.clear();
    guide.points.clear();
    guide.needsReverse = false;
    ++version;
}

void RouteGuide::ResetStatics() {
    guide = {};
}

}  // namespace Railway::Game

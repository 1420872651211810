/*
 * Plans a route to a zone as a list of track spans, then turns the front's place on them into
 * throttle and brake input on each update. TryStart checks the conditions, plans, and takes the
 * controls; Stop gives them back, and every ending goes through it. On an update the front is
 * first located on the spans: if that works, Drive sets the switches and lowers a wanted speed for
 * each thing that demands it, otherwise RecoverRoute plans again. The spans, stopDistance and
 * dirSign belong together and are replaced only by a successful Plan.
 */
#include "game/trains/Autopilot.h"

#include "game/core/GamePause.h"
#include "game/core/RailwayGame.h"
#include "game/economy/GarageService.h"
#include "game/localisation/Loc.h"
#include "game/track/CargoStation.h"
#include "game/track/RailSwitch.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrackRoute.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>
#include <unordered_map>

namespace Railway {

namespace {

// Planning
constexpr int MostSearchRounds = 20'000;
constexpr float ZoneEndMargin = 5;   ///< metres that the front keeps from the far end of the zone
constexpr float ReplanAfter = 0.5f;  ///< seconds off the route
constexpr float GiveUpAfter = 6;     ///< seconds off the route

// Speeds, in m/s
constexpr float StandingSpeed = 0.2f;
constexpr float StoppedSpeed = 0.15f;
constexpr float TopSpeedMargin = FromKmh(2);
constexpr float LimitMargin = FromKmh(1);
constexpr float LeastTopSpeed = 1;
constexpr float LeastLimitedSpeed = 2;
constexpr float LeastYellowSpeed = 8;
constexpr float YellowShare = 0.6f;      ///< of the top speed
constexpr float AccelerateBelow = 0.4f;  ///< under the wanted speed
constexpr float BrakeAbove = 0.3f;       ///< over it
constexpr float HoldBelow = 0.05f;       ///< a wanted speed that means standing
constexpr float LeastBraking = 0.1f;     ///< m/s²

// Distances, in metres
constexpr float StopShort = 1.5f;  ///< of the stopping point, where the brake goes on for good
constexpr float ArrivalRadius = 2;
constexpr float LimitLead = 15;  ///< a lower limit is reached this early
constexpr float SignalSearchMargin = 300;
constexpr float TooNearToThrow = 3;
constexpr float JustPassed = 1;  ///< what lies no further behind the front still counts as ahead

/// How the autopilot stops for something in its way.
struct Hindrance {
    float clearance;  ///< metres that it stops short
    float waitRange;  ///< metres within which standing counts as waiting for it
};
// Both numbers are measured from the obstacle itself. For a red signal the train aims to stand 10
// m before it, and standing anywhere within 60 m of it counts as waiting.
constexpr Hindrance BlockedSwitch{12, 52}, RedSignal{10, 60}, OtherTrain{20, 60};

constexpr float SwitchHoldSeconds = 3;
constexpr float WaitMessageInterval = 20;  ///< seconds

/// The cheapest steps from `start` onto the goal, in travel order; empty when there are none. Of two that cost the
/// same, the one found first wins.
std::vector<RouteStep> FindSteps(const TrackCursor& start, Ref<TrackSegment> goal, float wrongWayFactor,
                                 float switchPenalty) {
    // The cost is in weighted metres up to the far end of the step. `previous` leads back towards
    // the start, which names itself.
    struct Label {
        float cost;
        RouteStep previous;
    };
    const RouteStep first{start.segment, start.direction};
    // Only the part still ahead of the front counts: at 30 m on a 100 m segment that is 70 m
    // forwards, or 30 m backwards.
    const float lengthLeft = start.direction > 0 ? start.segment->Length() - start.distance : start.distance;
    std::unordered_map<RouteStep, Label> labels{{first, {lengthLeft, first}}};
    std::vector<RouteStep> open{first};

    for (int round = 0; round < MostSearchRounds && !open.empty(); ++round) {
        // The scan returns the first of equal costs and the erase below keeps the order of the
        // rest. The rule for ties rests on both.
        const auto cheapest =
            std::ranges::min_element(open, {}, [&](const RouteStep& step) { return labels[step].cost; });
        // A copy, because the erase makes the iterator invalid.
        const RouteStep step = *cheapest;
        open.erase(cheapest);

        // A search that starts on the goal segment has the zone's centre behind it, so the first
        // step is no arrival. Such a route has to come back onto the segment in the other
        // direction.
        if (step.segment == goal && step != first) {
            std::vector<RouteStep> steps{step};
            while (steps.back() != first) steps.push_back(labels[steps.back()].previous);
            std::ranges::reverse(steps);
            return steps;
        }
        step.ForEachNext([&](const RouteStep& next) {
            // The next segment counts in full, the goal included. With the default settings, 100 m
            // run the wrong way after a switch add 4 * 100 + 60 = 460 to the cost.
            const float cost = labels[step].cost + next.segment->Length() * (next.IsWrongWay() ? wrongWayFactor : 1) +
                               (step.ExitNode()->Switch() ? switchPenalty : 0);
            // Equal costs keep the older label, so the first way found stays.
            if (const auto known = labels.find(next); known != labels.end() && known->second.cost <= cost) return;
            labels[next] = {cost, step};
            if (std::ranges::find(open, next) == open.end()) open.push_back(next);
        });
    }
    // Also reached when the rounds run out before the goal is found.
    return {};
}

// Both end vehicles must be inside by their own positions, so a train that reaches out of the zone
// at one end does not count as being there.
bool StandsIn(const TrainConsist& consist, const CargoStation& zone) {
    return zone.Contains(consist.EndVehicle(true)->Owner().Position()) &&
           zone.Contains(consist.EndVehicle(false)->Owner().Position());
}

}  // namespace

/// The highest speed that satisfies everything it has been told of.
class Autopilot::SpeedTarget {
public:
    // `braking` must be above zero, since BrakingDistance divides by it. The calls that follow can
    // only lower the speed, so their order does not change the result.
    SpeedTarget(float topSpeed, float braking) : speed(topSpeed), braking(braking) {}

    float Speed() const { return speed; }
    bool IsWaiting() const { return waiting; }
    // From 20 m/s at 0.5 m/s² this gives 400 m. The square makes the sign of the speed irrelevant.
    float BrakingDistance(float from) const { return Square(from) / (2 * braking); }

    void Cap(float limit) { speed = std::min(speed, limit); }
    // The speed from which the planned braking just reaches `endSpeed` after `within` metres: to
    // stand in 100 m at 0.5 m/s² it is 10 m/s. A negative distance counts as 0, which caps at
    // `endSpeed` and keeps the root valid.
    void SlowTo(float endSpeed, float within) {
        Cap(std::sqrt(Square(endSpeed) + 2 * braking * std::max(within, 0.f)));
    }
    // An infinite distance neither caps the speed nor counts as waiting, so callers can pass it
    // for a free line.
    void StopFor(const Hindrance& hindrance, float distance) {
        SlowTo(0, distance - hindrance.clearance);
        waiting |= distance < hindrance.waitRange;
    }
    void ObeyLimits() {
        // A limit under 1 km/h counts as none, here and for the next one below.
        if (!SpeedLimits::Active() || SpeedLimits::CurrentKmh() < 1) return;
        Cap(std::max(LeastLimitedSpeed, FromKmh(SpeedLimits::CurrentKmh()) - LimitMargin));
        // A limit of 50 km/h that begins in 215 m is treated as 49 km/h to be reached in 200 m.
        if (SpeedLimits::NextKmh() >= 1)
            SlowTo(FromKmh(SpeedLimits::NextKmh()) - LimitMargin, SpeedLimits::NextDistanceLive() - LimitLead);
    }

private:
    float speed;    ///< m/s
    float braking;  ///< m/s²
    bool waiting = false;
};

// The first instance stays; a later one destroys itself and leaves the pointer alone.
void Autopilot::OnWake() {
    if (Instance)
        Destroy();
    else
        Instance = this;
}

// The checks run from the train to its equipment to the player's seat, and the first that fails
// supplies the message.
Outcome Autopilot::IsAvailable() const {
    const LocomotiveController* running = TrainSpawner::DeployedLocomotive();
    if (!running) return Outcome::Refused(Loc::T("autopilot.need_train"));
    if (!Game::RailwayGame::Instance->Garage().StatsFor(TrainSpawner::Instance->LocomotiveRecord()).autopilot)
        return Outcome::Refused(Loc::T("autopilot.locked"));
    const auto* player = Scene::Find<TrainInteraction>();
    if (!player || player->CurrentLocomotive() != running) return Outcome::Refused(Loc::T("autopilot.need_cab"));
    return Outcome::Done();
}

// Nothing is taken from the player until a route is planned and any change of direction has been
// accepted.
Outcome Autopilot::TryStart(CargoStation* zone) {
    if (!zone) return Outcome::Refused();
    if (Outcome available = IsAvailable(); !available) return available;
    interaction = Scene::Find<TrainInteraction>();
    loco = TrainSpawner::DeployedLocomotive();
    const auto consist = loco->Vehicle()->Consist();
    if (!consist) return Outcome::Refused();
    if (StandsIn(*consist, *zone)) return Outcome::Refused(Loc::T("autopilot.already_here"));

    const int sign = loco->ForceSign();
    if (!Plan(*consist, sign, *zone)) {
        // The way back is tried only at a standstill. Plan has then already stored the new sign,
        // and the locomotive is turned to match it.
        if (std::abs(consist->Speed()) >= StandingSpeed || !Plan(*consist, -sign, *zone))
            return Outcome::Refused(Loc::T("autopilot.no_route"));
        if (Outcome turned = loco->ToggleDirection(interaction); !turned) return turned;
    }

    target = zone;
    active = true;
    interaction->InputSuppressed = true;
    if (auto* hub = interaction->Owner().Get<TrainInputHub>()) hub->ResetLever();
    // Removing first keeps the handler from being added twice when a new target is chosen during a
    // journey.
    interaction->ManualInputDetected.Remove(this, &Autopilot::OnManualInput);
    interaction->ManualInputDetected.Add(this, &Autopilot::OnManualInput);
    return Outcome::Done(Loc::T("autopilot.started", zone->DisplayName()));
}

// Does nothing when inactive, so a second call shows no second message. It clears the target, so a
// message that names the target has to be built before the call.
void Autopilot::Stop(const std::string& message) {
    if (!active) return;
    target = nullptr;
    active = false;
    if (!interaction) return;
    interaction->InputSuppressed = false;
    interaction->ManualInputDetected.Remove(this, &Autopilot::OnManualInput);
    interaction->Show(message);
}

void Autopilot::OnManualInput() {
    Stop(Loc::T("autopilot.off_manual"));
}

/// A failure leaves the last plan as it was.
bool Autopilot::Plan(const TrainConsist& consist, int sign, const CargoStation& zone) {
    const TrackCursor start = consist.EndCouplerCursor(sign > 0);
    if (!zone.segment || !zone.segment->IsValid() || !start.IsValid()) return false;

    // A centre that lies ahead on the same segment needs no search, and FindSteps would not accept
    // the start as an arrival.
    const std::vector<RouteStep> steps = TrackRoute::LiesAhead(start, *zone.segment, zone.distance)
                                             ? std::vector<RouteStep>{{start.segment, start.direction}}
                                             : FindSteps(start, zone.segment, wrongWayFactor, switchPenalty);
    if (steps.empty()) return false;

    // The front passes the centre by half the train, so that the train's middle stops there,
    // unless the zone is too short. With a half length of 60 m, an 80 m train goes 40 m past the
    // centre and a 200 m train only 55 m.
    const float beyondCenter = std::min(zone.halfLength - ZoneEndMargin, consist.CouplerLength() / 2);
    stopDistance = TrackRoute::BuildSpans(steps, start, zone.distance, beyondCenter, spans);
    dirSign = sign;
    return true;
}

void Autopilot::OnUpdate() {
    if (!active || Game::GamePause::IsPaused()) return;
    // Losing the locomotive, the player leaving it and a derailment all end the journey without a
    // message. A missing consist only skips the update.
    if (!loco || !interaction || interaction->CurrentLocomotive() != loco.Get()) return Stop();
    const auto consist = loco->Vehicle()->Consist();
    if (!consist) return;
    if (consist->Derailed()) return Stop();

    if (const std::optional<float> progress = TrackProgress(*consist))
        Drive(*consist, *progress);
    else
        RecoverRoute(*consist);
}

/// The front's path distance on the route; none once it has been off the route for more than a moment.
std::optional<float> Autopilot::TrackProgress(const TrainConsist& consist) {
    // The same end must be followed here as in Plan, hence dirSign. During a short loss the last
    // known distance is returned, so the train drives on as before. lostTime keeps growing beyond
    // that, and RecoverRoute reads it.
    if (const auto progress = TrackRoute::Locate(spans, consist.EndCouplerCursor(dirSign > 0))) {
        lostTime = 0;
        lastProgress = *progress;
    } else {
        lostTime += Time::Delta();
    }
    return lostTime < ReplanAfter ? std::optional(lastProgress) : std::nullopt;
}

/// Finds a new way on; failing that it stops the train and tries the way back.
void Autopilot::RecoverRoute(const TrainConsist& consist) {
    if (target && Plan(consist, dirSign, *target)) {
        lostTime = 0;
        return;
    }
    // Full braking on each update until the train stands, because the way back can only be planned
    // from a standstill.
    loco->ApplyDriverInput(interaction, false, true, Time::Delta());
    if (std::abs(consist.Speed()) >= StoppedSpeed || !target) return;

    if (Plan(consist, -dirSign, *target)) {
        // Plan has just changed dirSign to the new direction, so this turns the locomotive only if
        // it still points the old way.
        if (loco->ForceSign() != dirSign) loco->ToggleDirection(interaction);
        lostTime = 0;
    } else if (lostTime > GiveUpAfter) {
        Stop(Loc::T("autopilot.lost_route"));
    }
}

void Autopilot::Drive(const TrainConsist& consist, float progress) {
    const float blockedAt = SetSwitchesAhead(progress);
    remainingMeters = stopDistance - progress;

    const float topSpeed = std::max(LeastTopSpeed, loco->EffectiveMaxSpeed() - TopSpeedMargin);
    // With brakes of 1 m/s² and an adhesion of 1, the default share plans with 0.4 m/s². The lower
    // bound keeps the divisor in BrakingDistance above zero.
    SpeedTarget wanted(topSpeed,
                       std::max(LeastBraking, loco->brakeDeceleration * brakingFraction * TrainManager::Adhesion));
    wanted.SlowTo(0, remainingMeters - StopShort);
    wanted.ObeyLimits();
    wanted.StopFor(BlockedSwitch, blockedAt - progress);
    ObeySignal(consist, topSpeed, wanted);
    wanted.StopFor(OtherTrain, TrackRoute::GapAhead(spans, consist, progress));

    const float speed = std::abs(consist.Speed());
    // Between the two thresholds the train coasts, which keeps the controls from flickering: for a
    // wanted 10 m/s it pulls below 9.6 and brakes above 10.3. The conditions exclude each other,
    // so power and brake are never applied together.
    const bool accelerate = remainingMeters > ArrivalRadius && speed < wanted.Speed() - AccelerateBelow;
    const bool brake =
        remainingMeters <= StopShort || speed > wanted.Speed() + BrakeAbove || wanted.Speed() < HoldBelow;
    loco->ApplyDriverInput(interaction, accelerate, brake, Time::Delta());

    if (wanted.IsWaiting() && speed < StandingSpeed && Time::PreciseNow() - waitMsgAt > WaitMessageInterval) {
        waitMsgAt = Time::PreciseNow();
        interaction->Show(Loc::T("autopilot.waiting"));
    }
    // A front that has run past the stopping point has a negative distance left and also arrives
    // once it stands.
    if (remainingMeters <= ArrivalRadius && speed < StoppedSpeed) Arrive();
}

/// Returns the path distance of the first switch that would not move; infinite when all did.
float Autopilot::SetSwitchesAhead(float progress) {
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const float ahead = spans[i].EndOffset() - progress;
        // The spans before the front and those beyond the lookahead are skipped. Each comparison
        // uses the end of a span, where its switch would lie.
        if (ahead < -JustPassed || ahead > switchLookahead) continue;
        const Ref<RailSwitch> railSwitch = TrackRoute::FacingSwitchAfter(spans, i);
        if (!railSwitch) continue;

        // Renewed on each update in range, even when the branch is already right. A switch found
        // here must have a span after it, since `spans[i + 1]` is read below.
        railSwitch->Hold(interaction.Get(), SwitchHoldSeconds);
        const Ref<TrackSegment> branch = spans[i + 1].segment;
        // Under 3 m the switch is left as it lies and not reported as blocked; if it leads
        // elsewhere, RecoverRoute takes over. Switches beyond the first blocked one are neither
        // held nor set on this update.
        if (ahead >= TooNearToThrow && railSwitch->ActiveBranch() != branch && !railSwitch->SetActiveBranch(branch))
            return spans[i].EndOffset();
    }
    return Infinity;
}

void Autopilot::ObeySignal(const TrainConsist& consist, float topSpeed, SpeedTarget& speed) const {
    if (!RailSignals::Instance) return;
    // The search reaches beyond the braking distance, so that a red signal turns up before braking
    // has to begin: 500 + 300 m at 20 m/s and 0.4 m/s².
    const float reach = speed.BrakingDistance(consist.Speed()) + SignalSearchMargin;
    const SignalAhead next = RailSignals::Instance->NextSignal(consist.EndCouplerCursor(dirSign > 0), reach);
    if (!next) return;
    if (next.signal->IsRedFor(consist))
        speed.StopFor(RedSignal, next.distance);
    else if (next.signal->Aspect() == SignalAspect::Yellow)
        speed.Cap(std::max(LeastYellowSpeed, YellowShare * topSpeed));
}

void Autopilot::Arrive() {
    // The guide is cleared only if it still points here; a destination chosen since then stays
    // selected.
    if (target && Game::RouteGuide::Selected() == target->factoryId) Game::RouteGuide::Select({});
    Stop(Loc::T("autopilot.arrived", target ? target->DisplayName() : std::string()));
}

}  // namespace Railway

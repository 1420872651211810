/*
 * Advances one consist by one fixed step along the track. Step sums the forces, scans the track
 * ahead of the leading coupler, decides on the automatic brake, derives the new speed and then
 * moves as far as the scan leaves room. The scan reads one shared walker, which must have been
 * walked for this consist and direction first. Signed speeds, forces and shifts are positive
 * toward end A. Running into another consist is returned as a Contact for the caller to settle,
 * while other blockages are handled here as an impact.
 */
#include "game/trains/TrainMotion.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/economy/Tutorial.h"
#include "game/track/RailSwitch.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainManager.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr float Gravity = 9.81f;  ///< m/s²

// Below these, nothing is there.
constexpr float LeastSpeed = 1e-4f;      ///< m/s
constexpr float LeastForce = 1e-3f;      ///< newtons
constexpr float LeastShift = 1e-6f;      ///< metres
constexpr float LeastLength = 1e-3f;     ///< metres
constexpr float LeastShortfall = 1e-5f;  ///< metres
constexpr float TouchTolerance = 1e-4f;  ///< metres

constexpr float PlannedBrakeShare = 0.7f;     ///< of the brakes; the rest is the automatic brake's reserve
// Keeps the planned deceleration above zero, since ScanAhead divides by it even when the brakes
// give nothing.
constexpr float LeastPlannedBraking = 0.05f;  ///< m/s²
constexpr float LeastBrakingRoom = 0.05f;     ///< metres
constexpr float LookAheadSlack = 5;           ///< metres
constexpr float TrailingReach = 3;            ///< metres before a switch at which the wheels force it over
constexpr float ObstacleClearance = 0.5f;     ///< metres
constexpr float ApproachSpeedShare = 0.7f;    ///< of the coupling speed, to be reached...
constexpr float ApproachGap = 0.3f;           ///< ...this many metres before another consist

constexpr float ShortestProbe = 0.1f;    ///< metres
constexpr float ShortestProbeChord = 3;  ///< metres
constexpr int MostProbeChords = 16;

float PlannedBraking(float brakeDeceleration) {
    // With brakes good for 1 m/s², 0.7 is planned, so stopping from 10 m/s takes 100 / 1.4, about
    // 71 m.
    return std::max(PlannedBrakeShare * brakeDeceleration, LeastPlannedBraking);
}

/// The sine of the slope that the vehicle stands on, positive when it rises toward end A.
float SlopeUnder(const RailVehicle& vehicle) {
    // A rise of 0.3 m over a 15 m span gives 0.02. Bogies at practically the same point give 0
    // instead of a division by zero.
    const Vec3 span = vehicle.BogieA().Position() - vehicle.BogieB().Position();
    const float length = Length(span);
    return length > LeastLength ? span.y / length : 0;
}

/// The way that a consist is moving, or about to; 0 when it stands with nothing pushing it.
int TravelSign(float speed, float netForce) {
    // Speed comes before force: a consist that rolls backward while its locomotive pulls forward
    // still has to look backward.
    if (std::abs(speed) > LeastSpeed) return speed > 0 ? 1 : -1;
    if (std::abs(netForce) > LeastForce) return netForce > 0 ? 1 : -1;
    return 0;
}

bool IsRailwayCollider(const Collider& collider) {
    const Object& object = collider.Owner();
    return object.GetInParents<RailVehicle>() || object.GetInParents<TrackSegment>() ||
           object.GetInParents<RailSwitch>();
}

/// The switch at the span's end, if the span runs into it from a branch that it is not set to.
Ref<RailSwitch> SwitchSetAgainst(const TrackSpan& span) {
    const Ref<RailSwitch> railSwitch = span.exitNode ? span.exitNode->Switch() : nullptr;
    if (!railSwitch || !railSwitch->IsValid()) return nullptr;
    // Running in the segment's direction leaves it at its end, running against it at its start.
    const TrackNode::Side side = span.direction > 0 ? span.segment->EndSide() : span.segment->StartSide();
    return side == railSwitch->BranchSide() && railSwitch->ActiveBranch() != span.segment ? railSwitch : nullptr;
}

}  // namespace

std::optional<Contact> TrainMotion::Step(TrainConsist& consist, float dt) {
    if (consist.IsEmpty()) return {};
    // This comes before the hold check because that one clears the warning flags, which a restored
    // trip has to keep.
    if (WaitsForThrottle(consist)) {
        consist.speed = 0;
        return {};
    }
    if (IsHeld(consist)) {
        consist.speed = 0;
        consist.autoBrakeActive = consist.obstacleAhead = consist.consistAhead = false;
        return {};
    }

    const Forces forces = SumForces(consist, dt);
    Scan scan;
    // A consist that stands with no net force is not scanned and keeps the default scan.
    if (const int sign = TravelSign(consist.speed, forces.grade + forces.traction))
        scan = ScanAhead(consist, sign, std::abs(consist.speed), dt, forces.brakeDeceleration);
    consist.autoBrakeActive =
        forces.hasLocomotive && manager.autoStop && NeedsAutoBrake(consist, scan, forces.brakeDeceleration);
    consist.stopAhead = scan.stop;
    consist.obstacleAhead = std::isfinite(scan.obstacle);
    consist.consistAhead = static_cast<bool>(scan.train);
    consist.speed = NextSpeed(consist, forces, scan.sign, dt);

    const float shift = consist.speed * dt;
    if (std::abs(shift) <= LeastShift) return {};
    // The new speed can point the other way, as when a grade overcomes a slowing train. Move needs
    // the room at the end that now leads, so the track is scanned again.
    if (const int sign = shift > 0 ? 1 : -1; sign != scan.sign)
        scan = ScanAhead(consist, sign, std::abs(consist.speed), dt, forces.brakeDeceleration);
    return Move(consist, shift, scan);
}

/// A restored trip stands, and its flags stay as they are, until its driver first opens the throttle.
bool TrainMotion::WaitsForThrottle(TrainConsist& consist) {
    if (!consist.heldAfterRestore) return false;
    const LocomotiveController* driven = consist.ControllingLocomotive();
    // Without a driver, or with the throttle closed, the hold remains. The first open throttle
    // clears the flag for good, so closing it later does not bring the hold back.
    if (!driven || driven->throttle <= 0) return true;
    consist.heldAfterRestore = false;
    return false;
}

bool TrainMotion::IsHeld(const TrainConsist& consist) {
    return consist.derailed || (Game::Tutorial::Instance && Game::Tutorial::Instance->HoldsDeparture(consist));
}

/// Also lets the locomotives burn fuel and wear for this step.
TrainMotion::Forces TrainMotion::SumForces(const TrainConsist& consist, float dt) const {
    Forces forces;
    float brakedMass = 0;
    for (const auto& vehicle : consist.vehicles) {
        const float mass = vehicle->TotalMass();
        forces.mass += mass;
        // The slope is positive when it rises toward end A, so the pull of gravity is subtracted
        // and points toward end B.
        if (manager.simulateGrades) forces.grade -= mass * Gravity * SlopeUnder(*vehicle);
        forces.rollingResistance += mass * Gravity * vehicle->rollingResistance;
        brakedMass += mass * vehicle->brakeShare;

        LocomotiveController* locomotive = vehicle->Locomotive();
        if (!locomotive || !locomotive->IsRunning()) continue;
        forces.hasLocomotive = true;
        forces.traction += locomotive->ComputeTractionForce(consist.speed);
        // The strongest command and the strongest deceleration count, not their sums, so a second
        // locomotive does not double the braking.
        forces.brakeCommand = std::max(forces.brakeCommand, locomotive->BrakeCommand());
        forces.brakeDeceleration = std::max(forces.brakeDeceleration, locomotive->AvailableBrakeDeceleration());
        locomotive->Simulate(dt, consist.speed);
    }

    forces.mass = std::max(forces.mass, 1.f);
    forces.traction *= TrainManager::Adhesion;
    if (forces.hasLocomotive) {
        // Only the braked share of the mass helps to stop the whole. An 80 t locomotive with share
        // 1 and 120 t of wagons with share 0.5 make 140 of 200 t, which leaves 0.7 of the
        // deceleration.
        forces.brakeDeceleration *= brakedMass / forces.mass;
    } else {
        // With no locomotive running, the consist brakes itself fully, so loose wagons come to
        // rest.
        forces.brakeDeceleration = manager.idleBrakeDeceleration;
        forces.brakeCommand = 1;
    }
    return forces;
}

float TrainMotion::NextSpeed(const TrainConsist& consist, const Forces& forces, int sign, float dt) const {
    // The automatic brake cuts traction only when it pushes the way the consist travels; traction
    // against the motion helps to stop and stays.
    const bool tractionCut = consist.autoBrakeActive && forces.traction * sign > 0;
    const float driven = consist.speed + (forces.grade + (tractionCut ? 0 : forces.traction)) / forces.mass * dt;

    const float drag = manager.airDragPerVehicle * consist.Count() * Square(consist.speed);
    const float braking = forces.brakeDeceleration * (consist.autoBrakeActive ? 1 : forces.brakeCommand);
    // Resistance and brakes pull the speed toward 0 but cannot carry it past, so they never
    // reverse a train. They also hold a standing one: a 1 % grade adds about 0.098 m/s², which
    // disappears when they offer at least that much.
    return MoveTowards(driven, 0, ((forces.rollingResistance + drag) / forces.mass + braking) * dt);
}

std::optional<Contact> TrainMotion::Move(TrainConsist& consist, float shift, const Scan& scan) {
    // The nearest limit wins. The signal is absent because it only triggers braking and does not
    // block movement. An obstacle 2 m ahead leaves 1.5 m, and one inside the clearance leaves 0,
    // not a step back.
    const float room = std::min({std::max(scan.obstacle - ObstacleClearance, 0.f), scan.train.gap, scan.trackLimit});
    const float allowed = std::min(std::abs(shift), room) * scan.sign;
    if (Game::Tutorial::Instance && Game::Tutorial::Instance->ShouldHoldAtLake(consist, allowed)) {
        consist.autoBrakeActive = true;
        consist.speed = 0;
        return {};
    }

    const float moved = consist.Shift(allowed).moved;
    const bool isBlocked = std::abs(shift) > room;
    // It is a contact only if the other consist is what limited the room. With a shift of 0.4 m
    // and a gap of 0.25 m, the consist moves 0.25 m and reports the contact, keeping its speed for
    // the caller.
    if (isBlocked && scan.train && scan.train.gap <= room + TouchTolerance)
        return Contact{{consist.shared_from_this(), shift > 0}, scan.train};
    // Shift may also stop short by itself; a shortfall beyond rounding is treated like a blockage.
    if (isBlocked || std::abs(shift) - std::abs(moved) > LeastShortfall) {
        TrainContacts::Impact(consist, std::abs(consist.speed));
        consist.speed = 0;
    }
    return {};
}

TrainMotion::Scan TrainMotion::ScanAhead(const TrainConsist& consist, int sign, float speed, float dt,
                                         float brakeDeceleration) {
    const float twoSteps = 2 * speed * dt;
    const float brakingDistance = Square(speed) / (2 * PlannedBraking(brakeDeceleration));
    // The walk has to cover the braking distance plus two steps, or a stop would come into view
    // too late. At 20 m/s with 0.7 m/s² planned, braking alone takes about 286 m.
    const float reach = manager.couplingDistance + twoSteps + brakingDistance + manager.stopMargin + LookAheadSlack;
    walker.Walk(consist.EndCouplerCursor(sign > 0), reach);

    Scan scan;
    scan.sign = sign;
    scan.stop = walker.Stop();
    // A walk that ended merely because its reach ran out sets no limit.
    if (scan.stop != TrackStop::None) scan.trackLimit = walker.Length();
    TrailSwitchesAhead(consist, twoSteps + TrailingReach, scan);
    scan.train = manager.NearestEndOn(walker, consist);
    if (TrainManager::ExtraStopDistance && consist.HasLocomotive())
        scan.signal = TrainManager::ExtraStopDistance(consist, walker);
    if (manager.detectObstacles) scan.obstacle = ProbeObstacles(std::min(reach, manager.obstacleProbeDistance));
    return scan;
}

void TrainMotion::TrailSwitchesAhead(const TrainConsist& consist, float reach, Scan& scan) const {
    for (const TrackSpan& span : walker.Spans()) {
        // Spans follow one another from the coupler outward, so the first one past the reach or
        // the known limit ends the search. Switches farther off are left alone until the train is
        // close.
        if (span.EndOffset() > reach || span.EndOffset() >= scan.trackLimit) return;
        const Ref<RailSwitch> railSwitch = SwitchSetAgainst(span);
        if (!railSwitch || railSwitch->TrailThrough(span.segment, &consist)) continue;
        if (SwitchHeldByCrashTarget(consist, railSwitch)) continue;
        // A switch that cannot be trailed acts as the end of the track, so the train brakes for it
        // and Move does not pass it.
        scan.trackLimit = span.EndOffset();
        scan.stop = TrackStop::SwitchBlocked;
        return;
    }
}

/// Such a switch does not stop the consist: it runs on, into the other's flank.
bool TrainMotion::SwitchHeldByCrashTarget(const TrainConsist& consist, Ref<RailSwitch> railSwitch) const {
    // With no crash rule set this is false, and a switch held by another train blocks the way.
    return TrainManager::CrashRule && std::ranges::any_of(manager.Consists(), [&](const auto& other) {
               return other.get() != &consist && other->Occupies(railSwitch) &&
                      TrainManager::CrashRule(consist, *other);
           });
}

float TrainMotion::ProbeObstacles(float maxDistance) const {
    // Points beyond the end of the walk do not exist, so the probe is cut to its length.
    maxDistance = std::min(maxDistance, walker.Length());
    if (maxDistance < ShortestProbe) return Infinity;

    // Straight casts follow the curve in chords. 120 m is probed in pieces of 7.5 m; 30 m would
    // give 1.9 m, so the 3 m minimum applies and keeps the number of casts low.
    const float chord = std::max(ShortestProbeChord, maxDistance / MostProbeChords);
    const Vec3 lift = Axis::Up * manager.obstacleProbeHeight;
    const CastFilter filter{.layers = manager.obstacleMask, .ignore = IsRailwayCollider};
    Vec3 to = walker.PointAt(0) + lift;
    for (float start = 0; start < maxDistance; start += chord) {
        // The old end becomes the new start, so the chords join without a gap and each track point
        // is looked up once.
        const Vec3 from = std::exchange(to, walker.PointAt(std::min(start + chord, maxDistance)) + lift);
        const float length = Distance(from, to);
        if (length < LeastLength) continue;
        if (const auto hit = Physics::SphereCast({from, to - from}, manager.obstacleProbeRadius, length, filter))
            return start + hit->distance;
    }
    return Infinity;
}

bool TrainMotion::NeedsAutoBrake(const TrainConsist& consist, const Scan& scan, float brakeDeceleration) const {
    const float speed = std::abs(consist.speed);
    const float braking = PlannedBraking(brakeDeceleration);

    const float room = std::min({scan.trackLimit, scan.obstacle, scan.signal}) - manager.stopMargin;
    // Brakes once stopping in the room left needs more than the planned deceleration. At 10 m/s
    // with 0.7 planned, 72 m needs 0.69 and is still enough, while 71 m needs 0.704 and brakes.
    // The first test also keeps zero or negative room out of the division.
    if (room <= LeastBrakingRoom || Square(speed) / (2 * room) > braking) return true;

    if (!manager.autoBrakeForTrains || !scan.train) return false;
    // A consist that it may crash into does not slow it down, or the crash rule would hardly take
    // effect.
    if (TrainManager::CrashRule && TrainManager::CrashRule(consist, *scan.train.consist)) return false;
    const float approachSpeed = FromKmh(manager.couplingMaxSpeedKmh) * ApproachSpeedShare;
    const float approachRoom = std::max(scan.train.gap - ApproachGap, LeastBrakingRoom);
    // The aim is to slow to the approach speed, not to stop. A coupling limit of 10 km/h gives 7
    // km/h; below that the left side is negative, so the train can roll on and touch.
    return (Square(speed) - Square(approachSpeed)) / (2 * approachRoom) > braking;
}

}  // namespace Railway

/*
 * Derail turns each vehicle into a free body with Throw, then links neighbours with Chain, and
 * marks the consist as derailed and stopped. Rerail undoes this in two passes: it ends the physics
 * of all vehicles, then poses them on the track again. Both work directly on the consist's own
 * state.
 */
#include "game/trains/Derailment.h"

#include "engine/base/Random.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"

namespace Railway {

namespace {

constexpr float WeakestKick = 0.1f, StrongestKick = 0.28f;  ///< of the impact speed
constexpr float KickRange = 70;                             ///< metres over which the kick fades...
constexpr float FarKickShare = 0.25f;                       ///< ...to this share
constexpr float HeavyKickShare = 0.2f;                      ///< what even the heaviest vehicle gets
constexpr float KickHeight = 2.6f;                          ///< metres; high, so that the vehicle topples
constexpr float KickScatter = 4;                            ///< metres either way along it, so that it slews

constexpr float CouplingPlay = 0.35f;                                          ///< metres
constexpr float CouplingTwist = 30, CouplingSwingY = 55, CouplingSwingZ = 35;  ///< degrees
constexpr float BreakForcePerKg = 45, BreakTorquePerKg = 25;

struct Blow {
    Vec3 point;
    float speed;  ///< m/s
};

void Throw(RailVehicle& vehicle, float consistSpeed, float side, const Blow& blow, const TrainSettings& settings) {
    const Vec3 position = vehicle.Owner().Position();
    const Vec3 along = vehicle.TowardA();
    // The lower bound keeps a nearly massless vehicle from spoiling the division below.
    const float mass = std::max(vehicle.TotalMass(), WreckBody::LeastMass);

    // At 35 m from the impact the factor is 0.625.
    const float falloff = Lerp(1, FarKickShare, Distance(position, blow.point) / KickRange);
    // A vehicle of twice the reference mass gets half the kick; from five times on it stays at
    // 0.2. Lighter ones get no more than the full kick.
    const float massShare = Clamp(settings.derailKickRefMass / mass, HeavyKickShare, 1);
    const float strength = Random::Range(WeakestKick, StrongestKick);
    // The cross product is level and square to the track, so the side's sign alone picks left or
    // right.
    const Vec3 kick = Normalized(Cross(Axis::Up, along)) * (side * strength * blow.speed * falloff * massShare);
    const Vec3 kickPoint = position + Axis::Up * KickHeight + along * Random::Range(-KickScatter, KickScatter);

    vehicle.BeginPhysicsDerail(along * consistSpeed, kick, kickPoint);
    if (RigidBody* body = vehicle.Body()) body->mass = settings.derailMassMultiplier * mass;
}

void Chain(RailVehicle& vehicle, const RailVehicle& next, const TrainSettings& settings) {
    // A joint needs a body at both ends; a pair that lacks one stays unlinked.
    if (!vehicle.Body() || !next.Body()) return;
    // The heavier of the two sets the strength, scaled like the bodies' own masses so that
    // couplings hold in proportion.
    const float mass = settings.derailMassMultiplier * std::max(vehicle.TotalMass(), next.TotalMass());
    Joint& joint = vehicle.Owner().Add<Joint>();
    joint.connectedBody = next.Body();
    joint.anchor = vehicle.Owner().InverseTransformPoint(vehicle.GetCouplerWorldPosition(vehicle.EndFacing(false)));
    joint.linearLimit = CouplingPlay;
    joint.twistLimit = CouplingTwist;
    joint.swingYLimit = CouplingSwingY;
    joint.swingZLimit = CouplingSwingZ;
    joint.breakForce = mass * BreakForcePerKg;
    joint.breakTorque = mass * BreakTorquePerKg;
}

}  // namespace

void Derailment::Derail(TrainConsist& consist, Vec3 impactPoint, float impactSpeed, const TrainSettings& settings) {
    // A second impact on a wreck is ignored, so it gets neither new kicks nor a second set of
    // joints.
    if (consist.IsEmpty() || consist.derailed) return;
    consist.derailed = true;
    consist.autoBrakeActive = false;

    float side = Random::Sign();
    for (const auto& vehicle : consist.vehicles) {
        Throw(*vehicle, consist.speed, side, {impactPoint, impactSpeed}, settings);
        // Neighbours go to opposite sides; only the first side is random.
        side = -side;
    }
    // Waits until all vehicles are thrown, because Throw is what makes them bodies.
    for (int i = 1; i < consist.Count(); ++i) Chain(*consist.vehicles[i - 1], *consist.vehicles[i], settings);
    // Must follow the throws, which hand this speed to the vehicles as their momentum.
    consist.speed = 0;
}

void Derailment::Rerail(TrainConsist& consist) {
    consist.derailed = false;
    consist.speed = 0;
    for (const auto& vehicle : consist.vehicles) vehicle->EndPhysicsDerail();
    // A separate pass, so that no vehicle is posed while a neighbour is still a free body.
    for (const auto& vehicle : consist.vehicles) vehicle->ApplyPose(true);
}

}  // namespace Railway

/*
 * Turns a driver's throttle, brake and reverser into a pulling force and charges fuel and
 * condition for it. A driver first takes control with a token; its input then moves the levers,
 * and `ComputeTractionForce` and `Simulate` read where they stand. Both costs feed back: an empty
 * diesel tank or a condition of 0 ends traction, and a low condition cuts the top speed. Condition
 * is stored in the vehicle, so it is read and written through `Vehicle()`.
 */
#include "game/trains/LocomotiveController.h"

#include "game/localisation/Loc.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/TrainManager.h"

namespace Railway {

namespace {

constexpr float SecondsPerHour = 3600;
constexpr float FullCondition = 100;
constexpr float LeastBrakeEfficiency = 0.1f;
constexpr float TaperShare = 0.05f;       ///< traction fades out over this last share of the top speed...
constexpr float LeastTaperWidth = 0.5f;   ///< ...or over this many m/s, if that is more
constexpr float OverspeedFactor = 1.02f;  ///< of the top speed; faster wears more
constexpr float HarmlessImpactKmh = 5;

}  // namespace

void LocomotiveController::OnWake() {
    // Folds a value such as 0 or 5 into -1 or +1; 0 becomes forward.
    direction = Direction();
    fuel = Clamp(fuel, 0, fuelCapacity);
    Vehicle()->CacheComponents();
    Owner().GetOrAdd<LocoHeadlights>();
}

void LocomotiveController::OnUpdate() {
    // A lapsed token counts as nobody, so a driver that vanishes leaves the brake coming on: at
    // the default rate of 2 it is full within half a second.
    if (!IsControlled()) MoveControls(0, 1, Time::Delta());
}

RailVehicle* LocomotiveController::Vehicle() const {
    if (!vehicle) vehicle = Owner().GetOrAdd<RailVehicle>();
    return vehicle;
}

int LocomotiveController::ForceSign() const {
    return Vehicle()->IsFlippedInConsist() ? -Direction() : Direction();
}

float LocomotiveController::CabSpeed() const {
    const auto consist = Vehicle()->Consist();
    return consist ? consist->SpeedToward(!Vehicle()->IsFlippedInConsist()) : 0;
}

float LocomotiveController::FuelFraction() const {
    return UsesFuel() ? InverseLerp(0, fuelCapacity, fuel) : 1;
}

float LocomotiveController::Condition() const {
    return Vehicle()->condition;
}

float LocomotiveController::TractionEfficiency() const {
    return IsBroken() ? 0 : std::max(tractionByCondition.Evaluate(Condition() / FullCondition), 0.f);
}

float LocomotiveController::BrakeEfficiency() const {
    return Clamp(brakeByCondition.Evaluate(Condition() / FullCondition), LeastBrakeEfficiency, 1);
}

float LocomotiveController::EffectiveMaxSpeed() const {
    return FromKmh(maxSpeedKmh) * (IsCritical() ? criticalSpeedFactor : 1);
}

float LocomotiveController::AvailableBrakeDeceleration() const {
    return brakeDeceleration * BrakeEfficiency() * TrainManager::Adhesion;
}

bool LocomotiveController::TryAcquireControl(DriverToken who) {
    // The present driver may ask again and succeeds. A token whose component is gone does not lock
    // others out.
    if (!who || (IsControlled() && *owner != who)) return false;
    *owner = who;
    return true;
}

void LocomotiveController::ReleaseControl(DriverToken who) {
    if (*owner == who) *owner = {};
}

void LocomotiveController::ApplyDriverInput(DriverToken who, float throttleTarget, float brakeTarget, float dt) {
    if (!IsControlledBy(who)) return;
    MoveControls(brakeTarget > 0 ? 0 : Clamp01(throttleTarget), Clamp01(brakeTarget), dt);
}

void LocomotiveController::MoveControls(float throttleTarget, float brakeTarget, float dt) {
    throttle = MoveTowards(throttle, throttleTarget, throttleRate * dt);
    brake = MoveTowards(brake, brakeTarget, brakeRate * dt);
}

Outcome LocomotiveController::SetDirection(DriverToken who, int value) {
    if (!IsControlledBy(who)) return Outcome::Refused(Loc::T("loco.no_control"));
    const int wanted = value < 0 ? -1 : 1;
    // Asking for the direction already set succeeds at any speed; only a real change needs a near
    // standstill.
    if (wanted == Direction()) return Outcome::Done();
    if (ToKmh(std::abs(CabSpeed())) > reverserMaxSpeedKmh) return Outcome::Refused(Loc::T("loco.reverse_stopped"));
    direction = wanted;
    return Outcome::Done();
}

void LocomotiveController::Repair(float amount) {
    Vehicle()->condition = Clamp(Condition() + amount, 0, FullCondition);
}

float LocomotiveController::Refuel(float liters) {
    if (liters <= 0 || !UsesFuel()) return 0;
    // The exchange hands back the old level, so the result is what fitted: 500 litres into 5800 of
    // 6000 gives 200.
    const float before = std::exchange(fuel, std::min(fuel + liters, fuelCapacity));
    return fuel - before;
}

float LocomotiveController::ComputeTractionForce(float consistSpeed) const {
    if (throttle <= 0 || !EngineRunning() || IsBroken()) return 0;
    const auto sign = static_cast<float>(ForceSign());
    const float topSpeed = EffectiveMaxSpeed();
    // At the default 90 km/h the top speed is 25 m/s and the fade spans 1.25 m/s, so 24.375 m/s
    // leaves half the force and 25 or more none. Rolling against the reverser gives a quotient
    // above 1, which the clamp holds at full force.
    const float taper = Clamp01((topSpeed - sign * consistSpeed) / std::max(TaperShare * topSpeed, LeastTaperWidth));
    return taper * TractionEfficiency() * throttle * acceleration * Vehicle()->TotalMass() * sign;
}

void LocomotiveController::Simulate(float dt, float consistSpeed) {
    // Read before fuel is burnt, so the step that empties the tank still wears as a powered one.
    const float power = EngineRunning() ? throttle : 0;
    if (UsesFuel() && fuel > 0 && IsControlled()) BurnFuel(dt);

    const float speed = std::abs(consistSpeed);
    float wear = wearScale * (speed * dt / 1000 * wearPerKm + power * dt / SecondsPerHour * wearPerFullPowerHour);
    if (speed > FromKmh(maxSpeedKmh) * OverspeedFactor) wear *= overspeedWearMultiplier;
    ApplyWear(wear);
}

void LocomotiveController::BurnFuel(float dt) {
    fuelDrain.Take(fuel, (idleConsumption + throttle * fullPowerConsumption) * dt / SecondsPerHour);
    if (fuel <= 0) Notify(Loc::T("loco.out_of_fuel"));
}

void LocomotiveController::ApplyWear(float amount) {
    if (amount <= 0) return;
    // Taken before the drain, so that a message goes out on the crossing and not on each later
    // step. A fall straight from healthy to broken reports only broken.
    const bool wasBroken = IsBroken(), wasCritical = IsCritical();
    conditionDrain.Take(Vehicle()->condition, amount);
    if (!wasBroken && IsBroken())
        Notify(Loc::T("loco.broken"));
    else if (!wasCritical && IsCritical())
        Notify(Loc::T("loco.critical"));
}

void LocomotiveController::OnImpact(float speed) {
    const float kmh = ToKmh(std::abs(speed));
    if (kmh <= HarmlessImpactKmh) return;
    // By default an impact at 15 km/h costs (15 - 5) * 3 / 10 = 3 points.
    ApplyWear((kmh - HarmlessImpactKmh) * impactWear / 10);
    Notify(Loc::T("loco.impact", FormatNumber(kmh, "0")));
}

void LocomotiveController::Drain::Take(float& level, float amount) {
    // Near 6000 litres neighbouring floats lie about 0.0005 apart. Idling for 0.02 s takes
    // 0.00014, which rounds away and stays in `owed`; after a second such step 0.00028 is due,
    // enough to move the level.
    const double exact = std::max(level - (owed + amount), 0.0);
    level = static_cast<float>(exact);
    owed = level - exact;
}

}  // namespace Railway

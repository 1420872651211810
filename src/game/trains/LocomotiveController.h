#pragma once

#include "engine/base/Curve.h"
#include "game/Prelude.h"
#include "game/core/VehicleKinds.h"

#include <string>

namespace Engine {
class Camera;
}

namespace Railway {

class RailVehicle;

/// Names whoever drives a locomotive: pass `this`, or any pointer. A component's token lapses with the component.
class DriverToken {
public:
    DriverToken() = default;
    DriverToken(std::nullptr_t) {}
    template <class T> DriverToken(const Ref<T>& who) : DriverToken(who.Get()) {}
    template <class T> DriverToken(const T* who) : address(who) {
        if constexpr (std::is_base_of_v<Referent, T>) life = who ? who->Id() : Identity();
    }

    explicit operator bool() const { return address && (life.serial == 0 || life.IsAlive()); }
    bool operator==(const DriverToken&) const = default;

private:
    const void* address = nullptr;
    Identity life;
};

/// A locomotive's performance, controls, fuel and wear.
///
/// One driver at a time holds control, the player or an AI train, and only that driver's input counts. Left alone
/// the locomotive shuts its throttle and puts its brake on. Its condition lives in the `RailVehicle` beside it.
class LocomotiveController final : public Component {
public:
    static constexpr bool Cloneable = true;

    LocomotiveType type = LocomotiveType::Diesel;
    LocoSoundModel soundModel = LocoSoundModel::Auto;

    float maxSpeedKmh = 90;
    float acceleration = 0.6f;         ///< m/s² of the locomotive alone at full traction
    float brakeDeceleration = 1.1f;    ///< m/s² at full braking when every vehicle has brakes
    float throttleRate = 2;            ///< of its whole travel, per second
    float brakeRate = 2;               ///< of its whole travel, per second
    float reverserMaxSpeedKmh = 0.5f;  ///< the reverser is locked above this

    float throttle = 0;  ///< 0..1
    float brake = 1;     ///< 0..1
    int direction = 1;   ///< the reverser: +1 forward as seen from the cab, -1 backward

    float fuelCapacity = 6000;         ///< litres
    float fuel = 6000;                 ///< litres
    float idleConsumption = 25;        ///< litres an hour while somebody is in control
    float fullPowerConsumption = 450;  ///< litres an hour on top of that at full throttle

    float wearPerKm = 0.05f;            ///< points of condition
    float wearPerFullPowerHour = 2;     ///< points of condition
    float wearScale = 1;                ///< factor on both
    float overspeedWearMultiplier = 4;  ///< factor on both while faster than the top speed
    float impactWear = 3;               ///< points for each 10 km/h of an impact above 5 km/h
    float criticalCondition = 20;       ///< below this the locomotive limps
    float criticalSpeedFactor = 0.4f;   ///< share of the top speed that is left then

    Curve tractionByCondition{{0, 0.35f}, {0.5f, 0.85f}, {1, 1}};  ///< over condition / 100
    Curve brakeByCondition{{0, 0.5f}, {1, 1}};                     ///< over condition / 100

    Ref<Object> cabSeat;    ///< where the driver sits; none is the pivot
    Ref<Object> exitPoint;  ///< where the driver steps down; none is beside the locomotive
    Ref<Camera> cabCamera;  ///< switched on in place of the player's camera; may be none

    /// A localised message for the driver: out of fuel, critical, broken, an impact.
    Event<LocomotiveController&, const std::string&> Notification;

    RailVehicle* Vehicle() const;

    float Throttle() const { return throttle; }
    float Brake() const { return brake; }
    /// The brake as the driver has it now; the same as `Brake`.
    float BrakeCommand() const { return brake; }
    int Direction() const { return direction < 0 ? -1 : 1; }
    /// The way that traction pushes the consist: +1 toward its end A.
    int ForceSign() const;
    /// Metres per second, positive toward the locomotive's front; 0 while it is not on the track.
    float CabSpeed() const;
    /// The way that the consist is going, +1 toward its end A. Up to `standingSpeed`, in m/s, the reverser decides.
    int TravelSign(float standingSpeed) const {
        const bool againstReverser = CabSpeed() * static_cast<float>(Direction()) < -standingSpeed;
        return againstReverser ? -ForceSign() : ForceSign();
    }

    bool UsesFuel() const { return type == LocomotiveType::Diesel; }
    bool EngineRunning() const { return !UsesFuel() || fuel > 0; }
    float FuelFraction() const;

    float Condition() const;
    bool IsBroken() const { return Condition() <= 0; }
    bool IsCritical() const { return Condition() < criticalCondition; }
    float TractionEfficiency() const;
    float BrakeEfficiency() const;
    float EffectiveMaxSpeed() const;           ///< m/s
    float AvailableBrakeDeceleration() const;  ///< m/s², on the rails as they are

    // Control

    bool IsControlled() const { return static_cast<bool>(*owner); }
    bool IsControlledBy(DriverToken who) const { return IsControlled() && *owner == who; }
    /// Fails while somebody else is in control.
    bool TryAcquireControl(DriverToken who);
    void ReleaseControl(DriverToken who);
    /// Moves throttle and brake toward their targets, at their rates. Any braking shuts the throttle.
    void ApplyDriverInput(DriverToken who, float throttleTarget, float brakeTarget, float dt);
    void ApplyDriverInput(DriverToken who, bool accelerate, bool brakeHeld, float dt) {
        ApplyDriverInput(who, accelerate ? 1.f : 0.f, brakeHeld ? 1.f : 0.f, dt);
    }
    Outcome SetDirection(DriverToken who, int value);
    Outcome ToggleDirection(DriverToken who) { return SetDirection(who, -Direction()); }

    /// Puts a body in the driver's seat.
    void Seat(Object& body) const {
        body.SetParent(cabSeat ? cabSeat.Get() : &Owner());
        body.SetLocalPose({}, {});
    }

    // Service

    void Repair(float amount);
    void FullRepair() { Repair(100); }
    /// Returns the litres that there was room for.
    float Refuel(float liters);
    void FullRefuel() { Refuel(fuelCapacity); }

    // The fixed step

    /// Newtons on dry rails, positive toward the consist's end A.
    float ComputeTractionForce(float consistSpeed) const;
    /// Burns fuel and wears.
    void Simulate(float dt, float consistSpeed);
    void OnImpact(float speed);

private:
    /// Takes sips from a large quantity. One step's idling is less than a float can subtract from a full tank, so
    /// what the rounding left is carried over.
    struct Drain {
        double owed = 0;

        /// Stops at 0.
        void Take(float& level, float amount);
    };

    void OnWake() override;
    void OnUpdate() override;

    void MoveControls(float throttleTarget, float brakeTarget, float dt);
    void BurnFuel(float dt);
    void ApplyWear(float amount);
    void Notify(const std::string& text) { Notification.Raise(*this, text); }

    mutable Ref<RailVehicle> vehicle;
    Transient<DriverToken> owner;  ///< who is in control
    Drain fuelDrain, conditionDrain;
};

}  // namespace Railway

#include "game/trains/CruiseControl.h"

#include "game/Prelude.h"

namespace Railway {

namespace {

constexpr float ProportionalGain = 0.45f, IntegralGain = 0.12f;
constexpr float LeastIntegral = -3, MostIntegral = 6;
constexpr float StandingSpeed = 0.3f;  ///< m/s; engaged below this, cruise holds the train still
constexpr float StandingBrake = 0.3f;
constexpr float ToleratedOverspeed = 0.6f;  ///< m/s
constexpr float BrakeGain = 0.35f;          ///< for each m/s beyond that

}  // namespace

CruiseControl::Targets CruiseControl::Step(float speed, float dt) {
    if (heldSpeed < StandingSpeed) return {.throttle = 0, .brake = StandingBrake};
    const float shortfall = heldSpeed - speed;
    integral = Clamp(integral + shortfall * dt, LeastIntegral, MostIntegral);
    return {.throttle = Clamp01(ProportionalGain * shortfall + IntegralGain * integral),
            .brake = Clamp01(BrakeGain * (-shortfall - ToleratedOverspeed))};
}

}  // namespace Railway

#pragma once

namespace Railway {

/// Holds the speed at which it was engaged: a proportional-integral throttle, and the brake when well above it.
class CruiseControl {
public:
    struct Targets {
        float throttle = 0, brake = 0;  ///< 0..1
    };

    explicit CruiseControl(float speed) : heldSpeed(speed) {}

    /// Speeds are in m/s and never negative.
    Targets Step(float speed, float dt);

private:
    float heldSpeed;
    float integral = 0;  ///< metres
};

}  // namespace Railway

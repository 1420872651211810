#pragma once

#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Railway {

class RailVehicle;

/// Turns a vehicle's wheels by the distance that its object has moved since the last frame.
///
/// It follows the drawn position and not the consist's speed, so the wheels never slip against what the eye sees.
class WheelSpinner {
public:
    static constexpr float WheelCullDistance = 200;  ///< metres from the camera beyond which nobody sees them turn
    static constexpr float WheelMaxStep = 20;        ///< metres in one frame; more is a jump, not a roll

    void Spin(const RailVehicle& vehicle);
    void ForgetPosition() { lastPosition.reset(); }

private:
    void InitWheelRadii(const RailVehicle& vehicle);

    std::vector<float> wheelRadii;  ///< metres, by wheel
    std::optional<Vec3> lastPosition;
};

}  // namespace Railway

#pragma once

#include "game/trains/LocoHeadlights.h"

namespace Railway {

/// Measures a vehicle's model and makes the lamps, glows and beams that sit on its two end faces.
class HeadlightBuilder {
public:
    /// Every visible mesh below the vehicle counts as its body, so remove earlier lamps first.
    HeadlightBuilder(const LocoHeadlights& headlights, const RailVehicle& vehicle);

    /// `root` must have the vehicle's own pose.
    LocoHeadlights::EndLamps BuildEnd(Object& root, int end) const;

private:
    void MeasureBody(const RailVehicle& vehicle);
    Light& AddBeam(Object& root, Vec3 position, Quat outward) const;

    const LocoHeadlights& headlights;
    Quat forward;                ///< turns +z to the model's front
    Vec3 railHead;               ///< under the vehicle's middle, in its own space
    std::array<float, 2> faces;  ///< metres from the middle to the front face and to the rear one
    float roof;                  ///< metres above the rail head
};

}  // namespace Railway

#pragma once

#include "game/Prelude.h"

namespace Railway {
class RailVehicle;
}

namespace Railway::Content {

/// The pointer of a dial on the driver's desk: turns its object about its own z with what the dial measures.
class CabNeedle final : public Component {
public:
    static constexpr bool Cloneable = true;
    static constexpr float Sweep = 240;  ///< degrees from nothing to the full reading

    enum class Reading { Speed, Traction, Brake };

    Ref<RailVehicle> vehicle;
    Reading reading = Reading::Speed;
    Quat dial;  ///< the local rotation at which it points straight up

    /// `share` of the full reading.
    void Point(float share);

private:
    void OnUpdate() override;

    float shown = -1;
};

}  // namespace Railway::Content

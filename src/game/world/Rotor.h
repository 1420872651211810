#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Keeps a part of the scenery turning about its own z axis, like a mill's sails, or nodding, like a pump's beam.
class Rotor final : public Component {
public:
    float period = 6;  ///< seconds for a turn or a nod
    float swing = 0;   ///< degrees to each side; 0 goes right round
    float phase = 0;   ///< 0..1 of the period

private:
    void OnUpdate() override {
        phase = Repeat(phase + Time::Delta() / period, 1);
        Owner().SetLocalRotation(AngleAxis(swing > 0 ? swing * std::sin(Tau * phase) : 360 * phase, Axis::Forward));
    }
};

}  // namespace Railway::Game

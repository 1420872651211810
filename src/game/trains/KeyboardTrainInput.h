#pragma once

#include "engine/system/Input.h"
#include "game/Prelude.h"

#include <array>

namespace Railway {

class TrainInputHub;

/// Feeds the keyboard into the `TrainInputHub` beside it, early enough for a key to act in its own frame.
///
/// The keys step the lever notch by notch, as a hand would; they never hold the pedals.
class KeyboardTrainInput final : public Component {
public:
    static constexpr int Priority = -50;
    static constexpr float RepeatDelay = 0.35f;     ///< real seconds until a held lever key repeats
    static constexpr float RepeatInterval = 0.14f;  ///< and between repeats

    Key accelerate = Key::W;
    Key brakeHold = Key::S;
    Key reverse = Key::R;
    Key toggleSwitch = Key::T;
    Key couple = Key::C;
    Key uncouple = Key::V;
    Key interact = Key::F;
    Key cycleCamera = Key::Tab;
    std::array<Key, 2> pause{Key::Escape, Key::P};
    Key toggleMap = Key::M;
    Key toggleHints = Key::H;
    Key hornAction = Key::Space;
    Key whistleAction = Key::B;
    Key toggleDoors = Key::Q;
    Key toggleLights = Key::L;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ReleaseHeld();
    void WorkLever();
    void PressCommands();

    Ref<TrainInputHub> hub;
    int holdDir = 0;      ///< the lever step that is repeating
    double holdNext = 0;  ///< real time of its next repeat
};

}  // namespace Railway

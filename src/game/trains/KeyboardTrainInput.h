#pragma once

#include "engine/system/Input.h"
#include "game/Prelude.h"

#include <array>
#include <string_view>
#include <vector>

namespace Railway {

class TrainInputHub;

/// A named button of the keyboard with its bindings. It reads as up while switched off.
struct KeyAction {
    std::string_view name;
    std::vector<Key> keys;
    bool enabled = false;

    /// Whether one of its keys went down this frame.
    bool WentDown() const;
    bool Held() const;
};

/// Feeds the keyboard into the `TrainInputHub` beside it, early enough for a key to act in its own frame.
///
/// The keys step the lever notch by notch, as a hand would; they never hold the pedals.
class KeyboardTrainInput final : public Component {
public:
    static constexpr int Priority = -50;
    static constexpr float RepeatDelay = 0.35f;     ///< real seconds until a held lever key repeats
    static constexpr float RepeatInterval = 0.14f;  ///< and between repeats

    KeyAction accelerate{"Accelerate", {Key::W}};
    KeyAction brakeHold{"BrakeHold", {Key::S}};
    KeyAction reverse{"Reverse", {Key::R}};
    KeyAction toggleSwitch{"ToggleSwitch", {Key::T}};
    KeyAction couple{"Couple", {Key::C}};
    KeyAction uncouple{"Uncouple", {Key::V}};
    KeyAction interact{"Interact", {Key::F}};
    KeyAction cycleCamera{"CycleCamera", {Key::Tab}};
    KeyAction pause{"Pause", {Key::Escape, Key::P}};
    KeyAction toggleMap{"ToggleMap", {Key::M}};
    KeyAction toggleHints{"ToggleHints", {Key::H}};
    KeyAction hornAction{"Horn", {Key::Space}};
    KeyAction whistleAction{"Whistle", {Key::B}};
    KeyAction toggleDoors{"ToggleDoors", {Key::Q}};
    KeyAction toggleLights{"ToggleLights", {Key::L}};

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// In the order in which they are declared.
    std::array<KeyAction*, 15> Actions();
    void ReleaseHeld();
    void WorkLever();
    void PressCommands();

    Ref<TrainInputHub> hub;
    int holdDir = 0;      ///< the lever step that is repeating
    double holdNext = 0;  ///< real time of its next repeat
};

}  // namespace Railway

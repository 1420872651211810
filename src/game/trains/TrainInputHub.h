#pragma once

#include "game/Prelude.h"

#include <array>
#include <bitset>

namespace Railway {

enum class TrainCommand { Reverse, ToggleSwitch, Couple, Uncouple, Interact, CycleCamera };
enum class ControlScheme { Auto, Desktop, Touch };

/// Where all of the driver's input meets, whatever produced it. The keyboard, the on-screen controls and the autopilot
/// write into it; the interaction, the cameras and the sounds read from it. It does no work of its own.
class TrainInputHub final : public Component {
public:
    static constexpr int LeverNotches = 3;  ///< of throttle above neutral, and of brake below it
    static constexpr int LeverAuto = 9;     ///< the cruise position
    static constexpr std::array<int, 8> LeverRows{3, 2, 1, LeverAuto, 0, -1, -2, -3};  ///< from the top down

    Event<> SchemeChanged;
    Event<> HintsRequested;
    Event<> MenuRequested;
    Event<> MapRequested;
    Event<> DoorsRequested;
    Event<TrainCommand> CommandPressed;  ///< on every press, once its flag is set

    explicit TrainInputHub(ControlScheme scheme = ControlScheme::Auto) : scheme(scheme) {}

    // Held controls

    void SetKeyboardState(bool accelerate, bool brake);
    void SetTouchState(bool accelerate, bool brake);
    void SetKeyboardHorn(bool held) { keyboardHorn = held; }
    void SetTouchHorn(bool held) { touchHorn = held; }
    void SetKeyboardWhistle(bool held) { keyboardWhistle = held; }
    void SetTouchWhistle(bool held) { touchWhistle = held; }

    bool AccelerateHeld() const { return keyboardAccelerate || touchAccelerate; }
    bool BrakeHeld() const { return keyboardBrake || touchBrake; }
    bool PedalHeld() const { return AccelerateHeld() || BrakeHeld(); }
    bool TyphonHeld() const { return keyboardHorn || touchHorn; }
    bool WhistleHeld() const { return keyboardWhistle || touchWhistle; }
    bool HornHeld() const { return TyphonHeld() || WhistleHeld(); }

    // The lever

    /// Always one of `LeverRows`.
    int TouchLever() const { return touchLever; }
    void SetTouchLever(int level);
    /// One row up for a positive direction, down for a negative one.
    void StepLever(int direction);
    /// Back to neutral, without counting as a move.
    void ResetLever();
    bool ConsumeLeverMoved();

    bool CruiseSelected() const { return touchLever == LeverAuto && !PedalHeld(); }
    float ThrottleTarget() const;  ///< 0..1; a pedal overrides the lever
    float BrakeTarget() const;     ///< 0..1

    // Commands. One that nobody consumes in its frame is dropped.

    void Press(TrainCommand command);
    bool Peek(TrainCommand command) const { return commands[static_cast<std::size_t>(command)]; }
    bool Consume(TrainCommand command);
    void ClearCommands() { commands.reset(); }

    void RequestHints() { HintsRequested.Raise(); }
    void RequestMenu() { MenuRequested.Raise(); }
    void RequestMap() { MapRequested.Raise(); }
    void RequestDoors() { DoorsRequested.Raise(); }

    // The scheme. The on-screen controls are always there, with the mouse for a finger, so it only records a choice.

    static bool DeviceIsTouch() { return true; }
    bool TouchControlsActive() const { return true; }
    ControlScheme Scheme() const { return scheme; }
    void SetScheme(ControlScheme value);
    void ToggleScheme() { SetScheme(TouchControlsActive() ? ControlScheme::Desktop : ControlScheme::Touch); }

private:
    static constexpr std::size_t CommandCount = static_cast<std::size_t>(TrainCommand::CycleCamera) + 1;

    void OnDisable() override;

    ControlScheme scheme;
    bool keyboardAccelerate = false, keyboardBrake = false, touchAccelerate = false, touchBrake = false;
    bool keyboardHorn = false, touchHorn = false, keyboardWhistle = false, touchWhistle = false;
    int touchLever = 0;
    bool leverMoved = false;
    std::bitset<CommandCount> commands;
};

}  // namespace Railway

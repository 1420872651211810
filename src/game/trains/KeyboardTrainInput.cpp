#include "game/trains/KeyboardTrainInput.h"

#include "game/core/TextEntry.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/TrainInputHub.h"

namespace Railway {

void KeyboardTrainInput::OnWake() {
    hub = Owner().GetOrAdd<TrainInputHub>();
}

void KeyboardTrainInput::OnDisable() {
    if (hub) ReleaseHeld();
}

void KeyboardTrainInput::OnUpdate() {
    if (!hub) return;
    ReleaseHeld();
    if (TextEntry::Active()) return;

    WorkLever();
    PressCommands();
    if (Input::Pressed(pause[0]) || Input::Pressed(pause[1])) hub->RequestMenu();
    if (Input::Pressed(toggleMap)) hub->RequestMap();
    if (Input::Pressed(toggleHints)) hub->RequestHints();
    hub->SetKeyboardHorn(Input::Held(hornAction));
    hub->SetKeyboardWhistle(Input::Held(whistleAction));
    if (Input::Pressed(toggleLights)) LocoHeadlights::Toggle();
    if (Input::Pressed(toggleDoors)) hub->RequestDoors();
}

void KeyboardTrainInput::ReleaseHeld() {
    hub->SetKeyboardState(false, false);
    hub->SetKeyboardHorn(false);
    hub->SetKeyboardWhistle(false);
}

void KeyboardTrainInput::WorkLever() {
    const double now = Time::PreciseRealNow();
    if (Input::Pressed(accelerate) || Input::Pressed(brakeHold)) {
        holdDir = Input::Pressed(accelerate) ? 1 : -1;
        holdNext = now + RepeatDelay;
        hub->StepLever(holdDir);
    } else if (holdDir == 0 || !Input::Held(holdDir > 0 ? accelerate : brakeHold)) {
        holdDir = 0;
    } else if (now >= holdNext) {
        holdNext = now + RepeatInterval;
        hub->StepLever(holdDir);
    }
}

void KeyboardTrainInput::PressCommands() {
    const std::pair<Key, TrainCommand> bindings[] = {
        {reverse, TrainCommand::Reverse},   {toggleSwitch, TrainCommand::ToggleSwitch},
        {couple, TrainCommand::Couple},     {uncouple, TrainCommand::Uncouple},
        {interact, TrainCommand::Interact}, {cycleCamera, TrainCommand::CycleCamera},
    };
    for (const auto& [key, command] : bindings)
        if (Input::Pressed(key)) hub->Press(command);
}

}  // namespace Railway

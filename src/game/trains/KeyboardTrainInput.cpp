/*
 * Turns key states into lever steps, held signals and single requests on the TrainInputHub of the
 * same object. Each update clears the held signals before it reads the keys again, so a horn does
 * not stay on when text entry ends the update early. The lever's repeats run on real time.
 */
#include "game/trains/KeyboardTrainInput.h"

#include "game/core/TextEntry.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/TrainInputHub.h"

#include <algorithm>

namespace Railway {

bool KeyAction::WentDown() const {
    return enabled && std::ranges::any_of(keys, [](Key key) { return Input::Pressed(key); });
}

bool KeyAction::Held() const {
    return enabled && std::ranges::any_of(keys, [](Key key) { return Input::Held(key); });
}

// An action missing from this list would stay off, because its enabled flag starts as false and
// only OnEnable sets it.
std::array<KeyAction*, 15> KeyboardTrainInput::Actions() {
    return {&accelerate,  &brakeHold,  &reverse,       &toggleSwitch, &couple,
            &uncouple,    &interact,   &cycleCamera,   &pause,        &toggleMap,
            &toggleHints, &hornAction, &whistleAction, &toggleDoors,  &toggleLights};
}

void KeyboardTrainInput::OnWake() {
    hub = Owner().GetOrAdd<TrainInputHub>();
}

void KeyboardTrainInput::OnEnable() {
    for (KeyAction* action : Actions()) action->enabled = true;
}

void KeyboardTrainInput::OnDisable() {
    for (KeyAction* action : Actions()) action->enabled = false;
    // No update follows to clear a horn or whistle that is still held.
    if (hub) ReleaseHeld();
}

void KeyboardTrainInput::OnUpdate() {
    if (!hub) return;
    ReleaseHeld();
    if (TextEntry::Active()) return;

    WorkLever();
    PressCommands();
    if (pause.WentDown()) hub->RequestMenu();
    if (toggleMap.WentDown()) hub->RequestMap();
    if (toggleHints.WentDown()) hub->RequestHints();
    hub->SetKeyboardHorn(hornAction.Held());
    hub->SetKeyboardWhistle(whistleAction.Held());
    if (toggleLights.WentDown()) LocoHeadlights::Toggle();
    if (toggleDoors.WentDown()) hub->RequestDoors();
}

void KeyboardTrainInput::ReleaseHeld() {
    hub->SetKeyboardState(false, false);
    hub->SetKeyboardHorn(false);
    hub->SetKeyboardWhistle(false);
}

void KeyboardTrainInput::WorkLever() {
    const double now = Time::PreciseRealNow();
    // A new press steps at once, then after 0.35 s and every 0.14 s from there. If both keys go
    // down in one frame, accelerate wins.
    if (accelerate.WentDown() || brakeHold.WentDown()) {
        holdDir = accelerate.WentDown() ? 1 : -1;
        holdNext = now + RepeatDelay;
        hub->StepLever(holdDir);
    } else if (holdDir == 0 || !(holdDir > 0 ? accelerate : brakeHold).Held()) {
        // Releasing the repeating key ends the repeat even while the other key is held; that one
        // must be pressed again to act.
        holdDir = 0;
    } else if (now >= holdNext) {
        // Counted from now, so a long frame yields one step and not a burst.
        holdNext = now + RepeatInterval;
        hub->StepLever(holdDir);
    }
}

void KeyboardTrainInput::PressCommands() {
    const std::pair<const KeyAction&, TrainCommand> bindings[] = {
        {reverse, TrainCommand::Reverse},   {toggleSwitch, TrainCommand::ToggleSwitch},
        {couple, TrainCommand::Couple},     {uncouple, TrainCommand::Uncouple},
        {interact, TrainCommand::Interact}, {cycleCamera, TrainCommand::CycleCamera},
    };
    for (const auto& [key, command] : bindings)
        if (key.WentDown()) hub->Press(command);
}

}  // namespace Railway

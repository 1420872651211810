/*
 * Keeps the driver's input between whoever writes it and whoever reads it. Held controls are
 * stored per source and joined only on reading, the lever is one value with a moved flag, and
 * commands are bits that stay set until consumed or cleared. Disabling the component releases all
 * of it.
 */
#include "game/trains/TrainInputHub.h"

#include <algorithm>
#include <utility>

namespace Railway {

void TrainInputHub::SetKeyboardState(bool accelerate, bool brake) {
    keyboardAccelerate = accelerate;
    keyboardBrake = brake;
}

void TrainInputHub::SetTouchState(bool accelerate, bool brake) {
    touchAccelerate = accelerate;
    touchBrake = brake;
}

void TrainInputHub::SetTouchLever(int level) {
    // LeverAuto is 9 and must skip the clamp, which would turn it into full throttle, 3.
    if (level != LeverAuto) level = Clamp(level, -LeverNotches, LeverNotches);
    if (level == touchLever) return;
    touchLever = level;
    leverMoved = true;
}

void TrainInputHub::StepLever(int direction) {
    constexpr std::ptrdiff_t NeutralRow = 4;
    const auto found = std::ranges::find(LeverRows, touchLever);
    const std::ptrdiff_t row = found == LeverRows.end() ? NeutralRow : found - LeverRows.begin();
    // Rows count from the top, so up subtracts: from 0 in row 4, a step up lands on LeverAuto in
    // row 3. At either end the lever stays put.
    SetTouchLever(LeverRows[Clamp(row - Clamp(direction, -1, 1), 0, std::ssize(LeverRows) - 1)]);
}

void TrainInputHub::ResetLever() {
    touchLever = 0;
    leverMoved = false;
}

bool TrainInputHub::ConsumeLeverMoved() {
    return std::exchange(leverMoved, false);
}

float TrainInputHub::ThrottleTarget() const {
    if (AccelerateHeld()) return 1;
    // LeverAuto is positive too; without the second test it would give 9 / 3 = 3.
    return touchLever > 0 && touchLever != LeverAuto ? static_cast<float>(touchLever) / LeverNotches : 0;
}

float TrainInputHub::BrakeTarget() const {
    if (BrakeHeld()) return 1;
    return touchLever < 0 ? static_cast<float>(-touchLever) / LeverNotches : 0;
}

void TrainInputHub::Press(TrainCommand command) {
    commands.set(static_cast<std::size_t>(command));
    CommandPressed.Raise(command);
}

bool TrainInputHub::Consume(TrainCommand command) {
    const bool pressed = Peek(command);
    commands.reset(static_cast<std::size_t>(command));
    return pressed;
}

void TrainInputHub::SetScheme(ControlScheme value) {
    if (value == scheme) return;
    scheme = value;
    SetTouchState(false, false);
    ResetLever();
    SchemeChanged.Raise();
}

void TrainInputHub::OnDisable() {
    SetKeyboardState(false, false);
    SetTouchState(false, false);
    keyboardHorn = touchHorn = keyboardWhistle = touchWhistle = false;
    ResetLever();
    ClearCommands();
}

}  // namespace Railway

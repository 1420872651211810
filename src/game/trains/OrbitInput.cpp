/*
 * Yields the drag of the current frame, from a finger while a touch is down and from the mouse
 * otherwise, and needs a read in each frame to keep a drag alive.
 */
#include "game/trains/OrbitInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/system/Input.h"

namespace Railway {

Vec2 OrbitInput::Read() {
    if (Time::Frame() - orbitInputFrame > 1) Forget();
    orbitInputFrame = Time::Frame();
    // Runs even without touches, since that is what clears a lifted finger.
    const Vec2 dragged = ReadFinger();
    return Input::PressedTouchCount() > 0 ? dragged : ReadMouse();
}

void OrbitInput::Forget() {
    orbitFinger.reset();
    mouseOrbit = false;
}

Vec2 OrbitInput::ReadFinger() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.IsPressed()) continue;
        // Where the touch began decides, so a finger that slides off a button does not start an
        // orbit.
        if (!orbitFinger && !Canvas::IsOverInterface(touch.startPosition)) orbitFinger = touch.id;
        if (orbitFinger == touch.id) return touch.phase == TouchPhase::Moved ? touch.delta : Vec2();
    }
    orbitFinger.reset();
    return {};
}

Vec2 OrbitInput::ReadMouse() {
    const bool pressed = Input::Pressed(MouseButton::Left) || Input::Pressed(MouseButton::Right);
    if (pressed && !Canvas::IsOverInterface(Input::MousePosition())) mouseOrbit = true;
    if (!Input::Held(MouseButton::Left) && !Input::Held(MouseButton::Right)) mouseOrbit = false;
    return mouseOrbit ? Input::MouseDelta() : Vec2();
}

}  // namespace Railway

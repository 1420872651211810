#include "game/trains/OrbitInput.h"

#include "engine/canvas/Canvas.h"
#include "engine/system/Input.h"

namespace Railway {

Vec2 OrbitInput::Read() {
    if (Time::Frame() - lastReadFrame > 1) Forget();
    lastReadFrame = Time::Frame();
    const Vec2 dragged = ReadFinger();
    return Input::PressedTouchCount() > 0 ? dragged : ReadMouse();
}

void OrbitInput::Forget() {
    finger.reset();
    mouseDragging = false;
}

Vec2 OrbitInput::ReadFinger() {
    for (const Touch& touch : Input::Touches()) {
        if (!touch.IsPressed()) continue;
        if (!finger && !Canvas::IsOverInterface(touch.startPosition)) finger = touch.id;
        if (finger == touch.id) return touch.phase == TouchPhase::Moved ? touch.delta : Vec2();
    }
    finger.reset();
    return {};
}

Vec2 OrbitInput::ReadMouse() {
    if (Input::Pressed(MouseButton::Left) || Input::Pressed(MouseButton::Right))
        mouseDragging = !Canvas::IsOverInterface(Input::MousePosition());
    if (!Input::Held(MouseButton::Left) && !Input::Held(MouseButton::Right)) mouseDragging = false;
    return mouseDragging ? Input::MouseDelta() : Vec2();
}

}  // namespace Railway

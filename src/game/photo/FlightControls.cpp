/*
 * Turns one frame of keys, mouse and touches into a Flight. Read gathers the pressed fingers
 * first, since the later steps work from that list, and then lets the keys, the mouse and the
 * fingers each add their share. The roles of the fingers, the stick's centre and the last pinch
 * distance carry over between frames, so Read belongs once in each frame.
 */
#include "game/photo/FlightControls.h"

#include "engine/canvas/Canvas.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float WheelZoom = 3;  ///< degrees a step
constexpr float LeastScroll = 0.01f;
constexpr float PinchZoom = 0.08f;     ///< degrees a pixel
constexpr float LookWidth = 1920;      ///< a swipe across any screen turns as far as this many pixels of the mouse
constexpr float StickShare = 0.12f;    ///< the stick's reach, of the screen's height
constexpr float LeastStickReach = 60;  ///< pixels

struct KeyMove {
    Key key, alternative;
    Vec3 direction;
};
constexpr KeyMove KeyMoves[] = {
    {Key::W, Key::Up, Axis::Forward}, {Key::S, Key::Down, Axis::Back}, {Key::D, Key::Right, Axis::Right},
    {Key::A, Key::Left, Axis::Left},  {Key::E, Key::E, Axis::Up},      {Key::Q, Key::Q, Axis::Down},
};

}  // namespace

bool FlightControls::ByTouch() {
    return Device::Facts.mobile;
}

Flight FlightControls::Read() {
    fingers.clear();
    // The mouse also arrives as a touch. Unless the player flies by touch it is left out here, or
    // a pressed button would fill the list and keep ReadMouse from running.
    for (const Touch& touch : Input::Touches())
        if (touch.IsPressed() && (touch.id != Input::MouseTouchId || ByTouch())) fingers.push_back(touch);

    Flight flight;
    ReadKeys(flight);
    if (fingers.empty()) ReadMouse(flight);
    ReadFingers(flight);
    return flight;
}

void FlightControls::ReadKeys(Flight& flight) {
    for (const auto& [key, alternative, direction] : KeyMoves)
        if (Input::Held(key) || Input::Held(alternative)) flight.move += direction;
    flight.fast = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift);
}

void FlightControls::ReadMouse(Flight& flight) {
    if (Input::Pressed(MouseButton::Left)) pointerOverUi = Canvas::IsOverInterface(Input::MousePosition());
    if (Input::Held(MouseButton::Right) || (Input::Held(MouseButton::Left) && !pointerOverUi))
        flight.look += Input::MouseDelta();
    if (std::abs(Input::Scroll()) > LeastScroll) flight.zoom -= Sign(Input::Scroll()) * WheelZoom;
}

void FlightControls::ReadFingers(Flight& flight) {
    // The pinch comes first because it takes the look finger away, and its result keeps Assign
    // from giving that role out again in the same frame.
    const bool pinching = ReadPinch(flight);
    for (const Touch& finger : fingers)
        if (finger.phase == TouchPhase::Began && !Canvas::IsOverInterface(finger.position)) Assign(finger, pinching);

    // On a screen 960 pixels wide, a swipe of 100 counts as 200.
    if (const Touch* finger = Follow(lookFinger))
        flight.look += finger->delta * LookWidth / std::max(Screen::Size().x, 1.f);
    if (const Touch* finger = Follow(moveFinger)) {
        // A height of 1080 gives a reach of 129.6 pixels; a height of 400 would give 48, so 60 is
        // used.
        const float reach = std::max(LeastStickReach, Screen::Size().y * StickShare);
        flight.move += AtHeight(ClampLength((finger->position - moveStart) / reach, 1), 0);
    }
}

bool FlightControls::ReadPinch(Flight& flight) {
    const auto isFree = [this](const Touch& finger) { return finger.id != moveFinger; };
    const auto first = std::ranges::find_if(fingers, isFree);
    const auto second = first == fingers.end() ? first : std::find_if(first + 1, fingers.end(), isFree);
    if (second == fingers.end()) {
        lastPinch = 0;
        return false;
    }
    const float distance = Distance(first->position, second->position);
    // The first frame of a pinch has no earlier distance and just stores one. Spreading from 200
    // to 250 pixels then narrows the view by 4 degrees.
    if (lastPinch > 0) flight.zoom -= (distance - lastPinch) * PinchZoom;
    lastPinch = distance;
    // A finger left over from a pinch does not look round until it lands again, as roles are given
    // at touch-down.
    lookFinger.reset();
    return true;
}

void FlightControls::Assign(const Touch& finger, bool pinching) {
    const bool onTheLeft = finger.position.x < Screen::Size().x / 2;
    if (onTheLeft && !moveFinger) {
        moveFinger = finger.id;
        moveStart = finger.position;
    } else if (!onTheLeft && !lookFinger && !pinching) {
        lookFinger = finger.id;
    }
}

const Touch* FlightControls::Follow(std::optional<int>& id) const {
    for (const Touch& finger : fingers)
        if (finger.id == id) return &finger;
    id.reset();
    return nullptr;
}

}  // namespace Railway::Game

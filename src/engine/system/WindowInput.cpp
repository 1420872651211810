/*
 * Translates SDL's keyboard, text, mouse, wheel and finger events into InputFeed calls. One switch
 * picks the event, and small helpers turn key codes into keys through a table and positions into
 * the game's pixels. Nothing is kept between calls, so Screen's size must be up to date before an
 * event is fed.
 */
#include "engine/system/WindowInput.h"

#include <SDL.h>

#include "engine/system/Input.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

/// Scancodes from `first` on that map to as many keys in a row.
struct KeyRun {
    SDL_Scancode first;
    Key key;
    int count = 1;
};

// A run needs both enumerations to count in step: D is 3 past A, so it gives Key::A plus 3. SDL
// places 0 after 9, so the digits' run starts at 1. Several scancodes may lead to one key, as both
// Enter keys do.
constexpr KeyRun KeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_1, Key::Digit1, 10},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const KeyRun& run : KeyRuns) {
        const int offset = event.keysym.scancode - run.first;
        if (offset < 0 || offset >= run.count) continue;
        InputFeed::SetKey(static_cast<Key>(static_cast<int>(run.key) + offset), event.state == SDL_PRESSED);
    }
}

/// The window counts points down from its top; the game counts pixels up from its bottom.
Vec2 ToScreen(int x, int y, Vec2 pixelsPerPoint) {
    // At 2 pixels per point on a screen 1440 high, y 100 becomes 200, then 1240.
    const Vec2 pixel = Vec2(x, y) * pixelsPerPoint;
    return {pixel.x, Screen::Size().y - pixel.y};
}

void FeedButton(const SDL_MouseButtonEvent& event, Vec2 pixelsPerPoint) {
    // Side buttons are numbered above the right one and dropped, or they would count as Middle
    // below.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The position goes first, so that the press lands where it happened.
    InputFeed::MoveMouse(ToScreen(event.x, event.y, pixelsPerPoint), Vec2(0));
    InputFeed::SetMouseButton(button, event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
    // The 64-bit number is cut to its low 31 bits, so the id is never negative.
    const int id = static_cast<int>(event.fingerId & INT32_MAX);
    // Finger positions run from 0 to 1 from the top, so y 0.25 on a height of 720 becomes 540.
    InputFeed::SetFinger(id, Vec2(event.x, 1 - event.y) * Screen::Size(), event.type != SDL_FINGERUP);
}

}  // namespace

void FeedWindowInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
        // Movement is a difference, so its y only changes sign, without the screen's height.
        return InputFeed::MoveMouse(ToScreen(event.motion.x, event.motion.y, pixelsPerPoint),
                                    Vec2(event.motion.xrel, -event.motion.yrel) * pixelsPerPoint);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FeedButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    }
}

}  // namespace Engine

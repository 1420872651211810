/*
 * Turns reports of keys, text, mouse and fingers into one consistent picture per frame. InputFeed
 * only queues closures; BeginFrame clears what belonged to the last frame, then runs them in order
 * until one returns false, and Input reads the result. That closure and those behind it stay
 * queued for the next frame, so order is kept across devices. Everything shares the one global
 * state, which has no lock.
 */
#include "engine/system/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view KeyNames[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Space", "Escape", "Enter", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down", "Minus", "Equals",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
// clang-format on
static_assert(std::size(KeyNames) == static_cast<std::size_t>(Key::Count));

struct Button {
    bool held = false;
    bool changed = false;  ///< in this frame
    bool repeated = false;

    bool Pressed() const { return held && changed; }
    bool Released() const { return !held && changed; }

    /// False when the button has already changed in this frame.
    bool Set(bool down) {
        // Down and up queued together: the down sets `changed`, so the up is refused here and goes
        // through a frame later, once `changed` is cleared. A repeated down leaves `held` as it is
        // and passes.
        if (down != held && changed) return false;
        changed |= down != held;
        repeated |= down;
        held = down;
        return true;
    }
};

struct State {
    std::array<Button, static_cast<int>(Key::Count)> keys;
    std::array<Button, static_cast<int>(MouseButton::Count)> buttons;
    std::string typed;
    Vec2 mouse{0};
    Vec2 mouseDelta{0};
    float scroll = 0;
    std::vector<Touch> touches;
    bool cursorLocked = false;
    /// Each applies itself, or returns false to wait for the next frame, and the rest wait behind it.
    std::deque<std::function<bool()>> reports;
} state;

Button& Of(Key key) {
    return state.keys[static_cast<int>(key)];
}
Button& Of(MouseButton button) {
    return state.buttons[static_cast<int>(button)];
}

// Null when no touch has the id. The pointer goes stale once a touch is added or erased.
Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

bool ApplyFinger(int id, Vec2 position, bool down) {
    Touch* touch = FindTouch(id);
    // A move or release for an unknown finger is consumed without effect; returning false would
    // block the queue.
    if (!touch) {
        if (down) state.touches.push_back({id, TouchPhase::Began, position, position, Vec2(0)});
        return true;
    }
    // A touch that began in this frame must be seen as Began first, and an ended one must be
    // erased before its id can begin again.
    if (touch->phase == TouchPhase::Began || !touch->IsPressed()) return false;
    if (position != touch->position) touch->phase = TouchPhase::Moved;
    if (!down) touch->phase = TouchPhase::Ended;
    // Added before the position is overwritten, so several moves in one frame sum up.
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

bool ApplyMouseMove(Vec2 position, Vec2 delta) {
    // A click belongs where it was made, not where the pointer went later in the same frame.
    if (std::ranges::any_of(state.buttons, &Button::changed)) return false;
    state.mouse = position;
    state.mouseDelta += delta;
    const Touch* finger = FindTouch(Input::MouseTouchId);
    // The result can be ignored: a touch begun by the left button in this frame implies a changed
    // button, which has already returned above.
    if (finger && finger->IsPressed()) ApplyFinger(Input::MouseTouchId, position, true);
    return true;
}

/// A frame shows either typed text or a key that edits it, so that a text field cannot get their order wrong.
bool EditsText(Key key) {
    // Relies on the order of Key: Enter through Down must stay contiguous and hold only editing
    // keys.
    return key >= Key::Enter && key <= Key::Down;
}

bool EditedInThisFrame() {
    return std::any_of(&Of(Key::Enter), &Of(Key::Down) + 1, [](const Button& key) { return key.repeated; });
}

void ForgetLastFrame() {
    for (Button& key : state.keys) key = {.held = key.held};
    for (Button& button : state.buttons) button = {.held = button.held};
    state.typed.clear();
    state.mouseDelta = Vec2(0);
    state.scroll = 0;
    // Ended touches must go before the loop below, which would turn them back into pressed ones.
    std::erase_if(state.touches, [](const Touch& touch) { return !touch.IsPressed(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const auto found = std::ranges::find(KeyNames, name);
    if (found == std::end(KeyNames)) return std::nullopt;
    // The index in KeyNames is the enumerator's value: "1" follows 26 letters, so 26 gives
    // Key::Digit1. Both lists must keep the same order.
    return static_cast<Key>(found - KeyNames);
}

bool Input::Held(Key key) {
    return Of(key).held;
}
bool Input::Pressed(Key key) {
    return Of(key).Pressed();
}
bool Input::Released(Key key) {
    return Of(key).Released();
}
bool Input::Repeated(Key key) {
    return Of(key).repeated;
}
const std::string& Input::TypedText() {
    return state.typed;
}

bool Input::Held(MouseButton button) {
    return Of(button).held;
}
bool Input::Pressed(MouseButton button) {
    return Of(button).Pressed();
}
bool Input::Released(MouseButton button) {
    return Of(button).Released();
}
Vec2 Input::MousePosition() {
    return state.mouse;
}
Vec2 Input::MouseDelta() {
    return state.mouseDelta;
}
float Input::Scroll() {
    return state.scroll;
}

// The span views the live list, so it should not be kept past the next BeginFrame.
std::span<const Touch> Input::Touches() {
    return state.touches;
}
int Input::PressedTouchCount() {
    return static_cast<int>(std::ranges::count_if(state.touches, &Touch::IsPressed));
}

// Takes effect at once, not through the queue, so presses still queued see the new value.
void Input::SetCursorLocked(bool locked) {
    state.cursorLocked = locked;
}
bool Input::CursorLocked() {
    return state.cursorLocked;
}

void InputFeed::SetKey(Key key, bool down) {
    state.reports.push_back([=] {
        // Only a press waits for typed text to clear; a release edits nothing.
        if (down && EditsText(key) && !state.typed.empty()) return false;
        return Of(key).Set(down);
    });
}

void InputFeed::Type(std::string_view text) {
    // Copies the text, since the view may be gone by the time the report runs.
    state.reports.push_back([typed = std::string(text)] {
        if (EditedInThisFrame()) return false;
        state.typed += typed;
        return true;
    });
}

void InputFeed::MoveMouse(Vec2 position) {
    // The delta is worked out when the report runs: from x 0, moves to 10 and 30 give 10 and then
    // 20.
    state.reports.push_back([=] { return ApplyMouseMove(position, position - state.mouse); });
}

void InputFeed::MoveMouse(Vec2 position, Vec2 delta) {
    state.reports.push_back([=] { return ApplyMouseMove(position, delta); });
}

void InputFeed::SetMouseButton(MouseButton button, bool down) {
    state.reports.push_back([=] {
        if (Of(button).held == down) return true;
        if (!Of(button).Set(down)) return false;
        // A press under a locked cursor starts no touch, but a release always passes, so a touch
        // begun before the lock still ends.
        if (button == MouseButton::Left && !(down && state.cursorLocked)) {
            ApplyFinger(Input::MouseTouchId, state.mouse, down);
        }
        return true;
    });
}

void InputFeed::Scroll(float notches) {
    state.reports.push_back([=] {
        state.scroll += notches;
        return true;
    });
}

void InputFeed::SetFinger(int id, Vec2 position, bool down) {
    state.reports.push_back([=] { return ApplyFinger(id, position, down); });
}

void InputFeed::ReleaseAll() {
    state.reports.push_back([] {
        const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
        // Waits a frame while anything is newly pressed, so that the press is seen. After this
        // check no Set(false) below can be refused.
        if (std::ranges::any_of(state.keys, &Button::Pressed) || std::ranges::any_of(state.buttons, &Button::Pressed) ||
            std::ranges::any_of(state.touches, began)) {
            return false;
        }
        for (Button& key : state.keys) key.Set(false);
        for (Button& button : state.buttons) button.Set(false);
        for (Touch& touch : state.touches) {
            if (touch.IsPressed()) touch.phase = TouchPhase::Cancelled;
        }
        return true;
    });
}

void InputFeed::BeginFrame() {
    // Must come first: the waiting reports were refused because of the flags, text and touches
    // that this clears.
    ForgetLastFrame();
    while (!state.reports.empty() && state.reports.front()()) state.reports.pop_front();
}

void InputFeed::Reset() {
    state = {};
}

}  // namespace Engine

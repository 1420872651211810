#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

/// Keys by their place on the keyboard, so that W drives forward under a Russian layout too.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Escape, Enter, Tab, Backspace, Delete, Home, End, PageUp, PageDown, Left, Right, Up, Down, Minus, Equals,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Count
};
// clang-format on

/// "W", "1", "Space", "F3": the enumerator's name, or the digit.
std::optional<Key> KeyNamed(std::string_view name);

enum class MouseButton { Left, Right, Middle, Count };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger. It is Began for exactly one frame and Ended or Cancelled for exactly one later frame.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 startPosition{0};
    Vec2 delta{0};  ///< since the last frame

    bool IsPressed() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// The keyboard, the mouse and the touch screen as they stand in this frame.
///
/// Positions are pixels from the bottom left of the screen, y up. The mouse acts as a finger: while its left button
/// is down and the cursor is free it is among the touches, with the id MouseTouchId.
class Input {
public:
    static constexpr int MouseTouchId = -1;

    static bool Held(Key key);
    static bool Pressed(Key key);   ///< went down in this frame
    static bool Released(Key key);  ///< went up in this frame
    static bool Repeated(Key key);  ///< went down or auto-repeated in this frame, for editing text
    static const std::string& TypedText();

    static bool Held(MouseButton button);
    static bool Pressed(MouseButton button);
    static bool Released(MouseButton button);
    static Vec2 MousePosition();
    static Vec2 MouseDelta();  ///< also while the cursor is locked
    static float Scroll();     ///< wheel notches in this frame, positive away from the player

    static std::span<const Touch> Touches();  ///< in the order they began, with those that end in this frame
    static int PressedTouchCount();

    /// A locked cursor is hidden and stays in the window.
    static void SetCursorLocked(bool locked);
    static bool CursorLocked();
};

/// Where the window, or a test, reports what the player does. Reports show in Input after the next BeginFrame.
///
/// A press and its release never share a frame, so the quickest tap is still seen as held once.
class InputFeed {
public:
    static void SetKey(Key key, bool down);  ///< down again while held is an auto-repeat
    static void Type(std::string_view text);
    static void MoveMouse(Vec2 position);
    static void MoveMouse(Vec2 position, Vec2 delta);
    static void SetMouseButton(MouseButton button, bool down);
    static void Scroll(float notches);
    static void SetFinger(int id, Vec2 position, bool down);
    /// Lets go of every key and button and cancels every touch, as when the window loses the focus.
    static void ReleaseAll();

    static void BeginFrame();
    static void Reset();
};

}  // namespace Engine

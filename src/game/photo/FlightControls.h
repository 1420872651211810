#pragma once

#include "engine/system/Input.h"
#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Railway::Game {

/// What the player asks of the free camera in one frame.
struct Flight {
    Vec3 move{0};    ///< right, up and forward; 1 is full speed
    Vec2 look{0};    ///< pixels
    float zoom = 0;  ///< degrees to add to the field of view
    bool fast = false;
};

/// Reads the keys, the mouse and the fingers as a `Flight`.
///
/// A finger that lands on the left half of the screen is a stick, one on the right half looks round, and two pinch.
class FlightControls {
public:
    /// Whether the player flies by touch, in which case the mouse is one more finger. With a keyboard to move by, it is
    /// handier for the mouse to look round wherever it is pressed.
    static bool ByTouch();

    Flight Read();

private:
    static void ReadKeys(Flight& flight);
    void ReadMouse(Flight& flight);
    void ReadFingers(Flight& flight);
    /// Returns whether a pinch is under way.
    bool ReadPinch(Flight& flight);
    void Assign(const Touch& finger, bool pinching);
    /// Forgets a finger that has lifted.
    const Touch* Follow(std::optional<int>& id) const;

    std::vector<Touch> fingers;
    std::optional<int> moveFinger, lookFinger;
    Vec2 moveStart{0};
    float lastPinch = 0;         ///< pixels between the two fingers; 0 without a pinch
    bool pointerOverUi = false;  ///< where the left button went down
};

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Railway {

/// Follows one finger, or the mouse, that was put down on the world rather than on the interface.
class OrbitInput {
public:
    /// Pixels dragged in this frame. A drag lapses when a frame goes by unread.
    Vec2 Read();
    void Forget();

private:
    Vec2 ReadFinger();
    Vec2 ReadMouse();

    std::optional<int> orbitFinger;
    bool mouseOrbit = false;
    std::int64_t orbitInputFrame = -10;
};

}  // namespace Railway

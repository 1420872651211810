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

    std::optional<int> finger;
    bool mouseDragging = false;
    std::int64_t lastReadFrame = -10;
};

}  // namespace Railway

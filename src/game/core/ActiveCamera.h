#pragma once

#include "game/Prelude.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Railway {

/// The camera that the player is looking through. Many ask every frame, so it is chosen once a frame.
struct ActiveCamera {
    /// The deepest camera that renders to the screen, or none.
    static Camera* Current();
    static std::optional<Vec3> TryGetPosition();
};

}  // namespace Railway

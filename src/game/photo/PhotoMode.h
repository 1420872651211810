#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Railway::Game {

/// The free camera for taking pictures.
class PhotoMode final : public Component {
public:
    struct PhotoShot {
        Vec3 position, forward;
        float fov = 0;  ///< degrees
        int timeOfDay = 0;
        Ref<Camera> camera;
    };

    static inline Event<const PhotoShot&> PhotoTaken;

    static bool Active() { return false; }
    static bool CanEnter() { return false; }
    static void Toggle() {}
};

}  // namespace Railway::Game

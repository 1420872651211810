#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Railway::Game {

/// Gives the screen to a camera of its own for as long as it lives. The game's cameras, the train camera's controller
/// and the driving keys stand down, and come back as they were.
class ScreenTakeover {
public:
    /// The camera is a child of the owner and a copy of the source, if there is one, `above` it in depth.
    ScreenTakeover(const Component& owner, std::string cameraName, const Camera* source, float above);
    ~ScreenTakeover();
    ScreenTakeover(const ScreenTakeover&) = delete;

    Object& CameraObject() const { return *camera; }
    /// Hides the interface, but for the owner's own and the help page of the graphics screen. Call it again from time
    /// to time, for what has come up since.
    void HideCanvases();

private:
    void Disable(Component& component);

    const Component& owner;
    Ref<Object> camera;
    std::vector<Ref<Component>> disabled;
};

}  // namespace Railway::Game

/*
 * Swaps the view for a private camera by switching components off and noting each one, so that the
 * destructor can switch just those on again. Hiding the canvases is a separate call that adds to
 * the same list. The owner is held by reference and must outlive the takeover.
 */
#include "game/graphics/ScreenTakeover.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "game/trains/KeyboardTrainInput.h"
#include "game/trains/TrainCameraController.h"
#include "game/ui/hud/GameHints.h"

namespace Railway::Game {

ScreenTakeover::ScreenTakeover(const Component& owner, std::string cameraName, const Camera* source, float above)
    : owner(owner), camera(&owner.Owner().AddChild(std::move(cameraName))) {
    // Runs before the new camera component exists, which would otherwise be switched off too.
    for (Camera* other : Camera::All())
        if (!other->target && !other->orthographic) Disable(*other);
    camera->AddWith<Camera>([&](Camera& own) {
        if (source) own.CopyFrom(*source);
        // The copy may bring the source's target along, but this camera has to draw to the screen.
        own.target = nullptr;
        own.depth += above;
    });
    for (KeyboardTrainInput* keys : Scene::FindAll<KeyboardTrainInput>()) Disable(*keys);
    TrainCameraController::Suspend(&owner, true);
}

ScreenTakeover::~ScreenTakeover() {
    if (camera) camera->DestroyNow();
    // A component may have been destroyed in the meantime.
    for (const Ref<Component>& component : disabled)
        if (component) component->SetEnabled(true);
    TrainCameraController::Suspend(&owner, false);
}

void ScreenTakeover::HideCanvases() {
    for (Canvas* canvas : Scene::FindAll<Canvas>())
        if (!canvas->Owner().IsWithin(owner.Owner()) && !GameHints::IsGraphicsHelpCanvas(*canvas)) Disable(*canvas);
}

void ScreenTakeover::Disable(Component& component) {
    // What was already off is not noted, so it stays off when the takeover ends.
    if (!component.IsEnabled()) return;
    component.SetEnabled(false);
    disabled.emplace_back(&component);
}

}  // namespace Railway::Game

/*
 * Each frame settles who owns the cursor, then turns the view, then moves the body. The cursor
 * lock is the switch between these steps: mouse movement counts only while it is held. Disabling
 * the component frees the cursor for whatever takes over.
 */
#include "game/trains/DemoPlayerController.h"

#include "engine/canvas/Canvas.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/Input.h"
#include "game/trains/TrainInputHub.h"

namespace Railway {

namespace {

constexpr float PitchLimit = 85;     ///< degrees
constexpr float GroundedSpeed = -2;  ///< m/s; keeps the feet on the ground when walking downhill

// Holding both keys cancels out to 0.
float KeyAxis(Key positive, Key negative) {
    return static_cast<float>(Input::Held(positive) - Input::Held(negative));
}

}  // namespace

void DemoPlayerController::OnWake() {
    controller = Owner().GetOrAdd<CharacterController>();
    hub = Owner().Get<TrainInputHub>();
    if (const Object* body = Owner().Find("Body"))
        if (auto* renderer = body->Get<MeshRenderer>()) renderer->SetEnabled(false);
    // A pivot that was set beforehand wins over the camera found here.
    if (const auto* camera = Owner().GetInChildren<Camera>(); camera && !cameraPivot) cameraPivot = camera->Owner();
}

void DemoPlayerController::OnEnable() {
    Input::SetCursorLocked(!TouchMode());
}

void DemoPlayerController::OnDisable() {
    Input::SetCursorLocked(false);
}

void DemoPlayerController::OnUpdate() {
    // Comes before Look, so that a press of Escape stops the turning in the same frame.
    WorkCursor();
    Look(Input::CursorLocked() ? Input::MouseDelta() * lookSensitivity : Vec2());
    Walk();
}

bool DemoPlayerController::TouchMode() const {
    return hub && hub->TouchControlsActive();
}

void DemoPlayerController::WorkCursor() {
    // A click on the interface must not capture the cursor, or the buttons could not be used.
    if (TouchMode() || Input::Pressed(Key::Escape))
        Input::SetCursorLocked(false);
    else if (Input::Pressed(MouseButton::Left) && !Canvas::IsOverInterface(Input::MousePosition()))
        Input::SetCursorLocked(true);
}

void DemoPlayerController::Look(Vec2 degrees) {
    // Only the pivot pitches; the body just yaws about the world's up axis. Walk can therefore use
    // its forward and right without climbing or sinking when the player looks up or down.
    if (degrees.x != 0) Owner().SetRotation(AngleAxis(degrees.x, Axis::Up) * Owner().Rotation());
    pitch = Clamp(pitch - degrees.y, -PitchLimit, PitchLimit);
    if (cameraPivot) cameraPivot->SetLocalRotation(Euler(pitch, 0, 0));
}

void DemoPlayerController::Walk() {
    const Vec3 direction = Owner().Right() * KeyAxis(Key::D, Key::A) + Owner().Forward() * KeyAxis(Key::W, Key::S);
    const float speed = Input::Held(Key::LeftShift) ? runSpeed : walkSpeed;

    // Drops the speed gathered in a fall; otherwise gravity would keep adding to it while the
    // player stands.
    if (controller->IsGrounded() && verticalSpeed < 0) verticalSpeed = GroundedSpeed;
    verticalSpeed += gravity * Time::Delta();
    // W and D together give a length of 1.41, which the clamp cuts to 1 so that diagonal walking
    // is no faster.
    controller->Move((ClampLength(direction, 1) * speed + Axis::Up * verticalSpeed) * Time::Delta());
}

}  // namespace Railway

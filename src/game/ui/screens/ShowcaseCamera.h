#pragma once

#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

/// Borrows the main camera for the menus: a slow orbit round the train in the depot that keeps clear of walls, and
/// from there the flight into the cab.
class ShowcaseCamera final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    float autoRotateSpeed = 6;      ///< degrees a second
    float dragSensitivity = 0.25f;  ///< degrees a pixel, 0.05 to 1
    float menuCameraPitch = 8;      ///< degrees downward, 2 to 45; less sets it lower, the locomotive mid-view
    float departDuration = 1.4f;    ///< seconds of flight, at least 0.1

    void OnDrag(Vec2 delta) { orbitYaw += delta.x * dragSensitivity; }
    void UpdateOrbit(bool dragging);

    /// False when there is no orbit to start from or no cab to fly to.
    bool BeginFlight();
    /// True once the flight is over.
    bool UpdateTransition();

    /// Gives the camera back the pose that it had under its parent.
    void RestoreCamera();
    void DropSavedPose() { camSaved = false; }

private:
    void SaveCamera(const Object& camera);
    void Follow(Vec3 centre, float wantedDistance);
    void EaseDistance(float free);

    float orbitYaw = 0;  ///< degrees
    bool orbitInit = false;
    float orbitDist = -1;  ///< metres; negative before the first frame of an orbit
    Vec3 orbitTarget{0}, orbitTargetVel{0};
    float orbitWant = 0, orbitWantVel = 0;

    Ref<Object> camParent;
    Vec3 camLocalPos{0};
    bool camSaved = false;

    float transitionT = 0;
    Vec3 transFromPos{0}, transToPos{0};
    Quat transFromRot, transToRot;
};

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

namespace Engine {
class CharacterController;
}

namespace Railway {

class TrainInputHub;

/// Walks the player's body with W, A, S and D, and turns it with the captured mouse. While the touch controls are in
/// use the cursor stays free and the mouse turns nothing.
///
/// List it in `TrainInteraction::disableWhileDriving`.
class DemoPlayerController final : public Component {
public:
    Ref<Object> cameraPivot;        ///< the head; none is the first camera below this object
    float walkSpeed = 4;            ///< m/s
    float runSpeed = 7;             ///< m/s, with the left Shift
    float lookSensitivity = 0.12f;  ///< degrees a pixel
    float gravity = -20;            ///< m/s²

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool TouchMode() const;
    void WorkCursor();
    void Look(Vec2 degrees);
    void Walk();

    Ref<CharacterController> controller;
    Ref<TrainInputHub> hub;
    float pitch = 0;          ///< degrees, positive down
    float verticalSpeed = 0;  ///< m/s
};

}  // namespace Railway

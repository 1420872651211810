#pragma once

#include "game/Prelude.h"

namespace Railway {

class LocomotiveController;
class RearCab;

/// Carries the driver's view to the cab at the tail while the train is driven backwards, and back again.
class RearCabView {
public:
    /// `locomotive` is the driven one, or none.
    void Update(const LocomotiveController* locomotive, bool inCabView, Object& playerBody);

private:
    void ReturnToFront(const LocomotiveController* locomotive, Object& playerBody);
    void MoveTo(const RearCab& cab, const LocomotiveController& locomotive, Object& playerBody);

    Ref<RearCab> rearActive;
    Ref<Object> movedCamera, movedParent;
    Vec3 movedLocalPos;
    Quat movedLocalRot;
    bool movedPlayer = false;
};

}  // namespace Railway

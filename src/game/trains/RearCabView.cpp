/*
 * Compares the cab that the view should be in with the one it is in, and moves the view when they
 * differ. A move carries either the cab camera or, failing that, the player's body, and records
 * which, so that ReturnToFront can undo it.
 */
#include "game/trains/RearCabView.h"

#include "engine/render/Camera.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"
#include "game/trains/TrainConsist.h"

namespace Railway {

void RearCabView::Update(const LocomotiveController* locomotive, bool inCabView, Object& playerBody) {
    const bool reversing = locomotive && inCabView && locomotive->Direction() < 0;
    const auto consist = reversing ? locomotive->Vehicle()->Consist() : nullptr;
    const Ref<RearCab> wanted = consist ? consist->TailCab() : nullptr;
    if (wanted == rearActive) return;

    // Undoing comes first even between two rear cabs; otherwise MoveTo would save the rear pose as
    // the camera's home.
    ReturnToFront(locomotive, playerBody);
    rearActive = wanted;
    // A wanted cab implies a locomotive, so the pointer is not null here.
    if (wanted) MoveTo(*wanted, *locomotive, playerBody);
}

void RearCabView::ReturnToFront(const LocomotiveController* locomotive, Object& playerBody) {
    if (movedCamera && movedParent) {
        movedCamera->SetParent(movedParent);
        movedCamera->SetLocalPose(movedLocalPos, movedLocalRot);
    }
    if (movedPlayer && locomotive) locomotive->Seat(playerBody);
    // Clearing these two makes a second return do nothing.
    movedCamera = nullptr;
    movedPlayer = false;
}

void RearCabView::MoveTo(const RearCab& cab, const LocomotiveController& locomotive, Object& playerBody) {
    if (locomotive.cabCamera && cab.cameraPoint) {
        movedCamera = locomotive.cabCamera->Owner();
        movedParent = movedCamera->Parent();
        movedLocalPos = movedCamera->LocalPosition();
        movedLocalRot = movedCamera->LocalRotation();
        movedCamera->SetParent(cab.cameraPoint->Parent());
        movedCamera->SetLocalPose(cab.cameraPoint->LocalPosition(), cab.cameraPoint->LocalRotation());
    } else if (cab.seat) {
        playerBody.SetParent(cab.seat);
        playerBody.SetLocalPose({}, {});
        movedPlayer = true;
    }
}

}  // namespace Railway

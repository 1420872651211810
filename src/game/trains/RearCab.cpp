/*
 * Turns a locomotive's model into a cab without a controller, which keeps the controller's seat
 * and camera position.
 */
#include "game/trains/RearCab.h"

#include "engine/render/Camera.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

RearCab& RearCab::ConvertLocomotive(Object& model, bool tail) {
    model.GetOrAdd<RailVehicle>();
    RearCab& cab = model.Add<RearCab>();
    cab.isTail = tail;
    if (auto* controller = model.Get<LocomotiveController>()) {
        cab.seat = controller->cabSeat;
        if (Camera* camera = controller->cabCamera) {
            camera->SetEnabled(false);
            cab.cameraPoint = camera->Owner();
        }
        // The seat and camera must be read before this, as the controller is gone afterwards.
        controller->DestroyNow();
    }
    // Without a seat the model itself serves.
    if (!cab.seat) cab.seat = model;
    return cab;
}

void RearCab::OnWake() {
    Owner().GetOrAdd<LocoHeadlights>();
}

}  // namespace Railway

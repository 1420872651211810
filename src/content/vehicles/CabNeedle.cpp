#include "content/vehicles/CabNeedle.h"

#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"
#include "game/trains/TrainSpawner.h"

namespace Railway::Content {
namespace {

constexpr float SpeedScale = 1.25f;  ///< the speedometer's range, in top speeds

float Read(CabNeedle::Reading reading, const LocomotiveController& locomotive) {
    switch (reading) {
    case CabNeedle::Reading::Speed:
        return ToKmh(std::abs(locomotive.CabSpeed())) / (locomotive.maxSpeedKmh * SpeedScale);
    case CabNeedle::Reading::Traction: return locomotive.Throttle();
    case CabNeedle::Reading::Brake: return locomotive.Brake();
    }
    return 0;
}

}  // namespace

void CabNeedle::Point(float share) {
    share = Clamp01(share);
    if (share == std::exchange(shown, share)) return;
    Owner().SetLocalRotation(dial * Euler(0, 0, (0.5f - share) * Sweep));
}

void CabNeedle::OnUpdate() {
    // Only the player looks at a desk, and a tail cab has no controls of its own but repeats the locomotive's.
    const LocomotiveController* driven = TrainSpawner::DeployedLocomotive();
    if (driven && driven->Vehicle()->Consist() == vehicle->Consist()) Point(Read(reading, *driven));
}

}  // namespace Railway::Content

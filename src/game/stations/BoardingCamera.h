#pragma once

#include "game/Prelude.h"

#include <map>
#include <optional>

namespace Engine {
class Camera;
}

namespace Railway {
class LocomotiveController;
class RailVehicle;
class TrainInputHub;
enum class TrainCommand;
}  // namespace Railway

namespace Railway::Game {

class CargoManager;

/// The driver's mirror: once at each stop, as passengers start to move, it takes over the screen and looks back along
/// the train on the platform side, until the doors close or the player picks another view.
class BoardingCamera final : public Component {
public:
    static inline Ref<BoardingCamera> Instance;

    // Where the mirror is on a locomotive that has no `RearViewMount`
    float mirrorHeight = 3;   ///< metres above the bottom of the model
    float fromCabEnd = 1.3f;  ///< metres back from the cab's end of the model
    float sideGap = 0.1f;     ///< metres out from the model's side
    float pitchDown = 3;      ///< degrees

    float fieldOfView = 55;  ///< degrees
    float delay = 0.3f;      ///< real seconds from the first passenger to the view

    /// The mirror view is on the screen.
    static bool Active() { return Instance && Instance->cam; }
    /// The player's setting allows it.
    static bool Enabled();
    /// Gives the screen back, if it has it.
    void Release();

    static void ResetStatics();

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnCommand(TrainCommand command);

    void Engage(const CargoManager& service);
    RailVehicle& DrivenCab() const;
    int PlatformSide(const CargoManager& service) const;
    /// +1 when the cab that faces away from the train is at the model's front, else -1.
    int CabEnd(const RailVehicle& vehicle) const;
    void Place();
    /// In the vehicle's level frame.
    static const Bounds& ModelBounds(RailVehicle& vehicle);

    static inline std::map<Ref<RailVehicle>, Bounds> boundsCache;

    Ref<Camera> cam;
    Ref<Camera> source;  ///< the one that it replaced
    bool doneThisStop = false;
    std::optional<double> startAt;  ///< real seconds
    Ref<TrainInputHub> hub;
    Ref<LocomotiveController> loco;
    Ref<RailVehicle> cabVehicle;
    int side = 0;  ///< of the platform: +1 right, -1 left
};

}  // namespace Railway::Game

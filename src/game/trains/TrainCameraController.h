#pragma once

#include "engine/physics/Physics.h"
#include "game/trains/CinematicDirector.h"
#include "game/trains/OrbitInput.h"
#include "game/trains/RearCabView.h"

#include <optional>
#include <vector>

namespace Railway {

class TrainInputHub;
class TrainInteraction;

enum class ViewMode { Cab, AboveLocomotive, AboveLastCar, AboveTrainCenter, Cinematic };

/// Decides what the player sees while driving: the cab, a chase view that can be dragged round the train, or a film.
///
/// It sits beside the `TrainInteraction`. Before the interaction's update it switches cameras; after all updates,
/// when the train stands where it will be drawn, it places them.
class TrainCameraController final : public Component {
public:
    static constexpr int Priority = -10;

    Vec2 cinematicShotTime{6, 10};      ///< least and most seconds of a shot that moves with the train
    float cinematicFixedShare = 0.75f;  ///< share of shots from beside the line, while the train is moving

    ViewMode startMode = ViewMode::Cab;
    bool rememberMode = true;  ///< the next drive starts in the view in which the last ended
    Ref<Camera> chaseCamera;   ///< none makes one, like the first-person camera, on first use

    float distance = 16;           ///< metres behind the vehicle
    float height = 8;              ///< metres above the pivot
    float targetHeight = 2;        ///< metres from the vehicle's origin up to the pivot
    float lookAhead = 12;          ///< metres ahead of the pivot at which the camera aims
    float turnSpeed = 180;         ///< degrees a second at which it swings behind the train
    float motionThreshold = 0.3f;  ///< m/s; any slower, the reverser says which way is ahead
    float orbitSensitivity = 250;  ///< degrees for 1000 pixels of drag on a screen 1080 high
    Vec2 orbitPitchLimits{6, 70};  ///< degrees above the horizon
    float cabYawLimit = 35;        ///< degrees that the driver's head turns; more than 35 counts as 35
    float cabPitchLimit = 40;      ///< degrees that it tilts; more than 40 counts as 40

    bool avoidObstacles = true;
    std::uint32_t obstacleMask = CastFilter::AllLayers;
    float obstacleRadius = 0.3f;  ///< metres

    ViewMode Mode() const { return mode; }
    /// With a look point, the chase view starts on that point's side of the train.
    void SetMode(ViewMode value, std::optional<Vec3> lookPoint = {}, float pitchOffset = 0, bool announce = false);
    void CycleView();
    /// The running shot of the cinematic view.
    std::optional<Shot> CurrentShot() const { return director.CurrentShot(); }

    /// While any owner holds it, the controller leaves every camera alone. A hold lapses when its owner stops running.
    static void Suspend(const Component* owner, bool on);
    static bool Suspended();
    static void ResetStatics();

private:
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void BeginDrive();
    void ApplyMode();
    Camera* FirstPersonCamera() const;
    void ActivateChaseCamera();
    void DeactivateChaseCamera();

    void ReadOrbit();
    void TurnHead();
    void UndoHeadTurn();
    void Chase(const FilmedTrain& train);
    void FollowHeading(const FilmedTrain& train, const RailVehicle& target);

    static inline std::vector<Ref<const Component>> suspenders;

    Ref<TrainInteraction> interaction;
    Ref<TrainInputHub> hub;
    ViewMode mode = ViewMode::Cab;
    bool wasDriving = false;  ///< in the last update

    bool chaseActive = false;
    bool chaseCreatedByUs = false;
    Ref<Camera> disabledByUs;  ///< the first-person camera, while the chase camera stands in for it
    Ref<LocomotiveController> disabledFor;

    std::optional<float> yaw;  ///< the chase view's heading, which lags the train's; none snaps to it
    std::optional<Vec3> pendingLookPoint;
    float orbitYaw = 0, orbitPitch = 0;  ///< degrees that the player has dragged the view by
    Ref<Object> cabLookCam;              ///< the cab camera whose view is turned for this frame
    Quat cabLookBase;                    ///< its rotation before the turn

    OrbitInput orbitInput;
    RearCabView rearCab;
    CinematicDirector director;
};

}  // namespace Railway

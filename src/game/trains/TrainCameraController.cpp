/*
 * Runs the driver's view in two passes a frame. The update takes back the last frame's head turn,
 * notices when a drive begins or ends and cycles the view; the late update then turns the cab
 * camera, places the chase camera or lets the director film with it. Dragging gathers in
 * `orbitYaw` and `orbitPitch`, which cab and chase views share and `SetMode` resets. The chase
 * camera stands in for a first-person camera, which is remembered so that it can be switched on
 * again afterwards.
 */
#include "game/trains/TrainCameraController.h"

#include "engine/render/Camera.h"
#include "engine/system/Screen.h"
#include "game/localisation/Loc.h"
#include "game/trains/CameraProbes.h"
#include "game/trains/FilmedTrain.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"

#include <algorithm>
#include <array>

namespace Railway {

namespace {

struct View {
    ViewMode mode;
    const char* messageKey;
};
// The order in which the views follow each other, which is not that of the enum. Each mode needs a
// row: `SetMode` looks its message up with `at`, which throws for a mode that is absent.
constexpr std::array<View, 5> Cycle{{
    {ViewMode::Cab, "msg.cam_cab"},
    {ViewMode::AboveLocomotive, "msg.cam_loco"},
    {ViewMode::AboveTrainCenter, "msg.cam_center"},
    {ViewMode::AboveLastCar, "msg.cam_last"},
    {ViewMode::Cinematic, "msg.cam_cinematic"},
}};

constexpr float ChaseNearClip = 1;                     ///< metres
constexpr float MostHeadYaw = 35, MostHeadPitch = 40;  ///< degrees; beyond these the view leaves the cab's window
constexpr float MostOrbitPitch = 60;                   ///< degrees
constexpr float LeastHeadTurn = 0.01f;                 ///< degrees; less leaves the cab camera as it is
constexpr float LeastDrag = 0.00001f;                  ///< pixels
constexpr float LookAheadFadeYaw = 40;                 ///< degrees of orbit at which the camera aims at the pivot
constexpr float WholeTrainShare = 0.55f, WholeTrainMargin = 8;          ///< the distance that takes in a train's length
constexpr float ReferenceScreenHeight = 1080, LeastScreenHeight = 200;  ///< pixels

const StartupHook resetHook(StartupHook::Reset, &TrainCameraController::ResetStatics);

std::size_t IndexInCycle(ViewMode mode) {
    return std::ranges::find(Cycle, mode, &View::mode) - Cycle.begin();
}

Vec3 Compass(float degrees) {
    return AngleAxis(degrees, Axis::Up) * Axis::Forward;
}

}  // namespace

// Erasing before adding keeps one entry per owner, so a single release ends a hold that was asked
// for several times.
void TrainCameraController::Suspend(const Component* owner, bool on) {
    if (!owner) return;
    std::erase(suspenders, owner);
    if (on) suspenders.push_back(owner);
}

bool TrainCameraController::Suspended() {
    std::erase_if(suspenders, [](const Ref<const Component>& owner) { return !owner || !owner->IsRunning(); });
    return !suspenders.empty();
}

void TrainCameraController::ResetStatics() {
    suspenders.clear();
}

void TrainCameraController::OnWake() {
    interaction = Owner().GetOrAdd<TrainInteraction>();
    hub = Owner().GetOrAdd<TrainInputHub>();
    mode = startMode;
}

// A drive goes on while the controller is off: enabled again, it does not start the view anew.
void TrainCameraController::OnDisable() {
    UndoHeadTurn();
    DeactivateChaseCamera();
    orbitInput.Forget();
}

void TrainCameraController::OnDestroy() {
    // A chase camera that was assigned from outside is left alone.
    if (chaseCreatedByUs && chaseCamera) chaseCamera->Owner().Destroy();
}

void TrainCameraController::OnUpdate() {
    if (Suspended()) return;
    // The turn must come off before the late update reads the camera's rotation as its new base;
    // otherwise each frame's turn would add to the last.
    UndoHeadTurn();
    const LocomotiveController* locomotive = interaction->CurrentLocomotive();
    if (!locomotive) {
        if (wasDriving) DeactivateChaseCamera();
        wasDriving = false;
        rearCab.Update(nullptr, false, interaction->Body());
        return;
    }
    // Only a drive that follows a frame without one starts the view anew, not a change of locomotive.
    if (!wasDriving) BeginDrive();
    wasDriving = true;
    rearCab.Update(locomotive, mode == ViewMode::Cab, interaction->Body());
    if (hub->Consume(TrainCommand::CycleCamera)) CycleView();
}

void TrainCameraController::OnLateUpdate() {
    if (Suspended()) return;
    const LocomotiveController* locomotive = interaction->CurrentLocomotive();
    // The drive can end between the two passes, so the late update checks again.
    if (!locomotive) return DeactivateChaseCamera();

    if (!chaseActive || !chaseCamera) {
        if (mode == ViewMode::Cab) TurnHead();
    } else if (const FilmedTrain train(*locomotive, motionThreshold); mode == ViewMode::Cinematic) {
        director.Film(*chaseCamera, train, {cinematicShotTime, cinematicFixedShare, obstacleMask});
    } else {
        // `train`, declared in the condition above, is still in scope in this branch.
        Chase(train);
    }
}

// Choosing the view

void TrainCameraController::SetMode(ViewMode value, std::optional<Vec3> lookPoint, float pitchOffset, bool announce) {
    mode = value;
    orbitYaw = 0;
    orbitPitch = pitchOffset;
    // Kept until `FollowHeading` knows the target and the heading; passing none also drops an
    // older point.
    pendingLookPoint = lookPoint;
    ApplyMode();
    if (announce) interaction->Show(Loc::T(Cycle.at(IndexInCycle(mode)).messageKey));
}

void TrainCameraController::CycleView() {
    const std::size_t next = IndexInCycle(mode) + 1;
    SetMode(Cycle[next < Cycle.size() ? next : 0].mode, std::nullopt, 0, true);
}

void TrainCameraController::BeginDrive() {
    if (!rememberMode) mode = startMode;
    ApplyMode();
}

void TrainCameraController::ApplyMode() {
    // Without a heading the next chase frame snaps behind the train instead of swinging round from
    // where the last view looked.
    yaw.reset();
    if (mode == ViewMode::Cab)
        DeactivateChaseCamera();
    else
        ActivateChaseCamera();
    director.Reset();
    if (mode != ViewMode::Cinematic && chaseCamera) director.RestoreFieldOfView(*chaseCamera);
}

// The cab camera counts only while enabled. Once the chase camera has replaced it, this falls back
// to the player's eyes, and never returns the chase camera itself as the one to replace.
Camera* TrainCameraController::FirstPersonCamera() const {
    const LocomotiveController* locomotive = interaction->CurrentLocomotive();
    if (locomotive && locomotive->cabCamera && locomotive->cabCamera->IsEnabled()) return locomotive->cabCamera;
    Camera* eyes = interaction->Eyes();
    return chaseCamera == eyes ? nullptr : eyes;
}

void TrainCameraController::ActivateChaseCamera() {
    Camera* firstPerson = FirstPersonCamera();
    if (!chaseCamera) {
        chaseCamera = Object::Create("TrainChaseCamera").Add<Camera>();
        if (firstPerson) chaseCamera->CopyFrom(*firstPerson);
        chaseCreatedByUs = true;
    }
    // Only the first activation records what it switched off. On a change between two chase views
    // the cab camera is already off, and recording again could replace it with the eyes, so that
    // it would not come back.
    if (!chaseActive && firstPerson && firstPerson->IsEnabled()) {
        firstPerson->SetEnabled(false);
        disabledByUs = firstPerson;
        disabledFor = interaction->CurrentLocomotive();
    }
    chaseCamera->nearClip = ChaseNearClip;
    chaseCamera->SetEnabled(true);
    chaseActive = true;
}

void TrainCameraController::DeactivateChaseCamera() {
    if (chaseCamera) chaseCamera->SetEnabled(false);
    chaseActive = false;
    if (disabledByUs) {
        // The cab camera of a locomotive that the player has left stays off: when cab 1 was
        // switched off and locomotive 2 is now driven, nothing is switched on. The player's own
        // eyes are no locomotive's cab camera and do come back.
        const bool ofAbandonedCab =
            disabledFor && disabledFor->cabCamera == disabledByUs && disabledFor != interaction->CurrentLocomotive();
        if (!ofAbandonedCab) disabledByUs->SetEnabled(true);
    }
    disabledByUs = nullptr;
    disabledFor = nullptr;
}

// Placing the cameras

void TrainCameraController::ReadOrbit() {
    const float screenHeight = std::max(static_cast<float>(Screen::Height()), LeastScreenHeight);
    const Vec2 dragged = orbitInput.Read();
    if (Length(dragged) < LeastDrag) return;
    // Scales by screen height, so the same share of the screen gives the same turn: at a
    // sensitivity of 250, 100 pixels turn 25 degrees at a height of 1080 and 12.5 at 2160.
    const Vec2 turn = dragged * (orbitSensitivity / 1000 * ReferenceScreenHeight / screenHeight);
    // Wraps to the half turn on either side, so 170 + 20 becomes -170 and the absolute value in
    // `Chase` stays the true angle from straight behind.
    orbitYaw = DeltaAngle(0, orbitYaw + turn.x);
    orbitPitch = Clamp(orbitPitch - turn.y, -MostOrbitPitch, MostOrbitPitch);
}

void TrainCameraController::TurnHead() {
    const Camera* camera = FirstPersonCamera();
    if (!camera) return;
    ReadOrbit();
    const float yawLimit = std::min(cabYawLimit, MostHeadYaw), pitchLimit = std::min(cabPitchLimit, MostHeadPitch);
    // Limits the stored angles and not just the rotation shown, so that dragging back from the
    // limit takes effect at once.
    orbitYaw = Clamp(orbitYaw, -yawLimit, yawLimit);
    orbitPitch = Clamp(orbitPitch, -pitchLimit, pitchLimit);
    if (std::abs(orbitYaw) <= LeastHeadTurn && std::abs(orbitPitch) <= LeastHeadTurn) return;

    cabLookCam = camera->Owner();
    cabLookBase = cabLookCam->LocalRotation();
    cabLookCam->SetLocalRotation(cabLookBase * Euler(orbitPitch, orbitYaw, 0));
}

// Forgetting the camera makes a second call do nothing, so a rotation set in the meantime is not
// overwritten.
void TrainCameraController::UndoHeadTurn() {
    if (cabLookCam) cabLookCam->SetLocalRotation(cabLookBase);
    cabLookCam = nullptr;
}

void TrainCameraController::Chase(const FilmedTrain& train) {
    const RailVehicle& target = mode == ViewMode::AboveLastCar ? train.FarthestFromLocomotive() : train.Locomotive();
    ReadOrbit();
    // Must come before the position is worked out: it gives `yaw` the value read below, and may
    // set `orbitYaw` from a look point.
    FollowHeading(train, target);

    Vec3 pivot = target.Owner().Position();
    float behind = distance, above = height;
    if (mode == ViewMode::AboveTrainCenter && train.Count() > 1) {
        const Vec3 front = train.Front().Owner().Position(), rear = train.Rear().Owner().Position();
        pivot = (front + rear) / 2.f;
        // Vehicles 200 m apart give 0.55 * 200 + 8 = 118 m behind; with the default 16 and 8 the
        // height then grows to 59 m, which keeps the same slope.
        behind = std::max(distance, WholeTrainShare * Distance(front, rear) + WholeTrainMargin);
        above = height * behind / std::max(distance, 1.f);
    }
    pivot.y += targetHeight;

    const float pitch =
        Clamp(std::atan2(above, behind) * RadToDeg + orbitPitch, orbitPitchLimits.x, orbitPitchLimits.y);
    // The radius ignores the dragged pitch, so dragging moves the camera over a sphere round the
    // pivot.
    Vec3 position = pivot + Euler(pitch, *yaw + orbitYaw, 0) * Axis::Back * std::hypot(behind, above);
    if (avoidObstacles)
        position = CameraProbes::ShortOfObstacles(pivot, position, obstacleRadius, obstacleMask, Owner());

    // Straight behind, the camera aims the full 12 m ahead; at 20 degrees of orbit 6 m, and from
    // 40 degrees on at the pivot, so that a view from the side keeps the train in the middle.
    const Vec3 aim = pivot + Compass(*yaw) * lookAhead * (1 - Clamp01(std::abs(orbitYaw) / LookAheadFadeYaw));
    chaseCamera->Owner().SetPose(position, LookRotation(aim - position));
}

void TrainCameraController::FollowHeading(const FilmedTrain& train, const RailVehicle& target) {
    const float heading = Yaw(train.Heading(target));
    yaw = yaw ? MoveTowardsAngle(*yaw, heading, turnSpeed * Time::Delta()) : heading;

    if (const auto lookPoint = std::exchange(pendingLookPoint, std::nullopt)) {
        // The camera looks along `yaw + orbitYaw`, so pointing that from the look point to the
        // vehicle puts it on the point's side: a direction of 90 with a heading of 30 gives an
        // orbit of 60. Within a metre the direction means little and is ignored.
        const Vec3 toTarget = Flat(target.Owner().Position() - *lookPoint);
        if (Length(toTarget) > 1) orbitYaw = DeltaAngle(*yaw, Yaw(toTarget));
    }
}

}  // namespace Railway

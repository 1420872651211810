/*
 * Runs the player's frame in one of two modes: while `boarding` is set, Drive works the locomotive
 * and its switches, otherwise Walk acts on what the gaze meets. Both take commands from the hub,
 * and what they leave is dropped at the end of the frame. EnterLocomotive records in `boarding`
 * what it changes, and ExitLocomotive undoes just that, even when the locomotive itself has gone.
 * Outcomes are told through Show, which keeps a single message and its time.
 */
#include "game/trains/TrainInteraction.h"

#include "engine/base/Utf8.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/localisation/Loc.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainManager.h"

#include <array>

namespace Railway {

namespace {

constexpr float LeastNearClip = 0.6f;   ///< metres; any nearer wastes depth precision on a view kilometres long
constexpr float StandingSpeed = 0.05f;  ///< m/s
constexpr float ReadingSpeed = 14;      ///< characters a second
constexpr float NoticeSeconds = 2;      ///< before the player starts reading
constexpr float LongestMessageSeconds = 10;
constexpr float SwitchHoldSeconds = 1.5f;      ///< renewed every frame, so that AI trains leave the switch ahead alone
constexpr Vec3 StepDownOffset{3.5f, 0.3f, 0};  ///< metres, for a locomotive with no exit point

/// The horizontal part of `direction`, or `fallback` when it has none.
Vec3 FlatOr(Vec3 direction, Vec3 fallback) {
    // A direction straight up or down has no horizontal part; the zero vector it leaves is caught
    // here, before it can reach LookRotation.
    const Vec3 flat = Normalized(Flat(direction));
    return flat == Vec3() ? fallback : flat;
}

// Records only what was on, so EnableAll later leaves alone what was off before. A component met
// twice is recorded once, as it is already off the second time.
void Disable(Component* component, std::vector<Ref<Component>>& disabled) {
    if (!component || !component->IsEnabled()) return;
    component->SetEnabled(false);
    disabled.push_back(component);
}

void EnableAll(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components)
        if (component) component->SetEnabled(true);
}

RailVehicle::End NearerEnd(const RailVehicle& vehicle, Vec3 point) {
    using enum RailVehicle::End;
    // Distances are taken to the couplers, not to the vehicle's middle; a tie goes to the front.
    const auto distanceTo = [&](RailVehicle::End end) { return Distance(point, vehicle.GetCouplerWorldPosition(end)); };
    return distanceTo(Front) <= distanceTo(Rear) ? Front : Rear;
}

}  // namespace

void TrainInteraction::OnWake() {
    hub = Owner().GetOrAdd<TrainInputHub>();
    if (!playerRoot) playerRoot = Owner();
    // Only ever raises the clip distance: 0.1 becomes 0.6, while 1 stays.
    if (playerCamera) playerCamera->nearClip = std::max(playerCamera->nearClip, LeastNearClip);
}

void TrainInteraction::OnDisable() {
    // The body hangs under the seat, so a vehicle that is hidden or destroyed would take the player with it.
    const bool seatIsGoing = Body().Parent() && !Body().Parent()->IsActive();
    if (subscribedManager) subscribedManager->Message.RemoveAll(this);
    subscribedManager = nullptr;
    // These two are static and would outlast this component with a stale switch in them.
    RailSwitch::Focused = nullptr;
    RailSwitch::FocusOnly = false;
    // The body is moved off the seat only if its parent is inactive; the rest of the boarding is
    // undone either way. On foot this call returns at once.
    ExitLocomotive(seatIsGoing);
}

void TrainInteraction::OnUpdate() {
    ListenToManager();
    // Tests `boarding` rather than IsDriving: if the locomotive vanishes, Drive must still run
    // once to undo the boarding.
    if (boarding)
        Drive();
    else
        Walk();
    // Set after Drive or Walk, so that both values match a cab entered or left in this frame.
    RailSwitch::FocusOnly = IsDriving();
    RailSwitch::Focused = switchAhead.railSwitch;
    hub->ClearCommands();
}

Camera* TrainInteraction::Eyes() const {
    return playerCamera ? playerCamera.Get() : Camera::Main();
}

// The message line

void TrainInteraction::Show(std::string_view message) {
    if (message.empty()) return;
    lastMessage = message;
    lastMessageTime = Time::Now();
}

float TrainInteraction::ReadingSeconds(std::string_view message) {
    // 42 characters take 42 / 14 + 2 = 5 seconds; from 112 characters on, the cap of ten holds.
    return std::min(static_cast<float>(Utf8::Length(message)) / ReadingSpeed + NoticeSeconds, LongestMessageSeconds);
}

float TrainInteraction::MessageSeconds(std::string_view message, float shortest) {
    // `shortest` is applied after the cap, so a value above ten seconds wins over it.
    return std::max(shortest, ReadingSeconds(message));
}

void TrainInteraction::Post(std::string_view message) {
    if (auto* interaction = Scene::Find<TrainInteraction>()) interaction->Show(message);
}

void TrainInteraction::ListenToManager() {
    // Tried every frame, because the manager may appear later than this component; once subscribed
    // it does nothing.
    if (subscribedManager || !TrainManager::Instance) return;
    subscribedManager = TrainManager::Instance;
    subscribedManager->Message.Add(this, &TrainInteraction::Show);
}

// In the cab

void TrainInteraction::Drive() {
    if (!currentLocomotive || !currentLocomotive->IsRunning()) return ExitLocomotive();
    LocomotiveController& locomotive = *currentLocomotive;

    WorkControls(locomotive);
    if (hub->Consume(TrainCommand::Reverse)) Reverse(locomotive);
    // Comes after Reverse, so the search starts from the direction that this frame's command has
    // left.
    WorkSwitches(locomotive);
    if (TrainManager* manager = TrainManager::Instance) {
        if (hub->Consume(TrainCommand::Couple)) Show(manager->TryCouple(locomotive.Vehicle()->Consist()).message);
        if (hub->Consume(TrainCommand::Uncouple)) Show(manager->UncoupleLastVehicle(&locomotive).message);
    }
    // Stays last, since leaving clears the current locomotive that the steps above use. The press
    // is taken even when walking is not allowed.
    if (hub->Consume(TrainCommand::Interact) && allowWalking) ExitLocomotive();
}

void TrainInteraction::WorkControls(LocomotiveController& locomotive) {
    if (InputSuppressed) {
        // Forgets the held speed, so that cruise starts afresh from the actual speed once input is
        // let through again.
        cruise.reset();
        // A held pedal raises this in every frame, a lever move only once.
        if (hub->PedalHeld() || hub->ConsumeLeverMoved()) ManualInputDetected.Raise();
        return;
    }
    // Drops moves made while the player has control; otherwise an old one would count as manual
    // input as soon as suppression begins.
    hub->ConsumeLeverMoved();
    if (hub->CruiseSelected()) return Cruise(locomotive);
    cruise.reset();
    locomotive.ApplyDriverInput(this, hub->ThrottleTarget(), hub->BrakeTarget(), Time::Delta());
}

void TrainInteraction::Cruise(LocomotiveController& locomotive) {
    const float dt = Time::Delta();
    // With no time passing there is nothing to regulate, and cruise is not started either.
    if (dt <= 0) return;
    const float speed = std::abs(locomotive.CabSpeed());
    // The speed of the first cruise frame becomes the one to hold: engaged at 20 m/s, the message
    // says 72. It lasts until `cruise` is reset.
    if (!cruise) {
        cruise.emplace(speed);
        Show(Loc::T("msg.cruise_on", FormatNumber(speed * 3.6f, "0")));
    }
    const CruiseControl::Targets targets = cruise->Step(speed, dt);
    locomotive.ApplyDriverInput(this, targets.throttle, targets.brake, dt);
}

void TrainInteraction::Reverse(LocomotiveController& locomotive) {
    if (const Outcome outcome = locomotive.ToggleDirection(this); !outcome) return Show(outcome.message);
    // Direction is read after the toggle, so the message names the new one.
    Show(Loc::T("msg.direction", Loc::T(locomotive.Direction() > 0 ? "dir.forward" : "dir.backward")));
}

void TrainInteraction::WorkSwitches(const LocomotiveController& locomotive) {
    const auto searchAgain = [&] { switchAhead = SearchSwitches(locomotive); };
    // Setting a switch changes the route beyond it, so `switchAhead` is searched anew after each
    // step below that may have set one.
    searchAgain();
    if (switchAhead.Exists()) {
        switchAhead.railSwitch->Hold(this, SwitchHoldSeconds);
        if (!InputSuppressed && switches.KeepToRightLine(*switchAhead.railSwitch)) searchAgain();
    }
    if (hub->Consume(TrainCommand::ToggleSwitch)) {
        if (switchAhead.Exists())
            Show(switches.ThrowByHand(*switchAhead.railSwitch).message);
        else
            Show(Loc::T("msg.no_switch_ahead"));
        // Also gives AlignLinked the route as the player's throw has left it.
        searchAgain();
    }
    if (!InputSuppressed && switches.AlignLinked(switchAhead, linkedSwitchGap)) searchAgain();
}

SwitchAheadInfo TrainInteraction::SearchSwitches(const LocomotiveController& locomotive) {
    const auto consist = locomotive.Vehicle()->Consist();
    if (!consist || consist->IsEmpty()) return {};
    // Starts at the coupler of the consist's leading end, not at the locomotive, which may be
    // pushing from behind.
    const TrackCursor lead = consist->EndCouplerCursor(locomotive.TravelSign(StandingSpeed) > 0);
    return switches.Search(lead, switchSearchDistance, nextSwitchShowDistance);
}

// Getting in and out

bool TrainInteraction::EnterLocomotive(LocomotiveController* locomotive) {
    if (!locomotive || IsDriving()) return false;
    // Without this, the new boarding would overwrite the old one, and what that had switched off
    // would stay off.
    ExitLocomotive();  // the last one may have vanished in this frame
    // Control comes before any change to the player, so a refusal leaves nothing to undo.
    if (!locomotive->TryAcquireControl(this)) {
        Show(Loc::T("msg.loco_busy"));
        return false;
    }
    currentLocomotive = locomotive;
    locomotive->Notification.Add(this, &TrainInteraction::OnNotification);

    // The parent must be read before Seat moves the body. If walking was already off, those
    // components are not recorded here and stay off after leaving.
    boarding = Boarding{.formerParent = Body().Parent(), .disabled = DisableWalking()};
    for (const Ref<Object>& object : hideWhileDriving) {
        if (!object || !object->IsActiveSelf()) continue;
        object->SetActive(false);
        boarding->hidden.push_back(object);
    }
    locomotive->Seat(Body());
    if (Camera* cabCamera = locomotive->cabCamera) {
        // Eyes is asked before the cab camera goes on, because without a `playerCamera` it answers
        // with the main camera.
        if (Eyes() != cabCamera) Disable(Eyes(), boarding->disabled);
        cabCamera->SetEnabled(true);
    }
    Show(Loc::T(locomotive->UsesFuel() ? "msg.in_cab_diesel" : "msg.in_cab_electric"));
    return true;
}

void TrainInteraction::ExitLocomotive(bool restoreTransform) {
    if (!boarding) return;
    // Both members are emptied before anything is called, so a nested call finds no boarding and
    // returns at once.
    const Boarding undo = *std::exchange(boarding, std::nullopt);
    LocomotiveController* locomotive = std::exchange(currentLocomotive, nullptr);
    switchAhead = {};
    cruise.reset();

    // Null if the locomotive has vanished; the body and the recorded components are still restored
    // below.
    if (locomotive) {
        locomotive->Notification.RemoveAll(this);
        locomotive->ReleaseControl(this);
        if (locomotive->cabCamera) locomotive->cabCamera->SetEnabled(false);
        Show(Loc::T("msg.left_cab"));
    }
    // The body is placed before its CharacterController is switched on again, so it resumes from
    // the new spot.
    if (restoreTransform && Body().IsActiveSelf()) StepDown(locomotive, undo.formerParent);
    EnableAll(undo.disabled);
    for (const Ref<Object>& object : undo.hidden)
        if (object) object->SetActive(true);
}

void TrainInteraction::StepDown(const LocomotiveController* locomotive, Object* parent) {
    Vec3 position = Body().Position();
    // Without a locomotive the body keeps its own position and heading, merely levelled.
    Vec3 facing = FlatOr(locomotive ? locomotive->Vehicle()->ModelForwardWorld() : Body().Forward(), Axis::Forward);
    if (locomotive && locomotive->exitPoint) {
        position = locomotive->exitPoint->Position();
        facing = FlatOr(locomotive->exitPoint->Forward(), facing);
    } else if (locomotive) {
        // The offset turns with the locomotive, so the player lands 3.5 m to its side and 0.3 m up
        // whatever its heading.
        position = locomotive->Owner().Position() + LookRotation(facing) * StepDownOffset;
    }
    // The parent is changed first, so that the pose set next is the final one.
    Body().SetParent(parent);
    Body().SetPose(position, LookRotation(facing));
}

std::vector<Ref<Component>> TrainInteraction::DisableWalking() {
    std::vector<Ref<Component>> disabled;
    for (const Ref<Component>& component : disableWhileDriving) Disable(component, disabled);
    Disable(Body().Get<CharacterController>(), disabled);
    return disabled;
}

// On foot

void TrainInteraction::RefreshWalkingState() {
    // In a cab, `boarding` keeps the record of what is off, so `frozen` is left untouched until
    // the player is out.
    if (boarding) return;
    // `frozen` is set even if nothing was on, which keeps this from running again every frame.
    if (!allowWalking && !frozen) frozen = DisableWalking();
    if (allowWalking && frozen) EnableAll(*std::exchange(frozen, std::nullopt));
}

void TrainInteraction::Walk() {
    RefreshWalkingState();
    // An empty target also clears last frame's, so a player who may not walk cannot act on it.
    looked = allowWalking ? FindLookTarget() : LookTarget();

    if (hub->Consume(TrainCommand::Interact)) {
        if (LookedLocomotive())
            EnterLocomotive(LookedLocomotive());
        else if (looked.railSwitch)
            Show(switches.ThrowByHand(*looked.railSwitch).message);
    }
    // With no vehicle in view, couple commands are left unconsumed, and OnUpdate drops them.
    if (TrainManager* manager = TrainManager::Instance; manager && looked.vehicle) {
        if (hub->Consume(TrainCommand::Couple)) Show(manager->TryCoupleAt(looked.vehicle, looked.end).message);
        if (hub->Consume(TrainCommand::Uncouple)) Show(manager->Uncouple(looked.vehicle, looked.end).message);
    }
}

TrainInteraction::LookTarget TrainInteraction::FindLookTarget() const {
    const Camera* eyes = Eyes();
    if (!eyes) return {};
    // Triggers are let in because a switch's pick area is one. The player's own body is ignored,
    // or it could end the gaze at its start.
    const CastFilter filter{.layers = interactMask, .triggers = true, .ignore = [this](const Collider& collider) {
                                return collider.Owner().IsWithin(Body());
                            }};
    std::array<RayHit, 16> buffer;
    const Ray gaze = eyes->ViewportToRay({0.5f, 0.5f});

    RailSwitch* nearestSwitch = nullptr;
    // The loop relies on hits coming nearest first, for both the nearest switch and the first
    // solid thing.
    for (const RayHit& hit : Physics::RaycastAll(gaze, interactDistance, buffer, filter)) {
        if (hit.collider->isTrigger) {
            if (!nearestSwitch) nearestSwitch = hit.object->GetInParents<RailSwitch>();
            continue;
        }
        // The first solid thing ends the gaze. A vehicle wins over a switch's pick area that it stands in.
        if (auto* vehicle = hit.object->GetInParents<RailVehicle>())
            return {.vehicle = vehicle, .end = NearerEnd(*vehicle, hit.point)};
        break;
    }
    // A switch met before a wall still counts; one behind it was never reached. Without either,
    // the target is empty.
    return {.railSwitch = nearestSwitch};
}

LocomotiveController* TrainInteraction::LookedLocomotive() const {
    return looked.vehicle ? looked.vehicle->Locomotive() : nullptr;
}

}  // namespace Railway

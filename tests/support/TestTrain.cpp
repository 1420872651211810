/*
 * Builds trains for tests and lets time pass for them. The constructor makes the vehicles from
 * front to back, lays them on the track and couples them at once, before a frame has run. Speed,
 * controls and position then go through the first vehicle.
 */
#include "support/TestTrain.h"

#include "game/trains/TrainLayout.h"
#include "game/trains/VehicleVisuals.h"

#include <algorithm>
#include <ranges>

namespace Railway {

namespace {

RailVehicle& MakeVehicle(bool isLoco, TrackLayout::Look look) {
    const char* name = isLoco ? "Locomotive" : "Wagon";
    if (look == TrackLayout::Look::Built) {
        const Color color = Color::Hex(isLoco ? 0xBF3326 : 0x4D6659);
        return *VehicleVisuals::BuildFallback(name, isLoco, RailCarType::Boxcar, color).Get<RailVehicle>();
    }
    Object& object = Object::CreateInactive(name);
    RailVehicle& vehicle = object.Add<RailVehicle>();
    if (isLoco) {
        vehicle.emptyMass = TestTrain::LocomotiveMass;
        object.Add<LocomotiveController>();
    }
    return vehicle;
}

}  // namespace

void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Tests the condition before each step and again at the end, so success on the last step counts.
// It may be called twice with no step between, so it should have no side effects.
bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int steps = RoundToInt(seconds / Time::FixedStep); steps > 0 && !condition(); --steps)
        Scene::Current().RunFrame(Time::FixedStep);
    return condition();
}

TestTrain TestTrain::Hauled(const TrackCursor& front, int wagons, TrackLayout::Look look) {
    return {front, true, wagons, look};
}

TestTrain TestTrain::Wagons(const TrackCursor& front, int count, TrackLayout::Look look) {
    return {front, false, count, look};
}

TestTrain::TestTrain(const TrackCursor& front, bool hauled, int wagons, TrackLayout::Look look) {
    if (hauled) vehicles.emplace_back(MakeVehicle(true, look));
    for (int i = 0; i < wagons; ++i) vehicles.emplace_back(MakeVehicle(false, look));

    TrainLayout layout;
    // Added from the rear, starting behind the cursor by the layout's length less one gap, so that
    // the first vehicle's front coupler ends up at the cursor.
    for (const Ref<RailVehicle>& vehicle : vehicles | std::views::reverse) layout.Add(*vehicle);
    layout.PlaceFrom(front, TrainLayout::VehicleGap - layout.Length());
    TrainManager& manager = TrainManager::GetOrCreate();
    manager.ProcessPending();
    // The filter accepts only consists whose end vehicle is one of these, so a train standing
    // close by stays separate. At least one vehicle is required, as coupling starts from the
    // first.
    manager.CoupleAllNear(vehicles.front(), layout.Length(), [this](const TrainConsist& other) {
        return std::find(vehicles.begin(), vehicles.end(), other.EndVehicle(true)) != vehicles.end();
    });
    // Coupling closed the gaps between the bogies; the objects follow now instead of in the next step.
    for (const Ref<RailVehicle>& vehicle : vehicles) vehicle->ApplyPose(true);
}

Vec3 TestTrain::Front() const {
    const RailVehicle& first = Vehicle(0);
    TrackCursor coupler = first.IsFlippedInConsist() ? first.BogieB().Reversed() : first.BogieA();
    // The cursor is at the front bogie, half the spacing from the middle. With the coupler 7 m
    // from the middle and bogies 8 m apart, 3 m remain.
    TrackNavigator::Move(coupler, first.frontCouplerDistance - first.bogieSpacing / 2);
    return coupler.Position();
}

void TestTrain::Drive(float throttle, float brake) const {
    Locomotive().TryAcquireControl(Driver());
    Locomotive().throttle = throttle;
    Locomotive().brake = brake;
}

void TestTrain::Coast(float speed) const {
    // Wagons alone have no controls to release, and `Drive` needs a locomotive in front.
    if (Vehicle(0).Locomotive()) Drive(0, 0);
    SetSpeed(speed);
}

}  // namespace Railway

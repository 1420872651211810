/*
 * Answers questions about a row of coupled vehicles and moves the row along the track. The order
 * of `vehicles`, the direction of the bogie cursors and the sign of `speed` all refer to end A, so
 * a change to one must keep the others in step. Positions live in each vehicle's `live` state,
 * which also points back to its consist.
 */
#include "game/trains/TrainConsist.h"

#include "game/track/RailSwitch.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/RearCab.h"

#include <algorithm>

namespace Railway {

namespace {
constexpr float LeastShift = 1e-6f;  ///< metres
}

int TrainConsist::IndexOf(const RailVehicle* vehicle) const {
    for (int i = 0; i < Count(); ++i)
        if (vehicles[i] == vehicle) return i;
    return -1;
}

RailVehicle* TrainConsist::EndVehicle(bool endA) const {
    if (IsEmpty()) return nullptr;
    return endA ? vehicles.front() : vehicles.back();
}

float TrainConsist::TotalMass() const {
    float mass = 0;
    for (const auto& vehicle : vehicles) mass += vehicle->TotalMass();
    return mass;
}

float TrainConsist::CouplerLength() const {
    float length = 0;
    for (const auto& vehicle : vehicles) length += vehicle->CouplerLength();
    return length;
}

bool TrainConsist::HasLocomotive() const {
    return std::ranges::any_of(vehicles, [](const auto& vehicle) { return vehicle->Locomotive() != nullptr; });
}

LocomotiveController* TrainConsist::ControllingLocomotive() const {
    for (const auto& vehicle : vehicles)
        if (LocomotiveController* locomotive = vehicle->Locomotive(); locomotive && locomotive->IsControlled())
            return locomotive;
    return nullptr;
}

RearCab* TrainConsist::TailCab() const {
    for (const Ref<RailVehicle>& vehicle : vehicles)
        if (auto* cab = vehicle->Owner().Get<RearCab>(); cab && cab->isTail) return cab;
    return nullptr;
}

TrackCursor TrainConsist::EndCouplerCursor(bool endA) const {
    const RailVehicle* vehicle = EndVehicle(endA);
    if (!vehicle) return {};
    TrackCursor cursor = endA ? vehicle->BogieA() : vehicle->BogieB().Reversed();
    const float coupler = endA ? vehicle->CouplerDistanceTowardA() : vehicle->CouplerDistanceTowardB();
    // The coupler distance counts from the vehicle's middle and the cursor starts at a bogie, half
    // the spacing out: a coupler at 10 m with a spacing of 14 m lies 3 m beyond the bogie.
    TrackNavigator::Move(cursor, coupler - vehicle->bogieSpacing / 2);
    return cursor;
}

bool TrainConsist::Occupies(const Ref<RailSwitch>& railSwitch) const {
    return std::ranges::find(occupiedSwitches, railSwitch) != occupiedSwitches.end();
}

void TrainConsist::ReverseOrientation() {
    std::ranges::reverse(vehicles);
    for (const auto& vehicle : vehicles) {
        RailVehicle::Live& live = *vehicle->live;
        // The bogies swap roles, and both cursors turn round to face the new end A. The old A is
        // saved because it is overwritten first.
        const TrackCursor oldA = std::exchange(live.bogieA, live.bogieB.Reversed());
        live.bogieB = oldA.Reversed();
        live.flipped = !live.flipped;
    }
    // The same motion now counts from the other end: 5 m/s toward the old end A becomes -5.
    speed = -speed;
}

TrackMove TrainConsist::Shift(float signedDistance) {
    if (std::abs(signedDistance) < LeastShift || IsEmpty()) return {};

    // A copy of the leading bogie's cursor tries the way first. If it gets only 3 of 5 m, every
    // bogie then moves 3, so the spacing in the train holds.
    TrackCursor leading = signedDistance > 0 ? vehicles.front()->BogieA() : vehicles.back()->BogieB();
    const TrackMove move = TrackNavigator::Move(leading, signedDistance);
    // Still reports the stop, so the caller learns what blocked the train.
    if (std::abs(move.moved) < LeastShift) return {move.stop, 0};

    for (const auto& vehicle : vehicles) {
        TrackNavigator::Move(vehicle->live->bogieA, move.moved);
        TrackNavigator::Move(vehicle->live->bogieB, move.moved);
    }
    return move;
}

// The consist must already be held by a `shared_ptr`, or `shared_from_this` throws.
void TrainConsist::AddInternal(RailVehicle& vehicle) {
    vehicles.emplace_back(vehicle);
    vehicle.live->consist = shared_from_this();
}

// The receiver must be another consist, since appending to this one would keep the loop running.
// Cursors and speeds are not adjusted, so both must already face the same way. An index of 0
// leaves this consist empty.
void TrainConsist::MoveTail(int firstIndex, TrainConsist& receiver) {
    for (int i = firstIndex; i < Count(); ++i) receiver.AddInternal(*vehicles[i]);
    vehicles.resize(firstIndex);
}

}  // namespace Railway

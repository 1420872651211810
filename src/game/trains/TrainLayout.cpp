/*
 * Works out where a row of vehicles stands on the track and activates it there. PlaceAround backs
 * the cursor up by half the row's length and hands over to PlaceFrom, which works forward from
 * there vehicle by vehicle.
 */
#include "game/trains/TrainLayout.h"

#include "game/track/TrackNavigator.h"
#include "game/trains/RailVehicle.h"

namespace Railway {

float TrainLayout::Length() const {
    float length = 0;
    for (const Entry& entry : entries) length += entry.vehicle->CouplerLength() + VehicleGap;
    return length;
}

void TrainLayout::PlaceFrom(const TrackCursor& start, float offset) const {
    for (const auto& [vehicle, reversed] : entries) {
        TrackCursor center = start;
        // The coupler nearer the start fixes the centre: the rear one, or the front one when
        // reversed.
        TrackNavigator::Move(center,
                             offset + (reversed ? vehicle->frontCouplerDistance : vehicle->rearCouplerDistance));
        vehicle->SetStart(reversed ? center.Reversed() : center);
        vehicle->autoCoupleOnStart = true;
        vehicle->Owner().SetActive(true);
        offset += vehicle->CouplerLength() + VehicleGap;
    }
}

void TrainLayout::PlaceAround(TrackCursor center) const {
    TrackNavigator::Move(center, -Length() / 2);
    PlaceFrom(center);
}

}  // namespace Railway

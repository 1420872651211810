/*
 * Answers questions about the driven train for the camera, whether or not its locomotive belongs
 * to a consist. Without one, the locomotive counts as a standing train of one vehicle. The
 * direction of travel is read once, in the constructor, and stays fixed for the object's life.
 */
#include "game/trains/FilmedTrain.h"

#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"

namespace Railway {

FilmedTrain::FilmedTrain(const LocomotiveController& locomotive, float motionThreshold)
    : own(*locomotive.Vehicle()), consist(own.Consist()), towardA(locomotive.TravelSign(motionThreshold) > 0) {}

int FilmedTrain::Count() const {
    return consist ? consist->Count() : 1;
}

float FilmedTrain::Speed() const {
    return consist ? std::abs(consist->Speed()) : 0;
}

bool FilmedTrain::Contains(const RailVehicle* vehicle) const {
    return vehicle && (consist ? vehicle->Consist() == consist : vehicle == &own);
}

RailVehicle& FilmedTrain::Middle() const {
    return consist ? *consist->Vehicles()[consist->Count() / 2] : own;
}

RailVehicle& FilmedTrain::FarthestFromLocomotive() const {
    const int index = consist ? consist->IndexOf(&own) : 0;
    // In a train of five with the locomotive at index 4, 0 < 4 picks end A; at index 0, 4 < 0
    // fails and picks the other end.
    return End(Count() - 1 - index < index);
}

Vec3 FilmedTrain::Heading(const RailVehicle& vehicle) const {
    const Vec3 heading = Normalized(Flat(towardA ? vehicle.TowardA() : -vehicle.TowardA()));
    // A vehicle that points straight up or down has no level heading, so world forward stands in.
    return heading == Vec3() ? Axis::Forward : heading;
}

RailVehicle& FilmedTrain::End(bool endA) const {
    return consist ? *consist->EndVehicle(endA) : own;
}

}  // namespace Railway

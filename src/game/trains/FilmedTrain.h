#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Railway {

class LocomotiveController;
class RailVehicle;
class TrainConsist;

/// The driven train as the cameras see it in one frame: which way it is going and which vehicle is where. A
/// locomotive that is not on the track yet counts as a standing train of one.
class FilmedTrain {
public:
    /// Slower than `motionThreshold`, in m/s, the reverser says which way the train is going.
    FilmedTrain(const LocomotiveController& locomotive, float motionThreshold);

    const TrainConsist* Consist() const { return consist.get(); }
    int Count() const;
    float Speed() const;  ///< m/s, never negative
    bool LeadsWithEndA() const { return towardA; }
    bool Contains(const RailVehicle* vehicle) const;

    RailVehicle& Locomotive() const { return own; }
    RailVehicle& Front() const { return End(towardA); }
    RailVehicle& Rear() const { return End(!towardA); }
    RailVehicle& Middle() const;
    RailVehicle& FarthestFromLocomotive() const;

    /// The horizontal unit vector along which that vehicle travels.
    Vec3 Heading(const RailVehicle& vehicle) const;

private:
    RailVehicle& End(bool endA) const;

    RailVehicle& own;
    std::shared_ptr<TrainConsist> consist;
    bool towardA;
};

}  // namespace Railway

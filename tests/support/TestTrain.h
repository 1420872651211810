#pragma once

#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainManager.h"
#include "support/TrackLayout.h"

#include <memory>
#include <vector>

namespace Railway {

/// Lets game time pass in the current scene, one fixed step a frame.
void RunFor(float seconds);
/// The same, until the condition holds. False when the time ran out first.
bool RunUntil(const std::function<bool()>& condition, float seconds);

/// A train for tests, standing coupled on the track as soon as it is made:
///
///     TestTrain train = TestTrain::Hauled({line, 100, 1}, 3);
///     train.Drive(1, 0);
///     RunFor(10);
///
/// The cursor names the front coupler and the way the train faces; that end is end A until something is coupled.
class TestTrain {
public:
    static constexpr float LocomotiveMass = 100'000;  ///< kg, of a bare one; bare wagons have the default mass

    /// A diesel, braked and with nobody at the controls, and wagons behind it. Bare vehicles are invisible and 14 m
    /// long; built ones are boxes with colliders.
    static TestTrain Hauled(const TrackCursor& front, int wagons = 0, TrackLayout::Look look = TrackLayout::Look::Bare);
    static TestTrain Wagons(const TrackCursor& front, int count, TrackLayout::Look look = TrackLayout::Look::Bare);

    /// From the front.
    RailVehicle& Vehicle(int index) const { return *vehicles.at(index); }
    LocomotiveController& Locomotive() const { return *Vehicle(0).Locomotive(); }
    /// The one that the first vehicle is in now.
    std::shared_ptr<TrainConsist> Consist() const { return Vehicle(0).Consist(); }
    /// The world position of the first vehicle's front coupler, on the rail head.
    Vec3 Front() const;

    /// Metres per second, positive toward the first vehicle's front.
    float Speed() const { return Consist()->SpeedToward(!Vehicle(0).IsFlippedInConsist()); }
    void SetSpeed(float speed) const { Consist()->SetSpeedToward(!Vehicle(0).IsFlippedInConsist(), speed); }

    /// Takes the controls and puts them there at once; they stay until the next call.
    void Drive(float throttle, float brake) const;
    /// Rolls at that speed with the brakes off.
    void Coast(float speed) const;
    /// The token under which `Drive` holds the controls.
    DriverToken Driver() const { return &Vehicle(0); }

private:
    TestTrain(const TrackCursor& front, bool hauled, int wagons, TrackLayout::Look look);

    std::vector<Ref<RailVehicle>> vehicles;
};

}  // namespace Railway

#pragma once

#include "game/stations/PassengerDoors.h"
#include "game/stations/PlatformCrowd.h"

#include <set>

namespace Railway::Game {

/// The visible passengers of one car: a figure for each, which walks in from the platform to a seat or a place in the
/// aisle, and out again.
///
/// It only shows what `WagonCargo` has already decided, so a figure may still be on its way when the train is ready.
/// Figures are children of the car, and points are in its space unless they say otherwise.
class PassengerCabin {
public:
    enum class Phase { Boarding, SittingDown, Riding, StandingUp, Leaving };

    struct Rider {
        PlatformCrowd::Person person;
        std::string destination;  ///< empty alights anywhere
        int slot = 0;             ///< its place among the occupied ones
        int seat = -1;            ///< -1 stands
        Vec3 place;               ///< where it stands: before its seat, or in the aisle
        Vec3 seated;              ///< its origin once it sits
        Quat facing;
        Phase phase = Phase::Boarding;
        float sit = 0;  ///< how far it has sat down, 0..1
        Ref<PlatformCrowd> platform;
        Vec3 edge;  ///< the world point at which it leaves or meets that platform
        std::vector<Vec3> path;
        size_t next = 0;
        bool hurry = false;  ///< the doors closed on it

        bool Leaving() const { return phase == Phase::StandingUp || phase == Phase::Leaving; }
    };

    explicit PassengerCabin(PassengerDoors& carDoors) : doors(carDoors), car(carDoors.Owner()) {}

    const std::vector<Rider>& Riders() const { return riders; }
    bool HasSeat() const;
    /// Metres that the next passenger would walk to the best door; infinite when no platform serves the car.
    float BoardingDistance(const std::string& station) const { return FindDoor(station, nullptr).cost; }

    /// Without a platform the figure appears at its place.
    void Board(const std::string& station, const std::string& destination);
    /// Without a platform the figures vanish.
    void Alight(const std::string& station, int count);
    void ChangeDestination(const std::string& previous, const std::string& destination);
    /// Puts those who are still on their way at their places.
    void FinishBoarding();
    /// Replaces all figures with those of the wagon's passengers.
    void Restore(const WagonCargo& wagon);
    void Tick(float dt, bool open);

private:
    struct Door {
        float cost = Infinity;  ///< metres to walk
        PlatformCrowd* crowd = nullptr;
        Vec3 point;
        Vec3 edge;  ///< in the world
    };

    /// For a rider who leaves, or else for the next one to board.
    Door FindDoor(const std::string& station, const Rider* leaving) const;
    bool ReserveSeat(Rider& rider, float entryZ);
    void ReserveStandingPlace(Rider& rider, float entryZ, const PassengerDoors::AisleBounds& aisle);
    /// False once the rider has left the car.
    bool Advance(Rider& rider, float dt, bool open) const;
    bool Walk(Rider& rider, float dt) const;

    PassengerDoors& doors;  ///< its owner
    Object& car;
    std::vector<Rider> riders;
    std::set<int> occupied;  ///< seats by their index, then standing places
};

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Railway {
class RailVehicle;
}

namespace Railway::Game {

class PassengerCabin;
class WagonCargo;

/// The doors and the interior of a passenger car: it slides the leaves on the platform's side while the station service
/// has the doors open, and owns the cabin in which the passengers sit.
///
/// Everything is in the space of its object: x to the right, z forward, the middle of the car at the origin. The leaves
/// are measured as it wakes, and must be shut then.
class PassengerDoors final : public Component {
public:
    static constexpr bool Cloneable = true;
    static constexpr float EntryHalfWidth = 1.65f;  ///< metres from the centre line to where passengers step out

    struct Seat {
        Vec3 position;  ///< the centre of its surface; a passenger's feet are 0.4 m lower and 0.4 m ahead
        float yaw = 0;  ///< degrees; 0 faces +z
    };
    /// The stretch of z that passengers walk along, and the doors on it.
    struct AisleBounds {
        float from = 0, to = 0;
        std::vector<float> entries;
    };

    // The leaves, by their side of the car and the way they slide as seen from outside
    std::vector<Ref<Object>> leftSideOpenLeft;    ///< at -x, toward +z
    std::vector<Ref<Object>> leftSideOpenRight;   ///< at -x, toward -z
    std::vector<Ref<Object>> rightSideOpenLeft;   ///< at +x, toward -z
    std::vector<Ref<Object>> rightSideOpenRight;  ///< at +x, toward +z

    std::vector<float> entryPoints;  ///< the z of each door; empty derives them from the leaves or the car's length
    Vec2 aisle{0, 1.2f};             ///< its x, and the height of the floor
    std::vector<Seat> seats;         ///< passengers beyond these stand
    float openDistance = 0.6f;       ///< metres that a leaf slides
    float outwardDistance = 0;       ///< metres that a plug door moves out before it slides
    float openTime = 1.2f;           ///< seconds
    bool bothSidesIfUnknown = true;  ///< what to open when no platform is near

    /// None before the first `RestoreCabin`.
    PassengerCabin* Cabin() const { return live->cabin.get(); }
    /// Seats a figure for each passenger that the wagon holds.
    void RestoreCabin(const WagonCargo& wagon);

    bool HasDoors() const { return !LeafEntries().empty(); }
    const std::vector<float>& GetEntries() const { return entryPoints.empty() ? live->autoEntries : entryPoints; }
    AisleBounds GetAisleBounds() const;
    Vec3 Floor(float z) const { return {aisle.x, aisle.y, z}; }
    Vec3 AislePoint(float z, const AisleBounds& bounds) const { return Floor(Clamp(z, bounds.from, bounds.to)); }

private:
    /// In the space of the leaf's parent.
    struct Leaf {
        Ref<Object> t;
        Vec3 closed, slide, outward;
    };
    struct Live {
        std::shared_ptr<PassengerCabin> cabin;
        std::vector<Leaf> left, right;
        float leftT = 0, rightT = 0;  ///< how open each side is, 0..1
        bool leftWant = false, rightWant = false;
        bool measured = false;
        bool wasOpen = false;
        Ref<RailVehicle> vehicle;
        std::vector<float> autoEntries;
    };

    void OnWake() override;
    void OnUpdate() override;

    void Measure();
    std::vector<float> LeafEntries() const;
    void AddLeaves(std::vector<Leaf>& side, const std::vector<Ref<Object>>& leaves, Vec3 slide, Vec3 outward) const;
    bool IsOpenAtStation() const;
    void PickSide();
    void Apply(const std::vector<Leaf>& leaves, float t) const;

    Transient<Live> live;
};

}  // namespace Railway::Game

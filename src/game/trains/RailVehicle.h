#pragma once

#include "game/core/ModelAxis.h"
#include "game/track/TrackCursor.h"
#include "game/trains/WheelSpinner.h"
#include "game/trains/WreckBody.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class RigidBody;
}

namespace Railway {

class LocomotiveController;
class RailCar;
class TrainConsist;

/// Anything that runs on rails: its geometry, mass and condition, and the two bogies that say where it is.
///
/// The pose always follows from the bogies, never the reverse, except when the vehicle is first placed. Enabling the
/// component hands the vehicle to `TrainManager`, which puts it on the track and moves it from then on.
class RailVehicle final : public Component {
public:
    static constexpr bool Cloneable = true;

    /// An end of the model, whichever way round it stands in its consist.
    enum class End { Front, Rear };

    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    ModelAxis modelForward = ModelAxis::PlusZ;  ///< the model's axis that points at the front coupler
    float heightOffset = 0;                     ///< metres from the rail head up to the model's pivot
    float longitudinalOffset = 0;               ///< metres from the middle between the bogies forward to the pivot
    float bogieSpacing = 10;                    ///< metres between the bogie centres
    float frontCouplerDistance = 7;             ///< metres from the middle between the bogies
    float rearCouplerDistance = 7;              ///< metres from the middle between the bogies

    float emptyMass = 22'000;          ///< kg
    float brakeShare = 1;              ///< share of the mass that has brakes
    float rollingResistance = 0.003f;  ///< share of the weight
    float condition = 100;             ///< 100 is sound, 0 broken
    bool available = true;             ///< whether it may be coupled

    std::vector<Ref<Object>> wheels;  ///< wheel sets to spin, each with its pivot on its axle
    float wheelRadius = 0;            ///< metres; 0 measures each wheel's model
    bool invertWheels = false;

    Ref<TrackSegment> startSegment;           ///< where its middle is first placed; none snaps to the nearest track
    float startDistance = 0;                  ///< metres along `startSegment`
    bool startFacingSegmentDirection = true;  ///< the model's front faces the segment's end node
    float snapRadius = 6;                     ///< metres in which the nearest track is looked for
    bool autoCoupleOnStart = true;            ///< couples to near neighbours when it is placed

    /// Sets the three start fields: the middle at the cursor, the model's front the way it faces.
    void SetStart(const TrackCursor& center);

    // Companions

    /// None for a vehicle that has none.
    LocomotiveController* Locomotive() const { return Companions().locomotive; }
    RailCar* Car() const { return Companions().car; }
    RigidBody* Body() const { return Companions().body; }
    /// Looks the companions up again, after one was added.
    void CacheComponents() const;

    // Mass and couplers

    float CargoMass() const { return cargoMass; }  ///< kg
    void SetCargoMass(float kilograms) { cargoMass = kilograms; }
    float TotalMass() const { return emptyMass + std::max(cargoMass, 0.f); }
    bool CanCouple() const { return available && condition > 0; }
    float CouplerLength() const { return frontCouplerDistance + rearCouplerDistance; }
    /// A metre above the rail head.
    Vec3 GetCouplerWorldPosition(End end) const;
    Vec3 ModelForwardWorld() const;

    // Its place in the consist

    /// None until the vehicle is placed. Coupling and uncoupling change it, so ask each time.
    std::shared_ptr<TrainConsist> Consist() const { return live->consist; }
    /// The model's front faces the consist's end B.
    bool IsFlippedInConsist() const { return live->flipped; }
    bool IsEndTowardA(End end) const { return (end == End::Front) != live->flipped; }
    /// The end of the model that faces that end of the consist.
    End EndFacing(bool endA) const { return endA != live->flipped ? End::Front : End::Rear; }
    float CouplerDistanceTowardA() const { return live->flipped ? rearCouplerDistance : frontCouplerDistance; }
    float CouplerDistanceTowardB() const { return live->flipped ? frontCouplerDistance : rearCouplerDistance; }
    /// The world direction in which the vehicle moves while its consist's speed is positive.
    Vec3 TowardA() const { return live->flipped ? -ModelForwardWorld() : ModelForwardWorld(); }

    // Its place on the track

    bool IsOnTrack() const { return live->onTrack; }
    /// The bogie nearer to the consist's end A, and the other. Both face end A.
    const TrackCursor& BogieA() const { return live->bogieA; }
    const TrackCursor& BogieB() const { return live->bogieB; }
    /// The bogie under the model's front, and the other.
    const TrackCursor& FrontBogie() const { return live->flipped ? live->bogieB : live->bogieA; }
    const TrackCursor& RearBogie() const { return live->flipped ? live->bogieA : live->bogieB; }

    /// The authored start the first time, else the nearest track; none when there is no track within `snapRadius`.
    std::optional<TrackCursor> TryFindStartCursor() const;
    /// Puts the bogies either side of that middle, the model's front the way the cursor faces. Nothing moves yet.
    void SetBogiesFromCenter(const TrackCursor& center);
    /// Stands the vehicle there at once, its front the way the cursor faces.
    void PlaceFromCenter(const TrackCursor& center);
    /// Stands the vehicle on those bogies at once.
    void RestoreBogies(const TrackCursor& a, const TrackCursor& b, bool flipped);

    Pose ComputeTrackPose() const { return PoseOn(FrontBogie(), RearBogie()); }
    /// Where the vehicle would be after moving so far toward end A.
    Vec3 TrackPositionAfterShift(float delta) const;
    /// Moves the object onto its bogies: at once, or smoothly over the coming fixed step.
    void ApplyPose(bool teleport);

    // Derailment

    bool IsDerailed() const { return live->derailed; }
    /// Hands the vehicle to the physics. `kick` is a change of velocity that strikes at `kickPoint`.
    void BeginPhysicsDerail(Vec3 velocity, Vec3 kick, Vec3 kickPoint);
    void EndPhysicsDerail();
    /// Lays the vehicle down as a wreck that has already come to rest.
    void RestoreWreckPose(Vec3 position, Quat rotation);

private:
    friend class TrainConsist;
    friend class TrainManager;

    struct CompanionCache {
        bool filled = false;
        Ref<LocomotiveController> locomotive;
        Ref<RailCar> car;
        Ref<RigidBody> body;
    };
    struct Live {
        std::shared_ptr<TrainConsist> consist;
        TrackCursor bogieA, bogieB;
        bool flipped = false;
        bool onTrack = false;
        bool placedOnce = false;
        bool derailed = false;
        WheelSpinner wheelSpinner;
        WreckBody wreck;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    const CompanionCache& Companions() const {
        if (!companions->filled) CacheComponents();
        return *companions;
    }
    Pose PoseOn(const TrackCursor& front, const TrackCursor& rear) const;
    void Teleport(const Pose& pose);

    float cargoMass = 0;
    mutable Transient<CompanionCache> companions;
    Transient<Live> live;
};

}  // namespace Railway

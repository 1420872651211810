#pragma once

#include "game/Prelude.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Railway {

/// Where a road or a footpath crosses the track. While any rail vehicle is near, its arms swing down, plates rise
/// in the road, lamps flash and a bell rings.
///
/// The crossing knows nothing of the rail graph: "near" is a plain horizontal distance, whether the vehicle is
/// coming, going or parked.
class LevelCrossing final : public Component {
public:
    static constexpr bool Cloneable = true;

    std::vector<Ref<Object>> arms;         ///< pivots turned about their x axis: 0° closed, `openAngle` open
    std::vector<Ref<MeshRenderer>> lamps;  ///< even and odd ones flash in turn
    std::shared_ptr<Material> lampOn;
    std::shared_ptr<Material> lampOff;
    float closeDistance = 170;          ///< metres
    float barrierDistance = 0;          ///< metres from the track axis to the stop line; 0 derives it from the arms
    float openAngle = -82;              ///< degrees
    bool pedestrian = false;            ///< a footpath without barriers: road vehicles and trip events ignore it
    bool steady = false;                ///< the lamps burn instead of flashing
    float bellVolume = 0.15f;           ///< before the player's settings
    float armSpeed = 30;                ///< degrees per second
    std::vector<Ref<Object>> blockers;  ///< plate pivots turned about their x axis, +z toward the road vehicles
    float blockerAngle = 35;            ///< degrees when raised
    float blockerSpeed = 25;            ///< degrees per second
    float blockerDelay = 1.5f;          ///< seconds closed before the plates may rise

    bool IsClosed() const { return closed; }
    /// Metres from the centre to where road vehicles stop; 0 without arms.
    float BarrierDistance() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool TrainNear() const;
    void UpdateBell();
    void UpdateArms(float dt);
    void UpdateBlockers(float dt);
    void UpdateLamps();

    bool closed = false;
    float check = 0;      ///< seconds until the next look for trains
    float closedFor = 0;  ///< seconds
    float angle = 0;      ///< of the arms, degrees
    float blockerT = 0;   ///< angle of the plates, degrees
    mutable std::optional<float> barrierCached;
    Ref<AudioSource> bell;
};

}  // namespace Railway

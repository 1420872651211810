#pragma once

#include "game/traffic/events/Obstacle.h"
#include "game/trains/SpeedLimits.h"

namespace Railway::Game {

/// A gang at work on the track, under a speed limit that lasts as long as this does. They step aside for any train;
/// the only fine is the usual one for speeding.
class RepairWorks final : public Obstacle {
public:
    RepairWorks(Object& root, const TrackEventSettings& settings, const TrackCursor& start);
    ~RepairWorks() override;

    void Meet(const Approach& train) override;

private:
    void BuildRepair(const TrackCursor& start);
    /// Moves a child of the root from its place on the root's straight line, (right, up, ahead), onto the curve.
    void PlaceAlong(Object& child) const;
    Vec3 PathRight(float along) const;

    TrackPathWalker track;
    std::vector<SpeedLimits::Zone> zones;
};

}  // namespace Railway::Game

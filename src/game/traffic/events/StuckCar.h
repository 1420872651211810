#pragma once

#include "game/traffic/events/Obstacle.h"

namespace Railway::Game {

/// A car that has stalled on a level crossing. It starts while the train stands and waits, sooner for the horn.
class StuckCar final : public Obstacle {
public:
    StuckCar(Object& root, const TrackEventSettings& settings);

    void Meet(const Approach& train) override;
    void Animate(float dt) override;
    Vec3 Focus() const override { return car ? car->Position() : root->Position(); }

private:
    Ref<Object> car;
    Vec3 carDir;       ///< the way it goes, in the world
    float waited = 0;  ///< seconds
    bool waitingShown = false;
};

}  // namespace Railway::Game

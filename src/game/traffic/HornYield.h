#pragma once

#include "game/track/TrackPathWalker.h"

namespace Railway {
class TrainInputHub;
}

namespace Railway::Game {

class AiTrain;

/// The way out of a head-on meeting: tells the player of an AI train that is coming at them on their track, and
/// sends it back when they sound the horn.
class HornYield final : public Component {
public:
    float lookAhead = 800;    ///< metres in which an oncoming train is noticed
    float hornRange = 800;    ///< metres in which it hears the horn
    float hintCooldown = 40;  ///< seconds between two hints about the same train

private:
    void OnUpdate() override;

    AiTrain* FindOncoming();
    void Hint();

    TrackPathWalker walker;
    float timer = 0;  ///< seconds to the next search
    Ref<AiTrain> facing, hinted;
    double hintAt = -100;  ///< game time
    Ref<TrainInputHub> hub;
};

}  // namespace Railway::Game

#pragma once

#include "game/track/TrackPathWalker.h"

namespace Railway {
class TrainConsist;
class TrainInteraction;
}  // namespace Railway

namespace Railway::Game {

/// Looks at the player's train once a second, and asks for the help page that its situation calls for.
///
/// It only asks: whether a page has been seen, must wait, or is unwelcome in the lesson is for `GameHints` to know.
class DrivingHints {
public:
    static constexpr float WornCondition = 50;  ///< below it a locomotive is due for repairs

    void Tick();

private:
    void CheckDriving();
    void CheckReverse(const TrackCursor& front, float speed);

    float pollTimer = 0;  ///< real seconds to the next check
    Ref<TrainInteraction> interaction;
    TrackPathWalker walker;
    int stoppedFor = 0;          ///< checks in a row at which the train stood still
    std::string targetId;        ///< the site that a beginner should be approaching
    float targetMin = Infinity;  ///< metres; the closest that they have been to it
};

}  // namespace Railway::Game

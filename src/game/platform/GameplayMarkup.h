#pragma once

#include "game/Prelude.h"

namespace Railway {
class TrainInteraction;
}

namespace Railway::Game {

/// Marks when the player is really playing: driving, with neither a pause nor an ad in the way.
class GameplayMarkup final : public Component {
public:
    bool logEvents = true;

    bool GameplayActive() const { return active; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Send(bool playing);

    bool active = false;
    bool adWasShowing = false;  ///< an ad resets the platform's idea of the marker, so it is sent again afterwards
    Ref<TrainInteraction> interaction;
    float findTimer = 0;
};

}  // namespace Railway::Game

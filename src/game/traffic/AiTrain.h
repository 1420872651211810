#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway {
class TrainConsist;
}

namespace Railway::Game {

/// The driver of one of the other trains on the network.
class AiTrain final : public Component {
public:
    std::shared_ptr<TrainConsist> Consist() const { return nullptr; }
};

}  // namespace Railway::Game

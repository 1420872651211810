#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway {
class TrainConsist;
}

namespace Railway::Game {

class AiTrain;

/// Keeps other trains running on the network.
class AiTraffic final : public Component {
public:
    static inline Ref<AiTraffic> Instance;

    int DesiredCount() const { return 0; }
    static void SetCount(int) {}
    std::vector<Ref<AiTrain>> Trains() const { return {}; }
    AiTrain* FindByConsist(const TrainConsist*) const { return nullptr; }
    void Respawn(AiTrain*) {}
};

}  // namespace Railway::Game

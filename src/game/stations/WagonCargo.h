#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameState;

/// What a wagon holds.
class WagonCargo final : public Component {
public:
    static constexpr bool Cloneable = true;

    std::string persistentId;
    std::string displayName;

    void Bind(GameState&) {}
};

}  // namespace Railway::Game

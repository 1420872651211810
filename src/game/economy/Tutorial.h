#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Leads a new player through the first trip.
class Tutorial final : public Component {
public:
    static inline Ref<Tutorial> Instance;

    static bool Active() { return false; }
};

}  // namespace Railway::Game

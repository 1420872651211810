#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The free camera for taking pictures.
class PhotoMode final : public Component {
public:
    static bool Active() { return false; }
};

}  // namespace Railway::Game

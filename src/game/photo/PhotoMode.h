#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The free camera for taking pictures.
class PhotoMode final : public Component {
public:
    static bool Active() { return false; }
    static bool CanEnter() { return false; }
    static void Toggle() {}
};

}  // namespace Railway::Game

#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Renders pictures of vehicles for the menus.
class ModelPreview final : public Component {
public:
    static bool Busy() { return false; }
};

}  // namespace Railway::Game

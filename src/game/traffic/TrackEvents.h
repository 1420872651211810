#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Puts random obstacles on the line.
class TrackEvents final : public Component {
public:
    static Object* CurrentRoot() { return nullptr; }
};

}  // namespace Railway::Game

#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Puts random obstacles on the line.
class TrackEvents final : public Component {
public:
    enum class Type { Cows, StuckCar, Repair, FallenTree };

    static bool HasEvent() { return false; }
    static Type CurrentType() { return Type::Cows; }
    static Vec3 CurrentFocus() { return {}; }
    static Object* CurrentRoot() { return nullptr; }
};

}  // namespace Railway::Game

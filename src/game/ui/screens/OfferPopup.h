#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Now and then suggests something worth buying.
class OfferPopup final : public Component {
public:
    static bool IsOpen() { return false; }
};

}  // namespace Railway::Game

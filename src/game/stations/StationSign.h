#pragma once

#include "game/stations/SignLettering.h"

namespace Railway::Game {

/// The name of a site in the player's language, on a board that lies in its object's x-y plane.
class StationSign final : public SignLettering {
public:
    static constexpr bool Cloneable = true;

    StationSign();

private:
    std::string Front() const override;
};

}  // namespace Railway::Game

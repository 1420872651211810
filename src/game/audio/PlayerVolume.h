#pragma once

namespace Railway::Game {

/// The player's four volume settings, as the factors that sounds apply. They are the defaults until the game is ready.
struct PlayerVolume {
    static float Music();
    static float Effects();
    /// The player's own train, on top of the effects: a slider that stands at 1 in its middle.
    static float LocoMul();
    /// Places and weather: the effects times a slider of their own.
    static float Ambient();
};

}  // namespace Railway::Game

#pragma once

#include <functional>

namespace Engine {
class RandomGenerator;
}

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
struct GameState;
class GameClock;
class Progression;

/// What every board of goals or offers works with. The service that gathers the boards hands each a copy.
struct BoardContext {
    GameState& state;
    const GameCatalog* catalog;  ///< may be missing
    const GameBalance* balance;  ///< may be missing
    GameClock& clock;
    Progression& progression;
    std::function<void()> notify;  ///< to call after every change: it saves, and tells the screens

    BoardContext(GameState& state, const GameCatalog* catalog, GameClock& clock, Progression& progression,
                 std::function<void()> notify);

    /// The balance, or the built-in one, whose lists are empty.
    const GameBalance& Rules() const;
    /// The local date of the game's clock, as a Progression::DayKey.
    int Today() const;
    /// A generator for the next order or run. Its id is part of the seed, so two offers of one second differ.
    Engine::RandomGenerator Rng() const;
    /// Orders and runs share one counter.
    int TakeOfferId();
};

}  // namespace Railway::Game

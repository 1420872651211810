#pragma once

#include <functional>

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

    /// The local date of the game's clock, as a Progression::DayKey.
    int Today() const;
};

}  // namespace Railway::Game

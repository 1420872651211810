#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameCatalog;
struct GameState;
class GameClock;
class Progression;
class SaveSystem;
class Stats;

/// Onboarding, daily tasks, achievements, the daily reward and the season pass.
class ObjectivesService {
public:
    ObjectivesService(GameState&, const GameCatalog*, GameClock&, Progression&, Stats&, SaveSystem&) {}

    void Bind() {}
    void Unbind() {}
    void Tick(float) {}
};

}  // namespace Railway::Game

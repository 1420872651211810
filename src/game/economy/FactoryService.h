#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameCatalog;
struct GameState;
class GameClock;
class OfflineSeconds;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// Production, stock and prices of the industries.
class FactoryService {
public:
    FactoryService(GameState&, const GameCatalog*, GameClock&, Wallet&, RealTimeJobs&, SaveSystem&,
                   std::int64_t /*maxOfflineSeconds*/) {}

    void SimulateAll() {}
    void Tick(float) {}
};

}  // namespace Railway::Game

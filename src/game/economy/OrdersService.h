#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameCatalog;
struct GameState;
class FactoryService;
class GameClock;
class Progression;
class SaveSystem;
class Wallet;

/// Warehouse orders and scheduled passenger runs.
class OrdersService {
public:
    OrdersService(GameState&, const GameCatalog*, GameClock&, Wallet&, Progression&, FactoryService&, SaveSystem&) {}

    void Bind() {}
    void Unbind() {}
    void Tick(float) {}
};

}  // namespace Railway::Game

#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameCatalog;
struct GameState;
class BaseService;
class Fleet;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// Buys, sells, services and couples the vehicles of the fleet.
class GarageService {
public:
    GarageService(GameState&, const GameCatalog*, Wallet&, RealTimeJobs&, Fleet&, BaseService&, SaveSystem&) {}
};

}  // namespace Railway::Game

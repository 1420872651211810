#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

struct GameBalance;
struct GameCatalog;
class FactoryService;
class GameClock;
class Wallet;

/// The market for the goods in the player's warehouse.
class ExchangeService {
public:
    ExchangeService(const GameCatalog*, const GameBalance*, GameClock&, Wallet&, FactoryService&) {}
};

}  // namespace Railway::Game

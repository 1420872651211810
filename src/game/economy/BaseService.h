#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

enum class StaffKind;
struct GameBalance;
struct GameState;
class FactoryService;
class GameClock;
class RealTimeJobs;
class SaveSystem;
class Wallet;

/// The player's base: upgrades, staff, research and passive income.
class BaseService {
public:
    BaseService(GameState&, const GameBalance*, GameClock&, Wallet&, RealTimeJobs&, FactoryService&, SaveSystem&) {}

    int StaffCount(StaffKind) const { return 0; }
    void Simulate() {}
    void Tick(float) {}
};

}  // namespace Railway::Game

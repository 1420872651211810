#pragma once

#include "game/core/RailwayGame.h"

namespace Railway::Game {

/// One applied save and the services that stand on it. The root replaces them all together.
///
/// They are listed in the order in which they are built, and each may use those above it.
struct GameServices {
    explicit GameServices(std::shared_ptr<GameState> state);
    ~GameServices();

    /// Apart from the constructor, so that whatever was built stays within reach when a later service fails.
    void Build(const RailwayGame& game, std::int64_t maxOfflineSeconds);
    /// One frame of real time.
    void Tick(float realDelta);
    /// Stops listening to the rest of the game.
    void Unbind();

    const std::shared_ptr<GameState> state;
    std::unique_ptr<GameClock> clock;
    std::unique_ptr<Wallet> wallet;
    std::unique_ptr<RealTimeJobs> jobs;
    std::unique_ptr<Fleet> fleet;
    std::unique_ptr<FactoryService> factories;
    std::unique_ptr<Stats> stats;
    std::unique_ptr<Progression> progression;
    std::unique_ptr<BaseService> base;
    std::unique_ptr<GarageService> garage;
    std::unique_ptr<ExchangeService> exchange;
    std::unique_ptr<ObjectivesService> objectives;
    std::unique_ptr<OrdersService> orders;
    std::unique_ptr<LanguageService> language;
};

}  // namespace Railway::Game

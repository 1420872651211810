/*
 * Builds the services of one save, advances them each frame and detaches the listening ones. Build
 * passes each service references to those made before it, so its order is a dependency order and
 * moving a line up can dereference a null pointer. Tick checks no pointer and therefore needs a
 * Build that ran to its end, while Unbind also copes with a partial one.
 */
#include "game/core/GameServices.h"

#include "game/core/GameClock.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Stats.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/ExchangeService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/localisation/LanguageService.h"

namespace Railway::Game {

GameServices::GameServices(std::shared_ptr<GameState> state) : state(std::move(state)) {}

// Members are destroyed in reverse order, so a service goes before those it refers to, and the
// state goes last.
GameServices::~GameServices() = default;

void GameServices::Build(const RailwayGame& game, std::int64_t maxOfflineSeconds) {
    const GameCatalog* catalog = game.Catalog();
    const GameBalance* balance = game.Balance();
    SaveSystem& saves = game.Saves();

    clock = std::make_unique<GameClock>(*state);
    wallet = std::make_unique<Wallet>(state->wallet, saves);
    jobs = std::make_unique<RealTimeJobs>(*state, *clock, *wallet, saves);
    jobs->SecondsPerGem = game.secondsPerGem;
    fleet = std::make_unique<Fleet>(*state, catalog, saves);
    factories = std::make_unique<FactoryService>(*state, catalog, *clock, *wallet, *jobs, saves, maxOfflineSeconds);
    stats = std::make_unique<Stats>(*state, saves);
    stats->Bind();
    progression = std::make_unique<Progression>(*state, balance, *wallet, saves);
    progression->Bind();
    base = std::make_unique<BaseService>(*state, balance, *clock, *wallet, *jobs, *factories, saves);
    garage = std::make_unique<GarageService>(*state, catalog, *wallet, *jobs, *fleet, *base, saves);
    exchange = std::make_unique<ExchangeService>(catalog, balance, *clock, *factories);
    objectives = std::make_unique<ObjectivesService>(*state, catalog, *clock, *progression, *stats, saves);
    objectives->Bind();
    orders = std::make_unique<OrdersService>(*state, catalog, *clock, *wallet, *progression, *factories, saves);
    orders->Bind();
    language = std::make_unique<LanguageService>(*state, saves);
}

void GameServices::Tick(float realDelta) {
    // The clock ticks before the services that were given a reference to it.
    clock->Tick();
    jobs->Tick();
    factories->Tick(realDelta);
    base->Tick(realDelta);
    objectives->Tick(realDelta);
    orders->Tick(realDelta);
    // Counts real time, so play time also grows while GamePause holds the time scale at 0.
    state->playSeconds += realDelta;
}

void GameServices::Unbind() {
    // If Build threw halfway, the later pointers are still null, hence the checks.
    if (stats) stats->Unbind();
    if (progression) progression->Unbind();
    if (objectives) objectives->Unbind();
    if (orders) orders->Unbind();
    if (language) language->Dispose();
}

}  // namespace Railway::Game

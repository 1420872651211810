// PROVISIONAL: what a game needs to start, until each service has its own source file.
#include "game/core/GameBalance.h"
#include "game/economy/BaseService.h"
#include "game/economy/ExchangeService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/economy/Tutorial.h"

namespace Railway::Game {

// Static storage keeps this valid for the whole run, so an ExchangeService can rely on it whatever
// balance pointer its constructor is given.
static const GameBalance defaults;
FactoryService::FactoryService(GameState& a, const GameCatalog* b, GameClock& c, Wallet& d, RealTimeJobs& e,
                               SaveSystem& f, std::int64_t g)
    : state(a), catalog(b), clock(c), wallet(d), jobs(e), save(f), maxOfflineSeconds(g) {}
void FactoryService::SimulateAll() {}
void FactoryService::Tick(float) {}
BaseService::BaseService(GameState& a, const GameBalance* b, GameClock& c, Wallet& d, RealTimeJobs& e, FactoryService&,
                         SaveSystem& f)
    : state(a), balance(b), clock(c), wallet(d), jobs(e), save(f) {}
// Reports nobody of any kind, so staff effects computed from this count start from zero.
int BaseService::StaffCount(StaffKind) const {
    return 0;
}
void BaseService::Simulate() {}
void BaseService::Tick(float) {}
ExchangeService::ExchangeService(const GameCatalog* a, const GameBalance*, GameClock& c, FactoryService& d)
    : catalog(a), balance(defaults), clock(c), factories(d) {}
// The catalog argument is dropped and `balance` is null, so code added to this class must test
// `balance` before reading through it.
GarageService::GarageService(GameState& a, const GameCatalog*, Wallet& b, RealTimeJobs& c, Fleet& d, BaseService& e,
                             SaveSystem& f)
    : state(a), balance(nullptr), wallet(b), jobs(c), fleet(d), baseService(e), save(f) {}
// The state changes before the event is raised, so listeners already read the new value. The event
// is raised even when the value stays the same.
void GarageService::SetDeployed(bool deployed) {
    state.train.deployed = deployed;
    Changed.Raise();
}
// Gives the definition's base figures without adding upgrade levels. An unknown locomotive yields
// a value-initialised result instead of an error.
GarageService::LocoStats GarageService::StatsFor(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    const auto base = fleet.Definition(locomotive);
    if (!base) return {};
    // A model that defines no autopilot upgrade counts as having autopilot built in; one that does
    // define it needs at least level 1.
    const bool autopilot = !base->FindUpgrade("autopilot") || Fleet::UpgradeLevel(*locomotive, "autopilot") > 0;
    return {base->maxSpeedKmh, base->acceleration, base->brakeDeceleration, base->fuelCapacity, 1, autopilot};
}
ObjectivesService::ObjectivesService(GameState& a, const GameCatalog* b, GameClock& c, Progression& d, Stats& e,
                                     SaveSystem& f)
    : ObjectivesService({a, b, nullptr, c, d, {}}, e, f) {}
ObjectivesService::ObjectivesService(const BoardContext& c, Stats& s, SaveSystem& f)
    : OnboardingChain(c), DailyTaskBoard(c, *this), AchievementBoard(c, s), DailyStreak(c, *this), SeasonPass(c, *this),
      save(f) {}
void ObjectivesService::Bind() {}
void ObjectivesService::Unbind() {}
void ObjectivesService::Tick(float) {}
// The context gets a null balance and an empty callback here, so the boards that share it cannot
// count on either.
OrdersService::OrdersService(GameState& a, const GameCatalog* b, GameClock& c, Wallet& w, Progression& d,
                             FactoryService& e, SaveSystem& f)
    : OrdersService({a, b, nullptr, c, d, {}}, w, e, f) {}
OrdersService::OrdersService(const BoardContext& c, Wallet& w, FactoryService& e, SaveSystem& f)
    : WarehouseOrders(c, w, e), ScheduledRuns(c, w, e), save(f) {}
void OrdersService::Tick(float) {}
void ScheduledRuns::BindRuns() {}
void ScheduledRuns::UnbindRuns() {}
// While this answers false, OnboardingChain::OnPassengers counts passenger deliveries towards the
// first mission at once.
bool Tutorial::Active() {
    return false;
}
bool Tutorial::HoldsDeparture(const TrainConsist&) const {
    return false;
}
bool Tutorial::ShouldHoldAtLake(const TrainConsist&, float) {
    return false;
}
// Leaves the checkpoint as the caller filled it.
void Tutorial::CaptureTrip(TripCheckpoint&) const {}

}  // namespace Railway::Game

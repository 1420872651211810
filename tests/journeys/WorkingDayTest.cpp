/*
 * Plays three stretches of ordinary work and compares the money, experience, statistics and daily
 * tasks that result with sums done here. The fixture starts the game, opens its features, holds
 * back price events and other trains, and returns to the depot, so that the figures can be
 * foreseen. The tests then act through the player and the driver, and read the outcome from the
 * ledger and the game's state. The last one is about right of way: it plans a route across the
 * player's and asks at several moments whether a train on it would have to wait.
 */
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Stats.h"
#include "game/core/Wallet.h"
#include "game/economy/FactoryService.h"
#include "game/economy/ObjectivesService.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/track/CargoStation.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/RightOfWay.h"
#include "game/traffic/RoutePlanner.h"
#include "journeys/Driver.h"
#include "journeys/Ledger.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

/// A player who has every feature and no mission sets out from the depot to earn money. The figures expected here are
/// worked out from the rules and the shipped data, not asked of the services that apply them.
class WorkingDay : public testing::Test {
protected:
    // The order of these members matters: the player refers to the playtest, the driver is given
    // the player, and TheGame dereferences an instance that has to exist by then.
    Playtest play;
    Player player{play};
    Driver driver{player};
    RailwayGame& game = Player::TheGame();
    Ledger ledger;

    void SetUp() override {
        player.WaitForTheGame();
        game.State().tutorial.done = true;
        game.State().onboarding.allOpen = true;
        // A day ahead, so that no price event changes the unit prices during the test.
        game.State().nextPriceEventUnix = play.UnixNow() + 24 * 3600;
        // Other trains would turn a signal red in front of the driver at a moment that no figure here can foresee.
        AiTraffic::SetCount(0);
        player.ReturnToDepot();
    }

    /// One more task for today, too large to be finished.
    std::shared_ptr<TaskProgress> AddTask(TaskKind kind, std::string good = {}) {
        // The pointer returned shares the task with the game's own list, so a test can read its
        // progress later without searching for it.
        return game.State().daily.tasks.emplace_back(std::make_shared<TaskProgress>(
            TaskProgress{.kind = static_cast<int>(kind), .good = std::move(good), .target = 1e6}));
    }

    // The train must have a wagon of this class, as the result of the search is dereferenced
    // directly.
    static const WagonCargo& Wagon(CargoClass kind) {
        const auto& wagons = CargoManager::Instance->TrainWagons();
        return **std::ranges::find_if(wagons, [&](const auto& wagon) { return wagon->Class() == kind; });
    }
};

/// Coins for so many units, when every unit traded moves the price toward `limit` times what it was.
double TradeValue(double unitPrice, int units, double limit) {
    // The first unit costs the plain price, and each one after it a little more or less. At 16
    // with a limit of 1.6, the 60th costs 16 * (1 + 0.6 * 0.179), about 17.71; a limit below 1
    // makes the price fall instead.
    double coins = 0;
    for (int traded = 0; traded < units; ++traded)
        coins += unitPrice * (1 + (limit - 1) * (1 - std::exp(-traded / 300.0)));
    return coins;
}

TEST_F(WorkingDay, WoodIsBoughtHauledAndSold) {
    constexpr int Tonnes = 60;
    constexpr double Rounding = Tonnes / 2.0;  ///< each tonne is paid for in whole coins
    const auto woodTask = AddTask(TaskKind::Cargo, "wood"), oreTask = AddTask(TaskKind::Cargo, "ore");
    const auto earnTask = AddTask(TaskKind::Earn), distanceTask = AddTask(TaskKind::Distance);
    FactoryService& sites = game.Factories();
    game.State().profile.level =
        std::max(game.State().profile.level, game.Catalog()->Wagon("timber_car")->requiredLevel);
    player.BuyWagon("timber_car");
    player.Depart();

    driver.DriveTo("forest");
    const float stock = sites.Stock("forest", "wood");
    const std::int64_t loadingFrom = play.UnixNow();
    player.Load();
    const float minutes = static_cast<float>(play.UnixNow() - loadingFrom) / 60;
    EXPECT_EQ(Wagon(CargoClass::Timber).Amount(), Tonnes);
    // The forest goes on producing 12 tonnes a minute while the wagon is loaded: after two minutes
    // the stock would be down by 60 - 24 = 36.
    EXPECT_NEAR(sites.Stock("forest", "wood"), stock - Tonnes + 12 * minutes, 1);
    EXPECT_NEAR(-ledger.Coins("buy_wood"), TradeValue(16, Tonnes, 1.6), Rounding);

    driver.DriveTo("wood_plant");
    player.Unload();
    const std::int64_t revenue = ledger.Coins("sell_wood");
    EXPECT_THAT(play.Texts(), testing::Contains(testing::AllOf(testing::HasSubstr(Wallet::Format(revenue)),
                                                               testing::HasSubstr("Wood"))));
    EXPECT_TRUE(Wagon(CargoClass::Timber).IsEmpty());
    // The plant may already have sawn some of the wood, at 1.5 tonnes for one of boards. With 10
    // of boards made, 45 of wood are left, and 45 + 15 gives the 60 delivered.
    EXPECT_NEAR(sites.Stock("wood_plant", "wood") + 1.5f * sites.Stock("wood_plant", "boards"), Tonnes, 0.01);
    EXPECT_NEAR(revenue, TradeValue(16 * 1.5 * 1.75, Tonnes, 0.55), Rounding);

    player.ReturnToDepot();
    // The wagon cost 3000. The ledger holds the purchase of wood as a negative sum, so it is
    // added.
    EXPECT_EQ(game.Wallet().Coins(), 10'000 - 3000 + ledger.Coins("buy_wood") + revenue);
    EXPECT_EQ(game.Progression().TotalXp(), 4 * Tonnes);
    EXPECT_EQ(game.Stats().Get("cargo_wood"), Tonnes);
    EXPECT_EQ(game.Stats().Get(Stats::CargoTotal), Tonnes);
    EXPECT_EQ(game.Stats().Get(Stats::MoneyEarned), revenue);
    EXPECT_NEAR(game.Stats().Get(Stats::DistanceKm), 4, 0.4);
    EXPECT_EQ(woodTask->progress, Tonnes);
    // The ore task must stay at nothing, which shows that cargo tasks tell goods apart.
    EXPECT_EQ(oreTask->progress, 0);
    EXPECT_EQ(earnTask->progress, revenue);
    EXPECT_NEAR(distanceTask->progress, game.Stats().Get(Stats::DistanceKm), 0.001);
}

TEST_F(WorkingDay, PassengersAreCarriedOverThreeStops) {
    const auto task = AddTask(TaskKind::Passengers);
    std::map<std::string, std::map<std::string, int>> riders;  ///< by where they go, and then where they came from
    int carried = 0;
    double fares = 0;
    player.Depart();
    const WagonCargo& coach = Wagon(CargoClass::Passengers);

    for (const std::string stop : {"central_station", "stop_pines", "stop_meadow"}) {
        driver.DriveTo(stop);
        player.ServePassengers();
        // Those bound for this stop leave the coach, so their groups are taken out of the map as
        // they are counted.
        for (const auto& [from, count] : std::exchange(riders[stop], {})) {
            carried += count;
            // A ride of 5 km pays (10 + 6) * 2.2 = 35.2 coins.
            fares += count * (10 + 1.2 * CargoManager::DistanceKm(from, stop)) * 2.2;
        }
        for (const auto& [to, count] : coach.PassengersByDestination()) {
            // The coach knows only where its passengers go. Those who got on earlier are
            // subtracted: with 12 aboard for a stop, 5 of them from before, 7 boarded here.
            int earlier = 0;
            for (const auto& group : riders[to]) earlier += group.second;
            riders[to][stop] = count - earlier;
        }
        EXPECT_EQ(coach.PassengersTo(stop), 0);
        EXPECT_EQ(coach.Amount(), coach.Capacity()) << stop;
        // Fares are paid in whole coins, so each passenger may account for half a coin of
        // difference.
        EXPECT_NEAR(ledger.Coins("fare"), fares, carried / 2.0) << stop;
    }

    EXPECT_GT(carried, 10);
    EXPECT_EQ(game.Wallet().Coins(), 10'000 + ledger.Coins("fare"));
    EXPECT_EQ(game.Progression().TotalXp(), 4 * carried);
    EXPECT_EQ(game.Stats().Get(Stats::PassengersKey), carried);
    EXPECT_EQ(game.Stats().Get(Stats::MoneyEarned), ledger.Coins("fare"));
    EXPECT_EQ(task->progress, carried);
}

TEST_F(WorkingDay, ATrainFromTheBranchLineLetsThePlayerThroughTheJunctionFirst) {
    const auto zoneOf = [](std::string_view site) {
        return *std::ranges::find_if(CargoStation::All(), [&](const auto& zone) { return zone->factoryId == site; });
    };
    const Ref<CargoStation> from = zoneOf("oil_field"), to = zoneOf("central_station");
    std::vector<TrackSpan> route, otherWay;
    const PlannedRoute one = RoutePlanner::Plan(from->Cursor(), to->segment, to->distance, 0, route);
    // The train may set out either way from the oil field; the cheaper plan is kept, and a tie
    // keeps the first.
    if (RoutePlanner::Plan(from->Cursor().Reversed(), to->segment, to->distance, 0, otherWay).cost < one.cost)
        route = otherWay;
    RightOfWay rightOfWay;
    const auto mustWait = [&](float stoppingDistance) {
        return rightOfWay.DistanceToWait(route, 0, stoppingDistance) < Infinity;
    };

    player.Depart();
    EXPECT_FALSE(mustWait(0)) << "for a player who stands in the depot";
    player.SetLever(3);
    player.Until([&] { return mustWait(0); }, 60, "the junction to be claimed");
    // With a stopping distance as long as the whole route, the train could no longer halt before
    // the junction, so it is not told to wait.
    EXPECT_FALSE(mustWait(route.back().EndOffset())) << "when it is too late to stop";
    driver.DriveTo("central_station");
    EXPECT_FALSE(mustWait(0)) << "once the player is through";
}

}  // namespace
}  // namespace Railway::Game

/*
 * Plays the company's services (garage, base, sites, staff and orders) against a running game and
 * checks prices, refusals and what a closed game catches up on. The cases start from the rich
 * player of EconomyFixture, except the one on service prices, which takes a bare TestGame. Time
 * passes in two ways: game.Restart closes the game for a number of seconds and opens it again,
 * while game.Run plays on. After a restart the services are reached through game afresh, and
 * earnings are measured against a balance noted beforehand.
 */
#include "EconomyFixture.h"

#include "game/core/RealTimeJobs.h"

namespace Railway::Game {
namespace {

using namespace testing;
using Company = EconomyFixture;

TEST_F(Company, EveryKindOfJobFinishesWhileTheGameIsClosed) {
    // Written straight into the state, so the centre stands at once and the research below needs
    // no building time first.
    game->State().baseUpgrades.push_back({BaseService::ResearchCenter, 1});
    ASSERT_TRUE(game->Garage().TryBuyLocomotive(game->Catalog()->Locomotive("vl60"), 30));
    // Index 0 is the locomotive that the player starts with and index 1 the one just bought. The
    // worn condition gives the repair job something to do.
    game->Fleet().Locomotives()[1]->condition = 40;
    // Read before any job starts, as the base for the two factors of 1.04 expected later: one for
    // the max_speed upgrade, one for the speed_1 research.
    const float speed = game->Garage().StatsFor(game->Fleet().Locomotives()[0]).maxSpeedKmh;

    ASSERT_TRUE(game->Garage().TryUpgrade(game->Fleet().Locomotives()[0], "max_speed"));
    ASSERT_TRUE(game->Garage().TryRepair(game->Fleet().Locomotives()[1]));
    ASSERT_TRUE(game->Base().TryUpgrade(BaseService::WarehouseKey));
    ASSERT_TRUE(game->Base().TryResearch("speed_1"));
    ASSERT_TRUE(Sites().TryBuy("forest"));
    ASSERT_TRUE(Sites().TryStartUpgrade("forest", FactoryService::StorageKey));
    game->Jobs().Start(BaseService::LegacyBuildJob, "", "", 1, 60);
    // The second locomotive is under repair, which blocks an upgrade of it. The warehouse likewise
    // refuses a second upgrade while the first runs, and its capacity stays at 25 until that job
    // is done.
    EXPECT_THAT(game->Garage().TryUpgrade(game->Fleet().Locomotives()[1], "brakes"), IsRefusedWith("garage.busy"));
    EXPECT_THAT(game->Base().TryUpgrade(BaseService::WarehouseKey), IsRefusedWith("upgrade.in_progress"));
    EXPECT_EQ(Sites().WarehouseCapacity(), 25);

    game.Restart(Hour);
    // An empty list means that the job started by hand under the legacy kind has been worked off
    // too, not just those that the services started.
    EXPECT_THAT(game->Jobs().All(), IsEmpty());
    EXPECT_FLOAT_EQ(game->Garage().StatsFor(game->Fleet().Locomotives()[0]).maxSpeedKmh, speed * 1.04f * 1.04f);
    EXPECT_EQ(game->Fleet().Locomotives()[1]->condition, 100);
    EXPECT_EQ(Sites().WarehouseCapacity(), 60);
    EXPECT_EQ(Sites().StorageLimit("forest"), 450);
}

TEST_F(Company, StaffEarnForEightHoursOfAbsenceAndOnlyOnce) {
    EXPECT_THAT(game->Base().TryHire(StaffKind::Scientists), IsRefusedWith("research.need_center"));
    const std::int64_t rich = Coins();
    for (int hire = 0; hire < 3; ++hire) ASSERT_TRUE(game->Base().TryHire(StaffKind::Drivers));
    // Each further driver costs half as much again: 3000, then 4500, then 6750, which makes 14250.
    EXPECT_EQ(rich - Coins(), 3000 + 4500 + 6750);

    const std::int64_t before = Coins();
    game.Restart(20 * Hour);
    // Three drivers earn 180 coins an hour each. Of the 20 hours away 8 are paid, so 8 * 3 * 180 =
    // 4320. The second restart lets no time pass and must not pay that sum again.
    EXPECT_EQ(game->OfflineEarned().coins, 8 * 3 * 180);
    game.Restart();
    EXPECT_EQ(Coins() - before, 8 * 3 * 180);

    // Three drivers bring 540 coins an hour, or 0.15 a second, so 61 seconds give 9.15. Dropping
    // the fraction at every update would leave nothing.
    game.Run(61, 0.25f);
    EXPECT_NEAR(Coins() - before, 8 * 3 * 180 + 9, 1) << "fractions of a coin add up";
}

TEST_F(Company, SlotsRoundHalfToEvenTheLastWagonLevelGivesThirtyAndGemsBuyByTheirPack) {
    GameBalance& balance = *game->Catalog()->balance;
    std::vector<UpgradeLevel>& sheds = balance.BaseUpgrade(BaseService::LocoSlots)->track.levels;
    std::vector<UpgradeLevel>& yards = balance.BaseUpgrade(BaseService::WagonSlots)->track.levels;
    // Halves on both sides of an even number tell the rounding apart: 2.5 goes down to 2 and 3.5
    // goes up to 4. The last wagon level is set to 12 to show that its value is passed over in
    // favour of 30.
    sheds[0].value = 2.5f, sheds[1].value = 3.5f, yards.back().value = 12;
    const auto slotsAt = [&](const char* key, int level) {
        // Replaces the whole list, so one upgrade at a time is in force and no earlier call leaves
        // a trace.
        game->State().baseUpgrades = {{key, level}};
        return std::string(key) == BaseService::LocoSlots ? game->Base().LocoSlotCount()
                                                          : game->Base().WagonSlotCount();
    };
    const int last = static_cast<int>(yards.size());
    EXPECT_EQ(slotsAt(BaseService::LocoSlots, 1), 2);
    EXPECT_EQ(slotsAt(BaseService::LocoSlots, 2), 4);
    EXPECT_EQ(slotsAt(BaseService::WagonSlots, 0), 6);
    // Level n reads entry n - 1 of the track: the level before the last still follows its own
    // value, while the last one and levels past the end give 30.
    EXPECT_EQ(slotsAt(BaseService::WagonSlots, last - 1), RoundToInt(yards[last - 2].value));
    EXPECT_EQ(slotsAt(BaseService::WagonSlots, last), 30);
    EXPECT_EQ(slotsAt(BaseService::WagonSlots, last + 3), 30);

    const std::int64_t before = Coins();
    ASSERT_TRUE(game->Base().TryBuyCoins(60));
    // 60 gems match no pack exactly and take the bonus of the pack of 50: 60 * 100 * 1.15 = 6900.
    EXPECT_EQ(Coins() - before, 6900) << "the pack of 50 adds 15 %";
}

TEST_F(Company, AMultipleUnitShedsFreightWagonsAndADeployedTrainIsFrozen) {
    GarageService& garage = game->Garage();
    ASSERT_TRUE(garage.TryBuyWagon(game->Catalog()->Wagon("timber_car"), 30));
    ASSERT_TRUE(garage.TryBuyLocomotive(game->Catalog()->Locomotive("er2"), 30));
    // The starting locomotive and the er2 fill both slots, so this purchase fails for want of room
    // and not of money.
    EXPECT_THAT(garage.TryBuyLocomotive(game->Catalog()->Locomotive("vl60"), 30), IsRefusedWith("shop.no_loco_slots"));
    const auto coach = game->Fleet().Wagons()[0], timber = game->Fleet().Wagons()[1];
    ASSERT_TRUE(garage.TryToggleWagon(timber->uid));
    // The coach stands first in the train, so it cannot move further forward. One place back puts
    // the timber wagon ahead of it.
    EXPECT_FALSE(garage.TryMoveWagon(coach->uid, -1));
    EXPECT_TRUE(garage.TryMoveWagon(coach->uid, 1));
    EXPECT_THAT(game->State().train.wagons, ElementsAre(timber->uid, coach->uid));

    garage.SetDeployed(true);
    EXPECT_THAT(garage.TryToggleWagon(timber->uid), IsRefusedWith("garage.return_first"));
    garage.SetDeployed(false);
    // Changing to the multiple unit uncouples the timber wagon by itself, and the toggle below
    // cannot bring it back. The wagon stays in the fleet and can still be sold.
    ASSERT_TRUE(garage.TrySelectLocomotive(game->Fleet().Locomotives()[1]->uid));
    EXPECT_THAT(game->State().train.wagons, ElementsAre(coach->uid));
    EXPECT_THAT(garage.TryToggleWagon(timber->uid), IsRefusedWith("garage.passenger_only"));

    const std::int64_t before = Coins();
    EXPECT_TRUE(garage.TrySellWagon(timber));
    EXPECT_FALSE(garage.TrySellWagon(timber)) << "it is sold already";
    EXPECT_EQ(Coins() - before, 3000);
}

TEST(Garage, PricesServiceByWhatIsMissing) {
    TestGame game;
    GarageService& garage = game->Garage();
    const auto locomotive = garage.SelectedLocomotive();
    locomotive->condition = 99.5f;
    // Half a point of wear is still charged, with 20 coins and 3 seconds, and not rounded away to
    // nothing.
    EXPECT_EQ(garage.RepairCost(locomotive), 20);
    EXPECT_EQ(garage.RepairSeconds(locomotive), 3);

    // Fuel below zero still gets a price, one that the wallet cannot meet. With the tank at 5900
    // the same call succeeds, so the charge follows the missing fuel.
    locomotive->fuel = -1;
    EXPECT_EQ(garage.RefuelCost(locomotive), 12'000);
    EXPECT_THAT(garage.TryRefuel(locomotive), IsRefusedWith("common.not_enough_money"));
    locomotive->fuel = 5900;
    EXPECT_TRUE(garage.TryRefuel(locomotive));
    EXPECT_EQ(game->Wallet().Coins(), 9800);
    EXPECT_THAT(garage.TryRefuel(locomotive), IsRefusedWith("garage.tank_full"));
}

TEST_F(Company, TheOrderBoardAlwaysHoldsOneThatFitsAndPaysItOnce) {
    OrdersService& board = game->Orders();
    // 25 is the capacity of the warehouse before any upgrade, so an order that fits can be
    // gathered without building first.
    const auto fits = [](const auto& order) { return OrdersService::Fits(*order, 25); };
    for (int refresh = 0; refresh < 15; ++refresh) {
        ASSERT_TRUE(board.TryRefreshOrders());
        ASSERT_THAT(board.Orders(), AllOf(SizeIs(3), Contains(Truly(fits))));
    }
    const auto order = board.Orders()[0];
    EXPECT_THAT(board.TryComplete(order), IsRefusedWith("orders.not_enough"));
    // Each good is put in 0.0005 short of the demand. The order must be met all the same, and the
    // stock must end at exactly 0, not slightly below.
    for (const StockEntry& item : order->items) Sites().WarehousePut(item.good, item.amount - 0.0005f);
    const std::int64_t before = Coins();
    EXPECT_TRUE(board.TryComplete(order));
    EXPECT_FALSE(board.TryComplete(order));
    EXPECT_EQ(Coins() - before, order->rewardCoins);
    EXPECT_THAT(Sites().Warehouse(), Each(Field(&StockEntry::amount, 0)));

    const int newest = board.Orders().back()->id;
    game.Restart(Day);
    game.Run(6, 0.25f);
    // Ids grow, so ids above the newest of yesterday prove that all three orders were replaced
    // overnight.
    EXPECT_THAT(game->Orders().Orders(), AllOf(SizeIs(3), Each(Pointee(Field(&OrderState::id, Gt(newest))))));
}

TEST_F(Company, AChainOfStopsIsDrivenLegByLegAndPaysLessWhenLate) {
    const auto run = game->Orders().Runs()[0];
    run->from = "stop_east", run->via = {"stop_lake"}, run->to = "central_station";
    // With a fixed distance the route of two legs measures 5 km, whatever the track looks like. It
    // has to be set before the runs are recalculated, since reward and time allowed come from it.
    game->Orders().DistanceKm = [](auto&, auto&) { return 2.5f; };
    game->Orders().RecalculateRuns();
    EXPECT_EQ(run->reward, 1897);
    EXPECT_EQ(run->allowedSeconds, 970);

    ASSERT_TRUE(game->Orders().TryAccept(run));
    EXPECT_THAT(game->Orders().TryAccept(game->Orders().Runs()[1]), IsRefusedWith("schedule.one_at_a_time"));
    // Accepting a run does not start its countdown, so there is no time left to report before
    // anybody has boarded.
    EXPECT_EQ(game->Orders().SecondsLeft(run), std::nullopt);
    GameEvents::Publish(PassengersBoarded{"stop_east", 5});
    GameEvents::Publish(PassengersDelivered{5, 0, "stop_east", "central_station"});
    EXPECT_EQ(game->Orders().RunDestination("stop_east"), "stop_lake") << "no stop can be left out";
    GameEvents::Publish(PassengersDelivered{5, 0, "stop_east", "stop_lake"});

    // The time allowed is 970 seconds, so this arrives 180 seconds late. The delivery itself
    // carries a fare of 0, which leaves the reduced reward, 0.7 * 1897 or about 1328, as the gain.
    game.Restart(970 + 180);
    const std::int64_t before = Coins();
    GameEvents::Publish(PassengersDelivered{5, 0, "stop_lake", "central_station"});
    EXPECT_NEAR(Coins() - before, 0.7 * 1897, 4);
    EXPECT_EQ(game->State().battlePass.points, 30);
    EXPECT_EQ(game->Orders().ActiveRun(), nullptr);
    EXPECT_EQ(game->Orders().RunsLeftToday(), 2);
    game.Restart(Day);
    EXPECT_EQ(game->Orders().RunsLeftToday(), 3);
}

/// A save damaged past its stops: a run whose stage lies before its first stop goes on from its first leg, and one
/// whose stage lies beyond its last stop waits for nothing.
TEST_F(Company, ARunSavedWithAStageOutsideItsStopsGoesOnFromTheFirstLegOrNotAtAll) {
    const auto run = game->Orders().Runs()[0];
    run->from = "stop_east", run->via = {"stop_lake"}, run->to = "central_station";
    ASSERT_TRUE(game->Orders().TryAccept(run));
    GameEvents::Publish(PassengersBoarded{"stop_east", 5});

    // A negative stage counts as the first leg, so arriving at the lake moves it to 1 and not to
    // -3.
    run->stage = -4;
    GameEvents::Publish(PassengersDelivered{5, 0, "stop_east", "stop_lake"});
    EXPECT_EQ(run->stage, 1);
    EXPECT_EQ(game->Orders().RunDestination("stop_lake"), "central_station");

    run->stage = 5;
    GameEvents::Publish(PassengersDelivered{5, 0, "stop_lake", "central_station"});
    // Beyond the last stop a delivery changes nothing: the run is neither finished nor dropped and
    // stays the active one.
    EXPECT_EQ(run->stage, 5);
    EXPECT_EQ(game->Orders().ActiveRun(), run);
}

}  // namespace
}  // namespace Railway::Game

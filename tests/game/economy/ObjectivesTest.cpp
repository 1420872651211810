/*
 * Checks the goals that keep a player going: daily tasks and rewards, the battle pass,
 * achievements and the chain of onboarding missions. Progress comes from wallet bookings and
 * published events, so the tests pay coins and publish deliveries in place of driving. Cases about
 * midnight or the end of a season restart to 15 seconds before it and then run 25 seconds across
 * it. The onboarding cases start from a new player, and the walk through the whole chain depends
 * on its order, since money, goods and buildings carry over from one mission to the next.
 */
#include "EconomyFixture.h"

#include "engine/base/SubtractiveRandom.h"
#include "game/photo/PhotoMode.h"

namespace Railway::Game {
namespace {

using namespace testing;
using Objectives = EconomyFixture;

TEST(SubtractiveRandom, KeepsItsSequence) {
    SubtractiveRandom zero(0), other(42);
    // The elements of a braced list are evaluated from left to right, so the first two numbers are
    // the first and second draw from the same generator.
    EXPECT_THAT((std::array{zero.Next(), zero.Next(), other.Next()}), ElementsAre(1559595546, 1755192844, 1434747710));
}

TEST_F(Objectives, TasksCountWorkKeepItOverARestartAndChangeAtMidnight) {
    // Replaces the tasks drawn for the day by a single one with a target of 100 coins.
    game->State().daily.tasks = {std::make_shared<TaskProgress>(TaskProgress{int(TaskKind::Earn), "", 100})};
    for (const char* reason : {"reward_order", "passive_drivers", "sell_wagon", "fare"})
        game->Wallet().Add(Currency::Coins, 60, reason);
    game.Restart(game->Objectives().SecondsToNextDailyReward() - 15);

    const auto task = game->Objectives().DailyTasks().at(0);
    // Four payments of 60 were made and one of them counts as earned. The progress has also come
    // through the restart.
    EXPECT_EQ(task->progress, 60);
    EXPECT_FALSE(game->Objectives().TryClaimTask(task));
    // A sale of goods counts as earnings: 60 + 60 = 120 passes the target of 100.
    game->Wallet().Add(Currency::Coins, 60, "sell_wood");
    EXPECT_TRUE(game->Objectives().TryClaimTask(task));
    EXPECT_FALSE(game->Objectives().TryClaimTask(task));

    // Crosses midnight while the game runs, after which three fresh tasks replace the old one.
    game.Run(25, 0.25f);
    EXPECT_THAT(game->Objectives().DailyTasks(), AllOf(SizeIs(3), Each(Pointee(Field(&TaskProgress::progress, 0)))));
}

TEST_F(Objectives, TheStreakWrapsAndAMissedDayStartsItOver) {
    std::vector<int> paid;
    for (const int daysAway : {0, 1, 1, 1, 1, 1, 1, 1, 1, 2}) {
        game.Restart(daysAway * Day);
        // The index is noted before the claim, while it still names the reward about to be paid.
        // Seven rewards make a round, so the eighth day in a row is back at 0 and the ninth at 1.
        // Two days away break the streak and give 0 again.
        paid.push_back(game->Objectives().DailyRewardIndex());
        EXPECT_TRUE(game->Objectives().TryClaimDailyReward());
        EXPECT_FALSE(game->Objectives().TryClaimDailyReward());
    }
    EXPECT_THAT(paid, ElementsAre(0, 1, 2, 3, 4, 5, 6, 0, 1, 0));
}

TEST_F(Objectives, PassTiersAreClaimedOnceAndEndWithTheSeason) {
    // 250 points reach level 2, which opens the tiers 0 and 1. Tier 2 is therefore still refused,
    // while the two rewards of tier 1 are claimed independently of each other.
    game->Progression().Grant({.bpPoints = 250}, "test");
    EXPECT_TRUE(game->Objectives().TryClaimBp(1, false));
    EXPECT_FALSE(game->Objectives().TryClaimBp(1, false));
    EXPECT_TRUE(game->Objectives().TryClaimBp(1, true));
    EXPECT_FALSE(game->Objectives().TryClaimBp(2, false));

    // The level holds until the last seconds of the 30 days. Once they have passed, the points and
    // the record of claims are both gone.
    game.Restart(30 * Day - 15);
    EXPECT_EQ(game->Objectives().BpLevel(), 2);
    game.Run(25, 0.25f);
    EXPECT_EQ(game->Objectives().BpLevel(), 0);
    EXPECT_FALSE(game->Objectives().BpClaimed(1, false));
}

TEST_F(Objectives, AnAchievementPaysOnce) {
    const auto hundredPassengers = game->Balance()->achievements[0];
    EXPECT_FALSE(game->Objectives().TryClaimAchievement(hundredPassengers));
    GameEvents::Publish(PassengersDelivered{120, 0, "stop_east", "stop_lake"});
    EXPECT_TRUE(game->Objectives().TryClaimAchievement(hundredPassengers));
    EXPECT_FALSE(game->Objectives().TryClaimAchievement(hundredPassengers));
}

/// A new player on the shipped data. Only the driving is left out: what a train would do is published instead.
class Onboarding : public Test {
protected:
    std::string Mission() const { return game->Objectives().CurrentStep().value().key; }

    /// Carries passengers at their bare base fare, the least that any journey pays, until the level is reached.
    void WorkTowardsNextMission() {
        for (; Mission() == "reach_level"; ++coachLoads) {
            // A full load is 48 passengers at 22 coins, or 1056. The coins are booked here and the
            // event reports the journey, which brings the experience for the next level.
            game->Wallet().Add(Currency::Coins, 48 * 22, "fare");
            GameEvents::Publish(PassengersDelivered{48, 48 * 22, "stop_east", "stop_lake"});
        }
    }

    void Do(std::string_view mission, const std::function<void()>& deed) {
        WorkTowardsNextMission();
        ASSERT_EQ(Mission(), mission);
        // Taken after the levels have been worked for, so that the step counted below is the one
        // made by the deed. Results of the calls inside a deed may be ignored, because a mission
        // that did not advance fails here.
        const int number = game->State().onboarding.index;
        deed();
        ASSERT_GT(game->State().onboarding.index, number) << mission;
    }

    TestGame game{{.catalog = GameData::LoadCatalog(), .build = AddEverySite}};
    // Counts the loads needed for levels alone, as a measure of how long the chain takes to play.
    int coachLoads = 0;
};

TEST_F(Onboarding, AllSeventeenMissionsCanBeMetAndPaidForWithNothingGranted) {
    Do("first_run", [&] { GameEvents::Publish(PassengersDelivered{8, 0, "stop_lake", "central_station"}); });
    Do("schedule_run", [&] {
        const auto run = game->Orders().EnsureStarterRun("central_station");
        game->Orders().TryAccept(run);
        GameEvents::Publish(PassengersBoarded{run->from, 1});
        GameEvents::Publish(PassengersDelivered{1, 0, run->from, run->to});
    });
    Do("buy_wood_wagon", [&] { game->Garage().TryBuyWagon(game->Catalog()->Wagon("timber_car"), 2); });
    Do("deliver_wood", [&] {
        // Wood delivered before any was bought in this mission earns no progress. The same
        // delivery counts once the purchase has been published.
        GameEvents::Publish(CargoDelivered{"wood", 60, 0, "forest", "wood_plant"});
        EXPECT_EQ(game->Objectives().MissionProgress(), 0) << "the wood must be bought during the mission";
        EXPECT_TRUE(game->Wallet().TrySpend(Currency::Coins, 1100, "buy_wood"));
        GameEvents::Publish(CargoPurchased{"wood", 60, 1100, "forest"});
        GameEvents::Publish(CargoDelivered{"wood", 60, 0, "forest", "wood_plant"});
    });
    Do("daily_reward", [&] { game->Objectives().TryClaimDailyReward(); });
    Do("photo", [&] { PhotoMode::PhotoTaken.Raise({}); });
    Do("daily_task", [&] {
        const auto task = game->Objectives().DailyTasks()[0];
        // The task is filled by hand, since the mission is about claiming it and not about the
        // work.
        task->progress = task->target;
        game->Objectives().TryClaimTask(task);
    });
    Do("pass_claim", [&] { game->Objectives().TryClaimBp(0, false); });
    Do("base_upgrade", [&] { game->Base().TryUpgrade(BaseService::WarehouseKey); });
    Do("open_research", [&] { game->Base().TryUpgrade(BaseService::ResearchCenter); });
    // Starting the centre satisfies the mission above, but the research needs it finished. These
    // two minutes let the building job end.
    game.Restart(120);
    Do("research", [&] { game->Base().TryResearch("brakes_1"); });
    // The amount sold is what the warehouse really took in, as the inner call returns it.
    Do("exchange_sell",
       [&] { game->Factories().SellFromWarehouse("wood", game->Factories().WarehousePut("wood", 5)); });
    Do("order", [&] {
        // At worst it takes a wagon of every kind, and the goods are not free either.
        for (const char* wagon : {"boxcar", "hopper", "tank_car"})
            EXPECT_TRUE(game->Garage().TryBuyWagon(game->Catalog()->Wagon(wagon), game->Progression().Level()));
        game->Orders().EnsureOrders();
        const auto order = game->Orders().Orders().at(0);
        for (const StockEntry& item : order->items) game->Factories().WarehousePut(item.good, item.amount);
        game->Orders().TryComplete(order);
        // Spends as much as the order paid, so the goods put in for free leave no profit to help
        // with the later missions.
        game->Wallet().TrySpend(Currency::Coins, order->rewardCoins, "buy_goods");
    });
    Do("hire", [&] { game->Base().TryHire(StaffKind::Drivers); });
    Do("buy_forest", [&] { game->Factories().TryBuy("forest"); });
    // A price of 0 marks a load taken from the player's own forest, which is why the forest is
    // bought first.
    Do("free_load", [&] { GameEvents::Publish(CargoPurchased{"wood", 1, 0, "forest"}); });
    Do("forest_upgrade", [&] { game->Factories().TryStartUpgrade("forest", FactoryService::StorageKey); });

    EXPECT_FALSE(game->Objectives().OnboardingActive());
    EXPECT_THAT(game.Sent("onb_mission_start"), SizeIs(17));
    EXPECT_THAT(game.Sent("onb_chain_done"), SizeIs(1));
    // A lap of twenty minutes past six stations fills about five coaches: three to six hours in all.
    EXPECT_THAT(coachLoads, AllOf(Ge(45), Le(90)));
}

/// A mission's start is handled once a save, and raises no change notice of the objectives.
TEST_F(Onboarding, AMissionStartsWithoutAChangeNotice) {
    game->State().onboarding.index = 1;
    game->Objectives().CheckOnboarding();
    ASSERT_EQ(Mission(), "reach_level");
    int changes = 0;
    // Subscribed after the state was set up, so that just the change of mission is observed.
    game->Objectives().Changed.Add([&] { ++changes; });
    // Exactly the experience missing for the next level, which ends the wait and starts the
    // mission.
    game->Progression().Grant({.xp = game->Progression().XpToNext()}, "test");

    EXPECT_EQ(Mission(), "schedule_run");
    EXPECT_THAT(game->State().onboarding.granted, Contains("schedule_run"));
    EXPECT_EQ(changes, 0);
}

/// A damaged save may hold any mission number: the chain shows the nearest mission, and goes on from there once.
TEST_F(Onboarding, AMissionNumberOutOfRangeShowsTheNearestMissionAndGoesOnFromIt) {
    game->State().onboarding.index = -3;
    EXPECT_EQ(Mission(), "first_run");
    GameEvents::Publish(PassengersDelivered{8, 0, "stop_lake", "central_station"});
    // Counting on from the stored -3 would give -2 and let the first mission be paid again.
    EXPECT_EQ(game->State().onboarding.index, 1) << "the first mission is paid once";
    EXPECT_EQ(game->Objectives().MissionNumber(), 2);

    game->State().onboarding.index = 40;
    // 40 is brought down to the last of the 17 missions, not taken as a finished chain.
    EXPECT_EQ(game->Objectives().MissionNumber(), 17);
    EXPECT_EQ(game->Objectives().CurrentStep()->level, 7) << "the last mission waits for its level";
}

}  // namespace
}  // namespace Railway::Game

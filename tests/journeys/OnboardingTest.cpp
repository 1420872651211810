/*
 * Plays through the whole chain of missions by way of the interface and checks that it ends within
 * a set range of hours. The test asks for the current step, Play picks the actions for it, and the
 * test then waits for the step to change. Money comes from passenger laps: SaveUp runs them until
 * the wallet covers the next cost. Hauls and window visits are built from the same few helpers,
 * and the number of coaches carries over from one mission to the next.
 */
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/economy/BaseService.h"
#include "game/economy/FactoryService.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/economy/ObjectivesService.h"
#include "game/economy/OrdersService.h"
#include "game/localisation/Loc.h"
#include "journeys/FirstMinutes.h"

#include <iostream>

namespace Railway::Game {
namespace {

constexpr const char* RingStops[] = {"central_station", "stop_pines", "stop_meadow",
                                     "stop_hill",       "stop_east",  "stop_lake"};
constexpr std::int64_t PocketMoney = 1500;  ///< kept back for fuel and repairs
constexpr std::int64_t LongestPlay = 10 * 3600;
constexpr std::int64_t CostOfAnOrder = 16'000;  ///< at most: wagons, room for them, and the goods

/// How a good gets to the warehouse. A product needs its raw good hauled to the plant first.
struct Supply {
    // The wagon carries the finished good. A raw good must have an entry of its own here, since
    // its site and wagon are looked up there.
    std::string good, site, wagon, rawGood{};
};
const Supply Supplies[] = {
    {"wood", "forest", "timber_car"},
    {"ore", "mine", "hopper"},
    {"oil", "oil_field", "tank_car"},
    {"boards", "wood_plant", "boxcar", "wood"},
};

// Null for a good that is not listed, which callers use both to reject orders and to tell that no
// raw good is needed. The pointer leads into the constant table, so it stays valid.
const Supply* SupplyOf(std::string_view good) {
    const auto found = std::ranges::find(Supplies, good, &Supply::good);
    return found == std::end(Supplies) ? nullptr : found;
}

/// A player who does what each mission says, and between missions carries passengers round the ring.
class Onboarding : public FirstMinutes {
protected:
    // Each action has to leave its mission fulfilled, as the test allows only two more seconds for
    // the step to change.
    void Play(const OnbStep& step) {
        using enum OnbKind;
        switch (step.kind) {
        // May return in the middle of a lap, with the train still out on the line.
        case ReachLevel: return CarryPassengersUntil([&] { return game.Progression().Level() >= step.level; });
        case DeliverWood: return Haul("forest", "wood_plant");
        case DailyReward: return ClaimTheDailyReward();
        case Photo: return TakeAPhoto();
        case DailyTask: return FinishADailyTask();
        case PassClaim: return InWindow("Pass", [&] { player.Tap("Level1/Free"); });
        case BaseUpgrade: return UpgradeTheBase(BaseService::WarehouseKey);
        case OpenResearch: return UpgradeTheBase(BaseService::ResearchCenter);
        case Research: return StudyBrakes();
        case ExchangeSell: return SellOnTheExchange();
        case Order: return DeliverAnOrder();
        case Hire: return HireADriver();
        case BuyFactory: return BuyTheSawmill();
        case FreeLoad: return LoadOwnWood();
        case FactoryUpgrade: return UpgradeTheSawmill();
        default: player.GiveUp("the first minutes left " + step.key + " undone");
        }
    }

    double Hours() const { return game.State().playSeconds / 3600; }

private:
    // Goes to the depot first because the train may have been left anywhere on the ring.
    void InWindow(std::string_view name, const std::function<void()>& act) {
        player.ReturnToDepot();
        player.OpenWindow(name);
        act();
        player.CloseWindow();
    }

    void ServiceTheLocomotive() {
        player.ReturnToDepot();
        const auto locomotive = game.Garage().SelectedLocomotive();
        // Fuel of 599 is topped up and 600 is not; condition 70 is repaired and 71 is not.
        if (locomotive->fuel < 600) player.Tap("Service/Refuel");
        if (locomotive->condition > 70) return;
        player.Tap("Service/Repair");
        player.Until([&] { return !game.Garage().RepairJobFor(locomotive); }, 600, "the repair");
    }

    /// Every lap starts in the depot, and takes one more coach whenever that can be afforded.
    void CarryPassengersUntil(const std::function<bool()>& done) {
        while (!done()) {
            if (game.State().playSeconds > LongestPlay) player.GiveUp("the missions take too long");
            ServiceTheLocomotive();
            // Works on a local budget, so one reading of the wallet can pay for several coaches.
            // With one coach and 10,000 coins: 10,000 and then 6,000 exceed 5,500, but 2,000 does
            // not, which makes three coaches. The count is not lowered when money runs short
            // later.
            for (auto coins = game.Wallet().Coins(); coaches < 4 && coins > 4000 + PocketMoney; coins -= 4000)
                ++coaches;
            player.ComposeTrain(std::vector<std::string>(coaches, "coach"));
            player.Depart();
            for (const char* stop : RingStops) {
                driver.DriveTo(stop);
                player.ServePassengers();
                // Checked at every stop, so a goal reached early does not cost the rest of the
                // lap. The time limit above is checked only once a lap.
                if (done()) return;
            }
        }
    }

    // The pocket money comes on top: SaveUp(3000) plays until there are 4,500 coins, and returns
    // at once if they are already there.
    void SaveUp(std::int64_t coins) {
        CarryPassengersUntil([&] { return game.Wallet().Coins() >= coins + PocketMoney; });
    }

    // Runs whatever train is composed at the time, so a caller that needs a certain wagon must
    // compose it first.
    void Haul(const std::string& from, const std::string& to) {
        player.Depart();
        driver.DriveTo(from);
        player.Load();
        driver.DriveTo(to);
        player.Unload();
    }

    void FetchToTheWarehouse(const Supply& supply) {
        // For boards this takes wood from the forest to the wood plant by timber car, waits there
        // until less than one unit of wood is left, and only then sends a boxcar for the boards.
        // Only one stage of raw goods is followed.
        if (const Supply* raw = SupplyOf(supply.rawGood)) {
            player.ComposeTrain({raw->wagon});
            Haul(raw->site, supply.site);
            player.Until([&] { return game.Factories().Stock(supply.site, raw->good) < 1; }, 900, "the plant");
        }
        player.ComposeTrain({supply.wagon});
        Haul(supply.site, "player_base");
    }

    void ClaimTheDailyReward() {
        player.ReturnToDepot();
        player.OpenWindow("Daily");
        player.Tap("DailyWindow/Panel/Claim");
        player.ClosePopups();
    }

    void TakeAPhoto() {
        player.Depart();
        player.OpenWindow("Photo");
        player.Tap("Shot");
        player.Wait(3);
        play.Press(Key::Escape);
        player.Wait(1);
    }

    void FinishADailyTask() {
        const auto& tasks = game.Objectives().DailyTasks();
        // Searches afresh on each call, since progress changes while the laps are driven. The same
        // search then gives the row: the third task is "task2".
        const auto firstDone = [&] {
            return std::ranges::find_if(tasks, [](const auto& task) { return task->progress >= task->target; });
        };
        CarryPassengersUntil([&] { return firstDone() != tasks.end(); });
        InWindow("Tasks", [&] { player.TapRow(Format("task{0}", firstDone() - tasks.begin())); });
    }

    void UpgradeTheBase(const std::string& key) {
        // The price of the first level, which fits only a building that has not been upgraded yet;
        // the wait below for a level above 0 assumes the same.
        SaveUp(game.Balance()->BaseUpgrade(key)->track.levels.front().cost.amount);
        InWindow("Base", [&] {
            player.Tap("Tab0");
            player.TapRow("bu_" + key);
        });
        player.Until([&] { return game.Base().Level(key) > 0; }, 120, "the builders");
        player.ClosePopups();
    }

    void StudyBrakes() {
        InWindow("Base", [&] {
            player.Tap("Tab2");
            player.Tap("rs_brakes/Buttons/Main");
        });
    }

    void SellOnTheExchange() {
        // Leaves just the pocket money as the goal, so that the haul starts with something in
        // hand.
        SaveUp(0);
        FetchToTheWarehouse(*SupplyOf("wood"));
        InWindow("Exchange", [&] { player.TapRow("ex_wood"); });
    }

    /// One that asks for a single good, of which the warehouse can hold enough.
    std::shared_ptr<OrderState> EasyOrder() const {
        const auto isEasy = [&](const StockEntry& item) {
            return SupplyOf(item.good) && item.amount <= game.Factories().WarehouseCapacity();
        };
        for (const auto& order : game.Orders().Orders())
            if (order->items.size() == 1 && isEasy(order->items.front())) return order;
        return nullptr;
    }

    void DeliverAnOrder() {
        SaveUp(CostOfAnOrder);
        InWindow("Tasks", [&] {
            // Stops either at an easy order or when the gems no longer cover a refresh; the check
            // after the window tells the two apart.
            while (!EasyOrder() && game.Wallet().Gems() >= game.Balance()->orderRefreshGems)
                player.TapRow("orders_refresh");
        });
        // The shared pointer keeps the order alive during the hauls. One trip may not bring
        // enough, so they repeat until the order can be completed.
        const auto order = EasyOrder();
        // The lines below dereference the order, so they rely on GiveUp not returning.
        if (!order) player.GiveUp("the gems ran out before an easy order came");
        while (!game.Orders().CanComplete(order)) FetchToTheWarehouse(*SupplyOf(order->items.front().good));
        InWindow("Tasks", [&] { player.TapRow(Format("order{0}", order->id)); });
    }

    void HireADriver() {
        SaveUp(3000);
        InWindow("Base", [&] {
            player.Tap("Tab1");
            player.Tap("staff_Drivers/Buttons/Main");
        });
    }

    void BuyTheSawmill() {
        SaveUp(game.Factories().Def("forest")->purchasePrice.amount);
        player.ComposeTrain({"timber_car"});
        player.Depart();
        driver.DriveTo("forest");
        player.Wait(1);
        // Looks the button up by its localised text, so it is found in whichever language is being
        // played.
        player.TapLabel(Loc::T("dock.buy"));
    }

    void LoadOwnWood() { player.Load(); }

    void UpgradeTheSawmill() {
        SaveUp(game.Factories().Track("forest", "storage")->levels.front().cost.amount);
        InWindow("Factories", [&] { player.TapRow("fu_forest_storage"); });
    }

    // Kept between missions, so later laps start with the longer train already earned.
    std::size_t coaches = 1;
};

TEST_F(Onboarding, AllMissionsArePlayedWithNothingGranted) {
    // Skipped in ordinary runs, because the journey covers hours of game time.
    if (!Playtest::LongRuns()) GTEST_SKIP() << "hours of play";
    PlayThem();
    while (const auto step = game.Objectives().CurrentStep()) {
        std::cout << Format("{0:0.00} h, level {1}, {2} coins: {3}", Hours(), game.Progression().Level(),
                            game.Wallet().Coins(), step->key)
                  << std::endl;
        Play(*step);
        player.Until(
            [&] {
                // The level is compared as well as the key, so moving between two steps that share
                // a key counts as progress.
                const auto now = game.Objectives().CurrentStep();
                return !now || now->key != step->key || now->level != step->level;
            },
            2, "the end of " + step->key);
    }

    std::cout << Format("{0:0.00} h in all\n", Hours());
    for (const auto& [reason, coins] : ledger.Entries()) std::cout << Format("  {0}: {1}\n", reason, coins);
    EXPECT_TRUE(game.State().onboarding.chainDone);
    // Both bounds matter: a chain that can be rushed fails just as one that drags does. The
    // ten-hour limit in the laps only stops a run that gets nowhere.
    EXPECT_GE(Hours(), 3);
    EXPECT_LE(Hours(), 6);
}

}  // namespace
}  // namespace Railway::Game

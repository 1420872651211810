/*
 * Drives the core services of a running game through direct calls and published events, and checks
 * both the stored state and the callbacks this sets off. Handlers append to a shared list, so the
 * order of its entries often matters. Restart builds the next session from the kept state; it
 * drops event subscriptions and repeats the start-up checks.
 */
#include "engine/support/LogCapture.h"
#include "game/core/GameEvents.h"
#include "game/core/Progression.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/SaveSystem.h"
#include "game/core/Stats.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/Fleet.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Expected figures lean on a new game's start: level 1, 10 000 coins and 20 gems.
struct Services : testing::Test {
    TestGame game;
    std::vector<std::string> heard;
};

TEST_F(Services, AHandlerThatThrowsOrLeavesDisturbsNoOther) {
    const LogCapture errors;
    HandlerId once;
    // The handler captures the id by reference because Subscribe returns it only afterwards.
    // Leaving before the throw keeps the second event from logging another error.
    once = GameEvents::Subscribe<StaffHired>([&](const StaffHired&) {
        GameEvents::Unsubscribe<StaffHired>(once);
        throw std::runtime_error("first");
    });
    GameEvents::Subscribe<StaffHired>([&](const StaffHired& hired) { heard.push_back(hired.kind); });
    GameEvents::Publish(StaffHired{"a"});
    GameEvents::Publish(StaffHired{"b"});
    game.Restart();
    GameEvents::Publish(StaffHired{"c"});
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Services, TheWalletAnnouncesChangesAndOnlyDeliberateShortfalls) {
    std::vector<std::pair<std::int64_t, std::int64_t>> changes;
    std::vector<std::pair<Currency, std::int64_t>> shortfalls;
    GameEvents::Subscribe<CurrencyChanged>([&](const auto& change) {
        changes.push_back({change.delta, change.balance});
    });
    Wallet::NotEnough.Add([&](Currency currency, std::int64_t missing) { shortfalls.push_back({currency, missing}); });
    Wallet& wallet = game->Wallet();

    // A negative price counts as paid but credits nothing, so 20 gems remain for the spend further
    // down.
    wallet.Add(Currency::Gems, 0, "nothing");
    wallet.Add(Currency::Gems, -5, "theft");
    EXPECT_TRUE(wallet.TrySpend(Currency::Gems, -5, "gift"));
    // Both calls fall 200 short and differ only in their reason, yet one shortfall is announced.
    EXPECT_FALSE(wallet.TrySpend(Currency::Coins, 10'200, "repair"));
    EXPECT_FALSE(wallet.TrySpend(Currency::Coins, 10'200, "fine_speed"));
    EXPECT_FALSE(game->Saves().Dirty());

    EXPECT_TRUE(wallet.TrySpend({Currency::Gems, 20}, "skip_research"));
    wallet.Add(Currency::Science, 3, "passive_science");
    EXPECT_TRUE(game->Saves().Dirty());
    EXPECT_THAT(changes, ElementsAre(Pair(-20, 0), Pair(3, 3)));
    EXPECT_THAT(shortfalls, ElementsAre(Pair(Currency::Coins, 200)));
}

TEST_F(Services, AmountsAreWrittenForThePlayer) {
    EXPECT_EQ(Wallet::Format(999), "999");
    EXPECT_EQ(Wallet::Format(-1'234'500), "-1 234 500");
    // The player holds 20 gems, so a price of 20 keeps the label plain and 21 turns it red.
    EXPECT_EQ(Wallet::Mark(Currency::Gems, 20, "Buy"), "Buy");
    EXPECT_EQ(Wallet::Mark(Currency::Gems, 21, "Buy"), "<color=#ff6b6b>Buy</color>");
    EXPECT_EQ(Reward::Of(1500, 0, 50).Describe(), "1 500 " + Wallet::Icon(Currency::Coins) + ", 50 XP");
}

TEST_F(Services, TheXpCurveIsRoundedToTensOnlyByABalance) {
    const Progression plain(game->State(), nullptr, game->Wallet(), game->Saves());
    // Naming std::array in the first row fixes the element type for the bare braces after it.
    for (const auto [level, tuned, untuned] :
         {std::array{0, 800, 800}, {2, 2040, 2039}, {5, 7030, 7026}, {20, 45'650, 45'654}}) {
        EXPECT_EQ(game->Progression().XpFor(level), tuned);
        EXPECT_EQ(plain.XpFor(level), untuned);
    }
}

TEST_F(Services, ALargeRewardAnnouncesEveryLevelInTurn) {
    Progression& progression = game->Progression();
    GameEvents::Subscribe<CurrencyChanged>([&](const auto& change) { heard.push_back(change.reason); });
    progression.XpGained.Add([&](std::int64_t, const std::string& source) { heard.push_back(source); });
    progression.LevelUp.Add([&](int level) { heard.push_back(std::to_string(level)); });
    // This is exactly the XP from level 1 to 4, so 0 remains. Coins are announced first, then the
    // XP once, then each level.
    progression.Grant(Reward::Of(100, 0, 800 + 2040 + 3530, 15), "task");
    EXPECT_THAT(heard, ElementsAre("reward_task", "reward", "2", "3", "4"));
    EXPECT_EQ(progression.Xp(), 0);
    EXPECT_EQ(game->State().battlePass.points, 15);

    // Replacing the profile resets its unnamed fields, so the total is worked out from level and
    // XP: 6470.
    game->State().profile = {.level = 4, .xp = 100};
    EXPECT_EQ(progression.TotalXp(), 100 + 800 + 2040 + 3530) << "rebuilt for an old save";
}

TEST_F(Services, DeliveriesFeedExperienceAndStatistics) {
    const Progression& progression = game->Progression();
    const CargoDelivered sale{"boards", 1, 30, "warehouse", "market"};
    // One sale earns less than a point; the fraction is kept, and the second sale completes it.
    GameEvents::Publish(sale);
    EXPECT_EQ(progression.Xp(), 0);
    GameEvents::Publish(sale);
    EXPECT_EQ(progression.Xp(), 1);
    // Returned cargo earns no XP but still counts in the statistics: cargo_wood is 10 + 12.5, and
    // two boards bring cargo_total to 24.5.
    GameEvents::Publish(CargoDelivered{"wood", 10, 0, "forest", "forest"});
    EXPECT_EQ(progression.Xp(), 1) << "carried back";
    GameEvents::Publish(CargoDelivered{"wood", 12.5f, 300, "", ""});
    GameEvents::Publish(PassengersDelivered{10, 200});
    EXPECT_EQ(progression.Xp(), 1 + 50 + 40);

    GameEvents::Publish(DistanceDriven{"diesel", 1500});
    GameEvents::Publish(OrderCompleted{});
    GameEvents::Publish(ScheduleRunCompleted{});
    // Halves are exact in a double, so plain equality works. A statistic nothing has fed reads 0.
    const std::pair<const char*, double> expected[] = {
        {"cargo_wood", 22.5}, {"cargo_total", 24.5}, {"money_earned", 560}, {"passengers", 10},
        {"distance_km", 1.5}, {"orders_done", 1},    {"runs_done", 1},      {"photos_taken", 0},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(game->Stats().Get(key), value) << key;
}

TEST_F(Services, AJobOutlivesARestartAndWaitsForItsHandler) {
    EXPECT_TRUE(game->Jobs().Start("paint", "7", "red", 1, 600));
    // Kind, target and param match the running job, so this is refused although the other
    // arguments differ.
    EXPECT_FALSE(game->Jobs().Start("paint", "7", "red", 2, 5));
    game.Restart(599);
    EXPECT_EQ(game->Jobs().Remaining(game->Jobs().Find("paint", "7", "red")), 1);
    game.Run(2, 1);
    // With no handler for "paint" the finished job stays listed and keeps its target busy.
    // RegisterHandler then hands it over at once.
    EXPECT_TRUE(game->Jobs().All().at(0)->finished);
    EXPECT_TRUE(game->Jobs().IsBusy("7"));

    game->Jobs().RegisterHandler("paint", [&](const JobRecord& job) { heard.push_back(job.param); });
    EXPECT_THAT(heard, ElementsAre("red"));
    EXPECT_FALSE(game->Jobs().IsBusy("7"));
}

TEST_F(Services, JobsCanBeShortenedOrSkippedForGems) {
    RealTimeJobs& jobs = game->Jobs();
    jobs.RegisterHandler("paint", [](const JobRecord&) {});
    GameEvents::Subscribe<JobCompleted>(
        [&](const auto& done) { heard.push_back(done.job->target + (done.skipped ? " skipped" : "")); });

    // Skipping costs a gem per started 300 seconds: 6001 s costs 21, one too many, and 6000 s
    // costs the 20 in the wallet.
    const auto dear = jobs.Start("paint", "dear", "", 0, 20 * 300 + 1);
    EXPECT_EQ(jobs.SkipCost(dear), 21);
    EXPECT_FALSE(jobs.TrySkip(dear));
    EXPECT_TRUE(jobs.Shorten(dear, 1));
    EXPECT_TRUE(jobs.TrySkip(dear));
    EXPECT_EQ(game->Wallet().Gems(), 0);
    EXPECT_FALSE(jobs.TrySkip(dear));

    // Shortening past the end completes the job as skipped, while a zero duration completes it
    // inside Start, without a frame.
    EXPECT_TRUE(jobs.Shorten(jobs.Start("paint", "ad", "", 0, 100), 1800));
    jobs.Start("paint", "instant", "", 0, 0);
    EXPECT_THAT(heard, ElementsAre("dear skipped", "ad skipped", "instant"));
}

TEST_F(Services, EveryJobCompletesOnceEvenWhenAHandlerStartsAnotherAndThrows) {
    const LogCapture errors;
    RealTimeJobs& jobs = game->Jobs();
    jobs.RegisterHandler("paint", [&](const JobRecord& job) {
        if (job.target != "first") return;
        // This job is due at once, in the middle of completing the others. The throw after it must
        // cost no job its JobCompleted event.
        jobs.Start("paint", "nested", "", 0, 0);
        throw std::runtime_error("spilt");
    });
    GameEvents::Subscribe<JobCompleted>([&](const auto& done) { heard.push_back(done.job->target); });
    jobs.Start("paint", "first", "", 0, 1);
    jobs.Start("paint", "second", "", 0, 1);
    game.Run(2, 1);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("first", "second", "nested"));
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(Services, FeaturesOpenAndAreAnnouncedLevelByLevel) {
    const auto pending = [] {
        std::string keys;
        for (const auto& news : Unlocks::PendingNews()) keys += news.key + " ";
        return keys;
    };
    int& level = game->State().profile.level;
    EXPECT_TRUE(Unlocks::SafeMode() && Unlocks::Open(Feature::Shop));
    EXPECT_EQ(pending(), "");

    level = 2;
    EXPECT_TRUE(!Unlocks::SafeMode() && Unlocks::WarnOnly() && !Unlocks::Open(Feature::Photo));
    EXPECT_EQ(pending(), "schedule factories exchange ");
    for (const auto& news : Unlocks::PendingNews()) Unlocks::MarkSeen(news);

    level = 6;
    // Jumping from level 2 to 6 leaves the news of four levels pending together. The level 2 keys
    // are gone because they were marked seen.
    EXPECT_EQ(pending(), "achievements leaderboard daily_tasks pass base research orders staff ");
    EXPECT_EQ(Unlocks::LockedText(Feature::FactoryUpgrades), "Unlocks at level 7");
}

TEST_F(Services, AReturningPlayerHasEverythingButTheDearestIndustries) {
    FactoryDefinition quarry;
    quarry.requiredLevel = 3;
    // Until everything is open the buying level can exceed the definition's own, here 7 instead of
    // 3.
    EXPECT_EQ(Unlocks::FactoryBuyLevel(&quarry), 7);

    game->State().profile.level = 3;
    game.Restart();
    EXPECT_FALSE(Unlocks::AllOpen()) << "onboarding had already begun";
    // Start-up takes a blank onboarding record at level 3 for a returning player: it opens
    // everything, ads included, and sets chainDone.
    game->State().onboarding = {};
    game.Restart();
    EXPECT_TRUE(Unlocks::Open(Feature::Staff) && Unlocks::AdsReady() && game->State().onboarding.chainDone);
    EXPECT_EQ(Unlocks::FactoryBuyLevel(&quarry), 3);
    EXPECT_EQ(Unlocks::FactoryBuyLevel(game->Catalog()->Factory("wood_plant").get()), 10);
}

TEST_F(Services, AdsWaitForLevelThreeASecondSessionAndFiveMoreMinutes) {
    game->State().profile.level = 3;
    EXPECT_FALSE(Unlocks::AdsReady());
    // These 400 seconds belong to the first session and do not count. In the second, 290 s is too
    // short and 310 s is enough.
    game.Run(400, 10);
    game.Restart();
    EXPECT_FALSE(Unlocks::AdsReady());
    game.Run(290, 10);
    EXPECT_FALSE(Unlocks::AdsReady());
    game.Run(20, 10);
    EXPECT_TRUE(Unlocks::AdsReady());
}

TEST_F(Services, TheFleetHasOneLocomotiveOfAKindAndAnyNumberOfWagons) {
    Fleet& fleet = game->Fleet();
    const auto diesel = fleet.AddLocomotive(game->Catalog()->Locomotive("diesel"));
    EXPECT_EQ(diesel, fleet.FindLocomotive(1));
    EXPECT_EQ(diesel->fuel, fleet.Definition(diesel)->fuelCapacity);
    EXPECT_EQ(game->State().profile.selectedLocomotiveUid, "1");
    EXPECT_EQ(fleet.AddWagon(game->Catalog()->Wagon("coach"))->uid, 3);

    fleet.SetUpgradeLevel(*diesel, "brakes", 2);
    // The level is overwritten, so a lower one replaces a higher. An upgrade never set reads 0.
    fleet.SetUpgradeLevel(*diesel, "brakes", 1);
    EXPECT_EQ(Fleet::UpgradeLevel(*diesel, "brakes"), 1);
    EXPECT_EQ(Fleet::UpgradeLevel(*diesel, "autopilot"), 0);
}

}  // namespace
}  // namespace Railway::Game

/*
 * Checks the path from something happening in the game to the JSON text handed to an analytics
 * service. The first tests call Analytics directly and pin down quoting, added fields and
 * failures. The Tracker tests add an AnalyticsTracker while the game is being built, cause
 * purchases, jobs, level-ups or a restored trip, and then read what was sent under each event
 * name.
 */
#include "game/core/Analytics.h"
#include "engine/support/LogCapture.h"
#include "game/core/Progression.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/root/AnalyticsTracker.h"
#include "game/trains/TripFixture.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Analytics, OnlyShortPlainNumbersGoUnquoted) {
    // Text that looks like a number goes unquoted too, but not where JSON would refuse it, as with
    // "007" or "1.", nor with an exponent or at 16 digits. Fractions are cut to two places and
    // lose trailing zeros.
    const std::pair<Analytics::Value, std::string> cases[] = {
        {"0", "0"},
        {"-12.5", "-12.5"},
        {3.14159, "3.14"},
        {2.f, "2"},
        {"007", R"("007")"},
        {"1e5", R"("1e5")"},
        {"1.", R"("1.")"},
        {"-", R"("-")"},
        {1'000'000'000'000'000, R"("1000000000000000")"},
        {true, R"("yes")"},
        {Feature::Photo, R"("Photo")"},
        {"ё\n\"\\", R"("ё\u000a\"\\")"},
    };
    for (const auto& [value, json] : cases) EXPECT_EQ(Analytics::Json({{"k", value}}), R"({"k":)" + json + "}");
}

TEST(Analytics, AddsLevelAndStoreAndDropsPairsWithoutAKeyOrAValue) {
    const TestGame game;
    // The repeated "x" keeps its first place but takes its last value, 3. An empty text is a value
    // and stays, while an empty key or an empty optional drops the pair.
    Analytics::Event("a", {{"x", 1}, {"", 2}, {"none", std::optional<int>()}, {"y", "b"}, {"e", ""}, {"x", 3}});
    // A level given by the caller wins over the one that would be added.
    Analytics::Event("a", {{"level", 9}});
    EXPECT_THAT(game.Sent("a"), ElementsAre(R"({"x":3,"y":"b","e":"","level":1,"store":"google_play"})",
                                            R"({"level":9,"store":"google_play"})"));
    EXPECT_THAT(game.Sent("onb_init"), ElementsAre(R"({"mode":"progressive","store":"google_play"})"));
}

TEST(Analytics, AFailingServiceOnlyWarns) {
    struct Broken final : AnalyticsSdk {
        std::string Name() const override { return "Broken"; }
        void Activate(const Configuration&) override { throw std::runtime_error("no"); }
        void Report(const std::string&, const std::string&) override { throw std::runtime_error("never"); }
    };
    const LogCapture warnings(Log::Level::Warning);
    const Scene scene;
    Analytics::Sdk = std::make_shared<Broken>();
    Analytics::Activate();
    // The second call adds no second warning, and the event after it is still handed to the
    // service although activation failed.
    Analytics::Activate();
    Analytics::Event("a");
    // Sdk is static, so the broken service would otherwise still be there for later tests.
    Analytics::Sdk = nullptr;
    EXPECT_THAT(warnings.lines,
                ElementsAre("[Railway] Broken: не удалось включить — no", "[Railway] Аналитика (a): never"));
}

struct Tracker : testing::Test {
    TestGame game{{.build = [](RailwayGame& root) { root.Owner().Add<AnalyticsTracker>(); }}};
};

TEST_F(Tracker, SumsMoneyBySourceAndReportsItPeriodicallyAndOnLeaving) {
    Wallet& wallet = game->Wallet();
    wallet.Add(Currency::Coins, 500, "sell_wood");
    wallet.Add(Currency::Coins, 40, "fare");
    // Money added as "debug" counts in no source: the total below is 500 + 40 = 540.
    wallet.Add(Currency::Coins, 999, "debug");
    wallet.TrySpend(Currency::Coins, 300, "buy_wagon_timber");
    // Ten minutes complete a period, so both reports go out here; 540 coins in 10 minutes make
    // 3240 per hour.
    game.Run(600, 10);
    wallet.TrySpend(Currency::Gems, 5, "skip_research");
    game.Run(20, 10);
    // Quitting sends the unfinished period of 20 s, given as 0.3 minutes. Gems stay out of the
    // coin total, and with nothing earned no second income report is sent.
    game.Quit();
    EXPECT_THAT(game.Sent("income"),
                ElementsAre(StartsWith(R"({"cargo":500,"pax":40,"total":540,"minutes":10,"per_hour":3240,)")));
    EXPECT_THAT(game.Sent("spend"),
                ElementsAre(StartsWith(R"({"vehicles":300,"total":300,"minutes":10,"per_hour":1800,)"),
                            StartsWith(R"({"total":0,"minutes":0.3,"per_hour":0,"gems":5,)")));
}

// Order matters because reasons overlap: "reward_ad_coins" and "reward_buy_coins" must meet their
// own rules before the general one that turns "reward_daily" into "rewards".
TEST(MoneyReport, TheFirstRuleThatFitsNamesTheSource) {
    for (const auto& [reason, source] : {std::pair{"sell_loco", "sell_vehicle"},
                                         {"reward_ad_coins", "ads"},
                                         {"reward_buy_coins", "gems"},
                                         {"reward_daily", "rewards"},
                                         {"found", "other"}})
        EXPECT_EQ(MoneyReport::IncomeSource(reason), source);
    EXPECT_EQ(MoneyReport::SpendSource("buy_factory_forest"), "factories");
    EXPECT_EQ(MoneyReport::SpendSource("buy_wood"), "cargo");
}

TEST_F(Tracker, ReportsTheStartPurchasesAndJobs) {
    game.Run(1);
    GameEvents::Publish(ItemBought{"wagon", "timber", {Currency::Gems, 9}});
    game->Jobs().Start("upgrade_loco", "1", "brakes", 2, 60);
    // A new game has no science, so this purchase fails and the whole price of 4 is reported as
    // missing.
    game->Wallet().TrySpend(Currency::Science, 4, "research_a");
    const std::pair<const char*, const char*> expected[] = {
        {"first_launch", R"({"platform":"google_play","lang":"en","device":"Desktop",)"},
        {"settings", R"("music":"yes","lang":"en","platform":"google_play","profile_visit":1,)"},
        {"economy", R"({"reason":"session","coins":10000,"gems":20,"science":0,"locos":1,"wagons":1,"pax_wagons":1,)"},
        {"buy_vehicle", R"({"type":"wagon","id":"timber","currency":"gems","price":9,)"},
        {"upgrade", R"({"kind":"upgrade_loco","id":"brakes","tier":2,)"},
        {"not_enough", R"({"currency":"science","missing":4,)"},
    };
    // ElementsAre with one matcher also demands that the event was sent exactly once; the fragment
    // leaves its other fields open.
    for (const auto& [name, json] : expected) EXPECT_THAT(game.Sent(name), ElementsAre(HasSubstr(json)));
}

TEST_F(Tracker, HearsLevelUpsAfterAProgressReset) {
    // A reset puts the level back to 1, so 800 XP raise it again in each round. A tracker still
    // bound to the progress before the reset would miss the later rounds, and one bound twice
    // would count too many.
    for (int round = 0; round < 3; ++round) {
        game.Run(0.1f);
        game->Progression().AddXp(800);
        game->ResetProgress();
    }
    EXPECT_EQ(game.Sent("level_up").size(), 3u);
}

struct RestoredTrip : TripFixture {
    RestoredTrip() {
        // The capture copies the fixture's own hook before it is replaced; reading the option
        // inside the lambda would make it call itself without end.
        game.options.build = [build = game.options.build](RailwayGame& root) {
            build(root);
            root.Owner().Add<AnalyticsTracker>();
        };
        // The departure must come before the restart, which is what writes the trip and brings it
        // back, now with the tracker listening.
        DepartAt(*line, 100);
        game.Restart();
    }
};

TEST_F(RestoredTrip, IsReportedAndSoIsItsFirstMovement) {
    game.Run(1);
    EXPECT_THAT(game.Sent("trip_restored"), ElementsAre(StartsWith(R"({"profile_visit":3,)")));
    EXPECT_THAT(game.Sent("trip_resumed_movement"), ElementsAre());
    // Until this hold is lifted the train counts as not yet moving again, so no event has been
    // sent so far.
    Train()->SetHeldAfterRestore(false);
    Train()->SetSpeed(10);
    game.Run(1);
    EXPECT_EQ(game.Sent("trip_resumed_movement").size(), 1u);
}

}  // namespace
}  // namespace Railway::Game

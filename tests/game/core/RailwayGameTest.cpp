/*
 * Starts, stops, restarts and resets a whole game and compares its live state with the text it
 * saved. TestGame keeps its options between starts, so a test can change the catalog, the build
 * hook or the connection and see the effect at the next Restart. The tests cover when saves are
 * written, how time away is paid for, the order in which a loaded game is announced, and starts
 * that go wrong.
 */
#include "engine/support/LogCapture.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/GameEvents.h"
#include "game/core/GamePause.h"
#include "game/core/Progression.h"
#include "game/core/SaveSystem.h"
#include "game/core/Stats.h"
#include "game/core/TimeSync.h"
#include "game/core/Wallet.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(RailwayGame, TheFirstStartWritesASignedNewGameAndTheSecondContinuesIt) {
    TestGame game;
    EXPECT_TRUE(game->IsNewGame());
    EXPECT_FALSE(game->offlinePending);
    EXPECT_EQ(game->Saves().SaveCount(), 1);
    EXPECT_EQ(AntiCheat::SignatureStatus(game.SavedText()), Signature::Ok);

    // Read back from the saved text rather than from the running game, so this covers what a later
    // start will find.
    const auto saved = GameState::FromJson(game.SavedText());
    EXPECT_EQ(saved->wallet.coins, 10'000);
    EXPECT_EQ(saved->wallet.gems, 20);
    EXPECT_EQ(saved->sessions, 1);
    EXPECT_EQ(saved->createdUnix, game.options.now);
    // The train refers to its locomotive and wagons by uid, so these must match what the player
    // owns.
    EXPECT_EQ(saved->train.locomotive, saved->locomotives.at(0)->uid);
    EXPECT_THAT(saved->train.wagons, ElementsAre(saved->wagons.at(0)->uid));
    EXPECT_EQ(saved->factories.at(2)->stock.at(0).amount, 50) << "the forest starts half full";

    game->Wallet().Add(Currency::Coins, 500, "fare");
    // The fare is in the save although the test never asks for one: the restart closes the game in
    // order and then lets an hour pass.
    game.Restart(3600);
    EXPECT_FALSE(game->IsNewGame());
    EXPECT_EQ(game->Wallet().Coins(), 10'500);
    EXPECT_EQ(game->State().sessions, 2);
    EXPECT_EQ(game->State().wagons.size(), 1u);
    EXPECT_EQ(game->Clock().OfflineSeconds(), 3600);
}

TEST(RailwayGame, StartsCleanlyWithAllItsCompanions) {
    // Declared before the game so that it also catches what is logged during the start.
    const LogCapture errors;
    TestGame game({.companions = true});
    game.Run(1);
    EXPECT_TRUE(RailwayGame::IsReady());
    EXPECT_EQ(game.Sent("first_launch").size(), 1u);
    EXPECT_THAT(errors.lines, ElementsAre());
}

TEST(RailwayGame, ASiteAddedToTheCatalogJoinsAnOldSave) {
    TestGame game;
    game->State().factories.at(2)->owned = true;
    // The saved game still has five sites. The new one is appended, so the saved sites keep their
    // indices and their owned flags.
    game.options.catalog->factories.push_back(std::make_shared<FactoryDefinition>());
    game.options.catalog->factories.back()->id = "mine";
    game.Restart();
    ASSERT_EQ(game->State().factories.size(), 6u);
    EXPECT_TRUE(game->State().factories[2]->owned);
    EXPECT_EQ(game->State().factories[5]->defId, "mine");
}

TEST(RailwayGame, StartsWithoutACatalogAndToleratesASecondRoot) {
    const LogCapture errors;
    TestGame game({.catalog = nullptr});
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("GameCatalog")));
    EXPECT_EQ(game->Wallet().Coins(), 10'000);

    const RailwayGame* first = &*game;
    const Ref<Object> second = Object::Create("Second");
    second->Add<RailwayGame>();
    game.Run(0.1f);
    // The second root removes its object within a frame, and the reference then reads as empty.
    EXPECT_FALSE(second);
    EXPECT_EQ(&*game, first);
}

/// With no sites and no balance, nothing in the economy asks for a save by itself.
std::shared_ptr<GameCatalog> IdleCatalog() {
    const auto catalog = SmallCatalog();
    catalog->factories.clear();
    catalog->balance = nullptr;
    return catalog;
}

TEST(RailwayGame, SavesOnScheduleAndCountsPlayTimeEvenWhilePaused) {
    TestGame game({.catalog = IdleCatalog()});
    GamePause::Set(&game, true);
    const auto writesAfter = [&](float seconds) {
        const int before = game->Saves().SaveCount();
        game.Run(seconds, 0.25f);
        return game->Saves().SaveCount() - before;
    };
    // Twenty requests lead to one write, which comes between 5.5 and 6.5 s after the start;
    // requests are gathered, not written at once. The autosave follows between 44.5 and 45.5 s.
    for (int i = 0; i < 20; ++i) game->RequestSave();
    EXPECT_EQ(writesAfter(5.5f), 0);
    EXPECT_EQ(writesAfter(1), 1);
    EXPECT_EQ(writesAfter(38), 0);
    EXPECT_EQ(writesAfter(1), 1) << "the autosave";
    EXPECT_NEAR(game->State().playSeconds, 45.5, 0.1);
}

TEST(RailwayGame, GoingToTheBackgroundWritesOnlyWhatIsWorthIt) {
    TestGame game({.catalog = IdleCatalog()});
    // Tells whether the change between background and foreground wrote a save by itself.
    const auto writes = [&](bool inBackground = true) {
        const int before = game->Saves().SaveCount();
        Scene::Current().NotifyPause(inBackground);
        return game->Saves().SaveCount() > before;
    };
    // After 10 s with nothing requested the last save is recent enough; after 16 s it is not.
    game.Run(10, 1);
    EXPECT_FALSE(writes());
    game.Run(6, 1);
    EXPECT_FALSE(writes(false));
    EXPECT_TRUE(writes()) << "the last save is old";
    game->RequestSave();
    EXPECT_TRUE(writes());
    // With a train out, going to the background writes even though a save was made just before.
    game->State().train.deployed = true;
    EXPECT_TRUE(writes());
}

TEST(RailwayGame, TrustedTimeThatComesLatePaysForTheClosedTimeOnce) {
    TestGame game;
    game.options.catalog->balance->staff.push_back(std::make_shared<StaffDef>());
    game->State().staff.push_back({"Drivers", 1});
    // Without a connection the start has no trusted time, so the two hours away are not paid yet.
    game.options.online = false;
    game.Restart(2 * 3600);
    EXPECT_FALSE(game->offlinePending);

    Http::AnswerWith([&](HttpMethod, const std::string&) {
        return HttpResponse{.status = 200, .headers = {{"date", Http::DateText(game.Now())}}};
    });
    for (const bool first : {true, false}) {
        TimeSync::Instance->Request();
        game.Run(1);
        // The exchange reads the flag and clears it, so the second round shows whether the same
        // absence is offered again. Two hours at 60 coins make 120, and the wallet must not grow
        // past that.
        EXPECT_EQ(std::exchange(game->offlinePending, false), first);
        EXPECT_EQ(game->OfflineEarned().coins, 2 * 60);
        EXPECT_EQ(game->Wallet().Coins(), 10'000 + 2 * 60);
    }
}

TEST(RailwayGame, ATripThatCannotBeRestoredEndsInTheDepot) {
    // The save claims a train on the line but holds no trip that could be restored.
    const TestGame game({.save = [](GameState& state) { state.train.deployed = true; }});
    const TrainSetupState saved = GameState::FromJson(game.SavedText())->train;
    EXPECT_FALSE(saved.deployed);
    EXPECT_TRUE(saved.returnedToDepot);
}

TEST(RailwayGame, AResetStartsOverInPlaceAndSilencesTheOldServices) {
    TestGame game;
    game->Progression().AddXp(5000);
    game.Restart();
    // The old state is read again after the reset, so the reset must put a new object in its place
    // and not clear this one.
    const GameState& old = game->State();
    std::vector<std::string> heard;
    GameEvents::Subscribe<GameLoaded>(
        [&](const GameLoaded& loaded) { heard.push_back(loaded.isNewGame ? "new" : "old"); });
    RailwayGame::Ready.Add([&] { heard.push_back("ready"); });

    game->ResetProgress();
    EXPECT_THAT(heard, ElementsAre("new", "ready"));
    EXPECT_EQ(GameState::FromJson(game.SavedText())->profile.level, 1);

    // Counted once, in the new state: a service left over from before the reset would write its
    // passengers into the old one.
    GameEvents::Publish(PassengersDelivered{.count = 10});
    EXPECT_EQ(game->Progression().Xp(), 40);
    EXPECT_EQ(game->Stats().Get(Stats::PassengersKey), 10);
    EXPECT_TRUE(old.stats.empty());
}

TEST(RailwayGame, WhenReadyRunsOnce) {
    int calls = 0;
    // Called during the build, before the game is ready, the callback waits. The reset raises
    // Ready again but must not repeat it, while a call made on a ready game runs at once.
    TestGame game({.build = [&](RailwayGame&) { RailwayGame::WhenReady([&] { ++calls; }); }});
    game->ResetProgress();
    EXPECT_EQ(calls, 1);
    RailwayGame::WhenReady([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(RailwayGame, AFailureWhileStartingIsReportedAndLeavesTheSaveAlone) {
    TestGame game;
    game->Wallet().Add(Currency::Gems, 7, "debug");
    // The hook throws only when Ready is raised, after loading. The 27 gems, 20 and the 7 added,
    // were saved by the restart before that and must not be overwritten by the failed start.
    game.options.build = [](RailwayGame&) { RailwayGame::Ready.Add([] { throw std::runtime_error("no map"); }); };
    game.Restart();
    EXPECT_EQ(game->LoadError(), "std::runtime_error: no map");
    EXPECT_THAT(game->LoadStatus(), HasSubstr("no map"));
    EXPECT_EQ(GameState::FromJson(game.SavedText())->wallet.gems, 27);
}

TEST(RailwayGame, ExtremeNumbersInASaveDoNoHarm) {
    const LogCapture errors;
    TestGame game({.save =
                       [](GameState& state) {
                           // One more session would overflow INT_MAX, hence the check below that
                           // the count stays positive.
                           state.sessions = state.nextUid = state.profile.level = INT_MAX;
                           state.wallet = {INT64_MAX, INT64_MIN, 0};
                           state.lastSeenUnix = INT64_MAX;
                       },
                   .online = false});
    game.Run(3, 1);
    // Adding 5 to full coins leaves them at INT64_MAX instead of wrapping round.
    game->Progression().Grant(Reward::Of(5, 5, 5), "test");
    EXPECT_EQ(game->Wallet().Coins(), INT64_MAX);
    EXPECT_EQ(game->Wallet().Gems(), 5) << "a balance below 0 loads as 0";
    // The last seen time in the save lies far ahead, and the offline clock does not fall back
    // behind it.
    EXPECT_GT(game->Clock().Now(), game.Now());
    EXPECT_GT(game->State().sessions, 0);
    EXPECT_THAT(errors.lines, ElementsAre());
}

}  // namespace
}  // namespace Railway::Game

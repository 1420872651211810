#pragma once

#include "engine/system/Paths.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"

namespace Railway::Game {

/// Goods "passengers", "wood" and "boards"; the locomotive "diesel"; wagons "coach" and "timber"; sites "stop_east",
/// "stop_lake", "forest", "wood_plant" and "player_base"; a default balance. The diesel and a coach are the starter
/// train, and nothing has a model.
std::shared_ptr<GameCatalog> SmallCatalog();

/// The scene of a game on the small catalog for `App::Application` to run: the root with the save's notices, and the
/// driving message line where they are shown.
void BuildSmallGame();

struct TestGameOptions {
    std::shared_ptr<GameCatalog> catalog = SmallCatalog();
    /// Builds the rest of the scene, at every start. The root, not yet awake, can still be set up.
    std::function<void(RailwayGame&)> build;
    /// Edits the saved game: a new game is played first, then changed by this and continued.
    std::function<void(GameState&)> save;
    bool companions = false;           ///< all of the root's, instead of only `TimeSync`
    bool online = true;                ///< the time is trusted, so that a restart can catch up
    std::int64_t now = 1'750'000'000;  ///< Unix time of the first start: 15 June 2025, 15:06 UTC
};

/// A ready game in a scene of its own, on a scratch data folder, a simulated clock, UTC and English:
///
///     TestGame game;
///     game->Wallet().Add(Currency::Coins, 500, "fare");
///     game.Restart(3600);
///     EXPECT_EQ(game->Wallet().Coins(), 10'500);
class TestGame {
public:
    struct AnalyticsEvent {
        std::string name;
        std::string json;
    };

    /// Changes take effect at the next start.
    TestGameOptions options;
    /// Everything sent so far.
    std::vector<AnalyticsEvent> analytics;

    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    RailwayGame* operator->() const { return RailwayGame::Instance.operator->(); }
    RailwayGame& operator*() const { return *RailwayGame::Instance; }

    /// Lets real time pass, in frames of the given length.
    void Run(float seconds, float frame = Time::FixedStep);

    /// Ends the game as a player does.
    void Quit();
    /// Ends it with no notice, though what was already being written reaches the disk.
    void Kill();
    /// Starts it again on the same data folder and runs it until it is ready.
    void Start(std::int64_t closedSeconds = 0);
    void Restart(std::int64_t closedSeconds = 0);

    /// What the device and the time servers say.
    std::int64_t Now() const;
    std::string SavePath() const;
    /// The save file, once the writer has finished.
    std::string SavedText() const;
    /// The parameters of the analytics events with this name, in order.
    std::vector<std::string> Sent(std::string_view name) const;

private:
    void EditSave();

    TemporaryFolder folder;
    std::string previousFolder = Paths::UserFolder();
    std::int64_t startedAt;
    std::unique_ptr<Scene> scene;
};

}  // namespace Railway::Game

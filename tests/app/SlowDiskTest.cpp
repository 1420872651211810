// A disk that stalls holds up the save's writer alone: no frame of play, of going to the background and back, or of
// a progress reset waits on it, and everything that was changed meanwhile reaches it once it answers.

#include "app/Application.h"
#include "engine/base/Workers.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "engine/system/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/platform/CloudCopy.h"
#include "game/platform/ReportedAchievements.h"
#include "game/ui/windows/PromoWindow.h"
#include "support/StalledDisk.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

#include <semaphore>
#include <thread>

namespace Railway::Game {
namespace {

using testing::HasSubstr;

struct SlowDisk : testing::Test {
    static constexpr float Frame = 0.25f;  ///< real seconds, as the frames tell them
    /// Seconds on the clock before the disk answers: a step that waits on it takes about so long.
    static constexpr auto Answer = std::chrono::seconds(5);
    /// Far above what any step takes on a loaded machine, and far below the disk's answer.
    static constexpr double LongestStep = 2;

    const TemporaryFolder folder;
    std::shared_ptr<StalledDisk> disk = std::make_shared<StalledDisk>();
    std::optional<App::Application> game{std::in_place, App::Surroundings{.dataFolder = folder.Path()}, BuildSmallGame};
    std::binary_semaphore measured{0};
    std::jthread answering;

    /// A save under way that the disk holds up, so that whatever is written after it waits too; every other write
    /// hangs as well.
    SlowDisk() {
        while (!RailwayGame::IsReady()) game->Advance(Frame);
        Workers::WaitUntilIdle();
        disk->stallsPreferences = disk->stallsOthers = true;
        Files::SetOperations(disk);
        RailwayGame::Instance->SaveNow();
        disk->holding.wait(false);
        answering = std::jthread([this] {
            (void)measured.try_acquire_for(Answer);
            disk->Release();
        });
    }
    ~SlowDisk() override {
        LetTheDiskAnswer();
        game.reset();
        Workers::WaitUntilIdle();
        Files::SetOperations(nullptr);
    }

    /// Seconds on the clock that the step took, which must all pass before the disk answers.
    double Took(const std::function<void()>& step) const {
        const Stopwatch stopwatch;
        step();
        EXPECT_TRUE(disk->stalled) << "the disk answered during the step, which may have waited for it";
        return stopwatch.Seconds();
    }
    void Play(float seconds) {
        for (; seconds > 0; seconds -= Frame) game->Advance(Frame);
    }
    void LetTheDiskAnswer() {
        if (!answering.joinable()) return;
        measured.release();
        answering.join();
    }
    /// What the file holds once the disk has answered and everything is written.
    std::string OnDisk(std::string_view name) {
        LetTheDiskAnswer();
        Workers::WaitUntilIdle();
        return Files::ReadIfExists(Paths::Join(folder.Path(), name)).value_or("");
    }
};

TEST_F(SlowDisk, GoingToTheBackgroundAndBackAndPlayingOnWaitForNoWrite) {
    Preferences::SetInt("slow.test", 1);
    RailwayGame::Instance->Wallet().Add(Currency::Science, 777, "debug");
    EXPECT_LT(Took([&] {
                  game->Notify(WindowNotice::FocusLost);
                  game->Notify(WindowNotice::Background);
              }),
              LongestStep)
        << "the save, the preferences and the launch marker are the writer's";
    EXPECT_LT(Took([&] { game->Advance(Frame); }), LongestStep) << "a frame in the background";
    EXPECT_LT(Took([&] {
                  game->Notify(WindowNotice::Foreground);
                  game->Notify(WindowNotice::FocusGained);
                  game->Advance(Frame);
              }),
              LongestStep)
        << "coming back";
    RailwayGame::Instance->Wallet().Add(Currency::Science, 1, "debug");
    RailwayGame::Instance->RequestSave();
    EXPECT_LT(Took([&] { Play(8); }), LongestStep) << "play, with a save on the schedule";

    EXPECT_EQ(GameState::FromJson(OnDisk("railway_save.json"))->wallet.science, 778) << "the newest save lands";
    EXPECT_THAT(OnDisk("preferences.json"), HasSubstr("slow.test"));
    EXPECT_THAT(OnDisk("launch.txt"), testing::StartsWith("world|0|")) << "the marker is back in the foreground";
}

TEST_F(SlowDisk, ThePreferencesThatTheGameChangesAreWrittenBehindTheSave) {
    const struct {
        const char* change;
        std::function<void()> make;
        const char* key;
    } changes[] = {
        {"an achievement reported", [] { ReportedAchievements("slow.reported").Add("first"); }, "slow.reported"},
        {"the player's id for the contest", [] { PromoWindow::PlayerId(); }, "player_id"},
        {"a cloud copy to delete", [] { CloudCopy().Delete(); }, CloudCopy::DeletionKey},
    };
    for (const auto& change : changes) EXPECT_LT(Took(change.make), LongestStep) << change.change;
    const std::string preferences = OnDisk("preferences.json");
    for (const auto& change : changes) EXPECT_THAT(preferences, HasSubstr(change.key)) << change.change;
}

TEST_F(SlowDisk, AProgressResetWaitsOnlyItsBoundAndTheNewGameLandsOnceTheDiskAnswers) {
    RailwayGame::Instance->Wallet().Add(Currency::Science, 777, "debug");
    RailwayGame::Instance->SaveNow();
    EXPECT_LT(Took([] { RailwayGame::Instance->ResetProgress(); }), 2 + LongestStep) << "the reset's own wait is 2 s";
    EXPECT_LT(Took([&] {
                  while (!RailwayGame::IsReady()) game->Advance(Frame);
                  Play(1);
              }),
              LongestStep)
        << "the new game's first frames";
    EXPECT_EQ(GameState::FromJson(OnDisk("railway_save.json"))->wallet.science, 0) << "the old game never comes back";
}

}  // namespace
}  // namespace Railway::Game

/*
 * Tests when scores and achievements are reported to the games port and when they are held back.
 * The port here stores each report with its confirmation callback, so a test can leave a report
 * waiting, refuse it or confirm it, and then ask the service to report again. The service's
 * signed-in flag and instance are static and the port is global, so the fixture ends the game
 * before it removes the port.
 */
#include "game/platform/GameCenterService.h"

#include "engine/support/LogCapture.h"
#include "engine/system/Preferences.h"
#include "game/core/GameBalance.h"
#include "game/core/GameEvents.h"
#include "game/core/Progression.h"
#include "game/platform/ports/GamesPort.h"
#include "game/platform/ports/Ports.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// Keeps every report with its answer, for the test to give.
class HeldGames final : public GamesPort {
public:
    std::vector<std::pair<std::int64_t, Confirmation>> scores;
    std::vector<std::pair<std::string, Confirmation>> unlocks;

    void SignInSilently(std::function<void(SignInStatus)>) override {}
    void SignInManually(std::function<void(SignInStatus)>) override {}
    std::string DisplayName() override { return {}; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Confirmation done) override {
        EXPECT_EQ(leaderboardId, "total_xp");
        scores.emplace_back(score, std::move(done));
    }
    void Unlock(const std::string& achievementId, Confirmation done) override {
        unlocks.emplace_back(achievementId, std::move(done));
    }
    void ShowLeaderboard(const std::string&, std::function<void(ScreenStatus)>) override {}
    void ShowAllLeaderboards() override {}
    void ShowAchievements() override {}
};

class GameCenter : public testing::Test {
protected:
    // The members are built first, so the game has already started when the port is set.
    GameCenter() { Ports::Current.gameCenter = port; }
    ~GameCenter() override {
        game.Kill();
        Ports::Current.gameCenter = nullptr;
    }

    static TestGameOptions Options() {
        TestGameOptions options;
        options.catalog->balance->achievements.emplace_back(std::make_shared<AchievementDef>())->key = "pax_100";
        options.build = [](RailwayGame& root) { root.Owner().Add<GameCenterService>(); };
        return options;
    }
    static GameCenterService& Service() { return *GameCenterService::Instance; }

    std::shared_ptr<HeldGames> port = std::make_shared<HeldGames>();
    TestGame game{Options()};
};

TEST_F(GameCenter, ThisBuildNeverSignsInSoNothingIsReported) {
    std::optional<bool> answer;
    // The held port's sign-in calls do not answer, so this false, which is there as soon as the
    // call returns, comes from the service itself.
    GameCenterService::Authenticate([&](bool success) { answer = success; });
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(GameCenterService::SignedIn);
    EXPECT_FALSE(GameCenterService::PlayerName);

    // Both steps would lead to a report if the game were signed in, as the next test shows with
    // the same amounts.
    game->Progression().AddXp(120);
    GameEvents::Publish(PassengersDelivered{.count = 100});
    Service().ReportScore();
    Service().CheckAchievements();
    EXPECT_TRUE(port->scores.empty());
    EXPECT_TRUE(port->unlocks.empty());
}

TEST_F(GameCenter, OnceSignedInAScoreIsSentWhenItChangesAndAnAchievementWhileNoneWaits) {
    // Set by hand, since signing in does not succeed in this build.
    GameCenterService::SignedIn = true;
    Service().ReportScore();
    EXPECT_TRUE(port->scores.empty()) << "no score before the first XP";
    game->Progression().AddXp(120);
    Service().ReportScore();
    // The second call finds the same 120 XP and sends nothing.
    Service().ReportScore();
    ASSERT_EQ(port->scores.size(), 1u);
    EXPECT_EQ(port->scores[0].first, 120);
    const LogCapture warnings(Log::Level::Warning);
    port->scores[0].second(false);
    EXPECT_EQ(warnings.lines,
              std::vector<std::string>{"[Railway] Game Center: очки не отправлены (проверьте id таблицы total_xp)."});
    Service().ReportScore();
    EXPECT_EQ(port->scores.size(), 2u) << "a refused score is sent again";

    GameEvents::Publish(PassengersDelivered{.count = 100});
    Service().CheckAchievements();
    Service().CheckAchievements();
    ASSERT_EQ(port->unlocks.size(), 1u) << "a report that waits for its answer is not made twice";
    EXPECT_EQ(port->unlocks[0].first, "pax_100");
    // A confirmed key is written to the preferences, which outlast the restart below, unlike the
    // signed-in state. A mere report is not enough: until the answer came, the achievement was
    // just waiting.
    port->unlocks[0].second(true);
    Service().CheckAchievements();
    EXPECT_EQ(port->unlocks.size(), 1u);
    EXPECT_EQ(Preferences::GetString("gc_unlocked"), "pax_100");

    game.Restart();
    EXPECT_FALSE(GameCenterService::SignedIn) << "a new game starts signed out";
    GameCenterService::SignedIn = true;
    Service().CheckAchievements();
    EXPECT_EQ(port->unlocks.size(), 1u) << "what was confirmed is remembered";
}

}  // namespace
}  // namespace Railway::Game

#pragma once

#include "app/standins/StandIn.h"
#include "game/platform/ports/GamesPort.h"

namespace Railway::App {

/// A games service with one player, whose account is "games.json" in the data folder.
class LocalGames final : public Game::GamesPort, public StandIn {
public:
    struct Account {
        bool signedInBefore = false;  ///< silent sign-in needs it
        std::string name = "Local player";
        std::map<std::string, std::int64_t> scores;  ///< the best on each leaderboard
        std::vector<std::string> achievements;

        JSON_FIELDS(signedInBefore, name, scores, achievements);
    };

    const RecordFile<Account> account{Paths::User("games.json")};

    void SignInSilently(std::function<void(Game::SignInStatus)> done) override;
    void SignInManually(std::function<void(Game::SignInStatus)> done) override;
    std::string DisplayName() override { return account.Read().name; }
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Confirmation done) override;
    void Unlock(const std::string& achievementId, Confirmation done) override;
    void ShowLeaderboard(const std::string& leaderboardId, std::function<void(Game::ScreenStatus)> done) override;
    void ShowAllLeaderboards() override;
    void ShowAchievements() override;
};

}  // namespace Railway::App

#pragma once

#include "game/core/EnumName.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Railway::Game {

enum class SignInStatus { Success, InternalError, Canceled };
constexpr auto EnumNames(SignInStatus) {
    return std::array{"Success", "InternalError", "Canceled"};
}

enum class ScreenStatus { Valid, UserClosedUI, InternalError };
constexpr auto EnumNames(ScreenStatus) {
    return std::array{"Valid", "UserClosedUI", "InternalError"};
}

/// A store's games service: an account, a leaderboard, achievements, and its own screens for the two.
class GamesPort {
public:
    using Confirmation = std::function<void(bool accepted)>;

    virtual ~GamesPort() = default;

    /// Succeeds only for a player who has signed in before.
    virtual void SignInSilently(std::function<void(SignInStatus)> done) = 0;
    virtual void SignInManually(std::function<void(SignInStatus)> done) = 0;
    virtual std::string DisplayName() = 0;

    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Confirmation done) = 0;
    virtual void Unlock(const std::string& achievementId, Confirmation done) = 0;

    /// The all-time ranking of one leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardId, std::function<void(ScreenStatus)> done) = 0;
    virtual void ShowAllLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace Railway::Game

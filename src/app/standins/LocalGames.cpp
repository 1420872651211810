/*
 * Plays the part of a games service from one account record, which is read from its file again for
 * each request. Sign-in, scores and unlocks go through `Answer` and report success or failure when
 * the answer is due, and what they change is written back at once. The service's own screens are
 * placards filled from the same record.
 */
#include "app/standins/LocalGames.h"

#include "app/standins/Placard.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/GameSettings.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"

namespace Railway::App {
namespace {

using namespace Game;

std::string LeaderboardTitle() {
    return Loc::Pick("Таблица лидеров", "Leaderboard");
}

// The rank is fixed at 1, as the account has a single player.
std::string RankingLine(const std::string& name, std::int64_t score) {
    return Format("1.  {0}  —  {1}", name, Wallet::Format(score));
}

/// A real service has names of its own; this one borrows the game's.
std::string AchievementName(const std::string& serviceId) {
    // Placards can be asked for while no game or balance is loaded, and then the service's id is
    // shown instead of a name.
    const GameBalance* balance = RailwayGame::Instance ? RailwayGame::Instance->Balance() : nullptr;
    if (!balance) return serviceId;
    const auto& ids = GameSettings::Current.achievementIds;
    // The settings map the game's key to the service's id, so finding a name from an id means
    // trying each achievement. `contains` comes first because `at` throws for a key that has no
    // id.
    for (const auto& achievement : balance->achievements)
        if (ids.contains(achievement->key) && ids.at(achievement->key) == serviceId)
            return achievement->LocalizedName();
    return serviceId;
}

std::string ListOrNothing(const std::vector<std::string>& lines) {
    return lines.empty() ? Loc::Pick("Пока пусто", "Nothing yet") : Utf8::Join(lines, "\n");
}

}  // namespace

void LocalGames::SignInSilently(std::function<void(SignInStatus)> done) {
    Answer([this, done](bool succeeds) {
        if (!succeeds) return done(SignInStatus::InternalError);
        // Silent sign-in works only once a manual one has succeeded. Until then the answer is
        // Canceled, which the caller can tell from a service that failed.
        done(account.Read().signedInBefore ? SignInStatus::Success : SignInStatus::Canceled);
    });
}

void LocalGames::SignInManually(std::function<void(SignInStatus)> done) {
    Answer([this, done](bool succeeds) {
        // Written to the file, so silent sign-in also succeeds in later runs.
        if (succeeds) account.Change([](Account& a) { a.signedInBefore = true; });
        done(succeeds ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

void LocalGames::ReportScore(const std::string& leaderboardId, std::int64_t score, Confirmation done) {
    Answer([=, this](bool succeeds) {
        // Keeps the best: 300 reported after 500 leaves 500. A board seen for the first time
        // starts from 0.
        if (succeeds)
            account.Change([&](Account& a) { a.scores[leaderboardId] = std::max(a.scores[leaderboardId], score); });
        done(succeeds);
    });
}

void LocalGames::Unlock(const std::string& achievementId, Confirmation done) {
    Answer([=, this](bool succeeds) {
        // Looked up when the answer runs, not when the request is made, so two requests for the
        // same id that are under way together still list it once. A repeat is confirmed like a
        // first unlock.
        if (succeeds && std::ranges::count(account.Read().achievements, achievementId) == 0)
            account.Change([&](Account& a) { a.achievements.push_back(achievementId); });
        done(succeeds);
    });
}

void LocalGames::ShowLeaderboard(const std::string& leaderboardId, std::function<void(ScreenStatus)> done) {
    Answer([=, this](bool succeeds) {
        if (!succeeds) return done(ScreenStatus::InternalError);
        // A copy that is not const, since `[]` adds a 0 for a board without a score. The addition
        // is not written back.
        Account player = account.Read();
        // The caller hears of success only when the player closes the placard, not when it opens.
        ShowPlacard(LeaderboardTitle(), RankingLine(player.name, player.scores[leaderboardId]),
                    [done] { done(ScreenStatus::UserClosedUI); });
    });
}

void LocalGames::ShowAllLeaderboards() {
    // There is no callback to answer, so the placard opens within the call, without the latency.
    Enter();
    const Account player = account.Read();
    std::vector<std::string> lines;
    for (const auto& [board, score] : player.scores) lines.push_back(board + "\n" + RankingLine(player.name, score));
    ShowPlacard(LeaderboardTitle(), ListOrNothing(lines));
}

void LocalGames::ShowAchievements() {
    // The outcome is ignored because nobody waits for it: a failing service still shows the list,
    // and a silent one shows nothing.
    Answer([this](bool) {
        std::vector<std::string> lines;
        for (const std::string& id : account.Read().achievements) lines.push_back("✓ " + AchievementName(id));
        ShowPlacard(Loc::Pick("Достижения", "Achievements"), ListOrNothing(lines));
    });
}

}  // namespace Railway::App

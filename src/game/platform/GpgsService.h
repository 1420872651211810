#pragma once

#include "game/Prelude.h"
#include "game/platform/CloudCopy.h"
#include "game/platform/ReportedAchievements.h"

#include <optional>

namespace Railway::Game {

enum class SignInStatus;

/// Google Play Games: signs the player in, reports total XP and achievements, opens the service's screens, and
/// carries the cloud copy of the save. Nothing that the service does can fail the game.
class GpgsService final : public Component {
public:
    enum class AuthState { Unknown, Pending, SignedIn, Failed };
    using Answer = std::function<void(bool success)>;

    static constexpr const char* UnlockedKey = "gpgs_unlocked";
    static inline Ref<GpgsService> Instance;
    static inline AuthState Auth = AuthState::Unknown;
    static inline std::optional<std::string> PlayerName;  ///< the signed-in player's, when the service told it

    float leaderboardInterval = 60;  ///< real seconds between score reports, at least 10
    CloudCopy cloud;

    /// The service's id of each of the game's achievements that it carries, by the game's key. The keys are fixed;
    /// the ids come with the build's settings.
    static std::map<std::string, std::string> AchievementIds();

    static bool Supported();
    static bool SignedIn() { return Auth == AuthState::SignedIn; }
    /// The instance, started early if the save store needs it before it has woken.
    static GpgsService* Get();

    /// The sign-in that the player asks for. One that is already under way answers too.
    static void SignIn(Answer done);
    /// Both sign in first when they must.
    static void ShowLeaderboard();
    static void ShowAchievements();

    /// Answers at once unless a sign-in is under way.
    void WhenAuthed(Answer done);
    void ReportScoreNow(Answer done = {});
    void CheckAchievements();

    /// Calls back once, with the empty text when there is no copy to be had.
    void ReadCloud(std::function<void(const std::string&)> done);
    void QueueCloud(const std::string& json);
    void DeleteCloud();

private:
    void OnWake() override { Init(); }
    void OnUpdate() override;
    void OnPause(bool inBackground) override;
    void OnQuit() override { cloud.FlushCloud(); }

    void Init();
    void OnAuth(SignInStatus status);
    void UpdateBoardScreen();
    void ShowBoardUI();
    void UpdateReports();

    bool initialized = false;
    std::vector<Answer> authWaiters;

    std::int64_t lastScore = -1;
    ReportedAchievements unlocked{UnlockedKey};
    float boardTimer = 0, achTimer = 0;

    /// While set, the leaderboard waits for the newest score, until this real time at the latest.
    std::optional<double> boardShowDeadline;
    bool boardReported = false;
    bool boardFallback = false;  ///< our leaderboard would not open, so the list of all is due
};

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"
#include "game/platform/ReportedAchievements.h"

#include <optional>

namespace Railway::Game {

/// The App Store flavour's twin of `GpgsService`. The reports are complete, but signing in and the two screens belong
/// to that flavour, so here it stays idle and the menus never offer it.
class GameCenterService final : public Component {
public:
    static constexpr const char* LeaderboardId = "total_xp";
    static constexpr const char* UnlockedKey = "gc_unlocked";
    static inline Ref<GameCenterService> Instance;
    /// Set by the flavour's sign-in, which this build lacks.
    static inline bool SignedIn = false;
    static inline std::optional<std::string> PlayerName;

    float leaderboardInterval = 60;  ///< seconds between score reports, at least 10; the flavour that signs in uses it

    static bool Supported() { return false; }
    static void Authenticate(const std::function<void(bool success)>& done) { done(false); }
    static void ShowLeaderboard() {}
    static void ShowAchievements() {}

    void ReportScore();
    void CheckAchievements();

private:
    void OnWake() override;

    std::int64_t lastScore = -1;
    ReportedAchievements unlocked{UnlockedKey};
    std::set<std::string> sending;  ///< keys whose report awaits its answer
};

}  // namespace Railway::Game

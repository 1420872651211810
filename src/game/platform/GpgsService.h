#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Google Play Games: sign-in, the leaderboard, achievements and the cloud copy of the save.
class GpgsService final : public Component {
public:
    /// The cloud copy seen by a load that had to fall back on a recovery copy; an upload may replace it.
    std::string cloudBeforeRecovery;

    static bool Supported() { return false; }
    static GpgsService* Get() { return Scene::Find<GpgsService>(); }

    /// Calls back once, with the empty text when there is no copy to be had.
    void ReadCloud(std::function<void(const std::string&)> done) { done({}); }
    void QueueCloud(const std::string&) {}
    void DeleteCloud() {}
    static void ShowLeaderboard() {}
};

}  // namespace Railway::Game

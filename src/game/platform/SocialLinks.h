#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// The community pages, each with a reward for the first visit.
class SocialLinks {
public:
    static constexpr int RewardGems = 20;

    static bool Rewarded(const std::string& /*key*/) { return false; }
    /// The message about the reward on a first visit, else empty.
    static std::string Open(const std::string& /*key*/, const std::string& /*url*/) { return {}; }
};

}  // namespace Railway::Game

#pragma once

#include <string>

namespace Railway::Game {

/// The community pages, each with a reward for the first visit.
class SocialLinks {
public:
    static constexpr int RewardGems = 20;

    static bool Rewarded(const std::string& key);
    /// Returns the message about the reward on a first visit, and the empty text otherwise.
    static std::string Open(const std::string& key, const std::string& url);
};

}  // namespace Railway::Game

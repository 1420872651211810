#pragma once

#include <set>
#include <string>
#include <vector>

namespace Railway::Game {

/// The achievements that a games service has confirmed, kept in a preference so that none is sent twice.
class ReportedAchievements {
public:
    explicit ReportedAchievements(std::string preferenceKey);

    bool Contains(const std::string& id) const { return ids.contains(id); }
    void Add(const std::string& id);

    /// The keys of the game's achievements that are reached or claimed; none until the game is ready.
    static std::vector<std::string> Reached();

private:
    std::string preferenceKey;
    std::set<std::string> ids;
};

}  // namespace Railway::Game

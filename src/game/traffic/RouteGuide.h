#pragma once
// PROVISIONAL

#include <string>

namespace Railway::Game {

/// Leads the player to the chosen site.
class RouteGuide {
public:
    static std::string Selected() { return {}; }
    static void Select(const std::string& /*factoryId*/) {}
    static void RestoreTarget(const std::string& /*factoryId*/) {}
};

}  // namespace Railway::Game

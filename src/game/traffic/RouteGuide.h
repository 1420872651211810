#pragma once
// PROVISIONAL

#include <string>

namespace Railway {
class RailSwitch;
}

namespace Railway::Game {

/// Leads the player to the chosen site.
class RouteGuide {
public:
    static std::string Selected() { return {}; }
    static void Select(const std::string& /*factoryId*/) {}
    static void RestoreTarget(const std::string& /*factoryId*/) {}
    static void Tick() {}
    /// The guided route runs through the switch, and leaves it by another branch than the one that is set.
    static bool IsWrong(const RailSwitch* /*railSwitch*/) { return false; }
};

}  // namespace Railway::Game

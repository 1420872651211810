#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Railway::Game {

struct MissionDef;
struct OnbStep;
struct TaskProgress;
class ObjectivesService;
class RailwayGame;

/// Where in the interface the player is: an instruction names the next tap from there.
struct Whereabouts {
    enum class Place { Depot, Consist, Driving, Elsewhere };
    enum class Window { Other, Base, Tasks, WagonPicker };
    enum BaseTab { Upgrades, Staff, Research };

    Place place = Place::Elsewhere;
    bool paused = false;
    Window window = Window::Other;  ///< also for none
    int baseTab = Upgrades;

    bool Driving() const { return place == Place::Driving; }
};

/// Puts missions and tasks into words, for the guidance panel and the menus.
namespace MissionTexts {

/// Opens a line of progress or distance.
inline constexpr std::string_view DetailTag = "<color=#7fd3ff>";

struct Guidance {
    std::string title;
    std::string body;
};

/// The current mission: what to do now, how far it is, and the progress. Empty when there is no mission.
Guidance MissionNowText(RailwayGame& game, const Whereabouts& where);
/// The one thing to do next for that step; empty when there is nothing more to say than its condition.
std::string OnboardingNow(RailwayGame& game, const OnbStep& step, const Whereabouts& where);
/// The title and the first detail of the body, on one line.
std::string CompactLine(const Guidance& guidance);

std::string MissionCondition(const MissionDef& mission);
std::string TaskLine(const ObjectivesService& objectives, const std::shared_ptr<const TaskProgress>& task);
/// A goal or a progress: whole from 100 on, else with a decimal where it has one.
std::string Num(double value);
/// The name of a site, or its id when the catalog does not know it.
std::string Site(const std::string& siteId);
/// Metres in a straight line from the player's locomotive to the site's nearest zone; none unless both are there.
std::optional<float> SiteDistance(const std::string& siteId);

}  // namespace MissionTexts
}  // namespace Railway::Game

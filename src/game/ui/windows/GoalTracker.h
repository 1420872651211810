#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct AchievementDef;
struct MissionDef;
struct OrderState;
struct TaskProgress;

/// The one goal that the player has pinned, and the top bar's line about what to do now.
///
/// A pin is a key in the saved game: "mission", "task:" with a position and a template, "ach:" with a key or "order:"
/// with an id. Nothing tells the tracker that a goal is gone; it finds out when it next words the pin, and drops it.
class GoalTracker final : public WindowBody {
public:
    static constexpr const char* MissionKey = "mission";

    using WindowBody::WindowBody;

    static const std::string& TrackedGoal();
    /// The template is part of it, so that the pin lapses when a new day puts another task in that place.
    static std::string TaskKey(int index, const TaskProgress& task);
    static std::string AchievementKey(const AchievementDef& achievement);
    static std::string OrderKey(const OrderState& order);

    /// Emits a row whose button pins the goal, or unpins it.
    void TrackRow(std::string_view key, std::string_view text, const std::string& goal, float height);

    /// The autopilot or an accepted run, else the pinned goal, else the next open one.
    static std::string ObjectiveText();
    /// None when nothing is pinned, or no longer.
    static std::optional<std::string> TrackedText();
    static std::string AchievementCondition(const AchievementDef& achievement);

private:
    void Toggle(const std::string& goal);
};

/// The name of a good, or its id when the catalog does not know it.
std::string GoodName(const std::string& goodId);

}  // namespace Railway::Game

#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway {
class RailSwitch;
class TrackSegment;
}  // namespace Railway

namespace Railway::Game {

/// Leads the player's train to a site: decides which one, plans the way there, and keeps that way as a line for the
/// maps and the track guide to draw.
///
/// It has no frame callback. Whoever shows the guidance calls `Tick`, so it costs nothing while nobody looks.
class RouteGuide {
public:
    RouteGuide() = delete;

    /// The player's own choice; the empty id clears it. It ends by itself when the train stands at that site.
    static void Select(const std::string& factoryId);
    /// The same for a choice that was made before the game was last closed.
    static void RestoreTarget(const std::string& factoryId);
    static const std::string& Selected();

    /// Where the way leads now: the autopilot's goal, the player's choice, the lesson's or the scheduled run's.
    static const std::string& TargetId();
    /// The way starts from the rear of the train.
    static bool NeedsReverse();
    /// From the train to the goal, at most 15 m apart.
    static const std::vector<Vec3>& Points();
    /// Grows whenever `Points` changes.
    static int Version();

    /// The branch by which the way leaves a facing switch. None for any other switch, and while `NeedsReverse`.
    static TrackSegment* WantedBranch(const RailSwitch* railSwitch);
    /// The switch is set to another branch than that.
    static bool IsWrong(const RailSwitch* railSwitch);

    /// Only the first call of a frame counts.
    static void Tick();
    /// Drops the plan and its line.
    static void Clear();
    static void ResetStatics();
};

}  // namespace Railway::Game

#pragma once

#include "game/track/RailSwitch.h"
#include "game/track/TrackPathWalker.h"

#include <vector>

namespace Railway::Game {

/// How a search for a route came out; tests false when there is none.
struct PlannedRoute {
    bool found = false;
    float total = 0;        ///< metres to drive
    float cost = Infinity;  ///< the weighted length by which routes are compared

    explicit operator bool() const { return found; }
};

/// Finds the cheapest way over the rail network, for AI trains and for the player's guidance.
///
/// Running against the traffic of a double track costs six times the length, and a siding four times. A route never
/// reverses: a caller that may, plans from both ends of its train and compares. Not re-entrant.
class RoutePlanner {
public:
    /// Fills `spans` with the route to `stopOffset` metres beyond `targetDistance` on `target`, or empties it. The
    /// search gives up after looking at `maxNodes` segments.
    static PlannedRoute Plan(const TrackCursor& start, Ref<TrackSegment> target, float targetDistance, float stopOffset,
                             std::vector<TrackSpan>& spans, bool avoidSidings = true, int maxNodes = 30'000);

    /// The path distance of a place along the route; -1 when it is not on it.
    static float Progress(const std::vector<TrackSpan>& spans, const TrackCursor& front);

    /// Sets the route's switches up to `lookahead` metres ahead, except those that somebody else holds.
    static void SetSwitchesAhead(const std::vector<TrackSpan>& spans, float progress, float lookahead,
                                 RailSwitch::Token owner);
};

}  // namespace Railway::Game

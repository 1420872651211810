#pragma once

#include "game/track/TrackCursor.h"

namespace Railway {

/// How a move along the track ended.
struct TrackMove {
    TrackStop stop = TrackStop::None;
    float moved = 0;  ///< metres, with the sign of the request
};

/// The result of passing one node.
struct NodeCrossing {
    TrackStop stop = TrackStop::None;
    Ref<TrackNode> node;
    TrackCursor next;  ///< just beyond the node; invalid unless `stop` is `None`
};

/// Moves cursors over the rail graph as the switches are set.
///
/// A move never leaves the graph: when it cannot go on, the cursor stays at the last reachable point and the result
/// says why and how far it got.
class TrackNavigator {
public:
    /// Passes the node at the end of `segment` that `direction` points at. Trailing through a switch is never
    /// refused here, whichever way the switch is set.
    static NodeCrossing TryCross(const TrackSegment& segment, int direction);
    /// Moves the cursor the way it faces; a distance of 0 or less leaves it untouched.
    static TrackMove Advance(TrackCursor& cursor, float distance);
    /// Moves the cursor forward or, for a negative distance, backward with its facing kept.
    static TrackMove Move(TrackCursor& cursor, float signedDistance);
};

}  // namespace Railway

/*
 * Carries a cursor through the rail graph one segment at a time. `Move` turns a backward request
 * into a forward one for `Advance`, which uses up the room on the current segment and calls
 * `TryCross` while distance is left over. `TryCross` reads the node's lists and switch afresh, so
 * a switch thrown between two moves counts at the next crossing.
 */
#include "game/track/TrackNavigator.h"

#include "game/track/RailSwitch.h"

#include <algorithm>

namespace Railway {

namespace {

/// Bounds a move on a malformed graph, such as a cycle of tiny segments.
constexpr int MaxCrossings = 4096;

// An empty topology also differs from `farSide`, so a node with two segments on both sides yields
// no branch and the caller reports `SwitchBlocked`.
Ref<TrackSegment> BranchChosenBy(const TrackNode& node, TrackNode::Side farSide) {
    if (node.TryGetSwitchTopology() != farSide) return nullptr;
    const Ref<RailSwitch> railSwitch = node.Switch();
    return railSwitch ? railSwitch->ActiveBranch() : Ref<TrackSegment>();
}

}  // namespace

NodeCrossing TrackNavigator::TryCross(const TrackSegment& segment, int direction) {
    const Ref<TrackNode> node = direction > 0 ? segment.EndNode() : segment.StartNode();
    if (!node) return {TrackStop::Broken, node, {}};
    const TrackNode::Side farSide = TrackNode::Opposite(direction > 0 ? segment.EndSide() : segment.StartSide());

    int count = 0;
    Ref<TrackSegment> next;
    for (const auto& candidate : node->GetSegments(farSide)) {
        if (!candidate) continue;
        ++count;
        next = candidate;
    }
    if (count == 0) return {TrackStop::DeadEnd, node, {}};
    if (count > 1) next = BranchChosenBy(*node, farSide);
    if (!next) return {TrackStop::SwitchBlocked, node, {}};

    if (next->StartsAt(node, farSide)) return {TrackStop::None, node, {next, 0, 1}};
    if (next->EndsAt(node, farSide)) return {TrackStop::None, node, {next, next->Length(), -1}};
    return {TrackStop::Broken, node, {}};
}

TrackMove TrackNavigator::Advance(TrackCursor& cursor, float distance) {
    if (!cursor.IsValid()) return {TrackStop::Broken, 0};
    // The negated test turns NaN away as well.
    if (!(distance > 0)) return {};

    float moved = 0;
    for (int crossings = 0; crossings < MaxCrossings; ++crossings) {
        const float length = cursor.segment->Length();
        cursor.distance = std::clamp(cursor.distance, 0.0f, length);
        const float room = cursor.direction > 0 ? length - cursor.distance : cursor.distance;
        // With 3 m of room and 5 m to go, 3 m are booked, the node is crossed and 2 m are spent on
        // the next segment. Landing exactly on the end does not cross.
        if (distance <= room) {
            cursor.distance += distance * static_cast<float>(cursor.direction);
            return {TrackStop::None, moved + distance};
        }

        moved += room;
        distance -= room;
        cursor.distance = cursor.direction > 0 ? length : 0;
        const NodeCrossing crossing = TryCross(*cursor.segment, cursor.direction);
        if (crossing.stop != TrackStop::None) return {crossing.stop, moved};
        cursor = crossing.next;
    }
    return {TrackStop::Broken, moved};
}

TrackMove TrackNavigator::Move(TrackCursor& cursor, float signedDistance) {
    if (signedDistance >= 0) return Advance(cursor, signedDistance);
    // The second flip applies to the segment the cursor ended on, whose own direction may run the
    // other way, so the facing survives the crossing.
    cursor.direction = -cursor.direction;
    const TrackMove move = Advance(cursor, -signedDistance);
    cursor.direction = -cursor.direction;
    return {move.stop, -move.moved};
}

}  // namespace Railway

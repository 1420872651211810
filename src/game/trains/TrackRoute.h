#pragma once

#include "game/track/TrackPathWalker.h"

#include <optional>
#include <span>
#include <vector>

namespace Railway {

class TrainConsist;

/// One segment of a route and the way it is run: a state of a search over the track.
struct RouteStep {
    Ref<TrackSegment> segment;
    int dir = 1;  ///< +1 toward the segment's end node, -1 toward its start node

    Ref<TrackNode> ExitNode() const { return dir > 0 ? segment->EndNode() : segment->StartNode(); }
    /// Against the usual direction of a double track.
    bool IsWrongWay() const { return segment->trafficDirection != 0 && segment->trafficDirection != dir; }

    /// Calls `visit(next)` for every step that can follow this one, however the switches are set.
    template <class Visit> void ForEachNext(Visit visit) const {
        const Ref<TrackNode> node = ExitNode();
        if (!node) return;
        const TrackNode::Side farSide = TrackNode::Opposite(dir > 0 ? segment->EndSide() : segment->StartSide());
        for (const Ref<TrackSegment>& next : node->GetSegments(farSide))
            if (next && next->IsValid()) visit(RouteStep{next, next->DirectionAwayFrom(node, farSide)});
    }

    bool operator==(const RouteStep&) const = default;
};

/// What every planner of routes needs besides its search. A route is a list of spans, like a walk, but it says where
/// a train should go and not where the switches lead.
class TrackRoute {
public:
    /// Whether the point lies on the cursor's own segment, at the cursor or ahead of it.
    static bool LiesAhead(const TrackCursor& start, const TrackSegment& target, float targetDistance);

    /// Replaces `spans` by the route over `steps`, from `start` to `stopOffset` metres beyond `targetDistance` on the
    /// last of them. Returns its length.
    static float BuildSpans(std::span<const RouteStep> steps, const TrackCursor& start, float targetDistance,
                            float stopOffset, std::vector<TrackSpan>& spans);

    /// The path distance at which the route first passes the place, leaving out what is not beyond `after`.
    static std::optional<float> Locate(const std::vector<TrackSpan>& spans, const TrackCursor& place,
                                       float after = -Infinity);

    /// Metres from `progress` to the nearest end of any other consist on the route, halved for an end that comes the
    /// other way, or to its nearest vehicle on the route or in the way at a switch ahead; infinite when there is none.
    static float GapAhead(const std::vector<TrackSpan>& spans, const TrainConsist& own, float progress);

    /// The switch at the end of that span, if the route goes on over one of its branches.
    static Ref<RailSwitch> FacingSwitchAfter(const std::vector<TrackSpan>& spans, std::size_t index);
};

}  // namespace Railway

template <> struct std::hash<Railway::RouteStep> {
    std::size_t operator()(const Railway::RouteStep& step) const {
        return std::size_t{step.segment.Id().serial} * 2 + (step.dir > 0);
    }
};

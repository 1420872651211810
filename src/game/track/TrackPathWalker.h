#pragma once

#include "game/track/TrackCursor.h"

#include <cmath>
#include <optional>
#include <vector>

namespace Railway {

/// One segment's share of a walk.
struct TrackSpan {
    Ref<TrackSegment> segment;
    float from = 0;           ///< segment distance where the span begins
    float to = 0;             ///< segment distance where it ends
    int direction = 1;        ///< +1 toward the segment's end node, -1 toward its start node
    float offset = 0;         ///< path distance from the walk's start to `from`
    Ref<TrackNode> exitNode;  ///< the node ahead, when the walk reached it

    float Length() const { return std::abs(to - from); }
    float EndOffset() const { return offset + Length(); }
    /// The smaller and the larger of the two segment distances.
    float Low() const { return from < to ? from : to; }
    float High() const { return from < to ? to : from; }

    /// The path distance of a segment point that lies on this span, give or take a millimetre.
    std::optional<float> Contains(Ref<TrackSegment> on, float distance) const;
    /// The segment distance at a path distance, clamped to the span.
    float SegmentDistanceAt(float pathDistance) const;
};

/// Looks ahead along the track as the switches are set, and keeps what it saw as one span per segment.
///
/// Every user keeps a walker of its own and reuses it, so that walks allocate nothing.
class TrackPathWalker {
public:
    static constexpr int MaxSpans = 512;

    TrackPathWalker();

    /// Replaces the last walk by one from `start`, the way it faces.
    void Walk(const TrackCursor& start, float maxDistance);

    const std::vector<TrackSpan>& Spans() const { return spans; }
    /// Why the last walk ended early.
    TrackStop Stop() const { return stop; }
    /// The node that stopped it, if one did.
    Ref<TrackNode> StopNode() const { return stopNode; }
    float Length() const { return length; }

    /// The path distance at which the walk first passes a segment point.
    std::optional<float> TryLocate(Ref<TrackSegment> segment, float distance) const;
    /// The world point at a path distance, clamped to the walk; the origin when nothing was walked.
    Vec3 PointAt(float pathDistance) const;

private:
    std::vector<TrackSpan> spans;
    TrackStop stop = TrackStop::None;
    Ref<TrackNode> stopNode;
    float length = 0;
};

}  // namespace Railway

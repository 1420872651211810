#pragma once

#include "game/track/TrackSegment.h"

namespace Railway {

/// Why a move or a walk along the track stopped short.
enum class TrackStop {
    None,           ///< the whole distance was covered
    DeadEnd,        ///< the track ends
    SwitchBlocked,  ///< several tracks lead on and no switch chooses one
    Broken,         ///< the cursor or the graph is malformed
};

/// A place on the track and a facing: how everything that stands or moves on the rails says where it is.
struct TrackCursor {
    Ref<TrackSegment> segment;
    float distance = 0;  ///< metres from the segment's start node
    int direction = 0;   ///< +1 faces the end node, -1 the start node; 0 only in the invalid default cursor

    TrackCursor() = default;
    TrackCursor(Ref<TrackSegment> on, float at, int facing)
        : segment(on), distance(at), direction(facing < 0 ? -1 : 1) {}

    /// At the segment's end on that node, facing into the segment.
    static TrackCursor Leaving(Ref<TrackNode> node, Ref<TrackSegment> along) {
        return along->StartNode() == node ? TrackCursor(along, 0, 1) : TrackCursor(along, along->Length(), -1);
    }

    bool IsValid() const { return segment && segment->IsValid() && direction != 0; }
    TrackCursor Reversed() const { return {segment, distance, direction <= 0 ? 1 : -1}; }
    Vec3 Position() const { return segment->GetPosition(distance); }
    Ref<TrackNode> NodeAhead() const { return direction > 0 ? segment->EndNode() : segment->StartNode(); }

    /// The pose's `forward` points the way the cursor faces.
    TrackPose GetPose() const {
        TrackPose pose = segment->GetPose(distance);
        pose.forward *= static_cast<float>(direction);
        return pose;
    }

    bool operator==(const TrackCursor&) const = default;
};

}  // namespace Railway

#pragma once

#include "game/Prelude.h"

#include <optional>
#include <vector>

namespace Railway {

class RailNetwork;
class RailSwitch;
class TrackSegment;

/// A vertex of the rail graph: a point with a direction and a list of segments on each of its two sides.
///
/// A train always passes from one side to the other, so plain joins, dead ends and switches are all the same
/// structure and differ only in how many segments each side holds. The lists may hold destroyed segments; every
/// count and search skips them.
class TrackNode final : public Component {
public:
    enum class Side { Front, Back };
    using SegmentList = std::vector<Ref<TrackSegment>>;

    static constexpr Side Opposite(Side side) { return side == Side::Front ? Side::Back : Side::Front; }
    static int CountValid(const SegmentList& list);

    const SegmentList& Front() const { return front; }
    const SegmentList& Back() const { return back; }
    /// The order of a side's list is the order of a switch's branches.
    const SegmentList& GetSegments(Side side) const { return side == Side::Front ? front : back; }
    int CountOnSide(Side side) const { return CountValid(GetSegments(side)); }
    int SegmentCount() const { return CountValid(front) + CountValid(back); }

    Vec3 Position() const;
    /// The direction in which a segment on that side leaves the node.
    Vec3 OutwardDirection(Side side) const;
    /// The side that `direction` points out of.
    Side SideFor(Vec3 direction) const;

    Ref<RailNetwork> Network() const { return network; }
    /// The switch on this node's object, while it is active and enabled.
    Ref<RailSwitch> Switch() const;
    /// The side that holds the branches, when one side has one segment and the other several.
    std::optional<Side> TryGetSwitchTopology() const;
    /// Several segments on a side, in an arrangement that no switch can serve.
    bool HasInvalidJunction() const;
    bool IsConnectedTo(const TrackNode* other) const;

    /// Lists the segment last on that side, and nowhere else.
    void AttachSegment(Ref<TrackSegment> segment, Side side);
    void DetachSegment(Ref<TrackSegment> segment);
    /// Drops destroyed entries; true when there were any.
    bool RemoveMissingSegments();
    /// Appends the segments of both sides to `result`.
    void CollectSegments(SegmentList& result) const;

private:
    friend class RailNetwork;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Whether the node has moved or turned since the last call.
    bool ConsumeMovement();

    SegmentList front;
    SegmentList back;
    Ref<RailNetwork> network;
    Vec3 seenPosition;
    Vec3 seenForward;
};

}  // namespace Railway

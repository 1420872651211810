#pragma once

#include "game/track/TrackCurve.h"
#include "game/track/TrackNode.h"

#include <functional>
#include <memory>

namespace Railway {

class TrackGeometry;

/// An edge of the rail graph: a curve from one side of one node to one side of another.
///
/// Every place on the track is a segment and a distance in metres from its start node. The curve is never
/// authored: it follows from the two nodes and is rebuilt by the first query after it went stale, so queries belong
/// to the main thread (hand a copy of `Curve()` to a worker).
class TrackSegment final : public Component {
public:
    using Side = TrackNode::Side;

    static constexpr int NoDetail = 0;    ///< no visible mesh
    static constexpr int LiteDetail = 1;  ///< box rails and ballast
    static constexpr int FullDetail = 2;  ///< shaped rails, sleepers and ballast

    /// The generated child that carries the meshes, and its child that carries the streamed collider.
    static constexpr std::string_view GeometryName = "Geometry";
    static constexpr std::string_view ColliderName = "Collider";

    /// The detail that a streamed segment should be built at; empty while nothing streams the track.
    static inline std::function<int(const TrackSegment&)> StreamDetail;

    /// The usual running direction on double track: +1 toward the end node, -1 toward the start node, 0 both.
    int trafficDirection = 0;

    TrackSegment();
    ~TrackSegment() override;

    /// Connects the segment and lists it last on both node sides.
    void Init(Ref<TrackNode> a, Side sideA, Ref<TrackNode> b, Side sideB);
    /// Leaves the lists of both nodes; the segment still remembers its ends.
    void Detach();
    void InvalidateCurve() { curveValid = false; }

    Ref<TrackNode> StartNode() const { return startNode; }
    Ref<TrackNode> EndNode() const { return endNode; }
    Side StartSide() const { return startSide; }
    Side EndSide() const { return endSide; }
    Ref<RailNetwork> Network() const { return network; }
    bool IsValid() const { return startNode && endNode && startNode != endNode; }

    const TrackCurve& Curve() const {
        if (!curveValid) RebuildCurve();
        return curve;
    }
    float Length() const { return Curve().Length(); }
    const Bounds& WorldBounds() const { return Curve().WorldBounds(); }
    Vec3 GetPosition(float distance) const { return Curve().GetPosition(distance); }
    /// The pose's `forward` points toward the end node.
    TrackPose GetPose(float distance) const { return Curve().GetPose(distance); }
    ClosestOnCurve FindClosestDistance(Vec3 point) const { return Curve().FindClosestDistance(point); }

    bool StartsAt(const TrackNode* node, Side side) const { return startNode == node && startSide == side; }
    bool EndsAt(const TrackNode* node, Side side) const { return endNode == node && endSide == side; }
    Ref<TrackNode> OtherEnd(const TrackNode* node) const;
    /// The segment distance that lies `offset` metres from that end.
    float DistanceFromNode(const TrackNode* node, Side side, float offset) const;
    /// The cursor direction that leaves that end.
    int DirectionAwayFrom(const TrackNode* node, Side side) const { return StartsAt(node, side) ? 1 : -1; }

    /// Builds the meshes and the collider anew, in the form that the network asks for.
    void RebuildGeometry();
    /// Changes the visible detail of a streamed segment; the collider stays.
    void SetDetail(int detail);
    bool IsStreamed() const;
    /// The detail of the visible mesh; -1 before a streamed build.
    int BuiltDetail() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void JoinNetwork();
    void LeaveNetwork();
    void MarkEndsDirty();
    void RebuildCurve() const;

    Ref<TrackNode> startNode;
    Ref<TrackNode> endNode;
    Side startSide = Side::Front;
    Side endSide = Side::Back;
    Ref<RailNetwork> network;
    mutable bool curveValid = false;
    mutable TrackCurve curve;
    std::unique_ptr<TrackGeometry> geometry;
};

}  // namespace Railway

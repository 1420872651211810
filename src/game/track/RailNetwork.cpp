/*
 * Holds a network's nodes and segments and rebuilds track geometry in batches. Changes to nodes,
 * segments or the profile mark segments dirty, and `ProcessDirty` rebuilds the marked ones at the
 * next update, or at once through `RebuildAllNow`. Enabled networks also stand in a shared list,
 * which `FindClosestPoint` searches.
 */
#include "game/track/RailNetwork.h"

#include "game/track/PrefabTrackBuilder.h"
#include "game/track/RailSwitch.h"
#include "game/track/TrackProfile.h"
#include "game/track/TrackStreaming.h"

#include <algorithm>

namespace Railway {

namespace {

std::vector<Ref<RailNetwork>> active;

const StartupHook resetHook(StartupHook::Reset, [] { active.clear(); });

template <class T> void AddOnce(std::vector<Ref<T>>& list, Ref<T> item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

}  // namespace

const std::vector<Ref<RailNetwork>>& RailNetwork::Active() {
    return active;
}

std::optional<TrackCursor> RailNetwork::FindClosestPoint(Vec3 point, float maxDistance) {
    std::optional<TrackCursor> found;
    // Starting from the limit makes it exclusive: a point exactly `maxDistance` away is not found.
    // Among equals the first wins.
    float best = maxDistance * maxDistance;
    for (const auto& network : active) {
        for (const auto& segment : network->segments) {
            // The distance to the bounds is cheap and never more than that to the curve inside, so
            // segments that cannot win skip the curve search.
            if (!segment || !segment->IsValid() || segment->WorldBounds().DistanceSquared(point) >= best) continue;
            const ClosestOnCurve closest = segment->FindClosestDistance(point);
            if (closest.sqrDistance >= best) continue;
            best = closest.sqrDistance;
            found = TrackCursor(segment, closest.distance, 1);
        }
    }
    return found;
}

Ref<TrackNode> RailNetwork::FindNearestNode(Vec3 point, float radius) const {
    Ref<TrackNode> found;
    float best = radius * radius;
    for (const auto& node : nodes) {
        if (!node) continue;
        const float sqrDistance = LengthSquared(node->Position() - point);
        if (sqrDistance >= best) continue;
        best = sqrDistance;
        found = node;
    }
    return found;
}

void RailNetwork::Register(Ref<TrackNode> node) {
    if (!node) return;
    AddOnce(nodes, node);
    // A node has no geometry of its own here; the segments at its front and back are what must be
    // rebuilt.
    MarkNodeDirty(node);
}

void RailNetwork::Unregister(Ref<TrackNode> node) {
    std::erase(nodes, node);
}

void RailNetwork::Register(Ref<TrackSegment> segment) {
    if (!segment) return;
    AddOnce(segments, segment);
    MarkDirty(segment);
}

void RailNetwork::Unregister(Ref<TrackSegment> segment) {
    std::erase(segments, segment);
    std::erase(dirty, segment);
}

void RailNetwork::MarkDirty(Ref<TrackSegment> segment) {
    if (!segment) return;
    segment->InvalidateCurve();
    // With `allDirty` set, `ProcessDirty` replaces this list with all segments anyway.
    if (!allDirty) AddOnce(dirty, segment);
}

void RailNetwork::MarkNodeDirty(Ref<TrackNode> node) {
    if (!node) return;
    for (const auto& segment : node->Front()) MarkDirty(segment);
    for (const auto& segment : node->Back()) MarkDirty(segment);
}

void RailNetwork::RebuildAllNow() {
    // Must precede the rebuild, which would otherwise repeat the module as it was first read.
    PrefabTrackBuilder::ClearCache();
    MarkAllDirty();
    ProcessDirty();
}

int RailNetwork::EnsureSwitches() {
    int added = 0;
    for (TrackNode* node : Owner().GetAllInChildren<TrackNode>(Include::Inactive)) {
        // Nodes that already have a switch are passed over, so a second call does not double them.
        if (!node->TryGetSwitchTopology() || node->Owner().Get<RailSwitch>()) continue;
        node->Owner().Add<RailSwitch>();
        ++added;
    }
    return added;
}

void RailNetwork::OnWake() {
    if (autoCreateSwitches) EnsureSwitches();
    if (streamGeometry && geometryMode == GeometryMode::Procedural) TrackStreaming::Ensure();
}

void RailNetwork::OnEnable() {
    AddOnce<RailNetwork>(active, this);
    // Children may have registered themselves already, hence `AddOnce`.
    for (TrackNode* node : Owner().GetAllInChildren<TrackNode>()) AddOnce<TrackNode>(nodes, node);
    for (TrackSegment* segment : Owner().GetAllInChildren<TrackSegment>()) AddOnce<TrackSegment>(segments, segment);
    SubscribeTo(profile);
    MarkAllDirty();
}

void RailNetwork::OnDisable() {
    std::erase(active, Ref<RailNetwork>(this));
    SubscribeTo(nullptr);
}

void RailNetwork::OnUpdate() {
    // Catches a different profile being assigned; edits within the current one arrive through
    // `Changed`.
    if (subscribedProfile != profile) SubscribeTo(profile);
    if (trackNodeMovementInPlayMode) PollNodeTransforms();
    ProcessDirty();
}

void RailNetwork::SubscribeTo(const std::shared_ptr<TrackProfile>& next) {
    // The handler captures `this`, so it has to be removed before the old profile is let go.
    if (subscribedProfile) subscribedProfile->Changed.RemoveAll(this);
    subscribedProfile = next;
    if (subscribedProfile) subscribedProfile->Changed.Add(this, [this] { MarkAllDirty(); });
}

void RailNetwork::PollNodeTransforms() {
    for (const auto& node : nodes)
        if (node && node->ConsumeMovement()) MarkNodeDirty(node);
}

void RailNetwork::ProcessDirty() {
    // The flag is lowered before the rebuild, so a request raised during it survives for the next
    // pass.
    if (std::exchange(allDirty, false)) {
        dirty = segments;
        for (const auto& segment : dirty)
            if (segment) segment->InvalidateCurve();
    }
    if (dirty.empty()) return;

    // Rebuilding may mark segments dirty again; they go into `dirty` while the loop walks the
    // other list, and wait for the next pass. The swap also reuses both lists' memory.
    rebuildBuffer.swap(dirty);
    dirty.clear();
    for (const auto& segment : rebuildBuffer)
        if (segment && segment->IsRunning()) segment->RebuildGeometry();
    // Raised once for the whole batch, and not at all when nothing was marked.
    GeometryRebuilt.Raise();
}

}  // namespace Railway

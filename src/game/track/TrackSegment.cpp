/*
 * Ties an edge of the graph to its two nodes, its network and its mesh. `Init` records the ends,
 * enters the node lists and marks the segment and both nodes dirty, while the curve is derived
 * later, on the first query. Mesh work is passed on to the owned `TrackGeometry`.
 */
#include "game/track/TrackSegment.h"

#include "game/track/RailNetwork.h"
#include "game/track/TrackGeometry.h"

#include <algorithm>

namespace Railway {

namespace {

const StartupHook resetHook(StartupHook::Reset, [] { TrackSegment::StreamDetail = nullptr; });

}  // namespace

TrackSegment::TrackSegment() : geometry(std::make_unique<TrackGeometry>(*this)) {}
// Defined here because the header just declares `TrackGeometry`, and `unique_ptr` needs the
// complete type to delete it.
TrackSegment::~TrackSegment() = default;

void TrackSegment::Init(Ref<TrackNode> a, Side sideA, Ref<TrackNode> b, Side sideB) {
    startNode = a;
    startSide = sideA;
    endNode = b;
    endSide = sideB;
    if (a) a->AttachSegment(this, sideA);
    if (b) b->AttachSegment(this, sideB);
    InvalidateCurve();
    if (!network) network = Owner().GetInParents<RailNetwork>();
    if (network) network->MarkDirty(this);
    MarkEndsDirty();
}

void TrackSegment::Detach() {
    if (startNode) startNode->DetachSegment(this);
    if (endNode) endNode->DetachSegment(this);
    // The ends are still remembered after detaching, so both nodes can be marked.
    MarkEndsDirty();
}

// The neighbours' end caps and sleepers depend on what else meets at their nodes.
void TrackSegment::MarkEndsDirty() {
    if (!network) return;
    network->MarkNodeDirty(startNode);
    network->MarkNodeDirty(endNode);
}

Ref<TrackNode> TrackSegment::OtherEnd(const TrackNode* node) const {
    if (startNode == node) return endNode;
    if (endNode == node) return startNode;
    return nullptr;
}

float TrackSegment::DistanceFromNode(const TrackNode* node, Side side, float offset) const {
    offset = std::clamp(offset, 0.0f, Length());
    // Any pair that is not the start counts as the end: on 100 m of track, offset 10 gives 10 from
    // the start and 90 otherwise.
    return StartsAt(node, side) ? offset : Length() - offset;
}

void TrackSegment::RebuildCurve() const {
    curveValid = true;
    // Without two distinct nodes there is nothing to span, so the curve shrinks to the object's
    // own position.
    if (!IsValid()) return curve.Collapse(Owner().Position());
    // The outward direction leaves the end node but the curve arrives there, hence the minus sign.
    curve.Set(Bezier::Through(startNode->Position(), startNode->OutwardDirection(startSide), endNode->Position(),
                              -endNode->OutwardDirection(endSide)));
}

void TrackSegment::RebuildGeometry() {
    geometry->Rebuild();
}

void TrackSegment::SetDetail(int detail) {
    geometry->SetDetail(detail);
}

bool TrackSegment::IsStreamed() const {
    return geometry->IsStreamed();
}

int TrackSegment::BuiltDetail() const {
    return geometry->BuiltDetail();
}

void TrackSegment::OnEnable() {
    // The nodes may have moved while the segment was disabled.
    InvalidateCurve();
    JoinNetwork();
    if (network) return;
    Log::Warning("[Railway] Сегмент '" + Owner().name + "' должен находиться внутри объекта с RailNetwork.");
}

void TrackSegment::OnDisable() {
    // Disabling leaves the network but not the node lists, so the connection outlasts it.
    LeaveNetwork();
    geometry->Hide();
}

void TrackSegment::OnParentChanged() {
    LeaveNetwork();
    JoinNetwork();
}

void TrackSegment::JoinNetwork() {
    network = Owner().GetInParents<RailNetwork>();
    if (network) network->Register(this);
}

void TrackSegment::LeaveNetwork() {
    if (network) network->Unregister(this);
    network = nullptr;
}

}  // namespace Railway

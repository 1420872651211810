/*
 * Keeps the two segment lists of a graph vertex and derives the junction's shape from them on
 * demand, so no cached shape can go stale. Segments enter and leave through `AttachSegment` and
 * `DetachSegment`, while the enable, disable and parent hooks keep the node registered with the
 * network above it.
 */
#include "game/track/TrackNode.h"

#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"

#include <algorithm>

namespace Railway {

int TrackNode::CountValid(const SegmentList& list) {
    return static_cast<int>(
        std::ranges::count_if(list, [](const auto& segment) { return static_cast<bool>(segment); }));
}

Vec3 TrackNode::Position() const {
    return Owner().Position();
}

Vec3 TrackNode::OutwardDirection(Side side) const {
    const Vec3 forward = Owner().Forward();
    return side == Side::Front ? forward : -forward;
}

TrackNode::Side TrackNode::SideFor(Vec3 direction) const {
    // A direction exactly across the node counts as front.
    return Dot(direction, OutwardDirection(Side::Front)) >= 0 ? Side::Front : Side::Back;
}

Ref<RailSwitch> TrackNode::Switch() const {
    RailSwitch* railSwitch = Owner().Get<RailSwitch>();
    return railSwitch && railSwitch->IsRunning() ? railSwitch : nullptr;
}

// One segment in front and three behind give `Back`. Counts of 1 and 1, 2 and 2, or 0 and 2 give
// nothing; the last two are what `HasInvalidJunction` reports.
std::optional<TrackNode::Side> TrackNode::TryGetSwitchTopology() const {
    const int frontCount = CountValid(front);
    const int backCount = CountValid(back);
    if (frontCount == 1 && backCount > 1) return Side::Back;
    if (backCount == 1 && frontCount > 1) return Side::Front;
    return std::nullopt;
}

bool TrackNode::HasInvalidJunction() const {
    return (CountValid(front) > 1 || CountValid(back) > 1) && !TryGetSwitchTopology();
}

bool TrackNode::IsConnectedTo(const TrackNode* other) const {
    const auto leadsThere = [&](const Ref<TrackSegment>& segment) {
        return segment && segment->OtherEnd(this) == other;
    };
    // `OtherEnd` can return null, so without the check on `other` a null argument could match a
    // half-connected segment.
    return other && (std::ranges::any_of(front, leadsThere) || std::ranges::any_of(back, leadsThere));
}

void TrackNode::AttachSegment(Ref<TrackSegment> segment, Side side) {
    if (!segment) return;
    // Detaching first moves a segment that is already listed, to the other side or to the end of
    // the same one, instead of listing it twice.
    DetachSegment(segment);
    (side == Side::Front ? front : back).push_back(segment);
}

void TrackNode::DetachSegment(Ref<TrackSegment> segment) {
    std::erase(front, segment);
    std::erase(back, segment);
}

bool TrackNode::RemoveMissingSegments() {
    const auto missing = [](const Ref<TrackSegment>& segment) { return !segment; };
    // The sum makes both erasures run; `||` would skip the back list whenever the front one had
    // missing entries.
    return std::erase_if(front, missing) + std::erase_if(back, missing) > 0;
}

void TrackNode::CollectSegments(SegmentList& result) const {
    for (const auto& segment : front)
        if (segment) result.push_back(segment);
    for (const auto& segment : back)
        if (segment && std::ranges::find(result, segment) == result.end()) result.push_back(segment);
}

void TrackNode::OnEnable() {
    network = Owner().GetInParents<RailNetwork>();
    if (network) network->Register(this);
}

void TrackNode::OnDisable() {
    if (network) network->Unregister(this);
    network = nullptr;
}

void TrackNode::OnParentChanged() {
    // Leaving comes first because it uses the remembered network, which is the old one; `OnEnable`
    // then overwrites it with the one found above the new parent.
    OnDisable();
    OnEnable();
}

// The comparison is exact and each call stores the new pose, so a second call without movement in
// between returns false.
bool TrackNode::ConsumeMovement() {
    const Vec3 position = Position();
    const Vec3 forward = OutwardDirection(Side::Front);
    const bool moved = position != seenPosition || forward != seenForward;
    seenPosition = position;
    seenForward = forward;
    return moved;
}

}  // namespace Railway

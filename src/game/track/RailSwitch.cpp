/*
 * Reads branches and toe from the node's topology, and keeps the chosen index, the occupants and
 * the latest hold. `Toggle` and `SetActiveBranch` go through `SetActiveIndex`, which refuses while
 * anything occupies the switch; `TrailThrough` has a looser test. Both paths end in `Throw`, which
 * stores the index, marks the indicator dirty and raises `Changed`. State changes never draw
 * anything themselves: they set a flag, and `OnLateUpdate` rebuilds the indicator at most once a
 * frame. Directions are judged from measured angles, which are cached per list of branches.
 */
#include "game/track/RailSwitch.h"

#include "game/localisation/Loc.h"
#include "game/track/RailNetwork.h"
#include "game/track/SwitchIndicator.h"
#include "game/track/TrackNavigator.h"

#include <algorithm>
#include <cmath>

namespace Railway {

namespace {

constexpr float StraightLimit = 6;       // degrees within which a branch can count as straight...
constexpr float StraightLead = 4;        // ...provided that every other one bends this much more
constexpr float OutermostSlack = 0.01f;  // degrees
constexpr float FallbackProbe = 15;      // metres

// Both are static and outlast any single switch, so nothing but this hook clears them in bulk.
const StartupHook resetHook(StartupHook::Reset, [] {
    RailSwitch::FocusOnly = false;
    RailSwitch::Focused = nullptr;
});

/// The index of the branch that is clearly the straight one, if any is.
std::optional<size_t> StraightBranch(const std::vector<float>& angles) {
    const auto bend = [](float angle) { return std::abs(angle); };
    // Needs at least one angle, since the result is dereferenced; `GetDirection` makes sure of
    // that by checking its index first.
    const auto least = std::ranges::min_element(angles, {}, bend);
    // The count includes the least bent branch itself, so 1 means that it has no rival. Angles 1
    // and 9 yield index 0, because 9 is not below 1 + 4; angles -3 and 3 yield none, because both
    // bend less than 7.
    const auto rivals = std::ranges::count_if(angles, [&](float a) { return bend(a) < bend(*least) + StraightLead; });
    if (bend(*least) >= StraightLimit || rivals > 1) return std::nullopt;
    return least - angles.begin();
}

}  // namespace

// Constructor and destructor are defined here because the header only declares `SwitchIndicator`,
// and the `unique_ptr` needs the complete type.
RailSwitch::RailSwitch() : indicator(std::make_unique<SwitchIndicator>(*this)) {}
RailSwitch::~RailSwitch() = default;

std::string RailSwitch::DirectionLabel(BranchDirection direction) {
    switch (direction) {
    case BranchDirection::Left: return Loc::T("dir.left");
    case BranchDirection::Right: return Loc::T("dir.right");
    default: return Loc::T("dir.straight");
    }
}

std::string RailSwitch::DirectionArrow(BranchDirection direction) {
    switch (direction) {
    case BranchDirection::Left: return "←";
    case BranchDirection::Right: return "→";
    default: return "↑";
    }
}

Ref<TrackNode> RailSwitch::Node() const {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!node) node = Owner().Get<TrackNode>();
    return node;
}

bool RailSwitch::IsValid() const {
    return Node() && node->TryGetSwitchTopology();
}

TrackNode::Side RailSwitch::BranchSide() const {
    // Without switch topology this still answers `Front`, so a caller that must tell the
    // difference asks `IsValid` or `BranchCount`.
    return Node() ? node->TryGetSwitchTopology().value_or(TrackNode::Side::Front) : TrackNode::Side::Front;
}

const TrackNode::SegmentList& RailSwitch::Branches() const {
    // Static, so that the reference returned for a missing node stays valid.
    static const TrackNode::SegmentList none;
    return Node() ? node->GetSegments(BranchSide()) : none;
}

int RailSwitch::BranchCount() const {
    return IsValid() ? static_cast<int>(Branches().size()) : 0;
}

int RailSwitch::ActiveIndex() const {
    // Clamps on reading and leaves the stored index alone: a stored 2 reads as 1 while there are
    // two branches. With no branches the inner minimum is at most -1, and the result is 0.
    return std::max(0, std::min(activeIndex, BranchCount() - 1));
}

Ref<TrackSegment> RailSwitch::ActiveBranch() const {
    const auto side = Node() ? node->TryGetSwitchTopology() : std::nullopt;
    if (!side) return nullptr;
    const auto& branches = node->GetSegments(*side);
    return branches[std::clamp(activeIndex, 0, static_cast<int>(branches.size()) - 1)];
}

Ref<TrackSegment> RailSwitch::ToeSegment() const {
    if (!IsValid()) return nullptr;
    // The list can hold emptied entries, so the first live one is taken.
    for (const auto& segment : node->GetSegments(TrackNode::Opposite(BranchSide())))
        if (segment) return segment;
    return nullptr;
}

BranchDirection RailSwitch::GetDirection(int index) const {
    if (index < 0 || index >= BranchCount()) return BranchDirection::Straight;
    const std::vector<float>& angles = BranchAngles();
    const float angle = angles[index];

    if (const auto straight = StraightBranch(angles)) {
        if (*straight == static_cast<size_t>(index)) return BranchDirection::Straight;
        // Left and right are relative to the straight branch, not to the node's axis.
        return angle < angles[*straight] ? BranchDirection::Left : BranchDirection::Right;
    }
    // With no clear straight branch, the outermost ones become left and right and those between
    // count as straight: 10, 20 and 30 degrees give left, straight, right. The left test comes
    // first, so equal angles all give left.
    const auto [leftmost, rightmost] = std::ranges::minmax(angles);
    if (angle <= leftmost + OutermostSlack) return BranchDirection::Left;
    return angle >= rightmost - OutermostSlack ? BranchDirection::Right : BranchDirection::Straight;
}

const std::vector<float>& RailSwitch::BranchAngles() const {
    // The list itself is the cache key: a branch added, removed or reordered causes all angles to
    // be measured again.
    if (angleKeys != Branches()) {
        angleKeys = Branches();
        angleCache.clear();
        for (const auto& branch : angleKeys) angleCache.push_back(BranchAngle(branch));
    }
    return angleCache;
}

// Every branch leaves the node on the same tangent, so only a point some way along it tells where it leads.
float RailSwitch::BranchAngle(Ref<TrackSegment> branch) const {
    // An empty entry still gets an angle, which keeps `angleCache` aligned with the branch
    // indexes.
    if (!branch) return 0;
    const TrackNode::Side side = BranchSide();
    TrackCursor probe(branch, branch->DistanceFromNode(node, side, 0), branch->DirectionAwayFrom(node, side));
    // The walk may carry on into further segments, so a short branch is judged by where the track
    // beyond it goes. If the cursor ends up invalid, a point on the branch itself is used instead.
    TrackNavigator::Advance(probe, directionProbe);
    const Vec3 point =
        probe.IsValid() ? probe.Position() : branch->GetPosition(branch->DistanceFromNode(node, side, FallbackProbe));

    const Vec3 outward = Flat(node->OutwardDirection(side));
    const Vec3 toPoint = Flat(point - node->Position());
    // A point within 1 cm of the node (0.01 squared is 1e-4) has no usable bearing and counts as
    // straight on.
    if (LengthSquared(toPoint) < 1e-4f || LengthSquared(outward) < 1e-6f) return 0;
    return SignedAngle(outward, toPoint, Axis::Up);
}

bool RailSwitch::Toggle() {
    // Wraps round: with three branches, index 2 is followed by 0.
    return IsValid() && SetActiveIndex((ActiveIndex() + 1) % BranchCount());
}

bool RailSwitch::SetActiveIndex(int index) {
    if (!IsValid() || IsLocked()) return false;
    // An index out of range is clamped, not refused. The result is true even when the branch was
    // already set, in which case `Changed` is not raised.
    Throw(std::clamp(index, 0, BranchCount() - 1));
    return true;
}

bool RailSwitch::SetActiveBranch(Ref<TrackSegment> branch) {
    const int index = IndexOf(branch);
    return index >= 0 && SetActiveIndex(index);
}

bool RailSwitch::TrailThrough(Ref<TrackSegment> branch, Token byConsist) {
    const int index = IndexOf(branch);
    if (index < 0) return false;
    // Nothing has to move here, so other occupants do not matter.
    if (index == ActiveIndex()) return true;
    // Goes round `SetActiveIndex` because the consist's own occupancy would make that refuse.
    if (std::ranges::any_of(occupants, [&](Token occupant) { return occupant != byConsist; })) return false;
    Throw(index);
    return true;
}

int RailSwitch::IndexOf(Ref<TrackSegment> branch) const {
    // A null branch is turned away first, as it could otherwise match an emptied entry in the
    // list.
    if (!branch || !IsValid()) return -1;
    const auto& branches = Branches();
    const auto found = std::ranges::find(branches, branch);
    return found == branches.end() ? -1 : static_cast<int>(found - branches.begin());
}

void RailSwitch::Throw(int index) {
    if (index == ActiveIndex()) return;
    // Stored before the event is raised, so that listeners already read the new branch.
    activeIndex = index;
    MarkIndicatorDirty();
    Changed.Raise(*this);
}

void RailSwitch::AddOccupant(Token owner) {
    if (!owner || std::ranges::find(occupants, owner) != occupants.end()) return;
    // The colour depends on whether there is an occupant, not on how many, so only the first
    // arrival and the last departure need a redraw.
    if (occupants.empty()) MarkIndicatorDirty();
    occupants.push_back(owner);
}

void RailSwitch::RemoveOccupant(Token owner) {
    if (std::erase(occupants, owner) > 0 && occupants.empty()) MarkIndicatorDirty();
}

void RailSwitch::Hold(Token owner, float seconds) {
    if (!owner) return;
    const float until = Time::Now() + seconds;
    const bool stillHeld = owner == holdOwner && Time::Now() < holdUntil;
    // At time 100, an owner holding until 110 who asks for 5 seconds keeps 110. A different owner
    // replaces the hold outright, even with an earlier end.
    holdUntil = stillHeld ? std::max(holdUntil, until) : until;
    holdOwner = owner;
}

bool RailSwitch::IsHeldByOther(Token who) const {
    return holdOwner && holdOwner != who && Time::Now() < holdUntil;
}

void RailSwitch::SetOffRoute(bool value) {
    if (std::exchange(offRoute, value) != value) MarkIndicatorDirty();
}

void RailSwitch::Subscribe() {
    subscribedNetwork = Owner().GetInParents<RailNetwork>();
    // The lines follow the track's curves, so they are drawn again after the geometry changes.
    // `this` is the key by which `OnDisable` removes the handler.
    if (subscribedNetwork) subscribedNetwork->GeometryRebuilt.Add(this, [this] { MarkIndicatorDirty(); });
}

void RailSwitch::OnEnable() {
    Subscribe();
    MarkIndicatorDirty();
}

void RailSwitch::OnDisable() {
    if (subscribedNetwork) subscribedNetwork->GeometryRebuilt.RemoveAll(this);
    // Cleared so that a later enable looks for the network afresh, perhaps under another parent.
    subscribedNetwork = nullptr;
    occupants.clear();
    indicator->SetIndicatorVisible(false);
    MarkIndicatorDirty();
}

void RailSwitch::OnDestroy() {
    indicator->Remove();
}

void RailSwitch::OnLateUpdate() {
    // Tries again each frame until a network is found among the parents.
    if (!subscribedNetwork) Subscribe();
    // Rebuilding comes before `Show`, because a new indicator starts out shown and must be hidden
    // in the same frame if another switch has the focus.
    if (std::exchange(indicatorDirty, false)) indicator->RebuildIndicator();
    indicator->Show(!FocusOnly || Focused == this);
}

}  // namespace Railway

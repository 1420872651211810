/*
 * Finds the facing switches ahead of a train and sets them for the driver where the track itself
 * suggests a setting. A search yields the nearest such switch and perhaps a close follower, and
 * that result is what the linked alignment works from. Both automatic settings first ask whether
 * they may touch the switch, which a recent throw by hand forbids. Searches and traffic probes
 * share one walker, so each walk replaces the spans of the one before.
 */
#include "game/trains/SwitchAssistant.h"

#include "game/localisation/Loc.h"

namespace Railway {

namespace {

constexpr float ManualHoldSeconds = 90;
constexpr float LinkedHoldSeconds = 3;
constexpr float TrafficProbeDistance = 250;  ///< metres beyond a switch in which a traffic direction is looked for

/// The switch at the span's end, when the train runs into it from the toe and so has a choice.
RailSwitch* FacingSwitch(const TrackSpan& span) {
    RailSwitch* railSwitch = span.exitNode ? span.exitNode->Switch() : nullptr;
    if (!railSwitch || !railSwitch->IsValid()) return nullptr;
    const TrackNode::Side arrival = span.direction > 0 ? span.segment->EndSide() : span.segment->StartSide();
    // Arriving from the branch side, the train has its route already laid and nothing to choose.
    return arrival != railSwitch->BranchSide() ? railSwitch : nullptr;
}

std::optional<int> BranchLeading(const RailSwitch& railSwitch, BranchDirection direction) {
    for (int index = 0; index < railSwitch.BranchCount(); ++index)
        if (railSwitch.GetDirection(index) == direction) return index;
    return std::nullopt;
}

}  // namespace

SwitchAheadInfo SwitchAssistant::Search(const TrackCursor& from, float searchDistance, float nextWithin) {
    SwitchAheadInfo ahead;
    walker.Walk(from, searchDistance);
    for (const TrackSpan& span : walker.Spans()) {
        RailSwitch* found = FacingSwitch(span);
        if (!found) continue;
        if (!ahead.Exists()) {
            ahead = {found, span.EndOffset(), found->IsLocked(), found->ActiveDirection()};
            continue;
        }
        if (span.EndOffset() - ahead.distance <= nextWithin) {
            ahead.next = found;
            ahead.nextDistance = span.EndOffset();
            ahead.nextDirection = found->ActiveDirection();
        }
        // Only the first facing switch after the nearest one is considered; if it lies too far
        // off, there is no `next`.
        break;
    }
    return ahead;
}

bool SwitchAssistant::KeepToRightLine(RailSwitch& railSwitch) {
    // An unknown traffic direction gives 0 and leaves the switch alone; only a branch known to be
    // wrong is changed.
    if (!MaySet(railSwitch) || Rightness(railSwitch, railSwitch.ActiveBranch()) >= 0) return false;
    for (const Ref<TrackSegment>& branch : railSwitch.Branches())
        if (Rightness(railSwitch, branch) > 0) return railSwitch.SetActiveBranch(branch);
    return false;
}

bool SwitchAssistant::AlignLinked(const SwitchAheadInfo& ahead, float linkedGap) {
    if (!ahead.HasNext() || ahead.nextDistance - ahead.distance > linkedGap || !MaySet(*ahead.next)) return false;
    RailSwitch& next = *ahead.next;
    // Held even when it already points the right way, since it must stay so until the train
    // arrives.
    next.Hold(driver, LinkedHoldSeconds);
    if (next.ActiveDirection() == ahead.direction) return false;

    std::optional<int> index = BranchLeading(next, ahead.direction);
    // With no branch in the wanted direction, straight on is the fallback.
    if (!index) index = BranchLeading(next, BranchDirection::Straight);
    return index && *index != next.ActiveIndex() && next.SetActiveIndex(*index);
}

Outcome SwitchAssistant::ThrowByHand(RailSwitch& railSwitch) {
    if (railSwitch.IsLocked()) return Outcome::Refused(Loc::T("msg.switch_locked"));
    if (!railSwitch.Toggle()) return Outcome::Refused(Loc::T("msg.switch_cant"));

    railSwitch.Hold(driver, ManualHoldSeconds);
    manualSwitch = railSwitch;
    // Only the assistant is bound by this time; the driver may throw the switch again, which
    // starts it anew.
    manualSwitchUntil = Time::Now() + ManualHoldSeconds;
    return Outcome::Done(Loc::T("msg.switch_set", RailSwitch::DirectionLabel(railSwitch.ActiveDirection())));
}

bool SwitchAssistant::MaySet(const RailSwitch& railSwitch) const {
    const bool thrownByHand = manualSwitch == &railSwitch && Time::Now() < manualSwitchUntil;
    return railSwitch.IsValid() && !railSwitch.IsLocked() && !thrownByHand;
}

int SwitchAssistant::Rightness(const RailSwitch& railSwitch, Ref<TrackSegment> branch) {
    if (!branch) return 0;
    const int away = branch->DirectionAwayFrom(railSwitch.Node(), railSwitch.BranchSide());
    // Starts at the switch's end of the branch, which is 0 or the full length depending on which
    // way leads away. The first segment with a traffic direction decides.
    walker.Walk({branch, away > 0 ? 0 : branch->Length(), away}, TrafficProbeDistance);
    for (const TrackSpan& span : walker.Spans())
        if (const int traffic = span.segment->trafficDirection) return traffic == span.direction ? 1 : -1;
    return 0;
}

}  // namespace Railway

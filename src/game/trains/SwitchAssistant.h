#pragma once

#include "game/track/RailSwitch.h"
#include "game/track/TrackPathWalker.h"

namespace Railway {

/// The first facing switch ahead of the driven train, and the one after it when that follows closely.
struct SwitchAheadInfo {
    Ref<RailSwitch> railSwitch;
    float distance = 0;  ///< metres of track from the leading coupler
    bool locked = false;
    BranchDirection direction = BranchDirection::Straight;
    Ref<RailSwitch> next;
    float nextDistance = 0;  ///< from the leading coupler too
    BranchDirection nextDirection = BranchDirection::Straight;

    bool Exists() const { return railSwitch != nullptr; }
    bool HasNext() const { return next != nullptr; }
};

/// Sets the switches that a driver should not have to think about, and leaves alone the one that they threw by hand.
class SwitchAssistant {
public:
    /// Switches are held in the driver's name.
    explicit SwitchAssistant(RailSwitch::Token driver) : driver(driver) {}

    SwitchAheadInfo Search(const TrackCursor& from, float searchDistance, float nextWithin);

    /// Turns a switch away from a track that is meant for oncoming trains. True when it did.
    bool KeepToRightLine(RailSwitch& railSwitch);
    /// Makes a second switch, too close behind the first to be set at speed, point the same way. True when it did.
    bool AlignLinked(const SwitchAheadInfo& ahead, float linkedGap);

    Outcome ThrowByHand(RailSwitch& railSwitch);

private:
    bool MaySet(const RailSwitch& railSwitch) const;
    /// +1 when the traffic on or beyond the branch runs away from the switch, -1 when toward it, 0 when unknown.
    int Rightness(const RailSwitch& railSwitch, Ref<TrackSegment> branch);

    RailSwitch::Token driver;
    TrackPathWalker walker;
    Ref<RailSwitch> manualSwitch;
    float manualSwitchUntil = 0;  ///< game time
};

}  // namespace Railway

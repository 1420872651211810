/*
 * Keeps each switch informed of the consists standing on it. An update gathers the switches under
 * the train into a buffer, trails those that it runs through against their setting, and then
 * reports only the differences from the list stored in the consist. That list is the memory
 * between updates, so a consist that goes away has to be released through it.
 */
#include "game/trains/SwitchOccupancy.h"

#include "game/track/RailSwitch.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"

#include <algorithm>

namespace Railway {

namespace {

constexpr float LockMargin = 2;       ///< metres beyond each end in which a switch is locked too
constexpr float SlackPerVehicle = 2;  ///< metres that the walk allows for gaps between vehicles...
constexpr float Slack = 5;            ///< ...and on top of those
constexpr std::size_t ManySwitches = 16;

template <class List, class Item> bool Has(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// A bogie on a branch other than the active one shows that the train came through against the
// setting. The first such bogie decides, and the switch is trailed at most once in a call.
void TrailToBranchInUse(RailSwitch& railSwitch, const TrainConsist& consist) {
    if (!railSwitch.IsValid()) return;
    const Ref<TrackSegment> active = railSwitch.ActiveBranch();
    for (const auto& vehicle : consist.Vehicles()) {
        for (const Ref<TrackSegment>& segment : {vehicle->BogieA().segment, vehicle->BogieB().segment}) {
            if (segment == active || !Has(railSwitch.Branches(), segment)) continue;
            railSwitch.TrailThrough(segment, &consist);
            return;
        }
    }
}

}  // namespace

SwitchOccupancy::SwitchOccupancy() {
    switchBuffer.reserve(ManySwitches);
}

void SwitchOccupancy::Update(TrainConsist& consist) {
    CollectSwitchesUnder(consist);
    for (const auto& railSwitch : switchBuffer) TrailToBranchInUse(*railSwitch, consist);

    // Still the list of the previous update: switches left behind are found by comparing it with
    // the buffer, so it may be overwritten only at the end.
    std::vector<Ref<RailSwitch>>& occupied = consist.occupiedSwitches;
    for (const auto& railSwitch : occupied)
        if (railSwitch && !Has(switchBuffer, railSwitch)) railSwitch->RemoveOccupant(&consist);
    for (const auto& railSwitch : switchBuffer)
        if (!consist.Occupies(railSwitch)) railSwitch->AddOccupant(&consist);
    occupied.reserve(ManySwitches);
    occupied = switchBuffer;
}

void SwitchOccupancy::ReleaseSwitches(TrainConsist& consist) {
    for (const auto& railSwitch : consist.occupiedSwitches)
        if (railSwitch) railSwitch->RemoveOccupant(&consist);
    consist.occupiedSwitches.clear();
}

void SwitchOccupancy::CollectSwitchesUnder(const TrainConsist& consist) {
    switchBuffer.clear();
    if (consist.IsEmpty()) return;

    // Starts 2 m beyond end B and walks back through the train toward end A, so both margins lie
    // within one walk.
    TrackCursor behind = consist.EndCouplerCursor(false);
    TrackNavigator::Move(behind, LockMargin);
    // Five vehicles with a coupler length of 100 m give 100 + 10 + 4 + 5 = 119 m.
    const float reach = consist.CouplerLength() + SlackPerVehicle * consist.Count() + 2 * LockMargin + Slack;
    occupancyWalker.Walk(behind.Reversed(), reach);

    // The walk misses end A when a switch under the consist is set against it.
    const TrackCursor endA = consist.EndCouplerCursor(true);
    // If end A is not found, the limit is infinite and every switch within reach counts, so none
    // under the train is left out for lack of a measured end.
    const float limit = occupancyWalker.TryLocate(endA.segment, endA.distance).value_or(Infinity) + LockMargin;
    for (const TrackSpan& span : occupancyWalker.Spans()) {
        if (!span.exitNode || span.EndOffset() > limit) continue;
        const Ref<RailSwitch> railSwitch = span.exitNode->Switch();
        // A path can meet the same switch twice, but it must enter the list once.
        if (railSwitch && !Has(switchBuffer, railSwitch)) switchBuffer.push_back(railSwitch);
    }
}

}  // namespace Railway

/*
 * Writes places on the track as plain geometry and searches the active networks for the one
 * segment that fits such a record. A record holds both segment ends, the point itself, the
 * distance along the segment and the direction, and resolving checks it against live segments
 * within small tolerances. The resolvers for vehicles and branches are all or nothing: the first
 * record that fails empties the whole result, so a caller never receives part of a trip.
 */
#include "game/trains/TripPlaces.h"

#include "game/track/RailNetwork.h"
#include "game/track/RailSwitch.h"

namespace Railway {

using namespace Game;

namespace {

constexpr float NodeTolerance = 0.05f;  ///< metres
constexpr float PointTolerance = 0.5f;  ///< metres

// The ends are compared in order, so a segment that now runs the other way does not fit. On a
// segment of 100 m, a distance of 100.03 is accepted and cut to 100, while 100.06 is refused.
std::optional<TrackCursor> Match(const Ref<TrackSegment>& segment, const TripTrackPosition& position) {
    if (!segment || !segment->IsValid()) return {};
    const bool sameEnds = Distance(segment->StartNode()->Position(), position.start) <= NodeTolerance &&
                          Distance(segment->EndNode()->Position(), position.end) <= NodeTolerance;
    if (!sameEnds || position.distance > segment->Length() + NodeTolerance) return {};
    const TrackCursor cursor(segment, std::min(position.distance, segment->Length()), position.direction);
    // Tells apart segments that share both ends but take different curves between them.
    return Distance(cursor.Position(), position.point) <= PointTolerance ? std::optional(cursor) : std::nullopt;
}

/// Whether the records name different slots, each below `count`.
template <class Record> bool HaveDistinctSlots(const std::vector<Record>& records, std::size_t count) {
    std::vector<bool> taken(count);
    for (const Record& record : records) {
        // The range is tested before the index is used. If `count` is the number of records,
        // passing also means that the slots are exactly 0 to count - 1.
        if (record.slot < 0 || record.slot >= std::ssize(taken) || taken[record.slot]) return false;
        taken[record.slot] = true;
    }
    return true;
}

}  // namespace

TripTrackPosition TripPlaces::SaveCursor(const TrackCursor& cursor) {
    return {cursor.segment->StartNode()->Position(), cursor.segment->EndNode()->Position(), cursor.Position(),
            cursor.distance, cursor.direction};
}

TripTrackPosition TripPlaces::SaveBranch(const RailSwitch& railSwitch) {
    return SaveCursor(TrackCursor::Leaving(railSwitch.Node(), railSwitch.ActiveBranch()));
}

std::optional<TrackCursor> TripPlaces::TryResolve(const TripTrackPosition& position) {
    // Written as a negated comparison so that a NaN distance is refused too; `distance < 0` would
    // let it through.
    if ((position.direction != 1 && position.direction != -1) || !(position.distance >= 0)) return {};
    std::optional<TrackCursor> found;
    for (const Ref<RailNetwork>& network : RailNetwork::Active()) {
        for (const Ref<TrackSegment>& segment : network->Segments()) {
            const std::optional<TrackCursor> match = Match(segment, position);
            if (match && found) return {};
            if (match) found = match;
        }
    }
    return found;
}

std::optional<std::vector<ResolvedVehicle>> TripPlaces::ResolveVehicles(const TripCheckpoint& trip) {
    const std::size_t count = trip.vehicles.size();
    if (count == 0 || !trip.vehicles.front().first) return {};
    if (!HaveDistinctSlots(trip.vehicles, count) || !HaveDistinctSlots(trip.wreck, count)) return {};

    std::vector<ResolvedVehicle> vehicles;
    for (const TripVehicle& saved : trip.vehicles) {
        const auto a = TryResolve(saved.a), b = TryResolve(saved.b);
        if (!a || !b) return {};
        vehicles.push_back({saved.slot, saved.first, saved.flipped, *a, *b});
    }
    return vehicles;
}

std::optional<std::vector<ResolvedBranch>> TripPlaces::ResolveBranches(const TripCheckpoint& trip) {
    std::vector<ResolvedBranch> branches;
    for (const TripTrackPosition& saved : trip.branches) {
        const std::optional<TrackCursor> cursor = TryResolve(saved);
        if (!cursor) return {};
        const Ref<TrackSegment>& branch = cursor->segment;
        // The saved cursor leaves the switch along the branch, so once reversed it has the
        // switch's node ahead.
        const Ref<RailSwitch> railSwitch = cursor->Reversed().NodeAhead()->Switch();
        if (!railSwitch || !railSwitch->IsValid()) return {};
        // A locked switch will do only if it already lies on the saved branch.
        if (railSwitch->IsLocked() && railSwitch->ActiveBranch() != branch) return {};
        if ((cursor->direction > 0 ? branch->StartSide() : branch->EndSide()) != railSwitch->BranchSide()) return {};
        branches.push_back({railSwitch, branch});
    }
    return branches;
}

}  // namespace Railway

#pragma once

#include "game/core/TripCheckpoint.h"
#include "game/track/TrackCursor.h"

#include <optional>
#include <vector>

namespace Railway {

/// A saved vehicle, found again on the track.
struct ResolvedVehicle {
    int slot = 0;
    bool first = false;  ///< it begins a consist
    bool flipped = false;
    TrackCursor bogieA, bogieB;
};

/// A switch of a saved trip and the branch that it was set to.
struct ResolvedBranch {
    Ref<RailSwitch> railSwitch;
    Ref<TrackSegment> branch;
};

/// Writes places on the track into a saved trip, and finds them again.
///
/// A place is named by geometry, never by identity, so it survives a rebuilt scene for as long as the track has not
/// moved. Nothing that is read from the save is trusted.
class TripPlaces {
public:
    static Game::TripTrackPosition SaveCursor(const TrackCursor& cursor);
    /// The switch must have an active branch.
    static Game::TripTrackPosition SaveBranch(const RailSwitch& railSwitch);

    /// None unless exactly one place on the track fits.
    static std::optional<TrackCursor> TryResolve(const Game::TripTrackPosition& position);
    /// None unless the trip's vehicles fill every slot once, all stand on the track, and all wrecks are among them.
    static std::optional<std::vector<ResolvedVehicle>> ResolveVehicles(const Game::TripCheckpoint& trip);
    /// None unless every switch is still there and can be set as it was.
    static std::optional<std::vector<ResolvedBranch>> ResolveBranches(const Game::TripCheckpoint& trip);
};

}  // namespace Railway

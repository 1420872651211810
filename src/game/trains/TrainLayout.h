#pragma once

#include "game/track/TrackCursor.h"

#include <vector>

namespace Railway {

class RailVehicle;

/// A row of vehicles that are built but not yet active, to be stood on the track one after another.
///
/// The row runs the way the start cursor faces, so a train is listed from its tail to its locomotive.
class TrainLayout {
public:
    /// Metres left between couplers.
    static constexpr float VehicleGap = 0.3f;

    struct Entry {
        Ref<RailVehicle> vehicle;
        bool reversed = false;  ///< its front faces back toward the start
    };

    void Add(RailVehicle& vehicle, bool reversed = false) { entries.push_back({vehicle, reversed}); }
    const std::vector<Entry>& Entries() const { return entries; }
    /// Metres, with a gap after each vehicle.
    float Length() const;

    /// Activates the vehicles, the first coupler `offset` metres beyond `start`. The train manager places them in
    /// its next step and couples the first few. The gaps that it closes add up behind those, so gather a longer train
    /// with `TrainManager::CoupleAllNear`.
    void PlaceFrom(const TrackCursor& start, float offset = 0) const;
    /// The same, with the middle of the row at the cursor.
    void PlaceAround(TrackCursor center) const;

private:
    std::vector<Entry> entries;
};

}  // namespace Railway

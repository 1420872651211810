#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Railway {
class LocomotiveController;
class TrainConsist;
}  // namespace Railway

namespace Railway::Game {

struct TripCheckpoint;

/// The lesson's arrival at the lake. A beginner who brakes too late is stopped with a passenger car still at the
/// platform, and held there until the passengers are off. How each train came to its stop is reported once.
class LakeStop {
public:
    /// Whether the player's consist must stand instead of moving `delta` metres past this stop.
    bool ShouldHold(const TrainConsist& consist, float delta, const std::string& stop);
    void Release() { assistedArrival.reset(); }

    /// Notes that the player's train has stopped, by its driver's hand or with help.
    void RecordLakeStop(bool assisted);
    void ReportAlighting(bool lessonActive);

    void Capture(TripCheckpoint& trip) const;
    /// The saved train must already stand on the line.
    void Restore(const TripCheckpoint& trip);

private:
    bool IsRecorded() const;
    const char* Method(bool assisted) const;

    std::weak_ptr<const TrainConsist> assistedArrival;  ///< while it is held
    Ref<LocomotiveController> lakeStopLocomotive;       ///< the one that the rest is about
    bool lakeAssistUsed = false;
    bool lakeAlightReported = false;
    bool lakeStopOnResume = false;    ///< it stood there only because a restored trip starts at rest
    bool resumedWhileMoving = false;  ///< the restored trip was moving when it was saved
};

}  // namespace Railway::Game

#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/traffic/TrackEventSettings.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Railway {
class LevelCrossing;
class LocomotiveController;
class TrainInputHub;
}  // namespace Railway

namespace Railway::Game {

class Obstacle;

/// Now and then puts something on the line ahead of the player, one thing at a time.
///
/// This class decides when, what and where, measures the train's approach and clears up afterwards. What the thing
/// looks like and how it answers the driver is the business of its `Obstacle`. AI trains take no notice.
class TrackEvents final : public Component, public TrackEventSettings {
public:
    enum class Type { Cows, StuckCar, Repair, FallenTree };

    static inline Ref<TrackEvents> Instance;

    TrackEvents();
    ~TrackEvents() override;

    /// Whether new events may come: the player wants them and is past the first level.
    static bool Enabled();
    static bool HasEvent() { return CurrentRoot() != nullptr; }
    /// `Cows` when there is no event.
    static Type CurrentType();
    /// Stands on the track and faces the way of travel; none when there is no event.
    static Object* CurrentRoot();
    /// The point that a photo of the event must show; the origin when there is none.
    static Vec3 CurrentFocus();

    /// Starts an event at the cursor, for a train that runs the way it faces, in place of any other.
    void Spawn(Type kind, const TrackCursor& place);
    void Clear();

private:
    struct RoadCrossing {
        Ref<LevelCrossing> crossing;
        TrackCursor place;
    };

    void OnWake() override;
    void OnDisable() override;
    void OnUpdate() override;

    void CountDown(const LocomotiveController& locomotive);
    bool TrySpawn(const LocomotiveController& locomotive);
    /// The road crossings of the scene, each where it meets the track.
    void FindCrossings();
    std::optional<TrackCursor> FindCrossingAhead(float front);
    std::optional<TrackCursor> FindOpenLineAhead(float front) const;
    void Track(const LocomotiveController& locomotive, float elapsed);

    std::optional<float> WalkFromRear(const LocomotiveController& locomotive, float ahead);
    std::optional<TrackCursor> CursorAt(float pathDistance) const;

    TrackPathWalker walker;
    std::optional<std::vector<RoadCrossing>> crossings;  ///< gathered on first need
    std::optional<float> nextIn;                         ///< seconds of driving to the next attempt
    float check = 0;                                     ///< seconds to the next look at the approach
    Ref<TrainInputHub> hub;

    // The running event
    std::unique_ptr<Obstacle> obstacle;
    Type type = Type::Cows;
    TrackCursor anchor;
    Ref<Object> root;
    double born = 0;  ///< game time
    float lost = 0;   ///< seconds for which it has been neither ahead of the train nor under it
};

constexpr auto EnumNames(TrackEvents::Type) {
    return std::to_array<std::string_view>({"Cows", "StuckCar", "Repair", "FallenTree"});
}

}  // namespace Railway::Game

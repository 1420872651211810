#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/world/SpotterGroup.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Railway {
class TrainConsist;
class TrainInputHub;
}  // namespace Railway

namespace Railway::Game {

/// Now and then puts a party of trainspotters beside the line ahead of the player. They wave as the train comes and
/// cheer its horn; the first such greeting is a secret achievement.
class Spotters final : public Component {
public:
    static constexpr std::string_view AchievementKey = "spotter_hello", GreetStat = "spotters_greeted";

    struct Spot {
        Vec3 position;                ///< on the ground
        Vec3 facing = Axis::Forward;  ///< toward the track
        int people = 2;               ///< 1 to 4
        Ref<TrackSegment> segment;    ///< the nearest track: the spot is used only when the route runs over it
        float distance = 0;           ///< metres along that segment
    };

    static inline Ref<Spotters> Instance;

    std::vector<Spot> spots;
    Vec2 interval{180, 300};     ///< seconds of driving between parties, least and most
    Vec2 firstDelay{120, 240};   ///< seconds of driving before the first
    Vec2 spawnAhead{500, 1600};  ///< metres along the route within which a spot is chosen
    float eventChance = 0.25f;   ///< 0 to 1, that a party comes to see a new obstacle on the line
    float waveDistance = 90;     ///< metres, at least 5
    float hornDistance = 220;    ///< metres, at least 10
    float happySeconds = 6;      ///< of cheering after the horn, at least 1

private:
    /// The one party that is out.
    struct Visit {
        SpotterGroup group;
        float since = Time::Now();
        float minDist = Infinity;  ///< the nearest that the locomotive has come
        float happyUntil = 0;
        bool greeted = false;

        Visit(Object& parent, const Spot& spot, const std::shared_ptr<Material>& device)
            : group(parent, spot.position, spot.facing, spot.people, device) {}
    };

    void OnWake() override { Instance = this; }
    void OnUpdate() override;
    void OnDisable() override { visit.reset(); }

    void CountDown(const TrainConsist& consist);
    bool TryActivate(const TrainConsist& consist);
    void WatchEvents(bool eligible);
    void AddEventSpot(const Object& event);
    void Activate(const Spot& spot, const char* place);
    void Attend(Vec3 train);
    void Greet();

    std::optional<Visit> visit;
    TrackPathWalker walker;
    std::shared_ptr<Material> camMat;  ///< of the phones and cameras, made for the first party
    Ref<TrainInputHub> hub;
    Ref<Object> lastEvent;
    std::optional<float> nextIn;  ///< seconds of driving; none until the first trip
    bool achievementAdded = false;
};

}  // namespace Railway::Game

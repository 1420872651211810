/*
 * Draws two to four cows in a row along the rails and fixes each one's way to the grass at once,
 * so leaving only plays the walk stored in `actors`. Each look at the train ends in a hit, warns
 * once or counts waiting time. A horn in range or over three seconds of standing starts the walk,
 * after which further looks do nothing.
 */
#include "game/traffic/events/Cows.h"

#include "engine/base/Random.h"
#include "game/traffic/events/EventModels.h"

namespace Railway::Game {

namespace {

constexpr int FewestCows = 2, MostCows = 4;
constexpr float WalkSeconds = 4, Patience = 3;
constexpr float NearDistance = 300;  ///< metres

// Where they stand and where they go, in metres.
constexpr float Spread = 1.6f, Spacing = 3.2f, Stagger = 0.8f, OnBallast = -0.2f;
constexpr float NearestGrass = 7, FarthestGrass = 10, Drift = 3, OnGrass = -0.6f;
constexpr float CrossingChance = 0.3f;  ///< that a cow leaves by the far side

}  // namespace

Cows::Cows(Object& root, const TrackEventSettings& settings) : Obstacle(root, settings, WalkSeconds) {
    const int count = Random::Range(FewestCows, MostCows + 1);
    for (int i = 0; i < count; ++i) {
        const Vec3 from{Random::Range(-Spread, Spread), OnBallast,
                        Spacing * static_cast<float>(i) + Random::Range(-Stagger, Stagger)};
        // From x = 1 a cow normally ends between 7 and 10; one that crosses ends between -10 and
        // -7 instead.
        const float side = Random::Chance(CrossingChance) ? -Sign(from.x) : Sign(from.x);
        const Vec3 to{side * Random::Range(NearestGrass, FarthestGrass), OnGrass,
                      from.z + Random::Range(-Drift, Drift)};
        Object& cow = EventModels::Cow(root, Random::Range(0.f, 360.f));
        cow.SetLocalPosition(from);
        actors.push_back({cow, from, to});
    }
    Say("event.cows");
}

void Cows::Meet(const Approach& train) {
    if (leaving) return;
    if (train.distance <= 0) return Hit(settings.cowFine, "event.cows_hit", "cows");
    if (train.distance < NearDistance) SayOnce(warnedNear, "event.cows_near");

    // The time is kept when the train moves again, so several short stands add up.
    if (!train.moving && train.distance < settings.stopRange) waited += train.elapsed;
    if (waited > Patience || (train.horn && train.distance < settings.hornRange)) {
        Leave();
        Say("event.cows_gone");
    }
}

}  // namespace Railway::Game

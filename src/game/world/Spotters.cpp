/*
 * Runs the visits of trainspotters beside the line, one party at a time. Each frame OnUpdate
 * decides whether a new party may come: either a countdown of driving time ends in a search of the
 * route ahead, or a new obstacle on the line wins a chance roll. Both ways end in Activate, which
 * fills `visit`. From then on Attend animates the figures, listens for the horn and sends the
 * party away, and neither way can start another until `visit` is empty again.
 */
#include "game/world/Spotters.h"

#include "engine/base/Random.h"
#include "game/core/Analytics.h"
#include "game/core/GameBalance.h"
#include "game/core/GamePause.h"
#include "game/core/GroundHeight.h"
#include "game/core/RailwayGame.h"
#include "game/core/Stats.h"
#include "game/core/Unlocks.h"
#include "game/localisation/Loc.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainSpawner.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float DrivingSpeed = 4;                     ///< m/s above which the countdown runs
constexpr float StandingSpeed = 0.3f;                 ///< m/s below which the train has no front
constexpr float RetryDelay = 20;                      ///< seconds of driving
constexpr float LongestTrain = 400;                   ///< metres
constexpr float Patience = 300;                       ///< seconds that a party stays out
constexpr float PassedBy = 120, LeftBehind = 350;     ///< metres: once the train has been that near, and is that far
constexpr Vec2 EventSide{11, 14}, EventBack{10, 30};  ///< metres from an obstacle, least and most
constexpr float RailHeight = 0.6f;                    ///< metres above level ground
constexpr float SteepestBank = 3;                     ///< metres

float Within(Vec2 range) {
    return Random::Range(range.x, range.y);
}

// Skips a balance that already holds the key, so the achievement is not listed twice. It counts
// the same statistic that Greet raises, and one greeting reaches its target.
void EnsureAchievement(GameBalance* balance) {
    if (!balance || std::ranges::count(balance->achievements, Spotters::AchievementKey, &AchievementDef::key)) return;
    AchievementDef& hello = *balance->achievements.emplace_back(std::make_shared<AchievementDef>());
    hello.key = Spotters::AchievementKey;
    hello.displayName = "Привет, споттеры!";
    hello.displayNameEn = "Hello, spotters!";
    hello.description = "Подайте тифон или свисток споттерам у путей";
    hello.descriptionEn = "Sound the horn or whistle for trainspotters by the tracks";
    hello.statKey = Spotters::GreetStat;
    hello.target = 1;
    hello.reward = Reward::Of(3000, 10, 300);
    hello.secret = true;
}

}  // namespace

void Spotters::OnUpdate() {
    if (!RailwayGame::IsReady()) return;
    if (!std::exchange(achievementAdded, true)) EnsureAchievement(RailwayGame::Instance->Balance());
    if (GamePause::IsPaused()) return;

    const LocomotiveController* loco = TrainSpawner::DeployedLocomotive();
    const auto consist = loco && loco->Vehicle() ? loco->Vehicle()->Consist() : nullptr;
    const bool night = TimeOfDay::Current() == TimeOfDay::Night;
    // Derailing or safe mode only keeps new parties from coming; one that is already out stays.
    const bool eligible = consist && !night && !Unlocks::SafeMode() && !DerailService::PlayerDerailed();
    if (eligible && !visit) CountDown(*consist);
    // Called on ineligible frames too, so that `lastEvent` keeps up with what is on the line.
    WatchEvents(eligible);

    // Must stay ahead of Attend, which needs the locomotive: a party that survives this line
    // implies that `loco` is not null.
    if (!loco || night) visit.reset();
    if (visit) Attend(loco->Owner().Position());
}

// Runs only while no party is out, so the interval drawn on success starts to count down once that
// party has gone. A failed search costs another 20 seconds of driving.
void Spotters::CountDown(const TrainConsist& consist) {
    if (!nextIn) nextIn = Within(firstDelay);
    if (std::abs(consist.Speed()) > DrivingSpeed) *nextIn -= Time::Delta();
    if (*nextIn <= 0) nextIn = TryActivate(consist) ? Within(interval) : RetryDelay;
}

bool Spotters::TryActivate(const TrainConsist& consist) {
    if (spots.empty() || std::abs(consist.Speed()) < StandingSpeed) return false;
    const bool leadsWithA = consist.Speed() > 0;
    const TrackCursor head = consist.EndCouplerCursor(leadsWithA);
    // The walk starts at the rear of the train, so the front and the spots are measured from the
    // same point and their difference is the distance ahead. By default it covers 1600 + 400 =
    // 2000 m. With the front at 150 and a spot at 900, the spot is 750 m ahead and qualifies.
    walker.Walk(consist.EndCouplerCursor(!leadsWithA).Reversed(), spawnAhead.y + LongestTrain);
    const std::optional<float> front = walker.TryLocate(head.segment, head.distance);
    if (!front) return false;

    std::vector<const Spot*> ahead;
    for (const Spot& spot : spots) {
        const std::optional<float> at = spot.segment ? walker.TryLocate(spot.segment, spot.distance) : std::nullopt;
        if (at && *at - *front > spawnAhead.x && *at - *front < spawnAhead.y) ahead.push_back(&spot);
    }
    if (ahead.empty()) return false;
    Activate(*Random::Pick(ahead), "track");
    return true;
}

void Spotters::WatchEvents(bool eligible) {
    const Ref<Object> event = TrackEvents::CurrentRoot();
    // The new obstacle is stored before any other test, so each gets one roll, in the frame it is
    // first seen. One that appears while a party is out gets none later.
    if (std::exchange(lastEvent, event) == event) return;
    if (event && eligible && !visit && Random::Chance(eventChance)) AddEventSpot(*event);
}

void Spotters::AddEventSpot(const Object& event) {
    const Vec3 flat = Flat(event.Forward());
    // An obstacle that points almost straight up or down has no usable direction on the map, and a
    // near-zero vector must not be normalised.
    const Vec3 forward = Length(flat) < 0.01f ? Axis::Forward : Normalized(flat);
    const Vec3 away = Cross(Axis::Up, forward) * Random::Sign();
    Vec3 point = event.Position() + away * Within(EventSide);
    point -= forward * Within(EventBack);

    // For an obstacle at a height of 10.6 the level is 10, so ground between 7 and 13 is accepted.
    // Beyond that no party comes, and no other point is tried.
    const float level = event.Position().y - RailHeight;
    point.y = GroundHeight::At(point, level);
    if (std::abs(point.y - level) <= SteepestBank) Activate({point, -away, Random::Range(2, 4)}, "event");
}

void Spotters::Activate(const Spot& spot, const char* place) {
    if (!camMat) camMat = RuntimeMaterials::Lit({0.08f, 0.08f, 0.09f}, "Spotter devices");
    visit.emplace(Owner(), spot, camMat);
    Analytics::Event("spotters", {{"place", place}});
}

void Spotters::Attend(Vec3 train) {
    const float distance = Distance(train, visit->group.Position());
    visit->minDist = std::min(visit->minDist, distance);
    // Being far away is not enough, since a party beside the route starts 500 m or more ahead and
    // would leave at once. A train that never comes within 120 m leaves only the time limit.
    if ((visit->minDist < PassedBy && distance > LeftBehind) || Time::Now() - visit->since > Patience)
        return visit.reset();

    if (!hub) hub = Scene::Find<TrainInputHub>();
    if (hub && hub->HornHeld() && distance < hornDistance) Greet();

    using enum SpotterGroup::Mood;
    visit->group.Animate(Time::Now() < visit->happyUntil ? Cheering : distance < waveDistance ? Watching : Idle, train);
}

void Spotters::Greet() {
    // Repeats each frame while the horn is held in range, so the cheering lasts `happySeconds`
    // beyond the last such frame. The rest of the method runs once for each party.
    visit->happyUntil = Time::Now() + happySeconds;
    if (std::exchange(visit->greeted, true)) return;

    Stats& stats = RailwayGame::Instance->Stats();
    // Read before the statistic is raised; afterwards no greeting would look like the first.
    const bool first = stats.Get(GreetStat) < 1;
    stats.Add(GreetStat, 1);
    RailwayGame::Instance->RequestSave();
    Analytics::Event("spotters_greeted", {{"first", first ? 1 : 0}});
    TrainInteraction::Post(Loc::T(first ? "spotters.secret" : "spotters.happy"));
}

}  // namespace Railway::Game

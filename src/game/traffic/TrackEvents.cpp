/*
 * Counts down the player's driving time, puts an obstacle on the path ahead of the train, and then
 * reports the approach to it about ten times a second until the event is cleared. `OnUpdate`
 * chooses between the two halves: `CountDown` while there is no obstacle, `Track` while there is
 * one. Both begin with `WalkFromRear`, which fills the shared `walker`; the searches for a place,
 * `TryLocate` and `CursorAt` all read that walk, so path distances hold only until the next one.
 * `obstacle` and `root` are made and dropped together.
 */
#include "game/traffic/TrackEvents.h"

#include "engine/base/Random.h"
#include "game/core/Analytics.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/track/RailNetwork.h"
#include "game/traffic/LevelCrossing.h"
#include "game/traffic/events/Cows.h"
#include "game/traffic/events/FallenTree.h"
#include "game/traffic/events/RepairWorks.h"
#include "game/traffic/events/StuckCar.h"
#include "game/trains/DerailService.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/SpeedLimits.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainSpawner.h"

#include <algorithm>

namespace Railway::Game {

namespace {

using Type = TrackEvents::Type;

// Seconds
constexpr float CheckInterval = 0.1f, RetryDelay = 25;
constexpr float LongestEvent = 420, LongestRepair = 600, LongestLost = 30;

// Metres per second
constexpr float DrivingSpeed = 4, MovingSpeed = 0.5f, StandingSpeed = 0.3f;

// Metres
constexpr float LongestTrain = 600;
constexpr float PlacingSlack = 200, TrackingReach = 2500, OutOfMind = 3000;
// With the default `spawnAhead` of 700 to 1100 m, a crossing may lie 600 to 1400 m ahead.
constexpr float CrossingNearer = 100, CrossingFarther = 300;  ///< than other obstacles, since crossings are few
constexpr float CrossingSnap = 15;
constexpr float WalkEndMargin = 20, BadSpotMargin = 60;

constexpr int PlacingTries = 6;

/// Near a bridge, a tunnel, a station or a factory.
bool BadSpot(const TrackCursor& place) {
    using enum SpeedLimits::Kind;
    // The margin widens a zone on its own segment only: one from 200 to 300 m rules out places
    // between 140 and 360 m there, but nothing on the neighbouring segments. Without `SpeedLimits`
    // no place is ruled out.
    return SpeedLimits::Instance && std::ranges::any_of(SpeedLimits::Instance->zones, [&](const auto& zone) {
               const bool builtUp =
                   zone.kind == Bridge || zone.kind == Tunnel || zone.kind == Station || zone.kind == Factory;
               return builtUp && zone.segment == place.segment && place.distance > zone.from - BadSpotMargin &&
                      place.distance < zone.to + BadSpotMargin;
           });
}

std::unique_ptr<Obstacle> MakeObstacle(Type type, Object& root, const TrackCursor& place,
                                       const TrackEventSettings& settings) {
    switch (type) {
    case Type::Cows: return std::make_unique<Cows>(root, settings);
    case Type::StuckCar: return std::make_unique<StuckCar>(root, settings);
    case Type::Repair: return std::make_unique<RepairWorks>(root, settings, place);
    case Type::FallenTree: return std::make_unique<FallenTree>(root, settings);
    }
    std::abort();
}

}  // namespace

// Defined here because `unique_ptr` needs the complete `Obstacle`, which the header merely
// declares.
TrackEvents::TrackEvents() = default;
TrackEvents::~TrackEvents() = default;

bool TrackEvents::Enabled() {
    return RailwayGame::IsReady() && RailwayGame::Instance->State().settings.randomEvents && !Unlocks::SafeMode();
}

Type TrackEvents::CurrentType() {
    return HasEvent() ? Instance->type : Type::Cows;
}

Object* TrackEvents::CurrentRoot() {
    return Instance ? Instance->root.Get() : nullptr;
}

Vec3 TrackEvents::CurrentFocus() {
    return HasEvent() ? Instance->obstacle->Focus() + Axis::Up : Vec3();
}

void TrackEvents::OnWake() {
    Instance = this;
}

void TrackEvents::OnDisable() {
    Clear();
}

void TrackEvents::OnUpdate() {
    if (!RailwayGame::IsReady() || GamePause::IsPaused()) return;
    const auto consist = TrainSpawner::DeployedConsist();
    if (!consist) return Clear();
    // After a derailment the event stays where it is, but neither moves nor follows the train, and
    // no countdown runs.
    if (consist->Derailed() || DerailService::PlayerDerailed()) return;

    const LocomotiveController& locomotive = *TrainSpawner::DeployedLocomotive();
    // The object may be destroyed from elsewhere, which empties `root`. The obstacle was built on
    // it, so it must go before `Animate` is called.
    if (obstacle && !root) Clear();
    if (!obstacle) return CountDown(locomotive);

    obstacle->Animate(Time::Delta());
    // Passes on the time since the last look, including the overshoot: when `check` has fallen to
    // -0.02, the result is 0.1 + 0.02 = 0.12 s, and `check` starts again at 0.1.
    if ((check -= Time::Delta()) <= 0) Track(locomotive, CheckInterval - std::exchange(check, CheckInterval));
}

void TrackEvents::Spawn(Type kind, const TrackCursor& place) {
    Clear();
    type = kind;
    anchor = place;
    born = Time::PreciseNow();
    lost = 0;

    const TrackPose pose = place.GetPose();
    root = Owner().AddChild("Track event: " + std::string(ToString(kind)));
    // The root takes only the level part of the track's direction, so it stands upright on a
    // gradient. It is posed before the obstacle is built on it.
    root->SetPose(pose.position, LookRotation(Flat(pose.forward)));
    obstacle = MakeObstacle(kind, *root, place, *this);
    Analytics::Event("track_event", {{"type", kind}});
}

void TrackEvents::Clear() {
    // The obstacle goes first, while the object it refers to still exists. With no event running
    // this does nothing.
    obstacle.reset();
    if (Object* doomed = std::exchange(root, nullptr)) doomed->Destroy();
}

// Placing

void TrackEvents::CountDown(const LocomotiveController& locomotive) {
    if (!Enabled()) return;
    // Drawn at the first call and then after each attempt. Since this function does not run during
    // an event, the interval counts from the event's end.
    if (!nextIn) nextIn = Random::Range(firstDelay.x, firstDelay.y);
    if (std::abs(locomotive.CabSpeed()) > DrivingSpeed) *nextIn -= Time::Delta();
    // When no kind finds a place, the next attempt comes after 25 s of driving instead of a full
    // interval.
    if (*nextIn <= 0) nextIn = TrySpawn(locomotive) ? Random::Range(interval.x, interval.y) : RetryDelay;
}

bool TrackEvents::TrySpawn(const LocomotiveController& locomotive) {
    // Must come before the search for a place, which reads the path walked here.
    const std::optional<float> front = WalkFromRear(locomotive, spawnAhead.y + PlacingSlack);
    if (!front) return false;

    // Each kind gets its turn in random order, so a stretch without a road crossing can still have
    // one of the others.
    std::array kinds{Type::Cows, Type::StuckCar, Type::Repair, Type::FallenTree};
    Random::Shared().Shuffle(kinds);
    for (const Type kind : kinds) {
        if (kind == Type::Repair && !SpeedLimits::Instance) continue;
        if (const auto place = kind == Type::StuckCar ? FindCrossingAhead(*front) : FindOpenLineAhead(*front)) {
            Spawn(kind, *place);
            return true;
        }
    }
    return false;
}

void TrackEvents::FindCrossings() {
    crossings.emplace();
    for (LevelCrossing* crossing : Scene::FindAll<LevelCrossing>()) {
        if (crossing->pedestrian) continue;
        // A crossing with no track within 15 m is left out.
        if (const auto place = RailNetwork::FindClosestPoint(crossing->Owner().Position(), CrossingSnap))
            crossings->push_back({crossing, *place});
    }
}

std::optional<TrackCursor> TrackEvents::FindCrossingAhead(float front) {
    if (!crossings) FindCrossings();
    for (const auto& [crossing, place] : *crossings) {
        // The list is gathered once, so a crossing may have been destroyed since; its reference is
        // then empty and it is skipped. The first match in the list is taken, not the nearest.
        const std::optional<float> at = crossing ? walker.TryLocate(place.segment, place.distance) : std::nullopt;
        if (at && *at - front >= spawnAhead.x - CrossingNearer && *at - front <= spawnAhead.y + CrossingFarther)
            return CursorAt(*at);
    }
    return {};
}

std::optional<TrackCursor> TrackEvents::FindOpenLineAhead(float front) const {
    for (int attempt = 0; attempt < PlacingTries; ++attempt) {
        const float at = front + Random::Range(spawnAhead.x, spawnAhead.y);
        // The walk may end early. If it is 1100 m long and the front is at 300, places more than
        // 780 m ahead are dropped, and the attempt is used up.
        if (at > walker.Length() - WalkEndMargin) continue;
        if (const auto place = CursorAt(at); place && !BadSpot(*place)) return place;
    }
    return {};
}

// The approach

void TrackEvents::Track(const LocomotiveController& locomotive, float elapsed) {
    // The limit holds wherever the train is, even right before the obstacle.
    if (Time::PreciseNow() - born > (type == Type::Repair ? LongestRepair : LongestEvent)) return Clear();

    const std::optional<float> front = WalkFromRear(locomotive, TrackingReach);
    const std::optional<float> at = front ? walker.TryLocate(anchor.segment, anchor.distance) : std::nullopt;
    // The anchor is off the path when the train has left it behind, or the way now leads
    // elsewhere. The event is kept for a while, as the train may come back; finding it again sets
    // the count to zero.
    if (!at) {
        lost += elapsed;
        if (lost > LongestLost || Distance(root->Position(), locomotive.Owner().Position()) > OutOfMind) Clear();
        return;
    }
    lost = 0;
    if (!hub) hub = Scene::Find<TrainInputHub>();
    // The distance turns negative once the front has passed the anchor: with the front at 300 and
    // the anchor at 250 it is -50.
    obstacle->Meet({.distance = *at - *front,
                    .moving = std::abs(locomotive.CabSpeed()) >= MovingSpeed,
                    .horn = hub && hub->HornHeld(),
                    .elapsed = elapsed});
}

/// Returns the path distance of the train's front. The walk starts at the rear so that it also finds what is already
/// under the train.
std::optional<float> TrackEvents::WalkFromRear(const LocomotiveController& locomotive, float ahead) {
    const auto consist = locomotive.Vehicle()->Consist();
    const bool frontA = locomotive.TravelSign(StandingSpeed) > 0;
    // The rear cursor is reversed so that the walk runs through the train. The allowance of 600 m
    // covers the train itself: with 1300 m asked for, the walk is 1900 m long and reaches 1600 m
    // beyond the front of a 300 m train.
    walker.Walk(consist->EndCouplerCursor(!frontA).Reversed(), ahead + LongestTrain);
    const TrackCursor front = consist->EndCouplerCursor(frontA);
    return walker.TryLocate(front.segment, front.distance);
}

std::optional<TrackCursor> TrackEvents::CursorAt(float pathDistance) const {
    for (const TrackSpan& span : walker.Spans())
        if (span.EndOffset() >= pathDistance)
            return TrackCursor(span.segment, span.SegmentDistanceAt(pathDistance), span.direction);
    return {};
}

}  // namespace Railway::Game

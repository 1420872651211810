#include "game/traffic/events/RepairWorks.h"

#include "engine/base/Random.h"
#include "game/localisation/Loc.h"
#include "game/traffic/events/EventModels.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {

namespace {

constexpr float StepAsideSeconds = 2.5f;
constexpr int Workers = 4;

// Metres
constexpr float StepAsideDistance = 160;
constexpr float WalkSlack = 10, TangentReach = 2;
constexpr Vec3 SpeedSignAt{3.2f, -0.3f, -25}, WarningAt{-3.2f, -0.3f, -25};
constexpr Vec3 SleepersAt{4, EventModels::Ground, 40}, RailsAt{-4, -0.25f, 90};
constexpr float ConeSpacing = 12, ConeOffset = 2.6f;
constexpr float FirstWorker = 30, WorkerSpacing = 22, WorkerStagger = 4, WorkerSpread = 0.8f;
constexpr float OnBallast = -0.25f, Refuge = 3.6f, RefugeDrop = 0.1f;

}  // namespace

RepairWorks::RepairWorks(Object& root, const TrackEventSettings& settings, const TrackCursor& start)
    : Obstacle(root, settings, StepAsideSeconds) {
    if (SpeedLimits::Instance)
        zones = SpeedLimits::Instance->AddTemporary(start, settings.repairLength, settings.repairKmh,
                                                    SpeedLimits::Kind::Repair);
    track.Walk(start, settings.repairLength + WalkSlack);

    EventModels::SpeedSign(root, std::to_string(settings.repairKmh)).SetLocalPosition(SpeedSignAt);
    EventModels::WarningBoard(root).SetLocalPosition(WarningAt);
    for (float along = 0; along < settings.repairLength; along += ConeSpacing)
        for (const float x : {-ConeOffset, ConeOffset})
            PlaceAlong(EventModels::Cone(root), {x, EventModels::Ground, along});
    PlaceAlong(EventModels::SleeperPile(root), SleepersAt);
    PlaceAlong(EventModels::RailStack(root), RailsAt);

    for (int i = 0; i < Workers; ++i) {
        const Vec3 atWork{Random::Range(-WorkerSpread, WorkerSpread), OnBallast,
                          FirstWorker + WorkerSpacing * static_cast<float>(i) +
                              Random::Range(-WorkerStagger, WorkerStagger)};
        Object& worker = EventModels::Worker(root);
        PlaceAlong(worker, {i % 2 == 0 ? Refuge : -Refuge, OnBallast - RefugeDrop, atWork.z});
        const Vec3 refuge = worker.LocalPosition();
        PlaceAlong(worker, atWork);
        actors.push_back({worker, worker.LocalPosition(), refuge});
    }
    TrainInteraction::Post(Loc::T("event.repair", settings.repairKmh));
}

RepairWorks::~RepairWorks() {
    if (SpeedLimits::Instance) SpeedLimits::Instance->RemoveTemporary(zones);
}

void RepairWorks::Meet(const Approach& train) {
    if (!leaving && train.distance < StepAsideDistance) Leave();
}

void RepairWorks::PlaceAlong(Object& thing, Vec3 place) const {
    const Vec3 right = PathRight(place.z);
    thing.SetPose(track.PointAt(place.z) + right * place.x + Axis::Up * place.y, LookRotation(Cross(right, Axis::Up)));
}

Vec3 RepairWorks::PathRight(float along) const {
    const Vec3 forward = Flat(track.PointAt(along + TangentReach) - track.PointAt(along - TangentReach));
    return LookRotation(forward) * Axis::Right;
}

}  // namespace Railway::Game

/*
 * Lays out a work site on a straight line, bends it onto the track and sets a temporary speed
 * limit for as long as the object lives. The order in `BuildRepair` matters: props and workers are
 * made first, then the track is walked and the children are moved, and only then are the workers'
 * ways to the side worked out. The train can't hit anything here; coming near just starts that
 * walk.
 */
#include "game/traffic/events/RepairWorks.h"

#include "engine/base/Random.h"
#include "game/localisation/Loc.h"
#include "game/traffic/events/EventModels.h"
#include "game/trains/TrainInteraction.h"

namespace Railway::Game {

namespace {

constexpr float StepAsideSeconds = 2.5f;
constexpr int Workers = 4;

constexpr Color WarningYellow{1, 0.82f, 0.1f}, Steel{0.55f, 0.56f, 0.58f}, ConeOrange{1, 0.4f, 0.05f};
constexpr Color PileBrown{0.32f, 0.22f, 0.14f}, StackGrey{0.35f, 0.3f, 0.28f};

// Metres
constexpr float StepAsideDistance = 160;
constexpr float WalkSlack = 10, TangentReach = 2, ShortestChord = 0.01f;
constexpr Vec3 SpeedSignAt{3.2f, -0.3f, -25};
constexpr float ConeSpacing = 12, ConeOffset = 2.6f;
constexpr float FirstWorker = 30, WorkerSpacing = 22, WorkerStagger = 4, WorkerSpread = 0.8f;
constexpr float OnBallast = -0.25f, Refuge = 3.6f, RefugeDrop = 0.1f;

}  // namespace

RepairWorks::RepairWorks(Object& root, const TrackEventSettings& settings, const TrackCursor& start)
    : Obstacle(root, settings, StepAsideSeconds) {
    // The zones are kept because the destructor hands them back to lift the limit. Without speed
    // limits in the scene the list stays empty.
    if (SpeedLimits::Instance)
        zones = SpeedLimits::Instance->AddTemporary(start, settings.repairLength, settings.repairKmh,
                                                    SpeedLimits::Kind::Repair);
    BuildRepair(start);
    TrainInteraction::Post(Loc::T("event.repair", settings.repairKmh));
}

/// Everything is laid out on the straight line of the root first. What lies ahead of the root is then bent onto the
/// track's curve; the two signs before the works stay where they are.
void RepairWorks::BuildRepair(const TrackCursor& start) {
    using enum Primitive;
    Object& site = *root;
    EventModels::SpeedSign(site, SpeedSignAt, std::to_string(settings.repairKmh));
    EventModels::Part(site, Cube, Euler(0, 0, 45), {-3.2f, 1.7f, -25}, {0.9f, 0.9f, 0.03f}, WarningYellow).name =
        "Warning";
    EventModels::Part(site, Cylinder, std::nullopt, {-3.2f, 0.6f, -25.05f}, {0.07f, 0.75f, 0.07f}, Steel);
    for (float z = 0; z < settings.repairLength; z += ConeSpacing) {
        for (const float x : {-ConeOffset, ConeOffset}) {
            EventModels::Part(site, Cylinder, std::nullopt, {x, -0.05f, z}, Vec3(0.35f), ConeOrange);
            EventModels::Part(site, Cylinder, std::nullopt, {x, 0.32f, z}, {0.22f, 0.04f, 0.22f}, Color::White);
        }
    }
    EventModels::Part(site, Cube, std::nullopt, {4, 0, 40}, {2.6f, 0.5f, 6}, PileBrown);
    EventModels::Part(site, Cube, std::nullopt, {-4, -0.1f, 90}, {0.8f, 0.3f, 12}, StackGrey);

    std::vector<Vec3> atWork;
    for (int i = 0; i < Workers; ++i) {
        const float z =
            FirstWorker + WorkerSpacing * static_cast<float>(i) + Random::Range(-WorkerStagger, WorkerStagger);
        const Vec3 place{Random::Range(-WorkerSpread, WorkerSpread), OnBallast, z};
        // The ways stay empty for now, as a worker's real place is known only after the bending.
        actors.push_back({EventModels::Worker(site, place), {}, {}});
        // Keeps the place on the straight line, since the figure's own position no longer tells
        // its distance along the track once it has been moved.
        atWork.push_back(place);
    }

    // Walks a little past the works, as `PathRight` looks two metres beyond the point it is asked
    // about.
    track.Walk(start, settings.repairLength + WalkSlack);
    for (Object* child : std::vector(site.Children()))
        if (child->LocalPosition().z >= 0) PlaceAlong(*child);

    for (int i = 0; i < Workers; ++i) {
        const float refuge = i % 2 == 0 ? Refuge : -Refuge;
        // `PathRight` answers in the world, while actors move in the root's frame. A worker at x =
        // 0.5 goes 3.1 metres to reach 3.6 on the right, or 4.1 to reach 3.6 on the left.
        const Vec3 sideways = site.InverseTransformDirection(PathRight(atWork[i].z));
        Actor& worker = actors[i];
        worker.from = worker.figure->LocalPosition();
        worker.to = worker.from + sideways * (refuge - atWork[i].x) + Axis::Down * RefugeDrop;
    }
}

RepairWorks::~RepairWorks() {
    if (SpeedLimits::Instance) SpeedLimits::Instance->RemoveTemporary(zones);
}

void RepairWorks::Meet(const Approach& train) {
    if (!leaving && train.distance < StepAsideDistance) Leave();
}

void RepairWorks::PlaceAlong(Object& child) const {
    const Vec3 place = child.LocalPosition();
    const Vec3 right = PathRight(place.z);
    // The child's z becomes distance along the track, its x goes out to the right there and its y
    // straight up. Its own rotation is kept on top of the track's direction, so a tilted prop
    // stays tilted.
    child.SetPose(track.PointAt(place.z) + right * place.x + Axis::Up * place.y,
                  LookRotation(Cross(right, Axis::Up)) * child.LocalRotation());
}

Vec3 RepairWorks::PathRight(float along) const {
    // Takes the direction from two points around the place, up to four metres apart. Near the
    // start the rear point is held at 0, so at 1 metre the chord runs from 0 to 3. If both points
    // nearly coincide there is no direction to take, and the world's right stands in.
    const Vec3 chord = Flat(track.PointAt(along + TangentReach) - track.PointAt(std::max(along - TangentReach, 0.f)));
    return Length(chord) < ShortestChord ? Axis::Right : Normalized(Cross(Axis::Up, chord));
}

}  // namespace Railway::Game

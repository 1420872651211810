/*
 * Runs the clearing of a fallen tree as a chain of timed stages. `Meet` only watches the train: it
 * warns, counts the time until the tractor is called, and settles a hit. `Animate` then drives the
 * tractor in, lops the crown, lifts the logs onto the trailer and drives off, with `stageT`
 * restarting at each change of stage. Places around the tree go through `Beside`, so everything
 * mirrors with the side of the roots.
 */
#include "game/traffic/events/FallenTree.h"

#include "engine/base/Random.h"
#include "game/core/GroundHeight.h"
#include "game/track/TrackCurve.h"
#include "game/traffic/events/EventModels.h"

namespace Railway::Game {

namespace {

constexpr float NearDistance = 350, StandingCallDistance = 200;  ///< metres

// The tree, which lies along its own x axis, roots to the right.
constexpr Vec3 LogsAt[] = {{3.5f, 0.28f, 0}, {1.5f, 0.28f, 0}, {-0.5f, 0.28f, 0}};
constexpr int LogCount = std::size(LogsAt);
constexpr Vec3 TreeAt{0, -0.05f, 0};
constexpr Vec3 FirstCrown{-2.7f, 0.35f, 0}, CrownStep{-2.3f, 0.05f, 0};
constexpr float CrownStagger = 0.4f;                            ///< metres
constexpr float TreeAskew = 18, CrownAskew = 10, RootTilt = 4;  ///< degrees

// The tractor's way, as arguments of `Beside`. It leaves by a loop: a Bézier curve whose handles count from its stop.
constexpr Vec2 TractorStart{60, -10}, TractorStop{9.5f, -1.5f};
constexpr Vec2 LoopIn{-6, 2}, LoopOut{-3, 14}, LoopEnd{55, 30};
constexpr float LongestRoll = 5;          ///< metres; any more is a jump
constexpr float GroundBelowRails = 0.6f;  ///< metres, where the ground is not known

// Seconds
constexpr float ArrivalSeconds = 11, CrownSeconds = 1.2f, LogSeconds = 1.6f, LashingSeconds = 0.4f;
constexpr float DepartureSeconds = 14, LeaveSeconds = 4;

constexpr float LiftHeight = 3, LogPitch = 0.62f, LogRadius = 0.32f;  ///< metres
constexpr float LoadedRootScale = 0.8f, LeastScale = 0.001f;

}  // namespace

FallenTree::FallenTree(Object& root, const TrackEventSettings& settings)
    : Obstacle(root, settings, LeaveSeconds), side(Random::Sign()) {
    BuildFallenTree();
    Say("event.tree");
}

void FallenTree::BuildFallenTree() {
    EventModels::EnsureTreeMeshes();
    // The half turn brings the roots to the left when `side` is -1, which is why `side` must be
    // drawn before the tree is built.
    const float yaw = Random::Range(-TreeAskew, TreeAskew) + (side < 0 ? 180 : 0);
    Object& tree = root->AddChild("Fallen tree", TreeAt, Euler(0, yaw, 0));
    for (int i = 0; i < LogCount; ++i) {
        Object& log = EventModels::Log(tree, i);
        log.SetLocalPose(LogsAt[i], Euler(0, 0, i == 0 ? RootTilt : 0));
        logs.push_back({log});
    }
    for (int i = 0; i < EventModels::CrownParts; ++i) {
        const Vec3 stagger = Axis::Forward * Random::Range(-CrownStagger, CrownStagger);
        const Vec3 askew{Random::Range(-CrownAskew, CrownAskew), Random::Range(-CrownAskew, CrownAskew), 0};
        Object& part = EventModels::Crown(tree, i);
        part.SetLocalPose(FirstCrown + CrownStep * static_cast<float>(i) + stagger, Euler(askew));
        crown.emplace_back(part);
    }
}

void FallenTree::Meet(const Approach& train) {
    if (leaving) return;
    if (train.distance <= 0) return Hit(settings.treeFine, "event.tree_hit", "tree");
    // Once the tractor is on its way only a hit still matters, and that was checked above.
    if (stage != Stage::Waiting) return;
    if (train.distance < NearDistance) SayOnce(warnedNear, "event.tree_near");

    const bool standsBefore = !train.moving && train.distance < std::min(settings.stopRange, StandingCallDistance);
    // Unlike a running total, this starts again from zero as soon as the train is neither standing
    // before the tree nor within call distance.
    callTimer = standsBefore || train.distance < settings.tractorCallDistance ? callTimer + train.elapsed : 0;
    if (callTimer > settings.tractorDelay) CallTractor();
}

// Replaces the base movement, as this event has no actors. After a hit the tree and the tractor
// stay as they are.
void FallenTree::Animate(float dt) {
    if (!hit) AnimateTree(dt);
}

void FallenTree::AnimateTree(float dt) {
    if (!tractor.root || stage == Stage::Waiting || stage == Stage::Done) return;
    stageT += dt;
    if (stage == Stage::Arriving)
        Arrive();
    else if (stage == Stage::Loading)
        Load();
    else if (stage == Stage::Departing)
        Depart();
}

void FallenTree::Begin(Stage next) {
    stage = next;
    stageT = 0;
}

void FallenTree::CallTractor() {
    stopPos = Beside(TractorStop);
    fromPos = Beside(TractorStart);
    tractor = FarmMachines::Tractor(*root, Random::Pick(FarmMachines::TractorColors), FarmMachines::Tool::Trailer);
    Begin(Stage::Arriving);
    // Puts the new tractor at its starting point at once, since `stageT` is 0, rather than leaving
    // it at the root until the next frame.
    Arrive();
    Say("event.tree_tractor");
}

void FallenTree::Arrive() {
    PlaceTractor(Lerp(fromPos, stopPos, SmoothStep(0, 1, stageT / ArrivalSeconds)), stopPos - fromPos);
    if (stageT >= ArrivalSeconds) Begin(Stage::Loading);
}

// Works out the state from the time alone. Three crowns take 3.6 seconds and three logs 4.8, so
// the tractor leaves after 8.8 with the lashing. At 6 seconds the crowns are gone, log 0 is loaded
// and log 1 is halfway.
void FallenTree::Load() {
    float clock = stageT;  // counts from the start of each step in turn
    for (const Ref<Object>& part : crown) {
        const float lopped = Clamp01(clock / CrownSeconds);
        // Counted down before the check, so a part that no longer exists still takes its time and
        // the later steps don't shift.
        clock -= CrownSeconds;
        if (!part) continue;
        part->SetLocalScale(Vec3(std::max(1 - lopped, LeastScale)));
        part->SetActive(lopped < 1);
    }
    for (int i = 0; i < LogCount; ++i, clock -= LogSeconds)
        if (clock > 0 && logs[i].object) Lift(logs[i], i, clock / LogSeconds);

    if (clock <= LashingSeconds) return;
    // `Meet` returns at once from here on, so the train can pass without a hit or a fine.
    leaving = true;
    Begin(Stage::Departing);
    Say("event.tree_clear");
}

void FallenTree::Lift(Log& log, int index, float progress) {
    Object& object = *log.object;
    Object& bed = *tractor.trailerBed;
    // A log that hangs on the trailer bed is done and rides along. Without this it would be lifted
    // again each frame.
    if (object.Parent() == &bed) return;
    if (!log.logStart) log.logStart = {object.Position(), object.Rotation()};

    const float eased = SmoothStep(0, 1, progress);
    // The berths lie at -0.62, 0 and 0.62 across the bed, one log radius above it. The path starts
    // from the pose kept at the first call and rises by up to three metres halfway.
    const Vec3 berth = bed.TransformPoint({static_cast<float>(index - 1) * LogPitch, LogRadius, 0});
    object.SetPose(Lerp(log.logStart->p, berth, eased) + Axis::Up * (LiftHeight * std::sin(Pi * eased)),
                   Slerp(log.logStart->r, bed.Rotation() * Euler(0, 90, 0), eased));
    if (index == 0) object.SetLocalScale(Vec3(Lerp(1, LoadedRootScale, eased)));
    if (progress >= 1) object.SetParent(&bed);
}

void FallenTree::Depart() {
    const float t = Clamp01(stageT / DepartureSeconds);
    const Bezier way{stopPos, Beside(TractorStop + LoopIn), Beside(TractorStop + LoopOut),
                     Beside(TractorStop + LoopEnd)};
    PlaceTractor(way.Point(t), way.Derivative(t));
    if (t < 1) return;
    Begin(Stage::Done);
    tractor.root->SetActive(false);
}

void FallenTree::PlaceTractor(Vec3 position, Vec3 heading) {
    position.y = GroundHeight::At(position, root->Position().y - GroundBelowRails);
    // Measured before the pose changes. The jump from the root to the starting point is too long
    // to count as rolling, so the wheels don't spin for it.
    const float moved = Length(Flat(position - tractor.root->Position()));
    tractor.root->SetPose(position, LookRotation(Flat(heading)));
    if (moved < LongestRoll) tractor.Roll(moved);
}

Vec3 FallenTree::Beside(Vec2 offset) const {
    // With the roots on the left, an offset of (9.5, -1.5) becomes x = -9.5 and z = -1.5.
    return root->TransformPoint({side * offset.x, 0, offset.y});
}

}  // namespace Railway::Game

/*
 * Every quarter of a second of real time, the camera's position and heading are sampled, and each
 * running, streamed segment of the active networks is judged by its distance. Some changes are
 * made on the spot: meshes that go entirely, and near ones that are needed after a jump. The
 * others go to a sorted list, which is worked off frame by frame under a time budget. The next
 * evaluation throws away the rest of that list and starts again from the detail that is really
 * built. While the service is enabled, TrackSegment asks for the same judgement through a hook.
 */
#include "game/track/TrackStreaming.h"

#include "engine/system/FrameBudget.h"
#include "game/core/ActiveCamera.h"
#include "game/core/FrameHint.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/photo/PhotoMode.h"
#include "game/track/RailNetwork.h"

#include <algorithm>

namespace Railway {

using namespace Game;

namespace {

// Metres.
constexpr float FullRadius = 300;
constexpr float PhotoFullRadius = 600;
// With a radius of 300 m, a segment turns full below 300 m and stays full up to 380 m, so a camera
// that hovers at the boundary does not cause one rebuild after another.
constexpr float FullHysteresis = 80;
constexpr float FarMargin = 60;
constexpr float FarHysteresis = 150;
constexpr float JumpDistance = 300;
constexpr float MaxLookAhead = 400;
constexpr float SyncRadius = 350;
// Added to the order of a change to less detail: a fall at 500 m sorts as 100,500 and so waits
// behind a rise at 900 m.
constexpr float FallsComeLast = 100'000;

constexpr float TickEvery = 0.25f;  // seconds of real time
constexpr float LookAhead = 3;      // seconds of the camera's travel
constexpr double BudgetMs = 2;
constexpr double BudgetLoadingMs = 8;

int fullCount = 0;
int liteCount = 0;

// The counts are static and OnDisable leaves them alone, so they need this hook to start from
// zero.
const StartupHook resetHook(StartupHook::Reset, [] {
    TrackStreaming::Instance = nullptr;
    fullCount = liteCount = 0;
});

}  // namespace

void TrackStreaming::Ensure() {
    if (!Instance) Instance = Object::Create("Track streaming").Add<TrackStreaming>();
}

int TrackStreaming::FullCount() {
    return fullCount;
}

int TrackStreaming::LiteCount() {
    return liteCount;
}

// May run before the first tick. It then takes a sample itself, with no time passed and therefore
// no velocity; without a camera the answer is the light mesh.
int TrackStreaming::Desired(const TrackSegment& segment) {
    if (!havePos && !SampleCamera(0)) return TrackSegment::LiteDetail;
    float distance = 0;
    return Level(segment, segment.BuiltDetail(), distance);
}

int TrackStreaming::Level(const TrackSegment& segment, int current, float& distance) const {
    distance = DistanceTo(segment);
    return LevelAt(distance, current);
}

// Height is dropped, so a camera 200 m straight above the box counts as being at distance 0.
float TrackStreaming::DistXZ(Vec3 point, const Bounds& box) {
    return Length(OnMap(box.ClosestPoint(point) - point));
}

void TrackStreaming::OnEnable() {
    Instance = this;
    TrackSegment::StreamDetail = [this](const TrackSegment& segment) { return Desired(segment); };
}

void TrackStreaming::OnDisable() {
    // If another instance has taken over, the hook belongs to that one and must stay.
    if (Instance != this) return;
    Instance = nullptr;
    TrackSegment::StreamDetail = nullptr;
}

// A jump of the camera, such as the first view after loading, is answered at the next tick like any other move.
void TrackStreaming::OnUpdate() {
    if ((timer -= Time::RealDelta()) <= 0) {
        timer = TickEvery;
        Tick();
    }
    Work();
}

bool TrackStreaming::SampleCamera(float dt) {
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    if (!camera) return false;
    const Vec3 travel = havePos ? *camera - pos : Vec3();
    jump = Length(travel) > JumpDistance;
    // Travel of 10 m in 0.25 s is 40 m/s and puts the look-ahead point 120 m on; 200 m/s would
    // give 600 m and is cut to 400. A jump tells nothing about the heading, so it counts as
    // standing still.
    const Vec3 velocity = dt > 0.001f && !jump ? travel / dt : Vec3();

    pos = *camera;
    havePos = true;
    ahead = pos + ClampLength(velocity * LookAhead, MaxLookAhead);
    farR = GraphicsOptions::DrawDistance() + FarMargin;
    fullR = std::min(farR, PhotoMode::Active() ? PhotoFullRadius : FullRadius);
    return true;
}

float TrackStreaming::DistanceTo(const TrackSegment& segment) const {
    return std::min(DistXZ(pos, segment.WorldBounds()), DistXZ(ahead, segment.WorldBounds()));
}

// The detail that exists decides which boundary applies. At 350 m with a full radius of 300, a
// full segment stays full and a light one stays light; 100 m beyond the far radius, a segment with
// a mesh keeps a light one and an empty one stays empty.
int TrackStreaming::LevelAt(float distance, int current) const {
    const bool isFull = current == TrackSegment::FullDetail;
    const bool hasMesh = current > TrackSegment::NoDetail;
    if (distance < fullR + (isFull ? FullHysteresis : 0)) return TrackSegment::FullDetail;
    return distance < farR + (hasMesh ? FarHysteresis : 0) ? TrackSegment::LiteDetail : TrackSegment::NoDetail;
}

void TrackStreaming::Tick() {
    const float dt = Time::RealNow() - std::exchange(lastTick, Time::RealNow());
    // Without a camera the old list stays and is worked off further, and `first` stays set, so the
    // first evaluation that has a camera is still urgent.
    if (!SampleCamera(dt)) return;
    const bool urgent = std::exchange(first, false) || jump;
    pending.clear();
    cursor = 0;
    fullCount = liteCount = 0;

    bool builtAtOnce = false;
    for (const auto& network : RailNetwork::Active()) {
        for (const auto& segment : network->Segments()) {
            if (!segment || !segment->IsRunning() || !segment->IsStreamed()) continue;
            Reconsider(segment, urgent, builtAtOnce);
            // Counted after the decision, so what was built or removed on the spot is included and
            // what is still pending is not.
            fullCount += segment->BuiltDetail() == TrackSegment::FullDetail;
            liteCount += segment->BuiltDetail() == TrackSegment::LiteDetail;
        }
    }
    std::ranges::sort(pending, {}, &Change::order);
}

// The first mesh that an evaluation builds on the spot signs the frame.
void TrackStreaming::Reconsider(Ref<TrackSegment> segment, bool urgent, bool& builtAtOnce) {
    const int current = segment->BuiltDetail();
    float distance = 0;
    const int wanted = Level(*segment, current, distance);
    if (wanted == current) return;

    const bool rises = wanted > current;
    // Only a rise can be urgent: too much detail still shows the track, while too little may leave
    // a gap in view.
    const bool atOnce = urgent && rises && distance < SyncRadius;
    if (atOnce && !std::exchange(builtAtOnce, true)) FrameHint::Note("tracks");
    if (atOnce || wanted == TrackSegment::NoDetail)
        segment->SetDetail(wanted);
    else
        pending.push_back({rises ? distance : distance + FallsComeLast, segment, wanted});
}

void TrackStreaming::Work() {
    if (cursor >= pending.size()) return;
    FrameBudget budget(RailwayGame::IsReady() ? BudgetMs : BudgetLoadingMs);
    for (; cursor < pending.size(); ++cursor) {
        const Change& change = pending[cursor];
        // One that has been switched off since has left its network, and so keeps what it has.
        if (!change.segment || !change.segment->IsStreamed()) continue;
        // Returning leaves the cursor on this entry, so the next frame resumes with it. Entries
        // skipped above cost no turn.
        if (!budget.TakeTurn()) return;
        change.segment->SetDetail(change.level);
    }
}

}  // namespace Railway

/*
 * Puts tractors and combines to work on fields near the camera. Every two real seconds `Assign`
 * frees machines that are too far off, or all of them at night, then fills the open places from
 * the nearest idle fields through `GetMachine` and `Place`. Each frame `Drive` moves the working
 * ones along a run or round a turn, and `SetPose` stands them on the ground. `machines` doubles as
 * the pool: a freed machine is hidden, marked `Free` and used again. Lanes, runs and headings are
 * in the machine's own axes until `Oriented` turns them to the map.
 */
#include "game/world/FieldMachines.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/GamePause.h"
#include "game/core/GroundHeight.h"
#include "game/world/ByQuality.h"
#include "game/world/Puffs.h"
#include "game/world/TimeOfDay.h"

#include <algorithm>

namespace Railway::Game {

namespace {

constexpr float ScanInterval = 2;     ///< real seconds
constexpr float KeptRange = 1.25f;    ///< times `radius`
constexpr float MeadowRest = 0.4f;    ///< the chance that an assignment passes a meadow over
constexpr Vec2 Margin{12, 10};        ///< metres left at the ends of a run, and beside the outer lanes
constexpr float TurnPace = 0.6f;      ///< of the working speed
constexpr float SlowestTurn = 0.5f;   ///< m/s round the loop, however slowly the machine works
constexpr float ShortestTurn = 1;     ///< seconds
constexpr float TurnBulge = 0.8f;     ///< how far a turn reaches past the run's end, in radii
constexpr float HalfWheelbase = 2;    ///< metres
constexpr float SmoothedMove = 0.5f;  ///< metres in one frame; after a longer move the heading is set outright
constexpr float SmoothingShare = 0.25f;
constexpr float LongestRoll = 5;  ///< metres; further is a jump, which leaves the wheels alone

bool IsCombine(const FarmMachines::Rig& rig) {
    return rig.reel != nullptr;
}

// Metres on the map to the nearest edge of the field, 0 inside it. For the field {0, 0, 100, 60}
// and a point at x 130, z 100 the gaps are 30 and 40, so the result is 50.
float Dist(Vec4 field, Vec3 point) {
    const float dx = std::max({0.f, field.x - point.x, point.x - field.z});
    const float dz = std::max({0.f, field.y - point.z, point.z - field.w});
    return std::sqrt(dx * dx + dz * dz);
}

FarmMachines::Rig BuildRig(Object& parent, bool combine) {
    if (combine) return FarmMachines::Combine(parent, Random::Pick(FarmMachines::CombineColors));
    const Color body = Random::Pick(FarmMachines::TractorColors);
    return FarmMachines::Tractor(parent, body,
                                 Random::Chance(0.5f) ? FarmMachines::Tool::Plow : FarmMachines::Tool::Mower);
}

Ref<ParticleSystem> MakeDust(const FarmMachines::Rig& rig, std::shared_ptr<Material> material) {
    // Without dust the machine's reference stays null, which `SetPose` tests before it plays or
    // stops it.
    if (GraphicsOptions::Quality() == 0 || !material) return nullptr;
    const bool combine = IsCombine(rig);
    const ParticleSettings settings{
        .looping = true,
        .worldSpace = true,
        .maxParticles = 30,
        .rate = 5,
        .shape = EmitterShape::Box,
        .boxSize = combine ? Vec3(2.5f, 0.2f, 0.5f) : Vec3(1.8f, 0.2f, 0.5f),
        .lifetime = {2.5f, 4},
        .speed = {0.3f, 0.8f},
        .size = {1.2f, 2.4f},
        .color = combine ? Color{0.78f, 0.7f, 0.5f, 0.35f} : Color{0.5f, 0.42f, 0.32f, 0.3f},
        .sizeOverLife = Curve::Linear(0, 0.6f, 1, 2.4f),
        .colorOverLife = PuffFade(0.2f),
    };
    Object& at = rig.root->AddChild("Dust", combine ? Vec3(0, 0.4f, -3.6f) : Vec3(0, 0.4f, -2.5f));
    auto& dust = at.Add<ParticleSystem>(settings, std::move(material));
    dust.shadows = ShadowCasting::Off;
    dust.receiveShadows = false;
    dust.Play();
    return dust;
}

}  // namespace

const ProfilerMarker ProfMarker("Railway.FieldMachines");

void FieldMachines::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    if (fields.empty() || GamePause::IsPaused() || !camera) return;

    // `scan` starts at 0, so the first update that gets this far assigns at once.
    scan -= Time::RealDelta();
    if (scan <= 0) {
        scan = ScanInterval;
        Assign(*camera);
    }
    for (Machine& machine : machines)
        if (machine.field >= 0) Drive(machine, Time::Delta());
}

void FieldMachines::Assign(Vec3 camera) {
    const bool night = TimeOfDay::Current() == TimeOfDay::Night;
    const int target = night || GraphicsOptions::Minimal() ? 0 : ByQuality(count);
    for (Machine& machine : machines) {
        // `Free` is tested first, as -1 is no index into `fields`. A field is taken up within
        // `radius` but given up beyond 1.25 times that, 1125 m for 900, so a camera hovering at
        // the limit does not make machines come and go.
        if (machine.field == Free || !(night || Dist(fields[machine.field], camera) > radius * KeptRange)) continue;
        machine.field = Free;
        if (machine.rig.root) machine.rig.root->SetActive(false);
    }
    int working = static_cast<int>(std::ranges::count_if(machines, [](const Machine& m) { return m.field != Free; }));
    if (working >= target) return;

    std::vector<std::pair<float, int>> idle;  // distance, field
    for (int field = 0; field < std::ssize(fields); ++field)
        if (const float distance = Dist(fields[field], camera);
            distance <= radius && std::ranges::count(machines, field, &Machine::field) == 0)
            idle.emplace_back(distance, field);
    std::ranges::stable_sort(idle, {}, &std::pair<float, int>::first);
    for (const auto& [distance, field] : idle) {
        if (working >= target) break;
        const int kind = KindOf(field);
        // A meadow passed over uses up no place and has another chance at the next scan.
        if (kind == Meadow && Random::Chance(MeadowRest)) continue;
        Place(GetMachine(kind == Wheat), field);
        ++working;
    }
}

int FieldMachines::KindOf(int field) const {
    return field < std::ssize(kinds) ? kinds[field] : Ploughland;
}

FieldMachines::Machine& FieldMachines::GetMachine(bool combine) {
    for (Machine& machine : machines)
        if (machine.field == Free && IsCombine(machine.rig) == combine && machine.rig.root) return machine;

    // Growing the vector can move the machines, so a reference from an earlier call must not be
    // kept across this one.
    Machine& machine = machines.emplace_back(BuildRig(Owner(), combine));
    machine.dust = MakeDust(machine.rig, dustMaterial);
    machine.field = Free;
    return machine;
}

void FieldMachines::Place(Machine& machine, int field) const {
    const Vec4 area = fields[field];
    machine.field = field;
    machine.alongX = area.z - area.x >= area.w - area.y;
    machine.laneStep = IsCombine(machine.rig) ? 6 : 4;
    // `WorkedArea` reads `field` and `alongX`, so both have to be set before this.
    const Rect worked = WorkedArea(machine);
    machine.lane = Random::Range(worked.Min().y, worked.Max().y);
    machine.dir = Random::Sign();
    machine.x = Random::Range(worked.Min().x, worked.Max().x);
    machine.speed = IsCombine(machine.rig) ? Random::Range(2.2f, 3.f) : Random::Range(2.8f, 4.f);
    machine.turning = false;
    machine.rig.root->SetActive(true);
    machine.prev = AtHeight(machine.Oriented({machine.x, machine.lane}), 0);
    Drive(machine, 0);
}

Rect FieldMachines::WorkedArea(const Machine& machine) const {
    const Vec4 area = fields[machine.field];
    // The margin comes off in the machine's axes, so its 12 m lie at the ends of the runs
    // whichever way they go. A field from 0, 0 to x 60, z 100 gives runs from 12 to 88 and lanes
    // from 10 to 50.
    return Rect::Between(machine.Oriented({area.x, area.y}) + Margin, machine.Oriented({area.z, area.w}) - Margin);
}

float FieldMachines::TurnSeconds(float laneStep, float speed) {
    // A step of 4 m at 3 m/s makes 6.28 m at 1.8 m/s, about 3.5 s. The floor of one second also
    // keeps the result above zero, as `Drive` divides by it.
    const float halfCircle = std::abs(laneStep) * Pi / 2;
    return std::max(halfCircle / std::max(TurnPace * speed, SlowestTurn), ShortestTurn);
}

void FieldMachines::Drive(Machine& machine, float dt) const {
    if (!machine.turning) {
        const Rect worked = WorkedArea(machine);
        const float lo = worked.Min().x, hi = worked.Max().x;
        machine.x += machine.dir * machine.speed * dt;
        // The direction is tested too: after a turn the machine still stands on the end line, and
        // would otherwise turn again at once.
        if ((machine.dir > 0 && machine.x >= hi) || (machine.dir < 0 && machine.x <= lo)) {
            machine.turning = true;
            machine.turn = 0;
            machine.x = machine.dir > 0 ? hi : lo;
            // At the side of the field the sweep reverses. With lanes up to 50, a machine on 48
            // with a step of 4 would reach 52, so the step becomes -4 and the next lane is 44.
            const float nextLane = machine.lane + machine.laneStep;
            if (nextLane > worked.Max().y || nextLane < worked.Min().y) machine.laneStep = -machine.laneStep;
        }
        SetPose(machine, {machine.x, machine.lane}, {machine.dir, 0});
        return;
    }

    machine.turn = std::min(1.f, machine.turn + dt / TurnSeconds(machine.laneStep, machine.speed));
    // `r` keeps the sign of the step, so one formula serves turns to both sides. With a step of 4,
    // halfway round, the machine is 1.6 m past the end and 2 m across, heading straight for the
    // next lane.
    const float theta = machine.turn * Pi, r = machine.laneStep / 2;
    if (machine.turn < 1) {
        SetPose(machine,
                {machine.x + std::abs(r) * machine.dir * std::sin(theta) * TurnBulge,
                 machine.lane + r - r * std::cos(theta)},
                {machine.dir * std::cos(theta), Sign(r) * std::sin(theta)});
        return;
    }
    machine.turning = false;
    machine.lane += machine.laneStep;
    machine.dir = -machine.dir;
    SetPose(machine, {machine.x, machine.lane}, {machine.dir, 0});
}

void FieldMachines::SetPose(Machine& machine, Vec2 place, Vec2 heading) {
    Object& root = *machine.rig.root;
    Vec3 point = AtHeight(machine.Oriented(place), 0);
    point.y = GroundHeight::At(point, root.Position().y);
    const Vec3 old = std::exchange(machine.prev, point);

    Vec3 along = AtHeight(machine.Oriented(heading), 0);
    if (LengthSquared(along) < 1e-4f) along = root.Forward();
    along = Length(along) > 1e-5f ? along / Length(along) : Vec3();
    const float ahead = GroundHeight::At(point + along * HalfWheelbase, point.y);
    const float behind = GroundHeight::At(point - along * HalfWheelbase, point.y);
    // The 4 is the distance between the two ground points, twice `HalfWheelbase`, and has to
    // change with it. Ground 0.4 m higher in front gives a slope of 1 in 10.
    const Quat target = LookRotation(Vec3(4 * along.x, ahead - behind, 4 * along.z));

    const float moved = Length(OnMap(point - old));
    root.SetPose(point, moved <= SmoothedMove ? Slerp(root.Rotation(), target, SmoothingShare) : target);
    // After a jump the wheels get 0, but `Roll` is still called, because it turns the reel
    // whatever the distance.
    machine.rig.Roll(moved < LongestRoll ? moved : 0);
    if (machine.dust) machine.turning ? machine.dust->Stop() : machine.dust->Play();
}

}  // namespace Railway::Game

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

/// How a kind of machine works.
struct Habits {
    float laneStep;  ///< metres
    Vec2 speed;      ///< m/s, least and most
    Vec3 dustFrom;
    float dustWidth;
    Color dust;
};
constexpr Habits CombineHabits{6, {2.2f, 3}, {0, 0.4f, -3.6f}, 2.5f, {0.78f, 0.7f, 0.5f, 0.35f}};
constexpr Habits TractorHabits{4, {2.8f, 4}, {0, 0.4f, -2.5f}, 1.8f, {0.5f, 0.42f, 0.32f, 0.3f}};

const Habits& HabitsOf(const FarmMachines::Rig& rig) {
    return rig.reel ? CombineHabits : TractorHabits;
}

float Dist(const FieldMachines::Field& field, Vec3 point) {
    return Distance(glm::clamp(OnMap(point), field.area.Min(), field.area.Max()), OnMap(point));
}

FarmMachines::Rig BuildRig(Object& parent, bool combine) {
    if (combine) return FarmMachines::Combine(parent, Random::Pick(FarmMachines::CombineColors));
    const Color body = Random::Pick(FarmMachines::TractorColors);
    return FarmMachines::Tractor(parent, body,
                                 Random::Chance(0.5f) ? FarmMachines::Tool::Plow : FarmMachines::Tool::Mower);
}

ParticleSystem& MakeDust(const FarmMachines::Rig& rig, std::shared_ptr<Material> material) {
    const Habits& habits = HabitsOf(rig);
    const ParticleSettings settings{
        .worldSpace = true,
        .maxParticles = 30,
        .rate = 5,
        .shape = EmitterShape::Box,
        .boxSize = {habits.dustWidth, 0.2f, 0.5f},
        .lifetime = {2.5f, 4},
        .speed = {0.3f, 0.8f},
        .size = {1.2f, 2.4f},
        .color = habits.dust,
        .sizeOverLife = Curve::Linear(0, 0.6f, 1, 2.4f),
        .colorOverLife = PuffFade(0.2f),
    };
    auto& dust = rig.root->AddChild("Dust", habits.dustFrom).Add<ParticleSystem>(settings, std::move(material));
    dust.shadows = ShadowCasting::Off;
    return dust;
}

}  // namespace

const ProfilerMarker ProfMarker("Railway.FieldMachines");

void FieldMachines::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const std::optional<Vec3> camera = ActiveCamera::TryGetPosition();
    if (fields.empty() || !camera || GamePause::IsPaused()) return;

    scan -= Time::RealDelta();
    if (scan <= 0) {
        scan = ScanInterval;
        Assign(*camera);
    }
    for (Machine& machine : machines) {
        if (machine.field == Free) continue;
        machine.turning ? Turn(machine, Time::Delta()) : Run(machine, Time::Delta());
        if (machine.dust) machine.turning ? machine.dust->Stop() : machine.dust->Play();
    }
}

void FieldMachines::Assign(Vec3 camera) {
    const bool night = TimeOfDay::Current() == TimeOfDay::Night;
    int vacancies = night || GraphicsOptions::Minimal() ? 0 : ByQuality(count);
    for (Machine& machine : machines) {
        if (machine.field == Free) continue;
        if (night || Dist(fields[machine.field], camera) > radius * KeptRange) {
            machine.field = Free;
            if (machine.rig.root) machine.rig.root->SetActive(false);
        } else {
            --vacancies;
        }
    }
    if (vacancies <= 0) return;

    for (const int field : IdleFieldsNear(camera)) {
        if (fields[field].kind == Kind::Meadow && Random::Chance(MeadowRest)) continue;
        Place(GetMachine(fields[field].kind == Kind::Wheat), field);
        if (--vacancies == 0) break;
    }
}

std::vector<int> FieldMachines::IdleFieldsNear(Vec3 camera) const {
    const auto distance = [&](int field) { return Dist(fields[field], camera); };
    std::vector<int> idle;
    for (int field = 0; field < std::ssize(fields); ++field)
        if (distance(field) <= radius && std::ranges::count(machines, field, &Machine::field) == 0)
            idle.push_back(field);
    std::ranges::stable_sort(idle, {}, distance);
    return idle;
}

FieldMachines::Machine& FieldMachines::GetMachine(bool combine) {
    for (Machine& machine : machines)
        if (machine.field == Free && (machine.rig.reel != nullptr) == combine && machine.rig.root) return machine;

    Machine& machine = machines.emplace_back(BuildRig(Owner(), combine));
    if (dustMaterial && GraphicsOptions::Quality() > 0) machine.dust = MakeDust(machine.rig, dustMaterial);
    return machine;
}

void FieldMachines::Place(Machine& machine, int field) const {
    const Habits& habits = HabitsOf(machine.rig);
    machine.field = field;
    machine.alongX = fields[field].area.width >= fields[field].area.height;
    const Rect worked = WorkedArea(machine);
    machine.laneStep = habits.laneStep;
    machine.lane = Random::Range(worked.Min().y, worked.Max().y);
    machine.dir = Random::Sign();
    machine.x = Random::Range(worked.Min().x, worked.Max().x);
    machine.speed = Random::Range(habits.speed.x, habits.speed.y);
    machine.turning = false;
    machine.rig.root->SetActive(true);
    machine.prev = AtHeight(machine.Oriented({machine.x, machine.lane}), 0);
    Run(machine, 0);
}

Rect FieldMachines::WorkedArea(const Machine& machine) const {
    const Rect& area = fields[machine.field].area;
    return Rect::Between(machine.Oriented(area.Min()) + Margin, machine.Oriented(area.Max()) - Margin);
}

void FieldMachines::Run(Machine& machine, float dt) const {
    const Rect worked = WorkedArea(machine);
    const float end = machine.dir > 0 ? worked.Max().x : worked.Min().x;
    machine.x += machine.dir * machine.speed * dt;
    if ((machine.x - end) * machine.dir >= 0) {
        machine.x = end;
        machine.turning = true;
        machine.turn = 0;
        const float nextLane = machine.lane + machine.laneStep;
        if (nextLane < worked.Min().y || nextLane > worked.Max().y) machine.laneStep = -machine.laneStep;
    }
    SetPose(machine, {machine.x, machine.lane}, {machine.dir, 0});
}

float FieldMachines::TurnSeconds(float laneStep, float speed) {
    const float halfCircle = std::abs(laneStep) * Pi / 2;
    return std::max(halfCircle / std::max(TurnPace * speed, SlowestTurn), ShortestTurn);
}

void FieldMachines::Turn(Machine& machine, float dt) {
    const float radius = machine.laneStep / 2;
    machine.turn = std::min(1.f, machine.turn + dt / TurnSeconds(machine.laneStep, machine.speed));

    const float sin = std::sin(machine.turn * Pi), cos = std::cos(machine.turn * Pi);
    SetPose(machine, {machine.x + std::abs(radius) * machine.dir * sin * TurnBulge, machine.lane + radius * (1 - cos)},
            {machine.dir * cos, Sign(radius) * sin});
    if (machine.turn < 1) return;
    machine.turning = false;
    machine.lane += machine.laneStep;
    machine.dir = -machine.dir;
}

void FieldMachines::SetPose(Machine& machine, Vec2 place, Vec2 heading) {
    Object& root = *machine.rig.root;
    Vec3 point = AtHeight(machine.Oriented(place), 0);
    point.y = GroundHeight::At(point, root.Position().y);

    const Vec3 reach = AtHeight(machine.Oriented(heading), 0) * HalfWheelbase;
    const float rise = GroundHeight::At(point + reach, point.y) - GroundHeight::At(point - reach, point.y);
    const Quat target = LookRotation(reach * 2.f + Axis::Up * rise);

    const float moved = Length(OnMap(point - std::exchange(machine.prev, point)));
    root.SetPose(point, moved <= SmoothedMove ? Slerp(root.Rotation(), target, SmoothingShare) : target);
    machine.rig.Roll(moved < LongestRoll ? moved : 0);
}

}  // namespace Railway::Game

/*
 * Stands a small row of people by the track and moves them as a train passes. The constructor
 * builds each figure with two shoulders to swing and a device in the right hand. `Animate` then
 * asks `GestureFor` for the pose that suits the mood and the time, and moves arms and heading
 * towards it at a limited speed. Those steps are scaled by the frame time, so it is meant to be
 * called once a frame.
 */
#include "game/world/SpotterGroup.h"

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "game/stations/PeopleKit.h"
#include "game/track/LowPolyPalette.h"
#include <chrono>

namespace Railway::Game {

namespace {

constexpr int LargestGroup = 4;
constexpr float Spacing = 1.1f, Stagger = 0.6f;   ///< metres
constexpr float Askew = 15;                       ///< degrees either way
constexpr float RestingArm = 4;                   ///< degrees out from the side
constexpr float ArmSpeed = 600, TurnSpeed = 120;  ///< degrees a second
constexpr Vec3 PhoneSize{0.07f, 0.13f, 0.02f}, CameraSize{0.16f, 0.1f, 0.11f};

struct Gesture {
    // The defaults are arms at rest, which `GestureFor` relies on for idle people and for the left
    // arm of one who waves.
    Quat right = Euler(0, 0, RestingArm), left = Euler(0, 0, -RestingArm);
    float hop = 0;  ///< metres
};

// Swings between 125 and 175 degrees; `side`, 1 or -1, mirrors it for the other arm.
Quat Waving(float side, float phase) {
    return Euler(0, 0, side * (150 + 25 * std::sin(phase)));
}

Gesture GestureFor(SpotterGroup::Mood mood, bool waver, float time) {
    if (mood == SpotterGroup::Mood::Idle) return {};
    if (mood == SpotterGroup::Mood::Cheering)
        return {Waving(1, 9 * time), Waving(-1, 9 * time + 1.3f), 0.32f * std::abs(std::sin(5.5f * time))};
    return waver ? Gesture{Waving(1, 7 * time)} : Gesture{Euler(-100, -18, 0), Euler(-100, 18, 0)};
}

// Returns the shoulder and not the arm: turning this pivot swings the mesh and any device under it
// together.
Object& AddArm(Object& figure, int variant, int side) {
    Object& shoulder = figure.AddChild(side > 0 ? "Right shoulder" : "Left shoulder",
                                       PeopleKit::ShoulderPos(variant, side), Euler(0, 0, side * RestingArm));
    LowPolyPalette::Spawn(shoulder, "Arm", PeopleKit::Arm(variant));
    return shoulder;
}

void AddDevice(Object& shoulder, Vec3 size, std::shared_ptr<Material> material) {
    MeshRenderer& device = Primitives::Create(Primitive::Cube, "Device", &shoulder, std::move(material));
    device.shadows = ShadowCasting::Off;
    device.Owner().SetLocalPosition({-0.07f, -0.6f, 0.07f});
    device.Owner().SetLocalScale(size);
}

void Swing(Object& shoulder, Quat target) {
    // The limit smooths a change of gesture: from rest at 4 degrees up to 150 takes about a
    // quarter of a second.
    shoulder.SetLocalRotation(RotateTowards(shoulder.LocalRotation(), target, ArmSpeed * Time::Delta()));
}

}  // namespace

SpotterGroup::SpotterGroup(Object& parent, Vec3 position, Vec3 facing, int count,
                           const std::shared_ptr<Material>& device)
    : root(parent.AddChild("Spotters", position)) {
    count = Clamp(count, 1, LargestGroup);
    const Vec3 flat = Flat(facing);
    // A facing straight up or down has no level part to normalise, so forward stands in.
    const Quat q = LookRotation(LengthSquared(flat) < 1e-4f ? Axis::Forward : Normalized(flat));
    // Seeded from the place and the clock, so that one place shows other people each time.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    RandomGenerator random(static_cast<std::uint32_t>(RoundToInt(13 * position.x + 7 * position.z)) ^
                           static_cast<std::uint32_t>(ticks.count()));
    for (int i = 0; i < count; ++i) {
        const int variant = random.Range(0, PeopleKit::Variants);
        const auto u = static_cast<float>(random.NextDouble());
        // The row is centred on the group: three people stand at -1.1, 0 and 1.1 m, each up to 0.6
        // m out of line.
        const Vec3 place = q * Vec3((i - (count - 1) / 2.f) * Spacing, 0, u * Stagger);
        const float askew = (static_cast<float>(random.NextDouble()) - 0.5f) * 2 * Askew;
        Object& figure = root->AddChild("Spotter", place);
        figure.SetRotation(AngleAxis(askew, Axis::Up) * q);
        LowPolyPalette::Spawn(figure, "Body", PeopleKit::Body(variant));
        Person person{.figure = figure,
                      .rightArm = AddArm(figure, variant, 1),
                      .leftArm = AddArm(figure, variant, -1),
                      .basePos = place};
        // In a group the even places wave and the odd ones do not, so both kinds are present; a
        // person alone may be either.
        person.waver = count > 1 ? i % 2 == 0 : random.Chance(0.5f);
        AddDevice(*person.rightArm, person.waver ? PhoneSize : CameraSize, device);
        // Seconds added to the clock in `Animate`, so that the group does not wave and hop in
        // step.
        person.phase = random.Range(0.f, 3.f);
        persons.push_back(person);
    }
}

SpotterGroup::~SpotterGroup() {
    if (root) root->Destroy();
}

void SpotterGroup::Animate(Mood mood, Vec3 train) {
    for (const Person& person : persons) {
        const Gesture gesture = GestureFor(mood, person.waver, Time::Now() + person.phase);
        Swing(*person.rightArm, gesture.right);
        Swing(*person.leftArm, gesture.left);

        Object& figure = *person.figure;
        // Worked out from the base place and not from the current one, so hops do not add up and
        // an idle figure is back on the ground.
        figure.SetLocalPosition(person.basePos + Axis::Up * gesture.hop);
        const Vec3 toTrain = Flat(train - figure.Position());
        // Within a metre the direction to the train is too unsteady to follow, so the figure keeps
        // its heading.
        if (mood != Mood::Idle && Length(toTrain) > 1)
            figure.SetRotation(RotateTowards(figure.Rotation(), LookRotation(toTrain), TurnSpeed * Time::Delta()));
    }
}

}  // namespace Railway::Game

#include "game/world/SpotterGroup.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/GroundHeight.h"
#include "game/stations/PeopleKit.h"
#include "game/track/LowPolyPalette.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway::Game {

namespace {

constexpr int LargestGroup = 4;
constexpr float Spacing = 1.1f, Stagger = 0.6f;   ///< metres
constexpr float Askew = 15;                       ///< degrees either way
constexpr float RestingArm = 4;                   ///< degrees out from the side
constexpr float ArmSpeed = 600, TurnSpeed = 120;  ///< degrees a second
constexpr Vec3 PhoneSize{0.07f, 0.13f, 0.02f}, CameraSize{0.16f, 0.1f, 0.11f};

struct Gesture {
    Quat right = Euler(0, 0, RestingArm), left = Euler(0, 0, -RestingArm);
    float hop = 0;  ///< metres
};

Quat Waving(float side, float phase) {
    return Euler(0, 0, side * (150 + 25 * std::sin(phase)));
}

Gesture GestureFor(SpotterGroup::Mood mood, bool waver, float time) {
    if (mood == SpotterGroup::Mood::Idle) return {};
    if (mood == SpotterGroup::Mood::Cheering)
        return {Waving(1, 9 * time), Waving(-1, 9 * time + 1.3f), 0.32f * std::abs(std::sin(5.5f * time))};
    return waver ? Gesture{Waving(1, 7 * time)} : Gesture{Euler(-100, -18, 0), Euler(-100, 18, 0)};
}

Object& AddArm(Object& figure, int variant, int side) {
    Object& shoulder = figure.AddChild(side > 0 ? "Right shoulder" : "Left shoulder",
                                       PeopleKit::ShoulderPos(variant, side), Euler(0, 0, side * RestingArm));
    LowPolyPalette::Spawn(shoulder, "Arm", PeopleKit::Arm(variant));
    return shoulder;
}

void AddDevice(Object& shoulder, Vec3 size) {
    MeshRenderer& device = Primitives::Create(Primitive::Cube, "Device", &shoulder, RuntimeMaterials::LitBase());
    device.SetColor({0.08f, 0.08f, 0.09f});
    device.shadows = ShadowCasting::Off;
    device.Owner().SetLocalPosition({-0.07f, -0.6f, 0.07f});
    device.Owner().SetLocalScale(size);
}

void Swing(Object& shoulder, Quat target) {
    shoulder.SetLocalRotation(RotateTowards(shoulder.LocalRotation(), target, ArmSpeed * Time::Delta()));
}

}  // namespace

SpotterGroup::SpotterGroup(Object& parent, Vec3 position, Vec3 facing, int count) : root(parent.AddChild("Spotters")) {
    root->SetPose(position, LookRotation(Flat(facing)));
    count = Clamp(count, 1, LargestGroup);
    for (int i = 0; i < count; ++i) {
        const int variant = Random::Range(0, PeopleKit::Variants);
        Vec3 place{(i - (count - 1) / 2.f) * Spacing, 0, Random::Range(0.f, Stagger)};
        // Each stands on the ground under their own feet, which on a bank is not the level of the party's middle.
        place.y = GroundHeight::At(root->TransformPoint(place), 0) - GroundHeight::At(position, 0);
        Object& figure = root->AddChild("Spotter", place, Euler(0, Random::Range(-Askew, Askew), 0));
        LowPolyPalette::Spawn(figure, "Body", PeopleKit::Body(variant));
        const Person person{.figure = figure,
                            .rightArm = AddArm(figure, variant, 1),
                            .leftArm = AddArm(figure, variant, -1),
                            .basePos = place,
                            .phase = Random::Range(0.f, 3.f),
                            .waver = count > 1 ? i % 2 == 0 : Random::Chance(0.5f)};
        AddDevice(*person.rightArm, person.waver ? PhoneSize : CameraSize);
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
        figure.SetLocalPosition(person.basePos + Axis::Up * gesture.hop);
        const Vec3 toTrain = Flat(train - figure.Position());
        if (mood != Mood::Idle && Length(toTrain) > 1)
            figure.SetRotation(RotateTowards(figure.Rotation(), LookRotation(toTrain), TurnSpeed * Time::Delta()));
    }
}

}  // namespace Railway::Game
